// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question sequence: the three paths through the questions, what each
// advance writes, computes, hides and moves, the final screen, success, and a
// second exercise after "Nouvelle recherche".
#include "tests/exercise/exercice.h"

#include <map>

class TestQuestions : public QObject {
    Q_OBJECT

  private slots:
    void commencer_la_recherche();
    void parcours_data();
    void parcours();
    void ordre_des_cotes_data();
    void ordre_des_cotes();
    void succes_data();
    void succes();
    void nouvelle_recherche();
};

namespace {

// Where the arrow points for each question 1 to 11: {Top, Left}.
const std::map<int, std::pair<int, int>> fleche{
    {1, {134, 468}}, {2, {232, 432}},  {3, {184, 598}},  {4, {200, 444}},
    {5, {160, 532}}, {6, {212, 516}},  {7, {172, 404}},  {8, {108, 556}},
    {9, {292, 540}}, {10, {172, 404}}, {11, {108, 556}},
};

const Controle cotes_du_croquis[] = {Controle::cote1, Controle::cote2, Controle::cote0};

QString cotes_caches(const VueFactice& vue) {
    QStringList caches;
    for (const Controle c : cotes_du_croquis) {
        if (!vue[c].visible) {
            caches << nom_controle(c);
        }
    }
    return caches.join(' ');
}

// What a question shows whatever the path: the arrow on its spot, the answer
// box empty right above it, the unit box beside it, the panel's text.
void verifie_question(const Exercice& e, int question) {
    const VueFactice& v = e.vue;
    QVERIFY(v[Controle::fleche].visible);
    QCOMPARE(v[Controle::fleche].largeur, 26);
    QCOMPARE(v[Controle::fleche].haut, fleche.at(question).first);
    QCOMPARE(v[Controle::fleche].gauche, fleche.at(question).second);
    QVERIFY(v[Controle::case_reponse].visible);
    QCOMPARE(v.lit(Controle::case_reponse), "");
    QCOMPARE(v[Controle::case_reponse].haut, fleche.at(question).first - 28);
    QCOMPARE(v[Controle::case_reponse].gauche, fleche.at(question).second);
    QCOMPARE(v[Controle::case_reponse].largeur, question <= 3 ? 29 : 93);
    QCOMPARE(v.focus, Controle::case_reponse);
    QCOMPARE(v.derniere_question_posee, question);
    QVERIFY(v[Controle::question].visible);
    QCOMPARE(q(v.lit(Controle::question)), question <= 3   ? "Comment s'appelle ce sommet ?"
                                           : question <= 6 ? "Combien mesure ce côté ?"
                                                           : "Quelle est l'aire de ce carré ?");
    QCOMPARE(v[Controle::unite].visible, question >= 4);
    if (question >= 4) {
        QCOMPARE(q(v.lit(Controle::unite)), question <= 6 ? "cm" : "cm ²");
        QCOMPARE(v[Controle::unite].gauche, fleche.at(question).second + 103);
        QCOMPARE(v[Controle::unite].haut, fleche.at(question).first - 28);
    }
    QCOMPARE(v[Controle::Button4].visible, question >= 7);
    QVERIFY(v[Controle::Button5].visible);
    QVERIFY(!v[Controle::Button1].visible);
    QVERIFY(!v[Controle::resultat].visible);
}

} // namespace

// The instructions come first; the questions start once they are closed.
void TestQuestions::commencer_la_recherche() {
    Exercice e;
    e.prepare("ABC A BC");
    e.vue.focus = Controle::Button1; // clicked
    e.resol.Button1Click();
    QCOMPARE(e.textes_des_boites(),
             QStringList{"Réponds à chaque question en regardant bien le croquis. Ecris ta "
                         "réponse dans la fenêtre et tape sur la touche ENTREE pour valider."});
    QVERIFY(!e.vue[Controle::Button1].visible);
    QVERIFY(e.vue[Controle::Button5].visible);
    QVERIFY(!e.vue[Controle::info4].actif);
    QCOMPARE(e.vue.lit(Controle::info4), "cm");
    QCOMPARE(e.resol.num_question, 1);
    verifie_question(e, 1);
}

