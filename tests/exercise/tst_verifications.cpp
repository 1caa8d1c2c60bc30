// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer checks, question by question: which texts pass, which flag a
// refused one leaves, and that a check changes nothing on the window.
#include "tests/exercise/exercice.h"

enum class Drapeau { aucun, hypotenuse_trop_courte, reponse_fausse };
Q_DECLARE_METATYPE(Drapeau)

class TestVerifications : public QObject {
    Q_OBJECT

  private slots:
    void acceptee_data();
    void acceptee();
    void refusee_data();
    void refusee();

  private:
    static void colonnes();
};

namespace {

// Exercises brought to a question, from the set-up "TRIANGLE ANGLE COTE" and
// the answers accepted so far.
const QString hypotenuse = "ABC A BC";
const QString cote1 = "ABC A AB";
const QString cote2 = "ABC A AC";
const QStringList sommets{"A", "B", "C"};

QStringList puis(QStringList debut, const QStringList& suite) {
    debut << suite;
    return debut;
}

} // namespace

void TestVerifications::colonnes() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("reponse");
}

void TestVerifications::acceptee_data() {
    colonnes();
    QTest::addColumn<bool>("approchee");

    // Vertices: texts compared byte for byte with info2 and the hypotenuse's
    // letters.
    QTest::newRow("1 angle droit") << hypotenuse << QStringList{} << 1 << "A" << false;
    QTest::newRow("2 première lettre") << hypotenuse << QStringList{"A"} << 2 << "B" << false;
    QTest::newRow("2 seconde lettre") << hypotenuse << QStringList{"A"} << 2 << "C" << false;
    QTest::newRow("3 dernier sommet") << hypotenuse << QStringList{"A", "B"} << 3 << "C" << false;
    QTest::newRow("3 dernier sommet après C")
        << hypotenuse << QStringList{"A", "C"} << 3 << "B" << false;

    // Lengths of the legs: any number, whatever its value or its text.
    QTest::newRow("4 négatif") << hypotenuse << sommets << 4 << "-3" << false;
    QTest::newRow("4 zéro") << hypotenuse << sommets << 4 << "0" << false;
    QTest::newRow("4 signe plus") << hypotenuse << sommets << 4 << "+4" << false;
    QTest::newRow("4 zéro décimal") << hypotenuse << sommets << 4 << "4,0" << false;
    QTest::newRow("4 entre blancs") << hypotenuse << sommets << 4 << " 4 " << false;
    QTest::newRow("4 exposant") << hypotenuse << sommets << 4 << "1,5e-6" << false;
    QTest::newRow("5 côté 1 cherché") << cote1 << sommets << 5 << "3" << false;
    // The square of 1,09E2466 is just below the largest extended value.
    QTest::newRow("4 carré juste dans les limites")
        << hypotenuse << sommets << 4 << "1,09E2466" << false;
    QTest::newRow("5 somme juste dans les limites")
        << hypotenuse << puis(sommets, {"7E2465"}) << 5 << "7E2465" << false;

    // The hypotenuse, longer than the known leg.
    QTest::newRow("6 côté 1 cherché") << cote1 << puis(sommets, {"3"}) << 6 << "5" << false;
    QTest::newRow("6 côté 2 cherché") << cote2 << puis(sommets, {"3"}) << 6 << "3,01" << false;
    QTest::newRow("6 au-dessus d'une longueur négative")
        << cote1 << puis(sommets, {"-3"}) << 6 << "2" << false;

    // Areas: the typed text is the text of the expected value.
    QTest::newRow("7 aire côté 1") << hypotenuse << puis(sommets, {"3", "4"}) << 7 << "9" << false;
    QTest::newRow("7 aire décimale")
        << hypotenuse << puis(sommets, {"3,5", "4"}) << 7 << "12,25" << false;
    QTest::newRow("8 aire côté 2")
        << hypotenuse << puis(sommets, {"3", "4", "9"}) << 8 << "16" << false;
    QTest::newRow("9 somme, hypoténuse cherchée")
        << hypotenuse << puis(sommets, {"3", "4", "9", "16"}) << 9 << "25" << false;
    QTest::newRow("9 carré de l'hypoténuse, côté 1 cherché")
        << cote1 << puis(sommets, {"4", "5", "16"}) << 9 << "25" << false;
    QTest::newRow("10 différence")
        << cote1 << puis(sommets, {"4", "5", "16", "25"}) << 10 << "9" << false;
    QTest::newRow("11 différence")
        << cote2 << puis(sommets, {"3", "5", "9", "25"}) << 11 << "16" << false;
    QTest::newRow("10 différence négative")
        << cote1 << puis(sommets, {"-3", "2", "9", "4"}) << 10 << "-5" << false;

    // The root, exact: compared as a value, whatever its text.
    const QStringList cotes_3_4 = puis(sommets, {"3", "4", "9", "16", "25"});
    QTest::newRow("12 racine exacte") << hypotenuse << cotes_3_4 << 12 << "5" << false;
    QTest::newRow("12 racine exacte, zéro décimal")
        << hypotenuse << cotes_3_4 << 12 << "5,0" << false;
    QTest::newRow("12 racine exacte après un blanc")
        << hypotenuse << cotes_3_4 << 12 << " 5" << false;
    QTest::newRow("12 racine 2,5 de 6,25")
        << hypotenuse << puis(sommets, {"1,5", "2", "2,25", "4", "6,25"}) << 12 << "2,5" << false;

    // The root, approximate: within a tenth, and every try says so.
    const QStringList cotes_1_1 = puis(sommets, {"1", "1", "1", "1", "2"});
    QTest::newRow("12 approchée par défaut") << hypotenuse << cotes_1_1 << 12 << "1,4" << true;
    QTest::newRow("12 approchée par excès") << hypotenuse << cotes_1_1 << 12 << "1,5" << true;
    QTest::newRow("12 approchée, plus précise")
        << hypotenuse << cotes_1_1 << 12 << "1,41421" << true;

    // Exact roots that are not exact in binary: the text the reveal shows
    // passes, as it does written otherwise.
    const QStringList h05_c04 = puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"});
    QTest::newRow("12 hypoténuse 0,5 et côté 0,4") << cote1 << h05_c04 << 12 << "0,3" << false;
    QTest::newRow("12 0,3 avec un zéro de plus") << cote1 << h05_c04 << 12 << "0,30" << false;
    QTest::newRow("12 0,3 après un blanc") << cote1 << h05_c04 << 12 << " 0,3" << false;
    QTest::newRow("12 hypoténuse 1,3 et côté 0,5")
        << cote1 << puis(sommets, {"0,5", "1,3", "0,25", "1,69", "1,44"}) << 12 << "1,2" << false;
    QTest::newRow("12 hypoténuse 2,6 et côté 1")
        << cote2 << puis(sommets, {"1", "2,6", "1", "6,76", "5,76"}) << 12 << "2,4" << false;
    QTest::newRow("12 côtés 0,5 et 1,2")
        << hypotenuse << puis(sommets, {"0,5", "1,2", "0,25", "1,44", "1,69"}) << 12 << "1,3"
        << false;
    QTest::newRow("12 hypoténuse 2,6 et côté 2,4, aire écrite 1")
        << cote1 << puis(sommets, {"2,4", "2,6", "5,76", "6,76", "1"}) << 12 << "1" << false;
}

