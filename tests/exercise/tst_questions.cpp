// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question sequence: the three paths through the questions, what each
// advance writes, computes, hides and moves, the final screen, success, and a
// second exercise after "Nouvelle recherche".
#include "tests/exercise/exercice.h"
#include "tests/exercise/indices.h"

#include <array>
#include <utility>

namespace {

// Where the arrow points for each question 1 to 11: {Top, Left}, from the
// tests' fixture of the form.
constexpr std::array<std::pair<int, int>, 11> places_fleche{{
#include "fleche.inc"
}};

std::pair<int, int> fleche(int question) {
    return places_fleche.at(static_cast<std::size_t>(question - 1));
}

// Where the answer box and the unit box stand from the arrow, the widths of
// the arrow and the answer box, and the first question that shows the unit,
// from the same fixture.
namespace disposition {
#include "disposition_question.inc"
} // namespace disposition

std::string cotes_caches(const VueFactice& vue) {
    std::string caches;
    for (const Controle c : {Controle::cote1, Controle::cote2, Controle::cote0}) {
        if (!vue[c].visible) {
            if (!caches.empty()) {
                caches += ' ';
            }
            caches += nom_controle(c);
        }
    }
    return caches;
}

// What a question shows whatever the path: the arrow on its spot, the answer
// box empty right above it, the unit box beside it, the panel's text.
void verifie_question(const Exercice& e, int question) {
    INFO("at question ", question);
    const VueFactice& v = e.vue;
    CHECK(v[Controle::fleche].visible);
    CHECK(v[Controle::fleche].largeur == disposition::largeur_fleche);
    CHECK(v[Controle::fleche].haut == fleche(question).first);
    CHECK(v[Controle::fleche].gauche == fleche(question).second);
    CHECK(v[Controle::case_reponse].visible);
    CHECK(v.lit(Controle::case_reponse) == "");
    CHECK(v[Controle::case_reponse].haut ==
          fleche(question).first - disposition::case_reponse_au_dessus);
    CHECK(v[Controle::case_reponse].gauche == fleche(question).second);
    const bool avec_unite = question >= disposition::premiere_avec_unite;
    CHECK(v[Controle::case_reponse].largeur ==
          (avec_unite ? disposition::largeur_case_nombre : disposition::largeur_case_reponse));
    CHECK(v.focus == Controle::case_reponse);
    CHECK(v.derniere_question_posee == question);
    CHECK(v[Controle::question].visible);
    CHECK(e.texte(Controle::question) == (question <= 3   ? textes::question::sommet
                                          : question <= 6 ? textes::question::cote
                                                          : textes::question::aire));
    CHECK(v[Controle::unite].visible == avec_unite);
    if (avec_unite) {
        CHECK(e.texte(Controle::unite) == (question <= 6 ? "cm" : "cm ²"));
        CHECK(v[Controle::unite].gauche == fleche(question).second + disposition::unite_a_droite);
        CHECK(v[Controle::unite].haut ==
              fleche(question).first - disposition::case_reponse_au_dessus);
    }
    CHECK(v[Controle::Button4].visible == (question >= 7));
    CHECK(v[Controle::Button5].visible);
    CHECK(!v[Controle::Button1].visible);
    CHECK(!v[Controle::resultat].visible);
}

} // namespace

// The instructions come first; the questions start once they are closed.
TEST_CASE("questions: starting the search") {
    Exercice e;
    e.prepare("ABC A BC");
    e.vue.focus = Controle::Button1; // clicked
    e.clique(Controle::Button1);
    CHECK(e.textes_des_boites() == Textes{textes::consigne});
    CHECK(!e.vue[Controle::Button1].visible);
    CHECK(e.vue[Controle::Button5].visible);
    CHECK(!e.vue[Controle::info4].actif);
    CHECK(e.vue.lit(Controle::info4) == "cm");
    CHECK(e.question() == 1);
    verifie_question(e, 1);
}

