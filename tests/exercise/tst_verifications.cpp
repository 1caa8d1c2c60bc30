// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer checks, question by question: which texts pass and which are
// refused. The pupil sees the check through Enter: an accepted answer brings
// the next question (or success) and no box; a refused one brings the hint
// that tells what the check found (a wrong value, a text that is no number, a
// length too large, a hypotenuse too short) and changes nothing else, so that
// the right answer typed next is accepted.
#include "tests/exercise/exercice.h"
#include "tests/exercise/indices.h"

namespace {

// Exercises brought to a question, from the set-up "TRIANGLE ANGLE COTE" and
// the answers accepted so far.
constexpr const char* hypotenuse = "ABC A BC";
constexpr const char* cote1 = "ABC A AB";
constexpr const char* cote2 = "ABC A AC";
const Textes sommets{"A", "B", "C"};

// The boxes of success at the final question, with or without the notice of
// an approximate root.
Textes succes(bool approchee) {
    return approchee ? Textes{bravo, valeur_approchee} : Textes{bravo};
}

} // namespace

TEST_CASE("answer checks: accepted") {
    struct Cas {
        const char* nom;
        const char* depart;
        Textes avant;
        int question;
        const char* reponse;
        bool approchee;
    };
    const Textes cotes_3_4 = puis(sommets, {"3", "4", "9", "16", "25"});
    const Textes cotes_1_1 = puis(sommets, {"1", "1", "1", "1", "2"});
    const Textes h05_c04 = puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"});
    const Cas cas[] = {
        // Vertices: texts compared byte for byte with info2 and the
        // hypotenuse's letters.
        {"1 angle droit", hypotenuse, {}, 1, "A", false},
        {"2 première lettre", hypotenuse, {"A"}, 2, "B", false},
        {"2 seconde lettre", hypotenuse, {"A"}, 2, "C", false},
        {"3 dernier sommet", hypotenuse, {"A", "B"}, 3, "C", false},
        {"3 dernier sommet après C", hypotenuse, {"A", "C"}, 3, "B", false},

        // Lengths of the legs: any number, whatever its value or its text.
        {"4 négatif", hypotenuse, sommets, 4, "-3", false},
        {"4 zéro", hypotenuse, sommets, 4, "0", false},
        {"4 signe plus", hypotenuse, sommets, 4, "+4", false},
        {"4 zéro décimal", hypotenuse, sommets, 4, "4,0", false},
        {"4 entre blancs", hypotenuse, sommets, 4, " 4 ", false},
        {"4 exposant", hypotenuse, sommets, 4, "1,5e-6", false},
        {"5 côté 1 cherché", cote1, sommets, 5, "3", false},
        // The square of 1,09E2466 is just below the largest extended value.
        {"4 carré juste dans les limites", hypotenuse, sommets, 4, "1,09E2466", false},
        {"5 somme juste dans les limites", hypotenuse, puis(sommets, {"7E2465"}), 5, "7E2465",
         false},

        // The hypotenuse, longer than the known leg.
        {"6 côté 1 cherché", cote1, puis(sommets, {"3"}), 6, "5", false},
        {"6 côté 2 cherché", cote2, puis(sommets, {"3"}), 6, "3,01", false},
        {"6 au-dessus d'une longueur négative", cote1, puis(sommets, {"-3"}), 6, "2", false},

        // Areas: the typed text is the text of the expected value.
        {"7 aire côté 1", hypotenuse, puis(sommets, {"3", "4"}), 7, "9", false},
        {"7 aire décimale", hypotenuse, puis(sommets, {"3,5", "4"}), 7, "12,25", false},
        {"8 aire côté 2", hypotenuse, puis(sommets, {"3", "4", "9"}), 8, "16", false},
        {"9 somme, hypoténuse cherchée", hypotenuse, puis(sommets, {"3", "4", "9", "16"}), 9, "25",
         false},
        {"9 carré de l'hypoténuse, côté 1 cherché", cote1, puis(sommets, {"4", "5", "16"}), 9, "25",
         false},
        {"10 différence", cote1, puis(sommets, {"4", "5", "16", "25"}), 10, "9", false},
        {"11 différence", cote2, puis(sommets, {"3", "5", "9", "25"}), 11, "16", false},
        {"10 différence négative", cote1, puis(sommets, {"-3", "2", "9", "4"}), 10, "-5", false},

        // The root, exact: compared as a value, whatever its text.
        {"12 racine exacte", hypotenuse, cotes_3_4, 12, "5", false},
        {"12 racine exacte, zéro décimal", hypotenuse, cotes_3_4, 12, "5,0", false},
        {"12 racine exacte après un blanc", hypotenuse, cotes_3_4, 12, " 5", false},
        {"12 racine 2,5 de 6,25", hypotenuse, puis(sommets, {"1,5", "2", "2,25", "4", "6,25"}), 12,
         "2,5", false},

        // The root, approximate: within a tenth, and every try says so.
        {"12 approchée par défaut", hypotenuse, cotes_1_1, 12, "1,4", true},
        {"12 approchée par excès", hypotenuse, cotes_1_1, 12, "1,5", true},
        {"12 approchée, plus précise", hypotenuse, cotes_1_1, 12, "1,41421", true},

        // Exact roots that are not exact in binary: the text the reveal shows
        // passes, as it does written otherwise.
        {"12 hypoténuse 0,5 et côté 0,4", cote1, h05_c04, 12, "0,3", false},
        {"12 0,3 avec un zéro de plus", cote1, h05_c04, 12, "0,30", false},
        {"12 0,3 après un blanc", cote1, h05_c04, 12, " 0,3", false},
        {"12 hypoténuse 1,3 et côté 0,5", cote1,
         puis(sommets, {"0,5", "1,3", "0,25", "1,69", "1,44"}), 12, "1,2", false},
        {"12 hypoténuse 2,6 et côté 1", cote2, puis(sommets, {"1", "2,6", "1", "6,76", "5,76"}), 12,
         "2,4", false},
        {"12 côtés 0,5 et 1,2", hypotenuse, puis(sommets, {"0,5", "1,2", "0,25", "1,44", "1,69"}),
         12, "1,3", false},
        {"12 hypoténuse 2,6 et côté 2,4, aire écrite 1", cote1,
         puis(sommets, {"2,4", "2,6", "5,76", "6,76", "1"}), 12, "1", false},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(c.avant);
        REQUIRE(e.question() == c.question);
        e.repond(c.reponse);
        if (c.question < 12) {
            CHECK(e.textes_des_boites() == Textes{});
            CHECK(e.question() > c.question);
        } else {
            CHECK(e.textes_des_boites() == succes(c.approchee));
        }
    }
}

