// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program around the logic: its start-up, and an error that escapes a
// handler, which ends the handler and shows in the error box while the
// program goes on.
#include "tests/exercise/exercice.h"
#include "tests/exercise/indices.h"

// The introduction box stands alone, then the first set-up line waits with
// the focus.
TEST_CASE("program: start-up") {
    VueFactice vue;
    Programme programme{vue};
    programme.demarre();
    REQUIRE(vue.boites.size() == 1);
    CHECK(vue.boites[0].genre == GenreBoite::message);
    CHECK(u(vue.boites[0].texte) == textes::introduction);
    CHECK(vue.focus == Controle::info1);
    CHECK(vue[Controle::etape1].visible);
    CHECK(vue[Controle::info1].visible);
}

// The message gets a full stop when its last character sorts after the full
// stop. Here the Yes/No box of a hypotenuse too short fails; the question
// stays, and the next Enter runs again.
TEST_CASE("program: an error escaping a handler") {
    struct Cas {
        const char* nom;
        const char* message;
        const char* boite;
    };
    const Cas cas[] = {
        {"ending in a letter", "no answer", "no answer."},
        {"ending in a full stop", "no answer.", "no answer."},
        {"ending in a blank, which sorts before the full stop", "no answer ", "no answer "},
        {"ending in a digit", "no answer 2", "no answer 2."},
        {"ending in a bracket", "(no answer)", "(no answer)"},
        {"empty", "", ""},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.erreur_attendue = true;
        e.vue.panne = c.message;
        e.commence("ABC A AB");
        e.repond_tout({"A", "B", "C", "4"});
        REQUIRE(e.question() == 6);
        e.repond("3");
        REQUIRE(e.vue.boites.size() == 2);
        CHECK(e.vue.boites[0] == Boite{GenreBoite::avertissement, w(indice::reprise)});
        CHECK(e.vue.boites[1] == Boite{GenreBoite::erreur, c.boite});
        CHECK(e.question() == 6);

        e.vue.boites.clear();
        e.vue.reponses_oui_non.push_back(false);
        e.repond("3");
        CHECK(e.textes_des_boites() == Textes{indice::reprise});
        CHECK(e.question() == 6);
    }
}
