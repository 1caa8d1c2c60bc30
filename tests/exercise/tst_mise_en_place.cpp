// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The set-up dialogue: the tests of the three lines, the unit, and the sides
// named from the texts as they stand when the questions start.
#include "tests/exercise/exercice.h"

#include <set>

class TestMiseEnPlace : public QObject {
    Q_OBJECT

  private slots:
    void initialise();
    void demarrage();
    void ligne_refusee_data();
    void ligne_refusee();
    void lignes_acceptees();
    void touche_autre_qu_entree();
    void cotes_nommes_data();
    void cotes_nommes();
    void textes_modifies_apres_coup_data();
    void textes_modifies_apres_coup();
    void unite_videe_pendant_les_questions();
    void noms_des_controles();
};

// The separator is the comma whatever it was, and label q is the one that
// receives the answer to question q.
void TestMiseEnPlace::initialise() {
    VueFactice vue;
    Resol resol{vue};
    separateur_decimal = '.';
    resol.initialise();
    QCOMPARE(separateur_decimal, ',');
    const Controle attendues[] = {Controle::sommet0, Controle::sommet1, Controle::sommet2,
                                  Controle::cote1,   Controle::cote2,   Controle::cote0,
                                  Controle::aire1,   Controle::aire2,   Controle::aire0};
    for (int i = 1; i <= 9; ++i) {
        QCOMPARE(resol.etiquettes[i], attendues[i - 1]);
    }
}

// The reset at start-up leaves the first line and the empty side labels.
void TestMiseEnPlace::demarrage() {
    Exercice e;
    QStringList montres;
    for (int i = 0; i < nombre_controles; ++i) {
        if (e.vue[Controle(i)].visible) {
            montres << nom_controle(Controle(i));
        }
    }
    QCOMPARE(montres,
             (QStringList{"Image1", "cote1", "cote2", "cote0", "etape1", "info1", "Button3"}));
    QCOMPARE(e.vue.lit(Controle::info1), "");
    QCOMPARE(e.vue[Controle::case_reponse].largeur, 29);
    QVERIFY(e.vue[Controle::info4].actif);
    QVERIFY(e.vue.boites.empty());
}

void TestMiseEnPlace::ligne_refusee_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");

    const QString trois = "Le nom du triangle doit être composé de trois lettres majuscules.";
    const QString majuscules = "Ecris le nom du triangle en majuscules.";
    const QString capitales = "Utilise des lettres capitales.";
    const QString extremites =
        "Le côté cherché doit avoir pour extrémités deux sommets du triangle.";

    // The triangle: its length is tested before its letters.
    QTest::newRow("triangle de deux minuscules") << 1 << "ab" << trois;
    QTest::newRow("triangle de quatre lettres") << 1 << "ABCD" << trois;
    QTest::newRow("triangle vide") << 1 << "" << trois;
    QTest::newRow("triangle en minuscules") << 1 << "abc" << majuscules;
    QTest::newRow("triangle en partie minuscule") << 1 << "AbC" << majuscules;
    QTest::newRow("capitale accentuée") << 1 << "ÀBC" << majuscules;
    QTest::newRow("chiffre") << 1 << "AB1" << majuscules;
    QTest::newRow("blanc") << 1 << "AB " << majuscules;

    // The right angle, with the triangle ABC.
    QTest::newRow("angle vide") << 2 << ""
                                << "Il ne doit y avoir qu'une seule lettre.";
    QTest::newRow("angle de deux lettres") << 2 << "AB"
                                           << "Il ne doit y avoir qu'une seule lettre.";
    QTest::newRow("angle minuscule") << 2 << "b" << capitales;
    QTest::newRow("angle hors du triangle")
        << 2 << "D"
        << "Le sommet de l'angle droit doit être un des sommets du triangle.";

    // The sought side, with the triangle ABC right-angled at A.
    QTest::newRow("côté d'une lettre") << 3 << "A"
                                       << "Il doit y avoir deux lettres.";
    QTest::newRow("côté de trois lettres") << 3 << "ABC"
                                           << "Il doit y avoir deux lettres.";
    QTest::newRow("côté en minuscules") << 3 << "ab" << capitales;
    QTest::newRow("seconde extrémité hors du triangle") << 3 << "AD" << extremites;
    QTest::newRow("première extrémité hors du triangle") << 3 << "DA" << extremites;
    QTest::newRow("deux extrémités hors du triangle") << 3 << "DD" << extremites;
    QTest::newRow("même sommet deux fois") << 3 << "AA"
                                           << "Tu as écrit deux fois le même sommet.";
}

// A refused line shows its message and changes nothing: the text stays and
// the next line does not open.
void TestMiseEnPlace::ligne_refusee() {
    QFETCH(int, ligne);
    QFETCH(QString, texte);
    QFETCH(QString, message);

    const Controle boites[] = {Controle::info1, Controle::info2, Controle::info3};
    const QString valides[] = {"ABC", "A", "BC"};
    Exercice e;
    for (int i = 0; i < ligne - 1; ++i) {
        e.saisit(boites[i], valides[i]);
    }
    const Controle boite = boites[ligne - 1];
    e.tape(boite, texte);
    const auto avant = e.vue.controles();
    e.entree(boite);

    QCOMPARE(e.textes_des_boites(), QStringList{message});
    QCOMPARE(e.vue.boites.front().genre, GenreBoite::message);
    QVERIFY(e.vue.controles() == avant);
    QCOMPARE(q(e.vue.lit(boite)), texte);
}

