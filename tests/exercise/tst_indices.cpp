// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answer handling: the hint for each refused answer, the restart of the
// length entry, the reveal of the expected value and the theorem's reminder.
#include "tests/exercise/exercice.h"

class TestIndices : public QObject {
    Q_OBJECT

  private slots:
    void indice_data();
    void indice();
    void touche_autre_qu_entree();
    void reprise_des_longueurs_data();
    void reprise_des_longueurs();
    void reprise_refusee();
    void revelation_data();
    void revelation();
    void rappel_du_theoreme();
};

namespace {

const QString hypotenuse = "ABC A BC";
const QString cote1 = "ABC A AB";
const QString cote2 = "ABC A AC";
const QStringList sommets{"A", "B", "C"};

QStringList puis(QStringList debut, const QStringList& suite) {
    debut << suite;
    return debut;
}

const QString pas_un_nombre =
    "Il semble que tu n'as pas écrit une valeur numérique. N'écris pas d'espace.";
const QString aire_mal_calculee = "L'aire n'a pas été bien calculée. L'aire d'un carré se "
                                  "calcule en faisant \"côté fois côté\".";
const QString difference_des_aires =
    "Calcule la différence des aires que tu as déjà trouvées pour les "
    "deux autres carrés.";
const QString trop_grand =
    "Ce nombre est trop grand pour être utilisé. Ecris une longueur plus petite.";
const QString reprise = "L'hypoténuse ne peut pas être plus courte qu'un petit côté. Clique sur "
                        "\"Yes\" si tu veux recommencer toute la saisie des longueurs.";

} // namespace

void TestIndices::indice_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QStringList>("avant");
    // Refused answers typed in turn at the same question, and the hint each
    // brings.
    QTest::addColumn<QStringList>("refusees");
    QTest::addColumn<QStringList>("indices");

    QTest::newRow("1") << hypotenuse << QStringList{} << QStringList{"B"}
                       << QStringList{"Ce sommet est celui de l'angle droit. Regarde la "
                                      "consigne : le triangle est rectangle en ... ?"};
    QTest::newRow("2") << hypotenuse << QStringList{"A"} << QStringList{"A"}
                       << QStringList{"Ecris le nom d'un sommet qui n'est pas celui de l'angle "
                                      "droit."};
    QTest::newRow("3") << hypotenuse << QStringList{"A", "B"} << QStringList{"B"}
                       << QStringList{"Ecris le nom du dernier sommet du triangle."};
    QTest::newRow("4 pas un nombre")
        << hypotenuse << sommets << QStringList{"4 cm"} << QStringList{pas_un_nombre};
    QTest::newRow("5 pas un nombre")
        << cote1 << sommets << QStringList{"4.5"} << QStringList{pas_un_nombre};
    QTest::newRow("6 pas une longueur")
        << cote1 << puis(sommets, {"3"}) << QStringList{"cinq"}
        << QStringList{"Il semble que tu n'as pas écrit une longueur, avec ou sans unité. "
                       "N'écris pas d'espace."};

    // Lengths that the advance could not square: our own hint, and the flag
    // does not outlive it.
    QTest::newRow("4 trop grand, puis pas un nombre")
        << hypotenuse << sommets << QStringList{"1E2500", "x"}
        << QStringList{trop_grand, pas_un_nombre};
    QTest::newRow("5 somme des carrés trop grande")
        << hypotenuse << puis(sommets, {"1E2466"}) << QStringList{"1E2466"}
        << QStringList{trop_grand};
    QTest::newRow("6 trop grand, puis pas une longueur")
        << cote2 << puis(sommets, {"3"}) << QStringList{"1E4000", ""}
        << QStringList{trop_grand, "Il semble que tu n'as pas écrit une longueur, avec ou sans "
                                   "unité. N'écris pas d'espace."};

    // Areas: a wrong value, then a text that is not a number.
    const QStringList cotes_3_4 = puis(sommets, {"3", "4"});
    QTest::newRow("7 fausse puis pas un nombre")
        << hypotenuse << cotes_3_4 << QStringList{"8", "huit"}
        << QStringList{aire_mal_calculee, pas_un_nombre};
    QTest::newRow("8 fausse") << hypotenuse << puis(cotes_3_4, {"9"}) << QStringList{"15"}
                              << QStringList{aire_mal_calculee};
    QTest::newRow("9 hypoténuse cherchée")
        << hypotenuse << puis(cotes_3_4, {"9", "16"}) << QStringList{"24", "vingt-cinq"}
        << QStringList{"Additionne les deux aires que tu as trouvées pour les deux petits carrés.",
                       pas_un_nombre};
    QTest::newRow("9 côté cherché") << cote1 << puis(sommets, {"4", "5", "16"}) << QStringList{"16"}
                                    << QStringList{aire_mal_calculee};
    QTest::newRow("10") << cote1 << puis(sommets, {"4", "5", "16", "25"}) << QStringList{"41", ""}
                        << QStringList{difference_des_aires, pas_un_nombre};
    QTest::newRow("11") << cote2 << puis(sommets, {"3", "5", "9", "25"}) << QStringList{"34"}
                        << QStringList{difference_des_aires};

    // The root.
    const QString racine = "Utilise la touche \"racine carrée\" de la calculatrice et donne "
                           "éventuellement une valeur approchée au dixième près.";
    QTest::newRow("12 exacte") << hypotenuse << puis(cotes_3_4, {"9", "16", "25"})
                               << QStringList{"25", "5 cm", "5,05"}
                               << QStringList{racine, pas_un_nombre, racine};
    QTest::newRow("12 approchée") << hypotenuse << puis(sommets, {"1", "1", "1", "1", "2"})
                                  << QStringList{"1,3"} << QStringList{racine};
    QTest::newRow("12 aire négative") << cote1 << puis(sommets, {"-3", "2", "9", "4", "-5"})
                                      << QStringList{"1"} << QStringList{pas_un_nombre};
}

