// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/forme_decimale.h"
#include "numtext/numtext.h"

#include <QtTest>

namespace {

Etendu lu(const char* texte) {
    return texte_en_nombre(texte);
}

} // namespace

class TestEcriture : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void texte_data();
    void texte();
    void separateur_lu_a_chaque_appel();
    void forme_data();
    void forme();
};

void TestEcriture::init() {
    separateur_decimal = ',';
}

void TestEcriture::texte_data() {
    QTest::addColumn<Etendu>("valeur");
    QTest::addColumn<QByteArray>("attendu");

    // Results of the exercise's own arithmetic, as a pupil must type them.
    QTest::newRow("3,5 x 3,5") << produit(lu("3,5"), lu("3,5")) << QByteArray("12,25");
    QTest::newRow("1,1 x 1,1") << produit(lu("1,1"), lu("1,1")) << QByteArray("1,21");
    QTest::newRow("0,1 + 0,2") << somme(lu("0,1"), lu("0,2")) << QByteArray("0,3");
    QTest::newRow("root of 6,25") << racine(lu("6,25")) << QByteArray("2,5");
    QTest::newRow("root of 0,0001") << racine(lu("0,0001")) << QByteArray("0,01");
    // The 15th digit of sqrt(2) rounds to 0 and is dropped: 14 decimals.
    QTest::newRow("root of 2") << racine(entier(2)) << QByteArray("1,4142135623731");
    QTest::newRow("1/3") << quotient(entier(1), entier(3)) << QByteArray("0,333333333333333");
    QTest::newRow("2/3") << quotient(entier(2), entier(3)) << QByteArray("0,666666666666667");
    QTest::newRow("-2,5") << lu("-2,5") << QByteArray("-2,5");

    // Plain notation up to 15 integer digits, zeros appended.
    QTest::newRow("1200") << lu("1200") << QByteArray("1200");
    QTest::newRow("10^14") << lu("1E14") << QByteArray("100000000000000");
    QTest::newRow("15 nines") << lu("999999999999999") << QByteArray("999999999999999");
    QTest::newRow("10^15 in exponent form") << lu("1E15") << QByteArray("1E15");
    QTest::newRow("16 integer digits")
        << lu("1234567890123456") << QByteArray("1,23456789012346E15");

    // Rounding traps. A tie in digit 16 goes away from zero, not to even.
    QTest::newRow("tie in digit 16 goes up")
        << lu("123456789012344,5") << QByteArray("123456789012345");
    QTest::newRow("negative tie goes down")
        << lu("-123456789012344,5") << QByteArray("-123456789012345");
    // Read as a little below 1,000000000000025, but its 18-digit integer is
    // exactly 100000000000002500: digit 16 is 5.
    QTest::newRow("18-digit integer decides")
        << lu("1,000000000000025") << QByteArray("1,00000000000003");
    // 100000000000002499,6 rounds to ...2500 before digit 16 is looked at.
    QTest::newRow("integer rounding lifts digit 16")
        << lu("1,000000000000024996") << QByteArray("1,00000000000003");
    QTest::newRow("digit 16 below 5 truncates")
        << lu("1,000000000000024") << QByteArray("1,00000000000002");
    QTest::newRow("carry into a 16th integer digit")
        << lu("999999999999999,5") << QByteArray("1E15");
    QTest::newRow("carry through every digit") << lu("9,999999999999995") << QByteArray("10");

    // The notation follows the rounded value: 0,0001 is the smallest plain.
    QTest::newRow("0,0001") << lu("0,0001") << QByteArray("0,0001");
    QTest::newRow("rounds up to 0,0001") << lu("0,00009999999999999999") << QByteArray("0,0001");
    QTest::newRow("just below 0,0001")
        << lu("0,0000999999999999994") << QByteArray("9,99999999999994E-5");
    QTest::newRow("0,00001") << lu("0,00001") << QByteArray("1E-5");
    QTest::newRow("0,00001234") << lu("0,00001234") << QByteArray("1,234E-5");
    QTest::newRow("0,0000015") << lu("0,0000015") << QByteArray("1,5E-6");
    QTest::newRow("-0,0000015") << lu("-0,0000015") << QByteArray("-1,5E-6");
    QTest::newRow("0,00012345") << lu("0,00012345") << QByteArray("0,00012345");

    // Exponent form: no plus sign, no leading zeros.
    QTest::newRow("10^20") << lu("1E20") << QByteArray("1E20");
    QTest::newRow("10^-20") << lu("1E-20") << QByteArray("1E-20");
    QTest::newRow("1,5 x 10^300") << lu("1,5E300") << QByteArray("1,5E300");
    QTest::newRow("longest text") << etendu(true, 1, 0xFFFFFFFFFFFFFFFF)
                                  << QByteArray("-6,72420628622419E-4932");

    // The ends of the range.
    QTest::newRow("largest finite")
        << etendu(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF) << QByteArray("1,18973149535723E4932");
    QTest::newRow("smallest normal")
        << deux_puissance(-16382) << QByteArray("3,36210314311209E-4932");

    // Below about 2e-205 the exponent estimate can be one too large; the
    // digits are then taken again with one less.
    // 2^-681 = 9,96719495109756753...E-206, estimate -204 instead of -205.
    QTest::newRow("2^-681") << deux_puissance(-681) << QByteArray("9,96719495109757E-206");
    // 2^-682 = 4,98359747554878376...E-206: the estimate is right again.
    QTest::newRow("2^-682") << deux_puissance(-682) << QByteArray("4,98359747554878E-206");
    // 2^-1000 = 9,33263618503218878...E-302, estimate one too large.
    QTest::newRow("2^-1000") << deux_puissance(-1000) << QByteArray("9,33263618503219E-302");
    // 9,99999999999999891...E-206, 1000 units below 10^-205: the retried
    // integer 999999999999999891 carries into a new digit.
    QTest::newRow("retry then carry")
        << etendu(false, 16383 - 681, 0x806BD9714632DC0E) << QByteArray("1E-205");

    // Zero, denormals and the specials.
    QTest::newRow("zero") << etendu(false, 0, 0) << QByteArray("0");
    QTest::newRow("negative zero") << etendu(true, 0, 0) << QByteArray("0");
    QTest::newRow("largest denormal") << etendu(false, 0, 0x7FFFFFFFFFFFFFFF) << QByteArray("0");
    QTest::newRow("negative denormal") << etendu(true, 0, 1) << QByteArray("0");
    QTest::newRow("pseudo-denormal") << etendu(true, 0, 0x8000000000000001) << QByteArray("0");
    QTest::newRow("infinity") << etendu(false, 0x7FFF, numtext::bit_entier) << QByteArray("INF");
    QTest::newRow("-infinity") << etendu(true, 0x7FFF, numtext::bit_entier) << QByteArray("-INF");
    QTest::newRow("pseudo-infinity") << etendu(true, 0x7FFF, 1) << QByteArray("-INF");
    QTest::newRow("NaN") << etendu(false, 0x7FFF, 0xC000000000000000) << QByteArray("NAN");
    QTest::newRow("negative NaN") << etendu(true, 0x7FFF, 0xC000000000000000) << QByteArray("NAN");
    QTest::newRow("unnormal") << etendu(false, 16383, 0x4000000000000000) << QByteArray("NAN");
}