void TestQuestions::parcours_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<QList<int>>("questions");
    // The side labels hidden after each answer.
    QTest::addColumn<QStringList>("caches");
    QTest::addColumn<int>("cherche");
    QTest::addColumn<int>("rouge");
    // Every answer label's text at the end, sommet0 to aire0.
    QTest::addColumn<QStringList>("etiquettes");

    const int aire0 = int(Controle::aire0);
    const int aire1 = int(Controle::aire1);
    const int aire2 = int(Controle::aire2);

    QTest::newRow("hypoténuse") << "ABC A BC"
                                << QStringList{"A", "B", "C", "3", "4", "9", "16", "25", "5"}
                                << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 12}
                                << QStringList{"",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "cote1",
                                               "cote1 cote2",
                                               "cote1 cote2 cote0",
                                               "cote1 cote2 cote0"}
                                << 0 << aire0
                                << QStringList{"A", "B",      "C",       "3 cm",   "4 cm",
                                               "",  "9 cm ²", "16 cm ²", "25 cm ²"};

    // Side 1 is the leg to the vertex named at question 2.
    QTest::newRow("côté 1") << "ABC A AB"
                            << QStringList{"A", "B", "C", "4", "5", "16", "25", "9", "3"}
                            << QList<int>{1, 2, 3, 5, 6, 8, 9, 10, 12}
                            << QStringList{"",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "cote2",
                                           "cote1 cote2",
                                           "cote1 cote2 cote0",
                                           "cote1 cote2 cote0"}
                            << 1 << aire1
                            << QStringList{"A",    "B",      "C",       "",       "4 cm",
                                           "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"};
    QTest::newRow("côté 1 après échange")
        << "ABC A AC" << QStringList{"A", "C", "B", "4", "5", "16", "25", "9", "3"}
        << QList<int>{1, 2, 3, 5, 6, 8, 9, 10, 12} << QStringList{"",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "cote2",
                                                                  "cote1 cote2",
                                                                  "cote1 cote2 cote0",
                                                                  "cote1 cote2 cote0"}
        << 1 << aire1
        << QStringList{"A", "C", "B", "", "4 cm", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"};
    QTest::newRow("côté 2") << "ABC A AC"
                            << QStringList{"A", "B", "C", "3", "5", "9", "25", "16", "4"}
                            << QList<int>{1, 2, 3, 4, 6, 7, 9, 11, 12}
                            << QStringList{"",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "cote1",
                                           "cote1 cote2",
                                           "cote1 cote2 cote0",
                                           "cote1 cote2 cote0"}
                            << 2 << aire2 << QStringList{"A",    "B",      "C",       "3 cm",   "",
                                                         "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"};
    QTest::newRow("côté 2 après échange")
        << "ABC A AB" << QStringList{"A", "C", "B", "3", "5", "9", "25", "16", "4"}
        << QList<int>{1, 2, 3, 4, 6, 7, 9, 11, 12} << QStringList{"",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "cote1",
                                                                  "cote1 cote2",
                                                                  "cote1 cote2 cote0",
                                                                  "cote1 cote2 cote0"}
        << 2 << aire2
        << QStringList{"A", "C", "B", "3 cm", "", "5 cm", "9 cm ²", "16 cm ²", "25 cm ²"};

    // Other letters, the right angle last, decimal lengths.
    QTest::newRow("hypoténuse, angle droit en Z")
        << "XYZ Z YX" << QStringList{"Z", "Y", "X", "1,5", "2", "2,25", "4", "6,25", "2,5"}
        << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 12} << QStringList{"",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "cote1",
                                                                 "cote1 cote2",
                                                                 "cote1 cote2 cote0",
                                                                 "cote1 cote2 cote0"}
        << 0 << aire0
        << QStringList{"Z", "Y", "X", "1,5 cm", "2 cm", "", "2,25 cm ²", "4 cm ²", "6,25 cm ²"};
}

