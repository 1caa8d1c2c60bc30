// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/numtext.h"

#include <QtTest>
#include <string>

namespace {

constexpr std::uint64_t un = numtext::bit_entier; // significand of a power of two

std::string zeros(std::size_t n) {
    return std::string(n, '0');
}

} // namespace

class TestLecture : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void accepte_data();
    void accepte();
    void refuse_data();
    void refuse();
    void denormal_sans_echec();
    void separateur_lu_a_chaque_appel();
    void separateur_inhabituel_data();
    void separateur_inhabituel();
};

void TestLecture::init() {
    separateur_decimal = ',';
}

void TestLecture::accepte_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<Etendu>("valeur");

    const Etendu trois = entier(3);
    const Etendu un_et_demi = etendu(false, 16383, 0xC000000000000000);
    // Blanks, sign, digits, separator.
    QTest::newRow("3,5") << QByteArray("3,5") << etendu(false, 16384, 0xE000000000000000);
    QTest::newRow("blank before") << QByteArray(" 3") << trois;
    QTest::newRow("blanks after") << QByteArray("3  ") << trois;
    QTest::newRow("plus sign") << QByteArray("+3") << trois;
    QTest::newRow("separator last") << QByteArray("3,") << trois;
    QTest::newRow("separator first") << QByteArray(",5") << etendu(false, 16382, un);
    QTest::newRow("separator alone") << QByteArray(",") << etendu(false, 0, 0);
    QTest::newRow("-, is negative zero") << QByteArray("-,") << etendu(true, 0, 0);
    QTest::newRow("-0 is negative zero") << QByteArray("-0") << etendu(true, 0, 0);
    QTest::newRow("leading zeros") << QByteArray("00012") << entier(12);
    QTest::newRow("trailing zero") << QByteArray("1,50") << un_et_demi;
    QTest::newRow("negative") << QByteArray("-1,5") << numtext::oppose(un_et_demi);
    // Rounded to nearest with 64 bits: 0xCCCCCCCCCCCCCCCD x 2^-67.
    QTest::newRow("0,1") << QByteArray("0,1") << etendu(false, 16379, 0xCCCCCCCCCCCCCCCD);
    // Up to 19 significant digits the accumulation is exact.
    QTest::newRow("19 digits") << QByteArray("9999999999999999999") << entier(9999999999999999999u);
    QTest::newRow("2^64 - 1") << QByteArray("18446744073709551615") << entier(0xFFFFFFFFFFFFFFFF);
    // Beyond, every m * 10 and every + digit is rounded: this one gives
    // ...068192, not the nearest value ...068208.
    QTest::newRow("each digit rounded")
        << QByteArray("187876131233047068208")
        << etendu(false, numtext::biais_exposant + 67, 0xA2F4E19F230713E2);
    // The same digits around a separator: the rounding steps go on into the
    // fraction, then one division by 10^11 (nearest would end in ...408).
    QTest::newRow("each digit rounded into the fraction")
        << QByteArray("1878761312,33047068208")
        << etendu(false, numtext::biais_exposant + 30, 0xDFF73EC0A9337406);

    // Exponent: E or e, a sign, digits that stop once they reach 500.
    const Etendu mille = entier(1000);
    QTest::newRow("1e3") << QByteArray("1e3") << mille;
    QTest::newRow("1E3") << QByteArray("1E3") << mille;
    QTest::newRow("1E+3") << QByteArray("1E+3") << mille;
    QTest::newRow("E without digits") << QByteArray("1E") << entier(1);
    QTest::newRow("E- without digits") << QByteArray("1E-") << entier(1);
    QTest::newRow(",E3 is zero") << QByteArray(",E3") << etendu(false, 0, 0);
    QTest::newRow("blank after exponent") << QByteArray("2E1 ") << entier(20);
    QTest::newRow("exponent and fraction")
        << QByteArray("12,5E-1") << etendu(false, 16383, 0xA000000000000000);
    // 10^20 x (10^480 rounded), rounded: here also 10^500 rounded once.
    QTest::newRow("1E0500") << QByteArray("1E0500")
                            << etendu(false, numtext::biais_exposant + 1660, 0xF9B2FF649B8695D7);
    QTest::newRow("leading zeros never reach 500")
        << QByteArray("1E000000000000000000000002") << entier(100);
    QTest::newRow("zero times 10^4999") << QByteArray("0E4999") << etendu(false, 0, 0);
    // Below the range: a denormal, then zero, and no failure.
    QTest::newRow("1E-4999 underflows to 0") << QByteArray("1E-4999") << etendu(false, 0, 0);
    QTest::newRow("-1E-4999 underflows to -0") << QByteArray("-1E-4999") << etendu(true, 0, 0);
    QTest::newRow("6000 fraction digits")
        << QByteArray::fromStdString("0," + zeros(6000) + "1") << etendu(false, 0, 0);
}