// Each passed line opens the next one, empty, with the focus; when the unit
// line opens the focus stays on the sought side, and Button1 waits for the
// pupil's pick.
void TestMiseEnPlace::lignes_acceptees() {
    Exercice e;
    QVERIFY(!e.vue[Controle::etape2].visible);

    e.saisit(Controle::info1, "ABC");
    QVERIFY(e.vue.boites.empty());
    QVERIFY(e.vue[Controle::etape2].visible);
    QVERIFY(e.vue[Controle::info2].visible);
    QCOMPARE(e.vue.focus, Controle::info2);
    QVERIFY(!e.vue[Controle::etape3].visible);

    e.saisit(Controle::info2, "B");
    QVERIFY(e.vue[Controle::etape3].visible);
    QVERIFY(e.vue[Controle::info3].visible);
    QCOMPARE(e.vue.focus, Controle::info3);

    e.vue.ecrit(Controle::info4, "km"); // left by a previous exercise
    e.saisit(Controle::info3, "CA");
    QVERIFY(e.vue.boites.empty());
    QVERIFY(e.vue[Controle::etape4].visible);
    QVERIFY(e.vue[Controle::info4].visible);
    QCOMPARE(e.vue.lit(Controle::info4), "");
    QCOMPARE(e.vue.focus, Controle::info3);
    QVERIFY(!e.vue[Controle::Button1].visible);

    // Typing a letter and deleting it again leaves an empty unit, and that
    // is a choice too.
    e.choisit_unite("m");
    e.choisit_unite("");
    QVERIFY(e.vue[Controle::Button1].visible);

    // A line passed again empties the next one and keeps the rest as it is.
    e.saisit(Controle::info3, "CB");
    QCOMPARE(e.vue.lit(Controle::info4), "");
    QVERIFY(e.vue[Controle::Button1].visible);
    e.saisit(Controle::info1, "ABC");
    QCOMPARE(e.vue.lit(Controle::info2), "");
    QCOMPARE(e.vue.lit(Controle::info3), "CB");
    QCOMPARE(e.vue.focus, Controle::info2);
}

void TestMiseEnPlace::touche_autre_qu_entree() {
    Exercice e;
    e.tape(Controle::info1, "ab");
    for (const int touche : {9, 16, 65, 108}) {
        e.resol.info1KeyDown(touche);
    }
    QVERIFY(e.vue.boites.empty());
    e.saisit(Controle::info1, "ABC");
    e.tape(Controle::info2, "D");
    e.resol.info2KeyDown(27);
    e.saisit(Controle::info2, "A");
    e.tape(Controle::info3, "AA");
    e.resol.info3KeyDown(32);
    QVERIFY(e.vue.boites.empty());
    QVERIFY(!e.vue[Controle::etape4].visible);
}

void TestMiseEnPlace::cotes_nommes_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("hypotenuse");
    QTest::addColumn<QString>("cote1");
    QTest::addColumn<QString>("cote2");
    QTest::addColumn<int>("cherche");

    // The right angle at each letter of the name; each side in either order.
    QTest::newRow("en A, BC") << "ABC A BC"
                              << "BC"
                              << "AB"
                              << "AC" << 0;
    QTest::newRow("en A, CB") << "ABC A CB"
                              << "BC"
                              << "AB"
                              << "AC" << 0;
    QTest::newRow("en A, AB") << "ABC A AB"
                              << "BC"
                              << "AB"
                              << "AC" << 1;
    QTest::newRow("en A, BA") << "ABC A BA"
                              << "BC"
                              << "AB"
                              << "AC" << 1;
    QTest::newRow("en A, AC") << "ABC A AC"
                              << "BC"
                              << "AB"
                              << "AC" << 2;
    QTest::newRow("en A, CA") << "ABC A CA"
                              << "BC"
                              << "AB"
                              << "AC" << 2;
    QTest::newRow("en B, CA") << "ABC B CA"
                              << "AC"
                              << "BA"
                              << "BC" << 0;
    QTest::newRow("en B, AB") << "ABC B AB"
                              << "AC"
                              << "BA"
                              << "BC" << 1;
    QTest::newRow("en B, CB") << "ABC B CB"
                              << "AC"
                              << "BA"
                              << "BC" << 2;
    QTest::newRow("en C, AB") << "ABC C AB"
                              << "AB"
                              << "CA"
                              << "CB" << 0;
    QTest::newRow("en C, AC") << "ABC C AC"
                              << "AB"
                              << "CA"
                              << "CB" << 1;
    QTest::newRow("en C, BC") << "ABC C BC"
                              << "AB"
                              << "CA"
                              << "CB" << 2;
    QTest::newRow("autres lettres") << "XYZ Y ZY"
                                    << "XZ"
                                    << "YX"
                                    << "YZ" << 2;

    // A repeated letter passes the tests; a missing letter is no letter.
    QTest::newRow("AAB en A, AB") << "AAB A AB"
                                  << "B"
                                  << "AB"
                                  << "A" << 1;
    QTest::newRow("AAB en A, BA") << "AAB A BA"
                                  << "B"
                                  << "AB"
                                  << "A" << 1;
    // AB names both legs; the later match wins.
    QTest::newRow("AAB en B, AB") << "AAB B AB"
                                  << "AA"
                                  << "BA"
                                  << "BA" << 2;
}

