// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The set-up dialogue: the tests of the three lines, the unit, and the sides
// named from the texts as they stand when the questions start.
#include "tests/exercise/exercice.h"
#include "tests/exercise/indices.h"

#include <set>

// Which label receives which answer shows on the paths through the
// questions (tst_questions).
// The reset at start-up leaves the first line and the empty side labels.
TEST_CASE("start-up: the first line and the sketch") {
    Exercice e;
    Textes montres;
    for (int i = 0; i < nombre_controles; ++i) {
        if (e.vue[Controle(i)].visible) {
            montres.emplace_back(nom_controle(Controle(i)));
        }
    }
    CHECK(montres == Textes{"Image1", "cote1", "cote2", "cote0", "etape1", "info1", "Button3"});
    CHECK(e.vue.lit(Controle::info1) == "");
    CHECK(e.vue[Controle::case_reponse].largeur == 29);
    CHECK(e.vue[Controle::info4].actif);
    CHECK(e.vue.boites.empty());
}

// A refused line shows its message and changes nothing: the text stays and
// the next line does not open.
TEST_CASE("set-up: a refused line") {
    namespace m = textes::mise_en_place;
    const std::string trois = m::nom_longueur;
    const std::string majuscules = m::nom_majuscules;
    const std::string capitales = m::capitales;
    const std::string extremites = m::cote_sommets;
    const std::string une_lettre = m::sommet_longueur;
    const std::string deux_lettres = m::cote_longueur;

    struct Cas {
        const char* nom;
        int ligne;
        std::string texte;
        std::string message;
    };
    const Cas cas[] = {
        // The triangle: its length is tested before its letters.
        {"triangle de deux minuscules", 1, "ab", trois},
        {"triangle de quatre lettres", 1, "ABCD", trois},
        {"triangle vide", 1, "", trois},
        {"triangle en minuscules", 1, "abc", majuscules},
        {"triangle en partie minuscule", 1, "AbC", majuscules},
        {"capitale accentuée", 1, "ÀBC", majuscules},
        {"chiffre", 1, "AB1", majuscules},
        {"blanc", 1, "AB ", majuscules},
        // The characters on either side of A to Z in ASCII.
        {"arobase, juste avant A", 1, "@BC", majuscules},
        {"crochet, juste après Z", 1, "AB[", majuscules},

        // The right angle, with the triangle ABC.
        {"angle vide", 2, "", une_lettre},
        {"angle de deux lettres", 2, "AB", une_lettre},
        {"angle minuscule", 2, "b", capitales},
        {"angle hors du triangle", 2, "D", m::sommet_du_triangle},

        // The sought side, with the triangle ABC right-angled at A.
        {"côté d'une lettre", 3, "A", deux_lettres},
        {"côté de trois lettres", 3, "ABC", deux_lettres},
        {"côté en minuscules", 3, "ab", capitales},
        {"seconde extrémité hors du triangle", 3, "AD", extremites},
        {"première extrémité hors du triangle", 3, "DA", extremites},
        {"deux extrémités hors du triangle", 3, "DD", extremites},
        {"même sommet deux fois", 3, "AA", m::cote_deux_fois},
    };
    const Controle lignes[] = {Controle::info1, Controle::info2, Controle::info3};
    const char* valides[] = {"ABC", "A", "BC"};
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        for (int i = 0; i < c.ligne - 1; ++i) {
            e.saisit(lignes[i], valides[i]);
        }
        const Controle ligne = lignes[c.ligne - 1];
        e.tape(ligne, c.texte);
        const auto avant = e.vue.controles();
        e.entree(ligne);

        REQUIRE(e.textes_des_boites() == Textes{c.message});
        CHECK(e.vue.boites.front().genre == GenreBoite::message);
        CHECK(e.vue.controles() == avant);
        CHECK(e.texte(ligne) == c.texte);
    }
}