// A refused answer brings its hint and nothing else: the text stays in the
// box, the question and the sketch stay as they were, the flags are clear.
void TestIndices::indice() {
    QFETCH(QString, depart);
    QFETCH(QStringList, avant);
    QFETCH(QStringList, refusees);
    QFETCH(QStringList, indices);

    Exercice e;
    e.commence(depart);
    e.repond_tout(avant);
    const auto question = e.resol.num_question;
    for (qsizetype i = 0; i < refusees.size(); ++i) {
        const Controle boite = e.boite_reponse();
        e.tape(boite, refusees[i]);
        const auto ecran = e.vue.controles();
        e.entree(boite);
        QCOMPARE(e.textes_des_boites(), indices.mid(0, i + 1));
        QCOMPARE(e.vue.boites.back().genre, GenreBoite::message);
        QVERIFY(e.vue.controles() == ecran);
        QCOMPARE(e.resol.num_question, question);
        QVERIFY(!e.resol.reponse_fausse);
        QVERIFY(!e.resol.hypotenuse_trop_courte);
    }
}

// Only Enter judges an answer; the Shift state never reaches the logic.
void TestIndices::touche_autre_qu_entree() {
    Exercice e;
    e.commence(hypotenuse);
    e.tape(Controle::case_reponse, "B");
    for (const int touche : {9, 16, 17, 27, 32, 65, 108}) {
        e.resol.case_reponseKeyDown(touche);
    }
    QVERIFY(e.vue.boites.empty());
    QCOMPARE(e.resol.num_question, 1);
    e.tape(Controle::case_reponse, "A");
    e.resol.case_reponseKeyDown(108);
    QCOMPARE(e.resol.num_question, 1);
    e.entree(Controle::case_reponse);
    QCOMPARE(e.resol.num_question, 2);
}

void TestIndices::reprise_des_longueurs_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<int>("question_du_cote");
    QTest::addColumn<int>("etiquette_du_cote");

    // The entry starts again at the known leg's length.
    QTest::newRow("côté 1 cherché") << cote1 << 5 << int(Controle::cote2);
    QTest::newRow("côté 2 cherché") << cote2 << 4 << int(Controle::cote1);
}

// Yes to the warning: both leg labels are emptied and the entry goes back to
// the known leg, as often as the pupil needs; the next hypotenuse accepted
// moves on to the areas with the unit squared once.
void TestIndices::reprise_des_longueurs() {
    QFETCH(QString, depart);
    QFETCH(int, question_du_cote);
    QFETCH(int, etiquette_du_cote);
    const Controle etiquette = Controle(etiquette_du_cote);

    Exercice e;
    e.commence(depart);
    e.repond_tout(puis(sommets, {"3"}));
    QCOMPARE(q(e.vue.lit(etiquette)), "3 cm");

    for (const QString longueur : {"4", "6"}) {
        e.vue.reponses_oui_non.push_back(true);
        e.repond("2");
        QCOMPARE(e.vue.boites.size(), std::size_t(1));
        QCOMPARE(e.vue.boites.front(), (Boite{GenreBoite::avertissement, w(reprise)}));
        QVERIFY(e.vue.reponses_oui_non.empty());
        e.vue.boites.clear();

        QCOMPARE(e.resol.num_question, question_du_cote);
        QVERIFY(!e.resol.hypotenuse_trop_courte);
        QVERIFY(!e.resol.reprise);
        QCOMPARE(e.vue.lit(Controle::cote1), "");
        QCOMPARE(e.vue.lit(Controle::cote2), "");
        QVERIFY(e.vue[etiquette].visible);
        QCOMPARE(e.vue.lit(Controle::sommet2), "C");
        QVERIFY(e.vue[Controle::sommet2].visible);
        QCOMPARE(e.vue.lit(Controle::case_reponse), "");
        QCOMPARE(q(e.vue.lit(Controle::question)), "Combien mesure ce côté ?");
        QCOMPARE(e.vue.lit(Controle::unite), "cm");
        QCOMPARE(e.vue[Controle::fleche].haut, question_du_cote == 4 ? 200 : 160);
        QCOMPARE(e.vue[Controle::fleche].gauche, question_du_cote == 4 ? 444 : 532);

        e.repond_tout({longueur});
        QCOMPARE(q(e.vue.lit(etiquette)), longueur + " cm");
    }

    e.repond_tout({"10"});
    QCOMPARE(q(e.vue.lit(Controle::cote0)), "10 cm");
    QCOMPARE(q(e.vue.lit(Controle::unite)), "cm ²");
    QCOMPARE(q(e.vue.lit(Controle::question)), "Quelle est l'aire de ce carré ?");
    QVERIFY(numtext::memes_bits(e.resol.carres[0], texte_en_nombre("100")));
    QVERIFY(
        numtext::memes_bits(e.resol.carres[question_du_cote == 4 ? 1 : 2], texte_en_nombre("36")));
}