void TestLecture::accepte() {
    QFETCH(QByteArray, texte);
    QFETCH(Etendu, valeur);
    const Etendu v = texte_en_nombre(texte.toStdString());
    QVERIFY2(memes_bits(v, valeur), qPrintable(QString::fromStdString(nombre_en_texte(v))));
}

void TestLecture::refuse_data() {
    QTest::addColumn<QByteArray>("texte");

    // Not the syntax: blanks, sign, digits, separator, exponent, blanks.
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("sign only") << QByteArray("+");
    QTest::newRow("minus only") << QByteArray("-");
    QTest::newRow("exponent only") << QByteArray("E3");
    QTest::newRow("point as separator") << QByteArray("12.25");
    QTest::newRow("point as group") << QByteArray("1.000");
    QTest::newRow("blank between groups") << QByteArray("1 000");
    QTest::newRow("blank before separator") << QByteArray("3 ,5");
    QTest::newRow("two signs") << QByteArray("--3");
    QTest::newRow("sign after blank after sign") << QByteArray("- 3");
    QTest::newRow("tab after") << QByteArray("3\t");
    QTest::newRow("tab before") << QByteArray("\t3");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("two separators") << QByteArray("1,2,3");
    QTest::newRow("two exponent signs") << QByteArray("1E+-3");
    QTest::newRow("infinity") << QByteArray("INF");
    QTest::newRow("NUL byte inside") << QByteArray("3\0"
                                                   "5",
                                                   3);
    // Exponent digits stop once they reach 500; one is left over.
    QTest::newRow("1E5000") << QByteArray("1E5000");
    QTest::newRow("1E9999") << QByteArray("1E9999");
    QTest::newRow("1E-5000") << QByteArray("1E-5000");
    // Beyond the extended range.
    QTest::newRow("1E4999 overflows") << QByteArray("1E4999");
    QTest::newRow("1,2E4932 overflows") << QByteArray("1,2E4932");
    QTest::newRow("-1,2E4932 overflows") << QByteArray("-1,2E4932");
    QTest::newRow("5000 digits overflow") << QByteArray::fromStdString("1" + zeros(5000));
    QTest::newRow("digits overflow before scaling down")
        << QByteArray::fromStdString("1" + zeros(5000) + "E-4999");
}

void TestLecture::refuse() {
    QFETCH(QByteArray, texte);
    const std::string t = texte.toStdString();
    try {
        texte_en_nombre(t);
        QFAIL("no exception");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), "'" + t + "' is not a valid floating point value");
    }
}

// Between 2^-16445 and 2^-16382 a reading gives a denormal, no failure.
void TestLecture::denormal_sans_echec() {
    const Etendu e = texte_en_nombre("1E-4940");
    QCOMPARE(e.exposant(), 0);
    // 10^-4940 / 2^-16445 = 27433340514,1 so the significand has 35 bits.
    QCOMPARE(e.significande() >> 34, std::uint64_t{1});
}

void TestLecture::separateur_lu_a_chaque_appel() {
    separateur_decimal = '.';
    QVERIFY(memes_bits(texte_en_nombre("1.5"), etendu(false, 16383, 0xC000000000000000)));
    QVERIFY_THROWS_EXCEPTION(EConvertError, texte_en_nombre("1,5"));
    separateur_decimal = ',';
    QVERIFY_THROWS_EXCEPTION(EConvertError, texte_en_nombre("1.5"));
}

// Whatever the separator, the steps keep their order: blanks and sign first,
// then digits, then the separator, then the exponent.
void TestLecture::separateur_inhabituel_data() {
    QTest::addColumn<char>("separateur");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<Etendu>("valeur");

    const Etendu trois = etendu(false, 16384, 0xC000000000000000);
    const Etendu trois_et_demi = etendu(false, 16384, 0xE000000000000000);
    QTest::newRow("blank: leading blank skipped") << ' ' << QByteArray(" 3") << trois;
    QTest::newRow("blank: inside separates") << ' ' << QByteArray("3 5") << trois_et_demi;
    QTest::newRow("minus: leading sign") << '-' << QByteArray("-3") << numtext::oppose(trois);
    QTest::newRow("minus: inside separates") << '-' << QByteArray("3-5") << trois_et_demi;
    QTest::newRow("E: separator before exponent") << 'E' << QByteArray("3E5") << trois_et_demi;
    QTest::newRow("digit: read as a digit")
        << '5' << QByteArray("35") << etendu(false, 16388, 0x8C00000000000000);
}

void TestLecture::separateur_inhabituel() {
    QFETCH(char, separateur);
    QFETCH(QByteArray, texte);
    QFETCH(Etendu, valeur);
    separateur_decimal = separateur;
    const Etendu v = texte_en_nombre(texte.toStdString());
    separateur_decimal = ',';
    QVERIFY(memes_bits(v, valeur));
}

QTEST_GUILESS_MAIN(TestLecture)
#include "tst_lecture.moc"