void TestEcriture::texte() {
    QFETCH(Etendu, valeur);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(nombre_en_texte(valeur)), attendu);
}

void TestEcriture::separateur_lu_a_chaque_appel() {
    separateur_decimal = '.';
    QCOMPARE(nombre_en_texte(lu("12.25")), std::string("12.25"));
    QCOMPARE(nombre_en_texte(lu("1.5E-6")), std::string("1.5E-6"));
    separateur_decimal = ',';
    QCOMPARE(nombre_en_texte(lu("12,25")), std::string("12,25"));
}

void TestEcriture::forme_data() {
    QTest::addColumn<Etendu>("valeur");
    QTest::addColumn<int>("exposant");
    QTest::addColumn<bool>("negatif");
    QTest::addColumn<QByteArray>("chiffres");

    QTest::newRow("12,25") << lu("12,25") << 2 << false << QByteArray("1225");
    QTest::newRow("-0,0000015") << lu("-0,0000015") << -5 << true << QByteArray("15");
    QTest::newRow("carry gives one digit")
        << lu("999999999999999,5") << 16 << false << QByteArray("1");
    QTest::newRow("negative zero") << etendu(true, 0, 0) << 0 << false << QByteArray();
    QTest::newRow("negative denormal") << etendu(true, 0, 5) << 0 << false << QByteArray();
    QTest::newRow("-infinity") << etendu(true, 0x7FFF, numtext::bit_entier) << 0x7FFF << true
                               << QByteArray();
    // 0x8000 taken as unsigned; never negative.
    QTest::newRow("negative NaN") << etendu(true, 0x7FFF, 0xC000000000000001)
                                  << int(numtext::exposant_nan) << false << QByteArray();
}

void TestEcriture::forme() {
    QFETCH(Etendu, valeur);
    QFETCH(int, exposant);
    QFETCH(bool, negatif);
    QFETCH(QByteArray, chiffres);
    const numtext::FormeDecimale f = numtext::forme_decimale(valeur);
    QCOMPARE(int(f.exposant), exposant);
    QCOMPARE(f.negatif, negatif);
    QCOMPARE(QByteArray(f.texte_chiffres().data(), qsizetype(f.texte_chiffres().size())), chiffres);
}

QTEST_GUILESS_MAIN(TestEcriture)
#include "tst_ecriture.moc"