void TestVerifications::acceptee() {
    QFETCH(QString, depart);
    QFETCH(QStringList, avant);
    QFETCH(int, question);
    QFETCH(QString, reponse);
    QFETCH(bool, approchee);

    Exercice e;
    e.commence(depart);
    e.repond_tout(avant);
    QCOMPARE(e.resol.num_question, question);
    e.tape(e.boite_reponse(), reponse);
    const auto ecran = e.vue.controles();

    QVERIFY(e.resol.verifie_reponse());
    QCOMPARE(e.resol.valeur_approchee, approchee);
    QVERIFY(!e.resol.hypotenuse_trop_courte);
    QVERIFY(!e.resol.reponse_fausse);
    QVERIFY(e.vue.controles() == ecran);
    QVERIFY(e.vue.boites.empty());
    QCOMPARE(e.resol.num_question, question);
}

void TestVerifications::refusee_data() {
    colonnes();
    QTest::addColumn<Drapeau>("drapeau");
    QTest::addColumn<bool>("approchee");

    const Drapeau aucun = Drapeau::aucun;
    const Drapeau courte = Drapeau::hypotenuse_trop_courte;
    const Drapeau fausse = Drapeau::reponse_fausse;

    // Vertices: exact texts only, never a flag.
    QTest::newRow("1 minuscule") << hypotenuse << QStringList{} << 1 << "a" << aucun << false;
    QTest::newRow("1 blanc avant") << hypotenuse << QStringList{} << 1 << " A" << aucun << false;
    QTest::newRow("1 blanc après") << hypotenuse << QStringList{} << 1 << "A " << aucun << false;
    QTest::newRow("1 autre sommet") << hypotenuse << QStringList{} << 1 << "B" << aucun << false;
    QTest::newRow("2 deux lettres")
        << hypotenuse << QStringList{"A"} << 2 << "BC" << aucun << false;
    QTest::newRow("2 angle droit") << hypotenuse << QStringList{"A"} << 2 << "A" << aucun << false;
    QTest::newRow("2 vide") << hypotenuse << QStringList{"A"} << 2 << "" << aucun << false;
    QTest::newRow("3 déjà nommé") << hypotenuse << QStringList{"A", "B"} << 3 << "B" << aucun
                                  << false;
    QTest::newRow("3 angle droit")
        << hypotenuse << QStringList{"A", "B"} << 3 << "A" << aucun << false;
    // AAB right-angled at A: the hypotenuse's name has one letter, and the
    // empty answer is not its missing second letter.
    QTest::newRow("2 vide, hypoténuse d'une lettre")
        << "AAB A AB" << QStringList{"A"} << 2 << "" << aucun << false;

    // Lengths: not numbers, or numbers whose square leaves the extended range.
    QTest::newRow("4 avec l'unité") << hypotenuse << sommets << 4 << "4 cm" << aucun << false;
    QTest::newRow("4 point décimal") << hypotenuse << sommets << 4 << "4.5" << aucun << false;
    QTest::newRow("4 vide") << hypotenuse << sommets << 4 << "" << aucun << false;
    QTest::newRow("4 carré trop grand")
        << hypotenuse << sommets << 4 << "1,1E2466" << aucun << false;
    QTest::newRow("5 somme des carrés trop grande")
        << hypotenuse << puis(sommets, {"1E2466"}) << 5 << "1E2466" << aucun << false;
    QTest::newRow("5 carré trop grand, côté 1 cherché")
        << cote1 << sommets << 5 << "1E3000" << aucun << false;

    // The hypotenuse: not longer than the known leg, equal included.
    const QStringList cote_3 = puis(sommets, {"3"});
    QTest::newRow("6 égale au côté connu") << cote1 << cote_3 << 6 << "3" << courte << false;
    QTest::newRow("6 plus courte") << cote1 << cote_3 << 6 << "2" << courte << false;
    QTest::newRow("6 plus courte, côté 2 cherché")
        << cote2 << cote_3 << 6 << "2,99" << courte << false;
    QTest::newRow("6 pas un nombre") << cote1 << cote_3 << 6 << "cinq" << aucun << false;
    QTest::newRow("6 carré trop grand") << cote1 << cote_3 << 6 << "1E2500" << aucun << false;

    // Areas: a number with another text is a wrong value.
    const QStringList cotes_3_4 = puis(sommets, {"3", "4"});
    QTest::newRow("7 zéro décimal") << hypotenuse << cotes_3_4 << 7 << "9,0" << fausse << false;
    QTest::newRow("7 zéro en tête") << hypotenuse << cotes_3_4 << 7 << "09" << fausse << false;
    QTest::newRow("7 signe plus") << hypotenuse << cotes_3_4 << 7 << "+9" << fausse << false;
    QTest::newRow("7 après un blanc") << hypotenuse << cotes_3_4 << 7 << " 9" << fausse << false;
    QTest::newRow("7 mauvaise valeur") << hypotenuse << cotes_3_4 << 7 << "8" << fausse << false;
    QTest::newRow("7 avec l'unité") << hypotenuse << cotes_3_4 << 7 << "9 cm²" << aucun << false;
    QTest::newRow("8 aire de l'autre côté")
        << hypotenuse << puis(cotes_3_4, {"9"}) << 8 << "9" << fausse << false;
    QTest::newRow("9 aire d'un petit carré, côté 1 cherché")
        << cote1 << puis(sommets, {"4", "5", "16"}) << 9 << "16" << fausse << false;
    QTest::newRow("9 pas la somme")
        << hypotenuse << puis(cotes_3_4, {"9", "16"}) << 9 << "7" << fausse << false;
    QTest::newRow("10 somme au lieu de différence")
        << cote1 << puis(sommets, {"4", "5", "16", "25"}) << 10 << "41" << fausse << false;
    QTest::newRow("11 pas un nombre")
        << cote2 << puis(sommets, {"3", "5", "9", "25"}) << 11 << "seize" << aucun << false;

    // The root. An exact root is not given within a tenth.
    const QStringList aire_25 = puis(cotes_3_4, {"9", "16", "25"});
    QTest::newRow("12 exacte, à moins d'un dixième")
        << hypotenuse << aire_25 << 12 << "5,05" << fausse << false;
    QTest::newRow("12 aire au lieu de la racine")
        << hypotenuse << aire_25 << 12 << "25" << fausse << false;
    QTest::newRow("12 pas un nombre") << hypotenuse << aire_25 << 12 << "cinq" << aucun << false;
    QTest::newRow("12 exacte 2,5 de 6,25")
        << hypotenuse << puis(sommets, {"1,5", "2", "2,25", "4", "6,25"}) << 12 << "2,45" << fausse
        << false;
    QTest::newRow("12 0,3 donné à moins d'un dixième")
        << cote1 << puis(sommets, {"0,4", "0,5", "0,16", "0,25", "0,09"}) << 12 << "0,31" << fausse
        << false;
    // Approximate: a miss still says that the root is approximate.
    const QStringList aire_2 = puis(sommets, {"1", "1", "1", "1", "2"});
    QTest::newRow("12 approchée trop loin")
        << hypotenuse << aire_2 << 12 << "1,3" << fausse << true;
    QTest::newRow("12 approchée, pas un nombre")
        << hypotenuse << aire_2 << 12 << "1.4" << aucun << false;
    // A negative area has no root: the fault is caught, no flag.
    QTest::newRow("12 aire négative")
        << cote1 << puis(sommets, {"-3", "2", "9", "4", "-5"}) << 12 << "0" << aucun << false;
}