void TestQuestions::parcours() {
    QFETCH(QString, depart);
    QFETCH(QStringList, reponses);
    QFETCH(QList<int>, questions);
    QFETCH(QStringList, caches);
    QFETCH(int, cherche);
    QFETCH(int, rouge);
    QFETCH(QStringList, etiquettes);

    Exercice e;
    e.commence(depart);
    QCOMPARE(e.vue[Controle::info4].actif, false);
    for (qsizetype i = 0; i < reponses.size(); ++i) {
        const QByteArray etape = "answer " + QByteArray::number(i) + ", ";
        QCOMPARE(e.resol.num_question, questions[i]);
        if (questions[i] < 12) {
            verifie_question(e, questions[i]);
        }
        if (QTest::currentTestFailed()) {
            qWarning() << "at question" << questions[i];
            return;
        }
        e.repond(reponses[i]);
        QVERIFY2(i + 1 == reponses.size() || e.vue.boites.empty(), etape + "refused");
        QCOMPARE(cotes_caches(e.vue), caches[i]);
    }
    QCOMPARE(e.resol.cote_cherchee, cherche);

    // The final screen, after success.
    const VueFactice& v = e.vue;
    QCOMPARE(e.textes_des_boites(),
             QStringList{"C'est bien. Tu peux passer à la rédaction ou chercher un nouvel "
                         "exercice. Dans ce cas, clique sur le bouton \"Nouvelle recherche\"."});
    QCOMPARE(e.resol.num_question, 12);
    QCOMPARE(v.derniere_question_posee, 0);
    for (int i = 1; i <= 9; ++i) {
        const Controle c = e.resol.etiquettes[i];
        QCOMPARE(q(v.lit(c)), etiquettes[i - 1]);
        const bool cote = i >= 4 && i <= 6;
        QCOMPARE(v[c].visible, !cote);
        QCOMPARE(v[c].couleur, int(c) == rouge ? Couleur::clRed : Couleur::clWindowText);
    }
    for (const Controle c : {Controle::question, Controle::case_reponse, Controle::fleche,
                             Controle::Button4, Controle::Memo1, Controle::Button1}) {
        QVERIFY2(!v[c].visible, nom_controle(c));
    }
    for (const Controle c : {Controle::etape5, Controle::resultat, Controle::unite,
                             Controle::Button2, Controle::Button5}) {
        QVERIFY2(v[c].visible, nom_controle(c));
    }
    QCOMPARE(q(v.lit(Controle::resultat)), reponses.last());
    QCOMPARE(v.focus, Controle::resultat);
    QCOMPARE(v.lit(Controle::unite), "cm");
    QCOMPARE(v[Controle::unite].gauche, 368);
    QCOMPARE(v[Controle::unite].haut, 392);
}

void TestQuestions::ordre_des_cotes_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("sommet1");
    QTest::addColumn<QString>("cote1");
    QTest::addColumn<QString>("cote2");
    QTest::addColumn<int>("cherche");

    // The vertex named second decides which leg is side 1; the sought side
    // follows its leg.
    QTest::newRow("AB cherché, B à gauche") << "ABC A AB"
                                            << "B"
                                            << "AB"
                                            << "AC" << 1;
    QTest::newRow("AB cherché, C à gauche") << "ABC A AB"
                                            << "C"
                                            << "AC"
                                            << "AB" << 2;
    QTest::newRow("AC cherché, C à gauche") << "ABC A AC"
                                            << "C"
                                            << "AC"
                                            << "AB" << 1;
    QTest::newRow("hypoténuse, C à gauche") << "ABC A BC"
                                            << "C"
                                            << "AC"
                                            << "AB" << 0;
    QTest::newRow("angle en B, C à gauche") << "ABC B AB"
                                            << "C"
                                            << "BC"
                                            << "BA" << 2;
}

void TestQuestions::ordre_des_cotes() {
    QFETCH(QString, depart);
    QFETCH(QString, sommet1);
    QFETCH(QString, cote1);
    QFETCH(QString, cote2);
    QFETCH(int, cherche);

    Exercice e;
    e.commence(depart);
    e.repond_tout({depart.section(' ', 1, 1), sommet1});
    QCOMPARE(q(e.resol.cotes[1].nom), cote1);
    QCOMPARE(q(e.resol.cotes[2].nom), cote2);
    QCOMPARE(e.resol.cote_cherchee, cherche);
}

void TestQuestions::succes_data() {
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<QString>("racine");
    QTest::addColumn<QStringList>("boites");

    const QString bien = "C'est bien. Tu peux passer à la rédaction ou chercher un nouvel "
                         "exercice. Dans ce cas, clique sur le bouton \"Nouvelle recherche\".";
    const QString approchee =
        "La valeur approchée que tu as donnée n'est peut-être pas celle attendue dans ton "
        "exercice. Lis bien la consigne pour savoir quelle précision tu dois donner à ton "
        "approximation.";

    QTest::newRow("exacte") << QStringList{"3", "4", "9", "16", "25"} << "5" << QStringList{bien};
    QTest::newRow("approchée") << QStringList{"1", "1", "1", "1", "2"} << "1,4"
                               << QStringList{bien, approchee};
    // A miss first: the flag it leaves is the success's to clear.
    QTest::newRow("approchée après un essai manqué")
        << QStringList{"1", "1", "1", "1", "2"} << "1,3|1,41" << QStringList{bien, approchee};
}

