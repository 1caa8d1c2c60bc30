// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answer handling: the hint for each refused answer, the restart of the
// length entry, the reveal of the expected value and the theorem's reminder.
#include "tests/exercise/exercice.h"
#include "tests/exercise/indices.h"

namespace {

constexpr const char* hypotenuse = "ABC A BC";
constexpr const char* cote1 = "ABC A AB";
constexpr const char* cote2 = "ABC A AC";
const Textes sommets{"A", "B", "C"};

} // namespace

// A refused answer brings its hint and nothing else: the text stays in the
// box, the question and the sketch stay as they were. Each hint tells of the
// answer just judged: what a check found is forgotten once told, so a text
// that is no number after a wrong value gets its own hint.
TEST_CASE("hints: one for each refused answer") {
    struct Cas {
        const char* nom;
        const char* depart;
        Textes avant;
        // Refused answers typed in turn at the same question, and the hint
        // each brings.
        Textes refusees;
        Textes indices;
    };
    // The cases of the exercises fixture (tests/support/parcours.json), which
    // the page's tests play too.
    const Cas cas[] = {
#include "indices.inc"
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(c.avant);
        const int question = e.question();
        for (std::size_t i = 0; i < c.refusees.size(); ++i) {
            CAPTURE(i);
            const Controle boite = e.boite_reponse();
            e.tape(boite, c.refusees[i]);
            const auto ecran = e.vue.controles();
            e.entree(boite);
            REQUIRE(e.textes_des_boites() == Textes(c.indices.begin(), c.indices.begin() + i + 1));
            CHECK(e.vue.boites.back().genre == GenreBoite::message);
            CHECK(e.vue.controles() == ecran);
            CHECK(e.question() == question);
        }
    }
}

// Only Enter judges an answer: typing alone, or an event the box has no
// handler for, judges nothing.
TEST_CASE("hints: no Enter") {
    Exercice e;
    e.commence(hypotenuse);
    e.tape(Controle::case_reponse, "B");
    for (const Evenement autre : {Evenement::clic, Evenement::changement}) {
        e.evenement(autre, Controle::case_reponse);
    }
    CHECK(e.vue.boites.empty());
    CHECK(e.question() == 1);
    e.tape(Controle::case_reponse, "A");
    e.evenement(Evenement::clic, Controle::case_reponse);
    CHECK(e.question() == 1);
    e.entree(Controle::case_reponse);
    CHECK(e.question() == 2);
}

// Yes to the warning: both leg labels are emptied and the entry goes back to
// the known leg, as often as the pupil needs; the next hypotenuse accepted
// moves on to the areas with the unit squared once, and the areas are those
// of the last lengths.
TEST_CASE("hints: the lengths given again") {
    struct Cas {
        const char* nom;
        const char* depart;
        // The entry starts again at the known leg's length.
        int question_du_cote;
        Controle etiquette_du_cote;
    };
    constexpr Cas cas[] = {
        {"côté 1 cherché", cote1, 5, Controle::cote2},
        {"côté 2 cherché", cote2, 4, Controle::cote1},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(puis(sommets, {"3"}));
        CHECK(e.texte(c.etiquette_du_cote) == "3 cm");

        for (const std::string longueur : {"4", "6"}) {
            CAPTURE(longueur);
            e.vue.reponses_oui_non.push_back(true);
            e.repond("2");
            CHECK(e.vue.boites ==
                  std::vector{Boite{GenreBoite::avertissement, w(indice::reprise)}});
            CHECK(e.vue.reponses_oui_non.empty());
            e.vue.boites.clear();

            CHECK(e.question() == c.question_du_cote);
            CHECK(e.vue.lit(Controle::cote1) == "");
            CHECK(e.vue.lit(Controle::cote2) == "");
            CHECK(e.vue[c.etiquette_du_cote].visible);
            CHECK(e.vue.lit(Controle::sommet2) == "C");
            CHECK(e.vue[Controle::sommet2].visible);
            CHECK(e.vue.lit(Controle::case_reponse) == "");
            CHECK(e.texte(Controle::question) == textes::question::cote);
            CHECK(e.vue.lit(Controle::unite) == "cm");
            CHECK(e.vue[Controle::fleche].haut == (c.question_du_cote == 4 ? 200 : 160));
            CHECK(e.vue[Controle::fleche].gauche == (c.question_du_cote == 4 ? 444 : 532));

            e.repond_tout({longueur});
            CHECK(e.texte(c.etiquette_du_cote) == longueur + " cm");
        }

        e.repond_tout({"10"});
        CHECK(e.texte(Controle::cote0) == "10 cm");
        CHECK(e.texte(Controle::unite) == "cm ²");
        CHECK(e.texte(Controle::question) == textes::question::aire);
        // The known leg's square, then the hypotenuse's, as the reveal shows
        // them and as they are accepted.
        for (const char* aire : {"36", "100"}) {
            e.clique(Controle::Button4);
            CHECK(e.textes_des_boites() == Textes{textes::reponse_attendue + std::string(aire)});
            e.vue.boites.clear();
            e.repond_tout({aire});
        }

        // The restart leaves nothing behind: in the next exercise the first
        // vertex is written on the sketch as always.
        e.repond_tout({"64"});
        e.repond("8");
        CHECK(e.textes_des_boites() == Textes{bravo});
        e.vue.boites.clear();
        REQUIRE(e.vue[Controle::Button2].visible);
        e.clique(Controle::Button2);
        e.commence("DEF D EF");
        e.repond_tout({"D"});
        CHECK(e.texte(Controle::sommet0) == "D");
    }
}