void TestVerifications::refusee() {
    QFETCH(QString, depart);
    QFETCH(QStringList, avant);
    QFETCH(int, question);
    QFETCH(QString, reponse);
    QFETCH(Drapeau, drapeau);
    QFETCH(bool, approchee);

    Exercice e;
    e.commence(depart);
    e.repond_tout(avant);
    QCOMPARE(e.resol.num_question, question);
    e.tape(e.boite_reponse(), reponse);
    const auto ecran = e.vue.controles();
    const auto carres = e.resol.carres;

    QVERIFY(!e.resol.verifie_reponse());
    QCOMPARE(e.resol.hypotenuse_trop_courte, drapeau == Drapeau::hypotenuse_trop_courte);
    QCOMPARE(e.resol.reponse_fausse, drapeau == Drapeau::reponse_fausse);
    QCOMPARE(e.resol.valeur_approchee, approchee);
    QVERIFY(e.vue.controles() == ecran);
    QVERIFY(e.vue.boites.empty());
    QCOMPARE(e.resol.num_question, question);
    for (std::size_t i = 0; i < carres.size(); ++i) {
        QVERIFY(numtext::memes_bits(e.resol.carres[i], carres[i]));
    }
}

QTEST_GUILESS_MAIN(TestVerifications)
#include "tst_verifications.moc"