// Each answer is written to the label of its question, which stays; the
// side labels go once their squares are known.
TEST_CASE("questions: the paths") {
    struct Cas {
        const char* nom;
        const char* depart;
        Textes reponses;
        std::vector<int> questions;
        // The side labels hidden after each answer.
        Textes caches;
        int cherche;
        Controle rouge;
        // Every answer label's text at the end, in the order of the
        // questions that fill them.
        Textes etiquettes;
    };
    const Textes caches{
        "", "", "", "", "", "cote1", "cote1 cote2", "cote1 cote2 cote0", "cote1 cote2 cote0"};
    const Textes caches_cote1{
        "", "", "", "", "", "cote2", "cote1 cote2", "cote1 cote2 cote0", "cote1 cote2 cote0"};
    const Cas cas[] = {
        {"hypoténuse",
         "ABC A BC",
         {"A", "B", "C", "3", "4", "9", "16", "25", "5"},
         {1, 2, 3, 4, 5, 7, 8, 9, 12},
         caches,
         0,
         Controle::aire0,
         {"A", "B", "C", "3 cm", "4 cm", "", "9 cm ²", "16 cm ²", "25 cm ²"}},

        // Side 1 is the leg to the vertex named at question 2.
        {"côté 1",
         "ABC A AB",
         {"A", "B", "C", "4", "5", "16", "25", "9", "3"},
         {1, 2, 3, 5, 6, 8, 9, 10, 12},
         caches_cote1,
         1,
         Controle::aire1,
         {"A", "B", "C", "", "4 cm", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"}},
        {"côté 1 après échange",
         "ABC A AC",
         {"A", "C", "B", "4", "5", "16", "25", "9", "3"},
         {1, 2, 3, 5, 6, 8, 9, 10, 12},
         caches_cote1,
         1,
         Controle::aire1,
         {"A", "C", "B", "", "4 cm", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"}},
        {"côté 2",
         "ABC A AC",
         {"A", "B", "C", "3", "5", "9", "25", "16", "4"},
         {1, 2, 3, 4, 6, 7, 9, 11, 12},
         caches,
         2,
         Controle::aire2,
         {"A", "B", "C", "3 cm", "", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"}},
        {"côté 2 après échange",
         "ABC A AB",
         {"A", "C", "B", "3", "5", "9", "25", "16", "4"},
         {1, 2, 3, 4, 6, 7, 9, 11, 12},
         caches,
         2,
         Controle::aire2,
         {"A", "C", "B", "3 cm", "", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"}},

        // Other letters, the right angle last, decimal lengths.
        {"hypoténuse, angle droit en Z",
         "XYZ Z YX",
         {"Z", "Y", "X", "1,5", "2", "2,25", "4", "6,25", "2,5"},
         {1, 2, 3, 4, 5, 7, 8, 9, 12},
         caches,
         0,
         Controle::aire0,
         {"Z", "Y", "X", "1,5 cm", "2 cm", "", "2,25 cm ²", "4 cm ²", "6,25 cm ²"}},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        CHECK(!e.vue[Controle::info4].actif);
        for (std::size_t i = 0; i < c.reponses.size(); ++i) {
            const int q = c.questions[i];
            CAPTURE(i);
            REQUIRE(e.question() == q);
            if (q < 12) {
                verifie_question(e, q);
            }
            e.repond(c.reponses[i]);
            REQUIRE((i + 1 == c.reponses.size() || e.vue.boites.empty()));
            if (q <= 9) {
                CHECK(e.texte(etiquettes[q - 1]) == c.etiquettes[std::size_t(q) - 1]);
            }
            CHECK(cotes_caches(e.vue) == c.caches[i]);
        }
        CHECK(e.programme.cote_cherchee() == c.cherche);

        // The final screen, after success.
        const VueFactice& v = e.vue;
        CHECK(e.textes_des_boites() == Textes{bravo});
        CHECK(e.question() == 12);
        CHECK(v.derniere_question_posee == 0);
        for (std::size_t i = 0; i < 9; ++i) {
            const Controle l = etiquettes[i];
            CAPTURE(l);
            CHECK(e.texte(l) == c.etiquettes[i]);
            const bool cote = i >= 3 && i <= 5;
            CHECK(v[l].visible == !cote);
            CHECK(v[l].couleur == (l == c.rouge ? Couleur::clRed : Couleur::clWindowText));
        }
        for (const Controle l : {Controle::question, Controle::case_reponse, Controle::fleche,
                                 Controle::Button4, Controle::Memo1, Controle::Button1}) {
            CAPTURE(l);
            CHECK(!v[l].visible);
        }
        for (const Controle l : {Controle::etape5, Controle::resultat, Controle::unite,
                                 Controle::Button2, Controle::Button5}) {
            CAPTURE(l);
            CHECK(v[l].visible);
        }
        CHECK(e.texte(Controle::resultat) == c.reponses.back());
        CHECK(v.focus == Controle::resultat);
        CHECK(v.lit(Controle::unite) == "cm");
        CHECK(v[Controle::unite].gauche == 368);
        CHECK(v[Controle::unite].haut == 392);
    }
}

// The vertex named second decides which leg is side 1; the sought side
// follows its leg.
TEST_CASE("questions: the order of the legs") {
    struct Cas {
        const char* nom;
        const char* depart;
        const char* angle;
        const char* sommet1;
        const char* cote1;
        const char* cote2;
        int cherche;
    };
    constexpr Cas cas[] = {
        {"AB cherché, B à gauche", "ABC A AB", "A", "B", "AB", "AC", 1},
        {"AB cherché, C à gauche", "ABC A AB", "A", "C", "AC", "AB", 2},
        {"AC cherché, C à gauche", "ABC A AC", "A", "C", "AC", "AB", 1},
        {"hypoténuse, C à gauche", "ABC A BC", "A", "C", "AC", "AB", 0},
        {"angle en B, C à gauche", "ABC B AB", "B", "C", "BC", "BA", 2},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout({c.angle, c.sommet1});
        CHECK(e.programme.cotes()[1].nom == c.cote1);
        CHECK(e.programme.cotes()[2].nom == c.cote2);
        CHECK(e.programme.cote_cherchee() == c.cherche);
    }
}

// Success shows its message, then the notice when the root was approximate;
// Enter again runs the final check and shows them again.
TEST_CASE("questions: success") {
    struct Cas {
        const char* nom;
        Textes reponses;
        // The tries at the root, the last one right.
        Textes racines;
        Textes boites;
    };
    const Cas cas[] = {
        {"exacte", {"3", "4", "9", "16", "25"}, {"5"}, {bravo}},
        {"approchée", {"1", "1", "1", "1", "2"}, {"1,4"}, {bravo, valeur_approchee}},
        // A miss first: the flag it leaves is the success's to clear.
        {"approchée après un essai manqué",
         {"1", "1", "1", "1", "2"},
         {"1,3", "1,41"},
         {bravo, valeur_approchee}},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence("ABC A BC");
        e.repond_tout(puis({"A", "B", "C"}, c.reponses));
        for (std::size_t i = 0; i + 1 < c.racines.size(); ++i) {
            e.repond(c.racines[i]);
            CHECK(e.vue.boites.size() == 1);
            e.vue.boites.clear();
        }
        e.repond(c.racines.back());
        for (int fois = 1; fois <= 2; ++fois) {
            CAPTURE(fois);
            REQUIRE(e.textes_des_boites() == c.boites);
            CHECK(e.vue.boites.front().genre == GenreBoite::message);
            if (c.boites.size() == 2) {
                CHECK(e.vue.boites.back().genre == GenreBoite::information);
            }
            CHECK(e.question() == 12);
            CHECK(e.vue[Controle::Button2].visible);
            CHECK(!e.vue[Controle::Button4].visible);
            CHECK(!e.vue[Controle::Memo1].visible);
            CHECK(e.vue[Controle::resultat].visible);
            CHECK(e.texte(Controle::resultat) == c.racines.back());
            CHECK(e.vue.focus == Controle::resultat);
            e.vue.boites.clear();
            e.entree(Controle::resultat);
        }
        // An exact success in a new search shows no notice left from this one.
        e.vue.boites.clear();
        e.clique(Controle::Button2);
        e.commence("ABC A BC");
        e.repond_tout({"A", "B", "C", "3", "4", "9", "16", "25"});
        e.repond("5");
        CHECK(e.textes_des_boites() == Textes{bravo});
    }
}

// After a completed exercise the reset clears it away, and a second exercise
// with another sought side shows nothing of the first.
TEST_CASE("questions: a new search") {
    Exercice e;
    e.commence("ABC A BC");
    e.repond_tout({"A", "B", "C", "3", "4", "9", "16", "25"});
    e.repond("5");
    e.vue.boites.clear();
    e.vue.focus = Controle::Button2; // clicked
    e.clique(Controle::Button2);

    const VueFactice& v = e.vue;
    CHECK(v.focus == std::nullopt);
    for (const Controle l : etiquettes) {
        CAPTURE(l);
        CHECK(!v[l].visible);
        CHECK(v[l].couleur == Couleur::clWindowText);
    }
    for (const Controle c :
         {Controle::info1, Controle::info2, Controle::info3, Controle::resultat}) {
        CAPTURE(c);
        CHECK(v.lit(c) == "");
    }
    for (const Controle c :
         {Controle::etape2, Controle::info2, Controle::etape3, Controle::info3, Controle::etape4,
          Controle::info4, Controle::etape5, Controle::resultat, Controle::Button2, Controle::unite,
          Controle::Button5, Controle::question, Controle::fleche, Controle::case_reponse,
          Controle::Button1, Controle::Button4, Controle::Memo1}) {
        CAPTURE(c);
        CHECK(!v[c].visible);
    }
    CHECK(v[Controle::etape1].visible);
    CHECK(v[Controle::info1].visible);
    CHECK(v[Controle::info4].actif);
    CHECK(v.lit(Controle::info4) == "cm");
    CHECK(v[Controle::case_reponse].largeur == disposition::largeur_case_reponse);
    CHECK(e.question() == 0);
    CHECK(e.vue.boites.empty());

    e.commence("DEF D DF", "mm");
    CHECK(e.question() == 1);
    for (const Controle l : etiquettes) {
        CAPTURE(l);
        CHECK(!v[l].visible);
    }
    verifie_question(e, 1);
    e.repond_tout({"D", "E", "F", "6", "10", "36", "100"});
    CHECK(e.question() == 11);
    CHECK(e.texte(Controle::aire1) == "36 mm ²");
    CHECK(e.texte(Controle::aire0) == "100 mm ²");
    CHECK(!v[Controle::aire2].visible);
    e.repond_tout({"64"});
    e.repond("8");
    CHECK(e.vue.boites.size() == 1);
    CHECK(v[Controle::aire2].couleur == Couleur::clRed);
    CHECK(e.texte(Controle::aire2) == "64 mm ²");
    CHECK(v[Controle::aire0].couleur == Couleur::clWindowText);
    CHECK(v.lit(Controle::unite) == "mm");
    CHECK(v.lit(Controle::sommet0) == "D");
}