// No to the warning: the question and the refused length stay; the next
// refusal that is not a too short hypotenuse gets its own hint.
TEST_CASE("hints: the lengths not given again") {
    Exercice e;
    e.commence(cote1);
    e.repond_tout(puis(sommets, {"3"}));
    e.vue.reponses_oui_non.push_back(false);
    e.repond("3");
    CHECK(e.textes_des_boites() == Textes{indice::reprise});
    CHECK(e.question() == 6);
    CHECK(e.vue.lit(Controle::case_reponse) == "3");
    CHECK(e.vue.lit(Controle::cote2) == "3 cm");

    e.vue.boites.clear();
    e.repond("cinq");
    CHECK(e.textes_des_boites() == Textes{indice::pas_une_longueur});
    e.vue.boites.clear();
    e.repond_tout({"5"});
    CHECK(e.question() == 8);
}

// The reveal shows the expected value and changes nothing: no box filled, no
// move; the value it shows is then accepted, and an exact root keeps success
// free of the notice of an approximate one.
TEST_CASE("hints: the reveal") {
    struct Cas {
        const char* nom;
        const char* depart;
        Textes avant;
        std::string message; // "": no box
        const char* saisie;  // the value shown, typed next; "": none
    };
    const std::string attendue = textes::reponse_attendue;
    const std::string approchee = textes::reponse_attendue_approchee;
    const Textes cotes_3_4 = puis(sommets, {"3", "4"});
    const Textes h05_c04 = puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"});
    const Cas cas[] = {
        {"4 rien", hypotenuse, sommets, "", ""},
        {"6 rien", cote1, puis(sommets, {"3"}), "", ""},
        {"7", hypotenuse, cotes_3_4, attendue + "9", "9"},
        {"8", hypotenuse, puis(cotes_3_4, {"9"}), attendue + "16", "16"},
        {"9 somme", hypotenuse, puis(cotes_3_4, {"9", "16"}), attendue + "25", "25"},
        {"9 côté cherché", cote2, puis(sommets, {"1,5", "2,5", "2,25"}), attendue + "6,25", "6,25"},
        {"10", cote1, puis(sommets, {"4", "5", "16", "25"}), attendue + "9", "9"},
        {"11", cote2, puis(sommets, {"1,5", "2,5", "2,25", "6,25"}), attendue + "4", "4"},
        {"12 exacte", hypotenuse, puis(cotes_3_4, {"9", "16", "25"}), attendue + "5", "5"},
        {"12 exacte, 0,3", cote1, h05_c04, attendue + "0,3", "0,3"},
        {"12 approchée", hypotenuse, puis(sommets, {"1", "1", "1", "1", "2"}),
         approchee + "1,4142135623731", "1,4142135623731"},
        {"12 aire négative", cote1, puis(sommets, {"-3", "2", "9", "4", "-5"}),
         textes::aire_negative, ""},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(c.avant);
        const auto ecran = e.vue.controles();
        const int question = e.question();
        e.clique(Controle::Button4);
        CHECK(e.textes_des_boites() == (c.message.empty() ? Textes{} : Textes{c.message}));
        CHECK(e.vue.controles() == ecran);
        CHECK(e.question() == question);

        if (*c.saisie != '\0') {
            e.vue.boites.clear();
            e.repond(c.saisie);
            if (question < 12) {
                CHECK(e.textes_des_boites() == Textes{});
                CHECK(e.question() > question);
            } else {
                const bool approximation = c.message.starts_with(approchee);
                CHECK(e.textes_des_boites() ==
                      (approximation ? Textes{bravo, valeur_approchee} : Textes{bravo}));
            }
        }
    }
}