// No to the warning: the question and the refused length stay; the next
// refusal that is not a too short hypotenuse gets its own hint.
void TestIndices::reprise_refusee() {
    Exercice e;
    e.commence(cote1);
    e.repond_tout(puis(sommets, {"3"}));
    e.vue.reponses_oui_non.push_back(false);
    e.repond("3");
    QCOMPARE(e.textes_des_boites(), QStringList{reprise});
    QCOMPARE(e.resol.num_question, 6);
    QCOMPARE(e.vue.lit(Controle::case_reponse), "3");
    QCOMPARE(e.vue.lit(Controle::cote2), "3 cm");
    QVERIFY(!e.resol.hypotenuse_trop_courte);

    e.vue.boites.clear();
    e.repond("cinq");
    QCOMPARE(e.textes_des_boites(),
             QStringList{"Il semble que tu n'as pas écrit une longueur, avec ou sans unité. "
                         "N'écris pas d'espace."});
    e.vue.boites.clear();
    e.repond_tout({"5"});
    QCOMPARE(e.resol.num_question, 8);
}

void TestIndices::revelation_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QString>("message"); // empty: no box

    const QStringList cotes_3_4 = puis(sommets, {"3", "4"});
    QTest::newRow("4 rien") << hypotenuse << sommets << "";
    QTest::newRow("6 rien") << cote1 << puis(sommets, {"3"}) << "";
    QTest::newRow("7") << hypotenuse << cotes_3_4 << "La réponse attendue est 9";
    QTest::newRow("8") << hypotenuse << puis(cotes_3_4, {"9"}) << "La réponse attendue est 16";
    QTest::newRow("9 somme") << hypotenuse << puis(cotes_3_4, {"9", "16"})
                             << "La réponse attendue est 25";
    QTest::newRow("9 côté cherché")
        << cote2 << puis(sommets, {"1,5", "2,5", "2,25"}) << "La réponse attendue est 6,25";
    QTest::newRow("10") << cote1 << puis(sommets, {"4", "5", "16", "25"})
                        << "La réponse attendue est 9";
    QTest::newRow("11") << cote2 << puis(sommets, {"1,5", "2,5", "2,25", "6,25"})
                        << "La réponse attendue est 4";
    QTest::newRow("12 exacte") << hypotenuse << puis(cotes_3_4, {"9", "16", "25"})
                               << "La réponse attendue est 5";
    QTest::newRow("12 exacte, 0,3")
        << cote1 << puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"})
        << "La réponse attendue est 0,3";
    QTest::newRow("12 approchée")
        << hypotenuse << puis(sommets, {"1", "1", "1", "1", "2"})
        << "La réponse attendue est une valeur approchée de 1,4142135623731";
    QTest::newRow("12 aire négative")
        << cote1 << puis(sommets, {"-3", "2", "9", "4", "-5"})
        << "Aucune longueur ne convient : l'aire de ce carré est négative. Vérifie les "
           "longueurs que tu as données.";
}

// The reveal shows the expected value and changes nothing: no flag, no box
// filled, no move.
void TestIndices::revelation() {
    QFETCH(QString, depart);
    QFETCH(QStringList, avant);
    QFETCH(QString, message);

    Exercice e;
    e.commence(depart);
    e.repond_tout(avant);
    const auto ecran = e.vue.controles();
    const auto question = e.resol.num_question;
    e.resol.Button4Click();
    QCOMPARE(e.textes_des_boites(), message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(e.vue.controles() == ecran);
    QCOMPARE(e.resol.num_question, question);
    QVERIFY(!e.resol.valeur_approchee);
    QVERIFY(!e.resol.reponse_fausse);
}

void TestIndices::rappel_du_theoreme() {
    Exercice e;
    e.commence(hypotenuse);
    e.resol.Button5Click();
    QCOMPARE(e.textes_des_boites(),
             QStringList{"Dans un triangle rectangle, le carré de l'hypoténuse est égal à la "
                         "somme des carrés des deux autres côtés."});
}

QTEST_GUILESS_MAIN(TestIndices)
#include "tst_indices.moc"