// Each passed line opens the next one, empty, with the focus; when the unit
// line opens the focus stays on the sought side, and Button1 waits for the
// pupil's pick.
TEST_CASE("set-up: the lines accepted in turn") {
    Exercice e;
    CHECK(!e.vue[Controle::etape2].visible);

    e.saisit(Controle::info1, "ABC");
    CHECK(e.vue.boites.empty());
    CHECK(e.vue[Controle::etape2].visible);
    CHECK(e.vue[Controle::info2].visible);
    CHECK(e.vue.focus == Controle::info2);
    CHECK(!e.vue[Controle::etape3].visible);

    e.saisit(Controle::info2, "B");
    CHECK(e.vue[Controle::etape3].visible);
    CHECK(e.vue[Controle::info3].visible);
    CHECK(e.vue.focus == Controle::info3);

    e.vue.ecrit(Controle::info4, "km"); // left by a previous exercise
    e.saisit(Controle::info3, "CA");
    CHECK(e.vue.boites.empty());
    CHECK(e.vue[Controle::etape4].visible);
    CHECK(e.vue[Controle::info4].visible);
    CHECK(e.vue.lit(Controle::info4) == "");
    CHECK(e.vue.focus == Controle::info3);
    CHECK(!e.vue[Controle::Button1].visible);

    // Typing a letter and deleting it again leaves an empty unit, and that
    // is a choice too.
    e.choisit_unite("m");
    e.choisit_unite("");
    CHECK(e.vue[Controle::Button1].visible);

    // A line passed again empties the next one and keeps the rest as it is.
    e.saisit(Controle::info3, "CB");
    CHECK(e.vue.lit(Controle::info4) == "");
    CHECK(e.vue[Controle::Button1].visible);
    e.saisit(Controle::info1, "ABC");
    CHECK(e.vue.lit(Controle::info2) == "");
    CHECK(e.vue.lit(Controle::info3) == "CB");
    CHECK(e.vue.focus == Controle::info2);
}

// Each line is reported as it is judged, refused or accepted, with its text
// as typed and the line's name, the same in every exercise; the question
// number is 0 during the set-up, even after an exercise that ended at question
// 12.
TEST_CASE("set-up: each line reported") {
    using enum Controle;
    const auto etape = [](Controle c) {
        return c == info1 ? "m1_nom_triangle" : c == info2 ? "m2_angle_droit" : "m3_cote_cherche";
    };
    const auto refusee = [&](Controle c, std::string_view t) {
        return RapportVu{Verdict::refusee, c, 0, etape(c), w(t)};
    };
    const auto acceptee = [&](Controle c, std::string_view t) {
        return RapportVu{Verdict::acceptee, c, 0, etape(c), w(t)};
    };
    Exercice e;
    e.saisit(info1, "ab");
    e.saisit(info1, "ABÉ");
    e.saisit(info1, "ABC");
    e.saisit(info2, "D");
    e.saisit(info2, "A");
    e.saisit(info3, "AA");
    e.saisit(info3, "BC");
    e.choisit_unite("cm");
    CHECK(e.vue.rapports == Rapports{refusee(info1, "ab"), refusee(info1, "ABÉ"),
                                     acceptee(info1, "ABC"), refusee(info2, "D"),
                                     acceptee(info2, "A"), refusee(info3, "AA"),
                                     acceptee(info3, "BC")});

    e.clique(Controle::Button1);
    e.vue.boites.clear();
    e.repond_tout({"A", "B", "C", "3", "4", "9", "16", "25"});
    e.repond("5");
    e.clique(Controle::Button2);
    e.vue.rapports.clear();
    e.saisit(info1, "DEF");
    CHECK(e.vue.rapports == Rapports{acceptee(info1, "DEF")});
}

// Only Enter passes a line: typing alone, or an event the line has no
// handler for, passes nothing.
TEST_CASE("set-up: no Enter") {
    Exercice e;
    e.tape(Controle::info1, "ab");
    for (const Evenement autre : {Evenement::clic, Evenement::changement}) {
        e.evenement(autre, Controle::info1);
    }
    CHECK(e.vue.boites.empty());
    e.saisit(Controle::info1, "ABC");
    e.tape(Controle::info2, "D");
    e.evenement(Evenement::changement, Controle::info2);
    e.saisit(Controle::info2, "A");
    e.tape(Controle::info3, "AA");
    e.evenement(Evenement::clic, Controle::info3);
    CHECK(e.vue.boites.empty());
    CHECK(!e.vue[Controle::etape4].visible);
}

namespace {

// The sides as named when the questions start, and the sought one (0 the
// hypotenuse, 1 side 1, 2 side 2).
struct Cotes {
    const char* hypotenuse;
    const char* cote1;
    const char* cote2;
    int cherche;
};

void verifie_cotes(const Exercice& e, const Cotes& attendus) {
    CHECK(e.programme.cotes()[0].nom == attendus.hypotenuse);
    CHECK(e.programme.cotes()[1].nom == attendus.cote1);
    CHECK(e.programme.cotes()[2].nom == attendus.cote2);
    CHECK(e.programme.cote_cherchee() == attendus.cherche);
}

} // namespace