void TestMiseEnPlace::cotes_nommes() {
    QFETCH(QString, depart);
    QFETCH(QString, hypotenuse);
    QFETCH(QString, cote1);
    QFETCH(QString, cote2);
    QFETCH(int, cherche);

    Exercice e;
    e.prepare(depart);
    QVERIFY(e.vue.boites.empty());
    e.resol.Button1Click();
    QCOMPARE(q(e.resol.cotes[0].nom), hypotenuse);
    QCOMPARE(q(e.resol.cotes[1].nom), cote1);
    QCOMPARE(q(e.resol.cotes[2].nom), cote2);
    QCOMPARE(e.resol.cote_cherchee, cherche);
}

void TestMiseEnPlace::textes_modifies_apres_coup_data() {
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("hypotenuse");
    QTest::addColumn<QString>("cote1");
    QTest::addColumn<QString>("cote2");
    QTest::addColumn<int>("cherche");

    // After "ABC A AB" has passed, one line is edited without Enter: only the
    // texts at the click count, and letters beyond a text's end are none.
    const int info1 = int(Controle::info1);
    const int info2 = int(Controle::info2);
    const int info3 = int(Controle::info3);
    QTest::newRow("angle vidé") << info2 << ""
                                << "ABC"
                                << "A"
                                << "B" << 0;
    QTest::newRow("angle changé") << info2 << "C"
                                  << "AB"
                                  << "CA"
                                  << "CB" << 0;
    QTest::newRow("triangle raccourci") << info1 << "AB"
                                        << "B"
                                        << "AB"
                                        << "A" << 1;
    QTest::newRow("triangle vidé") << info1 << ""
                                   << ""
                                   << "A"
                                   << "A" << 0;
    QTest::newRow("côté d'une lettre") << info3 << "B"
                                       << "BC"
                                       << "AB"
                                       << "AC" << 0;
    QTest::newRow("côté changé") << info3 << "CA"
                                 << "BC"
                                 << "AB"
                                 << "AC" << 2;
}

void TestMiseEnPlace::textes_modifies_apres_coup() {
    QFETCH(int, boite);
    QFETCH(QString, texte);
    QFETCH(QString, hypotenuse);
    QFETCH(QString, cote1);
    QFETCH(QString, cote2);
    QFETCH(int, cherche);

    Exercice e;
    e.prepare("ABC A AB");
    e.tape(Controle(boite), texte);
    e.resol.Button1Click();
    QCOMPARE(q(e.resol.cotes[0].nom), hypotenuse);
    QCOMPARE(q(e.resol.cotes[1].nom), cote1);
    QCOMPARE(q(e.resol.cotes[2].nom), cote2);
    // A sought side that names no side leaves the value it had (0 here).
    QCOMPARE(e.resol.cote_cherchee, cherche);
    QCOMPARE(e.resol.num_question, 1);
}

// The set-up lines stay editable during the questions; passing the sought
// side again empties the unit, which stays disabled, so the final screen
// shows no unit.
void TestMiseEnPlace::unite_videe_pendant_les_questions() {
    Exercice e;
    e.commence("ABC A BC");
    e.repond_tout({"A", "B", "C", "3", "4"});
    QCOMPARE(q(e.vue.lit(Controle::unite)), "cm ²");
    e.saisit(Controle::info3, "BC");
    QCOMPARE(e.vue.lit(Controle::info4), "");
    QVERIFY(!e.vue[Controle::info4].actif);
    QVERIFY(!e.vue[Controle::Button1].visible);
    e.repond_tout({"9", "16", "25"});
    QVERIFY(e.vue[Controle::resultat].visible);
    QCOMPARE(e.vue.lit(Controle::unite), "");
    QCOMPARE(q(e.vue.lit(Controle::aire2)), "16 cm ²");
}

void TestMiseEnPlace::noms_des_controles() {
    std::set<std::string> noms;
    for (int i = 0; i < nombre_controles; ++i) {
        noms.insert(nom_controle(Controle(i)));
    }
    QCOMPARE(noms.size(), std::size_t(nombre_controles));
    QCOMPARE(nom_controle(Controle::Image1), "Image1");
    QCOMPARE(nom_controle(Controle::case_reponse), "case_reponse");
    QCOMPARE(nom_controle(Controle::resultat), "resultat");
    QCOMPARE(nom_controle(Controle::Button5), "Button5");
}

QTEST_GUILESS_MAIN(TestMiseEnPlace)
#include "tst_mise_en_place.moc"