TEST_CASE("hints: the theorem recalled") {
    Exercice e;
    e.commence(hypotenuse);
    e.clique(Controle::Button5);
    CHECK(e.textes_des_boites() == Textes{textes::theoreme});
}

// Each answer judged is reported before its hint or its advance, with the
// question it answered, the question's name and its text as typed; each click
// on a help button with the question then asked. A question passed over is
// not reported.
TEST_CASE("reports: the answers judged and the help asked for") {
    constexpr Controle case_reponse = Controle::case_reponse;
    constexpr Controle resultat = Controle::resultat;
    // The names a learning platform's report shows, the same in every exercise.
    static constexpr const char* etapes[] = {"q01_sommet_angle_droit",
                                             "q02_sommet_gauche",
                                             "q03_sommet_droit",
                                             "q04_longueur_cote_gauche",
                                             "q05_longueur_cote_droit",
                                             "q06_longueur_hypotenuse",
                                             "q07_aire_carre_gauche",
                                             "q08_aire_carre_droit",
                                             "q09_aire_carre_hypotenuse",
                                             "q10_aire_carre_gauche_par_difference",
                                             "q11_aire_carre_droit_par_difference",
                                             "q12_longueur_cherchee"};
    const auto etape = [](int q) { return etapes[q - 1]; };
    struct Cas {
        const char* nom;
        const char* depart;
        Textes avant;
        // Answers typed in turn, "Button4" and "Button5" standing for clicks;
        // Yes to each warning.
        Textes actions;
        Rapports rapports;
    };
    const auto refusee = [&](Controle c, int q, std::string_view t) {
        return RapportVu{Verdict::refusee, c, q, etape(q), w(t)};
    };
    const auto acceptee = [&](Controle c, int q, std::string_view t) {
        return RapportVu{Verdict::acceptee, c, q, etape(q), w(t)};
    };
    const auto aide = [&](Controle c, int q) {
        return RapportVu{Verdict::aide, c, q, etape(q), ""};
    };
    const Textes cotes_3_4 = puis(sommets, {"3", "4"});
    const Cas cas[] = {
        {"a wrong area, the reveal, the right area",
         hypotenuse,
         cotes_3_4,
         {"8", "Button4", "9"},
         {refusee(case_reponse, 7, "8"), aide(Controle::Button4, 7),
          acceptee(case_reponse, 7, "9")}},
        {"the final answer in resultat, the theorem recalled",
         hypotenuse,
         puis(cotes_3_4, {"9", "16", "25"}),
         {"cinq", "Button5", "5"},
         {refusee(resultat, 12, "cinq"), aide(Controle::Button5, 12), acceptee(resultat, 12, "5")}},
        {"the vertices, the text as typed",
         hypotenuse,
         {},
         {"À", "A", "Button5"},
         {refusee(case_reponse, 1, "À"), acceptee(case_reponse, 1, "A"),
          aide(Controle::Button5, 2)}},
        {"the hypotenuse's question passed over",
         hypotenuse,
         sommets,
         {"3", "4", "9"},
         {acceptee(case_reponse, 4, "3"), acceptee(case_reponse, 5, "4"),
          acceptee(case_reponse, 7, "9")}},
        {"the lengths given again",
         cote1,
         sommets,
         {"3", "2", "3", "5"},
         {acceptee(case_reponse, 5, "3"), refusee(case_reponse, 6, "2"),
          acceptee(case_reponse, 5, "3"), acceptee(case_reponse, 6, "5")}},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.commence(c.depart);
        e.repond_tout(c.avant);
        e.vue.rapports.clear();
        e.vue.reponses_oui_non.assign(4, true);
        for (const std::string& a : c.actions) {
            if (a == "Button4") {
                e.clique(Controle::Button4);
            } else if (a == "Button5") {
                e.clique(Controle::Button5);
            } else {
                e.repond(a);
            }
        }
        CHECK(e.vue.rapports == c.rapports);
    }
}