TEST_CASE("set-up: the sides named") {
    struct Cas {
        const char* nom;
        const char* depart;
        Cotes cotes;
    };
    constexpr Cas cas[] = {
        // The right angle at each letter of the name; each side in either
        // order.
        {"en A, BC", "ABC A BC", {"BC", "AB", "AC", 0}},
        {"en A, CB", "ABC A CB", {"BC", "AB", "AC", 0}},
        {"en A, AB", "ABC A AB", {"BC", "AB", "AC", 1}},
        {"en A, BA", "ABC A BA", {"BC", "AB", "AC", 1}},
        {"en A, AC", "ABC A AC", {"BC", "AB", "AC", 2}},
        {"en A, CA", "ABC A CA", {"BC", "AB", "AC", 2}},
        {"en B, CA", "ABC B CA", {"AC", "BA", "BC", 0}},
        {"en B, AB", "ABC B AB", {"AC", "BA", "BC", 1}},
        {"en B, CB", "ABC B CB", {"AC", "BA", "BC", 2}},
        {"en C, AB", "ABC C AB", {"AB", "CA", "CB", 0}},
        {"en C, AC", "ABC C AC", {"AB", "CA", "CB", 1}},
        {"en C, BC", "ABC C BC", {"AB", "CA", "CB", 2}},
        {"autres lettres", "XYZ Y ZY", {"XZ", "YX", "YZ", 2}},

        // A repeated letter passes the tests; a missing letter is no letter.
        {"AAB en A, AB", "AAB A AB", {"B", "AB", "A", 1}},
        {"AAB en A, BA", "AAB A BA", {"B", "AB", "A", 1}},
        // AB names both legs; the later match wins.
        {"AAB en B, AB", "AAB B AB", {"AA", "BA", "BA", 2}},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.prepare(c.depart);
        CHECK(e.vue.boites.empty());
        e.clique(Controle::Button1);
        verifie_cotes(e, c.cotes);
    }
}

// After "ABC A AB" has passed, one line is edited without Enter: only the
// texts at the click count, and letters beyond a text's end are none. A
// sought side that names no side leaves the value it had (0 here).
TEST_CASE("set-up: a line edited after it passed") {
    struct Cas {
        const char* nom;
        Controle ligne;
        const char* texte;
        Cotes cotes;
    };
    constexpr Cas cas[] = {
        {"angle vidé", Controle::info2, "", {"ABC", "A", "B", 0}},
        {"angle changé", Controle::info2, "C", {"AB", "CA", "CB", 0}},
        {"triangle raccourci", Controle::info1, "AB", {"B", "AB", "A", 1}},
        {"triangle vidé", Controle::info1, "", {"", "A", "A", 0}},
        {"côté d'une lettre", Controle::info3, "B", {"BC", "AB", "AC", 0}},
        {"côté changé", Controle::info3, "CA", {"BC", "AB", "AC", 2}},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        Exercice e;
        e.prepare("ABC A AB");
        e.tape(c.ligne, c.texte);
        e.clique(Controle::Button1);
        verifie_cotes(e, c.cotes);
        CHECK(e.question() == 1);
    }
}

// The set-up lines stay editable during the questions; passing the sought
// side again empties the unit, which stays disabled, so the final screen
// shows no unit.
TEST_CASE("set-up: the unit emptied during the questions") {
    Exercice e;
    e.commence("ABC A BC");
    e.repond_tout({"A", "B", "C", "3", "4"});
    CHECK(e.texte(Controle::unite) == "cm ²");
    e.saisit(Controle::info3, "BC");
    CHECK(e.vue.lit(Controle::info4) == "");
    CHECK(!e.vue[Controle::info4].actif);
    CHECK(!e.vue[Controle::Button1].visible);
    e.repond_tout({"9", "16", "25"});
    CHECK(e.vue[Controle::resultat].visible);
    CHECK(e.vue.lit(Controle::unite) == "");
    CHECK(e.texte(Controle::aire2) == "16 cm ²");
}

TEST_CASE("the controls' names") {
    std::set<std::string> noms;
    for (int i = 0; i < nombre_controles; ++i) {
        noms.insert(nom_controle(Controle(i)));
    }
    CHECK(noms.size() == std::size_t(nombre_controles));
    CHECK(std::string(nom_controle(Controle::Image1)) == "Image1");
    CHECK(std::string(nom_controle(Controle::case_reponse)) == "case_reponse");
    CHECK(std::string(nom_controle(Controle::resultat)) == "resultat");
    CHECK(std::string(nom_controle(Controle::Button5)) == "Button5");
}