TEST_CASE("answer checks: refused") {
    struct Cas {
        const char* nom;
        const char* depart;
        Textes avant;
        int question;
        const char* reponse;
        const char* indice;
        // The right answer, typed after the refusal ("" when there is none);
        // at question 12, whether its success says the root is approximate.
        const char* juste;
        bool approchee;
    };
    const Textes cote_3 = puis(sommets, {"3"});
    const Textes cotes_3_4 = puis(sommets, {"3", "4"});
    const Textes aire_25 = puis(cotes_3_4, {"9", "16", "25"});
    const Textes aire_2 = puis(sommets, {"1", "1", "1", "1", "2"});
    const Cas cas[] = {
        // Vertices: exact texts only.
        {"1 minuscule", hypotenuse, {}, 1, "a", indice::sommet_1, "A", false},
        {"1 blanc avant", hypotenuse, {}, 1, " A", indice::sommet_1, "A", false},
        {"1 blanc après", hypotenuse, {}, 1, "A ", indice::sommet_1, "A", false},
        {"1 autre sommet", hypotenuse, {}, 1, "B", indice::sommet_1, "A", false},
        {"2 deux lettres", hypotenuse, {"A"}, 2, "BC", indice::sommet_2, "B", false},
        {"2 angle droit", hypotenuse, {"A"}, 2, "A", indice::sommet_2, "B", false},
        {"2 vide", hypotenuse, {"A"}, 2, "", indice::sommet_2, "B", false},
        {"3 déjà nommé", hypotenuse, {"A", "B"}, 3, "B", indice::sommet_3, "C", false},
        {"3 angle droit", hypotenuse, {"A", "B"}, 3, "A", indice::sommet_3, "C", false},
        // AAB right-angled at A: the hypotenuse's name has one letter, and the
        // empty answer is not its missing second letter.
        {"2 vide, hypoténuse d'une lettre", "AAB A AB", {"A"}, 2, "", indice::sommet_2, "B", false},

        // Lengths: not numbers, or numbers whose square leaves the extended
        // range.
        {"4 avec l'unité", hypotenuse, sommets, 4, "4 cm", indice::pas_un_nombre, "4", false},
        {"4 point décimal", hypotenuse, sommets, 4, "4.5", indice::pas_un_nombre, "4", false},
        {"4 vide", hypotenuse, sommets, 4, "", indice::pas_un_nombre, "4", false},
        {"4 carré trop grand", hypotenuse, sommets, 4, "1,1E2466", indice::trop_grand, "4", false},
        {"5 somme des carrés trop grande", hypotenuse, puis(sommets, {"1E2466"}), 5, "1E2466",
         indice::trop_grand, "3", false},
        {"5 carré trop grand, côté 1 cherché", cote1, sommets, 5, "1E3000", indice::trop_grand, "3",
         false},

        // The hypotenuse: not longer than the known leg, equal included. The
        // pupil answers No to the offer to start the lengths again.
        {"6 égale au côté connu", cote1, cote_3, 6, "3", indice::reprise, "5", false},
        {"6 plus courte", cote1, cote_3, 6, "2", indice::reprise, "5", false},
        {"6 plus courte, côté 2 cherché", cote2, cote_3, 6, "2,99", indice::reprise, "5", false},
        {"6 pas un nombre", cote1, cote_3, 6, "cinq", indice::pas_une_longueur, "5", false},
        {"6 carré trop grand", cote1, cote_3, 6, "1E2500", indice::trop_grand, "5", false},

        // Areas: a number with another text is a wrong value.
        {"7 zéro décimal", hypotenuse, cotes_3_4, 7, "9,0", indice::aire_mal_calculee, "9", false},
        {"7 zéro en tête", hypotenuse, cotes_3_4, 7, "09", indice::aire_mal_calculee, "9", false},
        {"7 signe plus", hypotenuse, cotes_3_4, 7, "+9", indice::aire_mal_calculee, "9", false},
        {"7 après un blanc", hypotenuse, cotes_3_4, 7, " 9", indice::aire_mal_calculee, "9", false},
        {"7 mauvaise valeur", hypotenuse, cotes_3_4, 7, "8", indice::aire_mal_calculee, "9", false},
        {"7 avec l'unité", hypotenuse, cotes_3_4, 7, "9 cm²", indice::pas_un_nombre, "9", false},
        {"8 aire de l'autre côté", hypotenuse, puis(cotes_3_4, {"9"}), 8, "9",
         indice::aire_mal_calculee, "16", false},
        {"9 aire d'un petit carré, côté 1 cherché", cote1, puis(sommets, {"4", "5", "16"}), 9, "16",
         indice::aire_mal_calculee, "25", false},
        {"9 pas la somme", hypotenuse, puis(cotes_3_4, {"9", "16"}), 9, "7", indice::somme, "25",
         false},
        {"10 somme au lieu de différence", cote1, puis(sommets, {"4", "5", "16", "25"}), 10, "41",
         indice::difference, "9", false},
        {"11 pas un nombre", cote2, puis(sommets, {"3", "5", "9", "25"}), 11, "seize",
         indice::pas_un_nombre, "16", false},

        // The root. An exact root is not given within a tenth, and a miss
        // leaves nothing that makes the right answer look approximate.
        {"12 exacte, à moins d'un dixième", hypotenuse, aire_25, 12, "5,05", indice::racine, "5",
         false},
        {"12 aire au lieu de la racine", hypotenuse, aire_25, 12, "25", indice::racine, "5", false},
        {"12 pas un nombre", hypotenuse, aire_25, 12, "cinq", indice::pas_un_nombre, "5", false},
        {"12 exacte 2,5 de 6,25", hypotenuse, puis(sommets, {"1,5", "2", "2,25", "4", "6,25"}), 12,
         "2,45", indice::racine, "2,5", false},
        {"12 0,3 donné à moins d'un dixième", cote1,
         puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"}), 12, "0,31", indice::racine, "0,3",
         false},
        // Approximate: every try says so.
        {"12 approchée trop loin", hypotenuse, aire_2, 12, "1,3", indice::racine, "1,4", true},
        {"12 approchée, pas un nombre", hypotenuse, aire_2, 12, "1.4", indice::pas_un_nombre, "1,4",
         true},
        // A negative area has no root: the fault is caught, and no answer is
        // right.
        {"12 aire négative", cote1, puis(sommets, {"-3", "2", "9", "4", "-5"}), 12, "0",
         indice::pas_un_nombre, "", false},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(c.avant);
        REQUIRE(e.question() == c.question);
        const Controle boite = e.boite_reponse();
        e.tape(boite, c.reponse);
        const auto ecran = e.vue.controles();
        const bool reprise = std::string_view(c.indice) == indice::reprise;
        if (reprise) {
            e.vue.reponses_oui_non.push_back(false);
        }

        e.entree(boite);
        REQUIRE(e.textes_des_boites() == Textes{c.indice});
        CHECK(e.vue.boites.back().genre ==
              (reprise ? GenreBoite::avertissement : GenreBoite::message));
        CHECK(e.vue.controles() == ecran);
        CHECK(e.question() == c.question);

        if (*c.juste != '\0') {
            e.vue.boites.clear();
            e.repond(c.juste);
            if (c.question < 12) {
                CHECK(e.textes_des_boites() == Textes{});
                CHECK(e.question() > c.question);
            } else {
                CHECK(e.textes_des_boites() == succes(c.approchee));
            }
        }
    }
}