// Success shows its message, then the notice when the root was approximate;
// Enter again runs the final check and shows them again.
void TestQuestions::succes() {
    QFETCH(QStringList, reponses);
    QFETCH(QString, racine);
    QFETCH(QStringList, boites);

    Exercice e;
    e.commence("ABC A BC");
    e.repond_tout(QStringList{"A", "B", "C"} + reponses);
    const QStringList essais = racine.split('|');
    for (qsizetype i = 0; i + 1 < essais.size(); ++i) {
        e.repond(essais[i]);
        QCOMPARE(e.vue.boites.size(), std::size_t(1));
        e.vue.boites.clear();
    }
    e.repond(essais.last());
    for (int fois = 1; fois <= 2; ++fois) {
        QCOMPARE(e.textes_des_boites(), boites);
        QCOMPARE(e.vue.boites.front().genre, GenreBoite::message);
        if (boites.size() == 2) {
            QCOMPARE(e.vue.boites.back().genre, GenreBoite::information);
        }
        QVERIFY(!e.resol.valeur_approchee);
        QCOMPARE(e.resol.num_question, 12);
        QVERIFY(e.vue[Controle::Button2].visible);
        QVERIFY(!e.vue[Controle::Button4].visible);
        QVERIFY(!e.vue[Controle::Memo1].visible);
        QVERIFY(e.vue[Controle::resultat].visible);
        QCOMPARE(q(e.vue.lit(Controle::resultat)), essais.last());
        QCOMPARE(e.vue.focus, Controle::resultat);
        e.vue.boites.clear();
        e.entree(Controle::resultat);
    }
}

// After a completed exercise the reset clears it away, and a second exercise
// with another sought side shows nothing of the first.
void TestQuestions::nouvelle_recherche() {
    Exercice e;
    e.commence("ABC A BC");
    e.repond_tout({"A", "B", "C", "3", "4", "9", "16", "25"});
    e.repond("5");
    e.vue.boites.clear();
    e.vue.focus = Controle::Button2; // clicked
    e.resol.Button2Click();

    const VueFactice& v = e.vue;
    QVERIFY(!v.focus.has_value());
    for (int i = 1; i <= 9; ++i) {
        QVERIFY2(!v[e.resol.etiquettes[i]].visible, nom_controle(e.resol.etiquettes[i]));
        QCOMPARE(v[e.resol.etiquettes[i]].couleur, Couleur::clWindowText);
    }
    for (const Controle c :
         {Controle::info1, Controle::info2, Controle::info3, Controle::resultat}) {
        QCOMPARE(v.lit(c), "");
    }
    for (const Controle c :
         {Controle::etape2, Controle::info2, Controle::etape3, Controle::info3, Controle::etape4,
          Controle::info4, Controle::etape5, Controle::resultat, Controle::Button2, Controle::unite,
          Controle::Button5, Controle::question, Controle::fleche, Controle::case_reponse,
          Controle::Button1, Controle::Button4, Controle::Memo1}) {
        QVERIFY2(!v[c].visible, nom_controle(c));
    }
    QVERIFY(v[Controle::etape1].visible);
    QVERIFY(v[Controle::info1].visible);
    QVERIFY(v[Controle::info4].actif);
    QCOMPARE(v.lit(Controle::info4), "cm");
    QCOMPARE(v[Controle::case_reponse].largeur, 29);
    QCOMPARE(e.resol.num_question, 12);
    QVERIFY(e.vue.boites.empty());

    e.commence("DEF D DF", "mm");
    QCOMPARE(e.resol.num_question, 1);
    for (int i = 1; i <= 9; ++i) {
        QVERIFY2(!v[e.resol.etiquettes[i]].visible, nom_controle(e.resol.etiquettes[i]));
    }
    verifie_question(e, 1);
    e.repond_tout({"D", "E", "F", "6", "10", "36", "100"});
    QCOMPARE(e.resol.num_question, 11);
    QCOMPARE(q(e.vue.lit(Controle::aire1)), "36 mm ²");
    QCOMPARE(q(e.vue.lit(Controle::aire0)), "100 mm ²");
    QVERIFY(!v[Controle::aire2].visible);
    e.repond_tout({"64"});
    e.repond("8");
    QCOMPARE(e.vue.boites.size(), std::size_t(1));
    QCOMPARE(v[Controle::aire2].couleur, Couleur::clRed);
    QCOMPARE(q(v.lit(Controle::aire2)), "64 mm ²");
    QCOMPARE(v[Controle::aire0].couleur, Couleur::clWindowText);
    QCOMPARE(v.lit(Controle::unite), "mm");
    QCOMPARE(v.lit(Controle::sommet0), "D");
}

QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
