// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/numtext.h"

#include <QtTest>
#include <functional>
#include <typeinfo>

using Operation = std::function<Etendu()>;
Q_DECLARE_METATYPE(Operation)

namespace {

using numtext::oppose;

Etendu lu(const char* texte) {
    return texte_en_nombre(texte);
}

const Etendu plus_grand = etendu(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF);
const Etendu infini = etendu(false, 0x7FFF, numtext::bit_entier);
const Etendu zero = etendu(false, 0, 0);
const Etendu moins_zero = etendu(true, 0, 0);
const Etendu plus_petit_denormal = etendu(false, 0, 1);

} // namespace

class TestArithmetique : public QObject {
    Q_OBJECT

  private slots:
    void resultat_data();
    void resultat();
    void faute_data();
    void faute();
    void comparaison_data();
    void comparaison();
    void nan_compare();
};

void TestArithmetique::resultat_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Etendu>("attendu");

    // One rounding to 64 bits, ties to even.
    QTest::newRow("3,5 x 3,5") << Operation([] { return produit(lu("3,5"), lu("3,5")); })
                               << lu("12,25");
    QTest::newRow("2^64 + 1 ties to even")
        << Operation([] { return somme(deux_puissance(64), entier(1)); }) << deux_puissance(64);
    QTest::newRow("2^64 + 3 ties to even")
        << Operation([] { return somme(deux_puissance(64), entier(3)); })
        << etendu(false, 16383 + 64, numtext::bit_entier | 2);
    QTest::newRow("1 - 2^-70 rounds to 1")
        << Operation([] { return difference(entier(1), deux_puissance(-70)); })
        << deux_puissance(0);
    QTest::newRow("1 / 3") << Operation([] { return quotient(entier(1), entier(3)); })
                           << etendu(false, 16381, 0xAAAAAAAAAAAAAAAB);
    QTest::newRow("root of 2") << Operation([] { return racine(entier(2)); })
                               << etendu(false, 16383, 0xB504F333F9DE6484);
    // No fault: the root of -0 is -0; tiny results go to denormals or 0.
    QTest::newRow("root of -0") << Operation([] { return racine(moins_zero); }) << moins_zero;
    QTest::newRow("square of 10^-3000 is 0")
        << Operation([] { return produit(lu("1E-3000"), lu("1E-3000")); }) << zero;
    QTest::newRow("half the smallest denormal ties to 0")
        << Operation([] { return quotient(plus_petit_denormal, entier(2)); }) << zero;
    QTest::newRow("0 / 5") << Operation([] { return quotient(Etendu{}, entier(5)); }) << zero;
    // Infinity is no fault by itself, as on the x87.
    QTest::newRow("infinity / 0") << Operation([] { return quotient(infini, Etendu{}); }) << infini;
    QTest::newRow("largest x 1") << Operation([] { return produit(plus_grand, entier(1)); })
                                 << plus_grand;
    QTest::newRow("|-2,5|") << Operation([] { return valeur_absolue(lu("-2,5")); }) << lu("2,5");
    QTest::newRow("|-0|") << Operation([] { return valeur_absolue(moins_zero); }) << zero;
}

void TestArithmetique::resultat() {
    QFETCH(Operation, operation);
    QFETCH(Etendu, attendu);
    const Etendu v = operation();
    QVERIFY2(memes_bits(v, attendu), (bits(v) + " != " + bits(attendu)).c_str());
}

void TestArithmetique::faute_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QByteArray>("classe");
    QTest::addColumn<QByteArray>("message");

    const QByteArray invalide = typeid(EInvalidOp).name();
    const QByteArray zero_div = typeid(EZeroDivide).name();
    const QByteArray depasse = typeid(EOverflow).name();
    const QByteArray m_invalide = "Invalid floating point operation";
    const QByteArray m_zero_div = "Floating point division by zero";
    const QByteArray m_depasse = "Floating point overflow";

    QTest::newRow("root of -1") << Operation([] { return racine(oppose(entier(1))); }) << invalide
                                << m_invalide;
    QTest::newRow("root of -denormal")
        << Operation([] { return racine(oppose(plus_petit_denormal)); }) << invalide << m_invalide;
    QTest::newRow("0 / 0") << Operation([] { return quotient(Etendu{}, Etendu{}); }) << invalide
                           << m_invalide;
    QTest::newRow("infinity - infinity")
        << Operation([] { return difference(infini, infini); }) << invalide << m_invalide;
    QTest::newRow("0 x infinity") << Operation([] { return produit(Etendu{}, infini); }) << invalide
                                  << m_invalide;
    QTest::newRow("1 / 0") << Operation([] { return quotient(entier(1), Etendu{}); }) << zero_div
                           << m_zero_div;
    QTest::newRow("-denormal / -0")
        << Operation([] { return quotient(oppose(plus_petit_denormal), moins_zero); }) << zero_div
        << m_zero_div;
    QTest::newRow("square of 10^3000")
        << Operation([] { return produit(lu("1E3000"), lu("1E3000")); }) << depasse << m_depasse;
    QTest::newRow("largest + largest")
        << Operation([] { return somme(plus_grand, plus_grand); }) << depasse << m_depasse;
    QTest::newRow("-largest - largest")
        << Operation([] { return difference(oppose(plus_grand), plus_grand); }) << depasse
        << m_depasse;
    QTest::newRow("largest / 0,5")
        << Operation([] { return quotient(plus_grand, deux_puissance(-1)); }) << depasse
        << m_depasse;
}

// Each fault raises its class with its message; afterwards the arithmetic
// gives what it gave before.
void TestArithmetique::faute() {
    QFETCH(Operation, operation);
    QFETCH(QByteArray, classe);
    QFETCH(QByteArray, message);
    try {
        operation();
        QFAIL("no exception");
    } catch (const EMathError& e) {
        QCOMPARE(QByteArray(typeid(e).name()), classe);
        QCOMPARE(QByteArray(e.what()), message);
    }
    QCOMPARE(nombre_en_texte(produit(lu("3,5"), lu("3,5"))), std::string("12,25"));
}

void TestArithmetique::comparaison_data() {
    QTest::addColumn<Etendu>("a");
    QTest::addColumn<Etendu>("b");
    QTest::addColumn<bool>("egal_");
    QTest::addColumn<bool>("inferieur_");
    QTest::addColumn<bool>("superieur_");

    // Exact, no tolerance: values one unit apart differ.
    QTest::newRow("equal") << lu("12,25") << produit(lu("3,5"), lu("3,5")) << true << false
                           << false;
    QTest::newRow("one unit apart")
        << deux_puissance(0) << etendu(false, 16383, 0x8000000000000001) << false << true << false;
    QTest::newRow("root of 2 squared vs 2")
        << produit(racine(entier(2)), racine(entier(2))) << lu("2") << false << true << false;
    QTest::newRow("-0 equals 0") << moins_zero << zero << true << false << false;
    QTest::newRow("denormal above 0") << plus_petit_denormal << zero << false << false << true;
    QTest::newRow("-infinity below largest")
        << oppose(infini) << plus_grand << false << true << false;
}

void TestArithmetique::comparaison() {
    QFETCH(Etendu, a);
    QFETCH(Etendu, b);
    QFETCH(bool, egal_);
    QFETCH(bool, inferieur_);
    QFETCH(bool, superieur_);
    QCOMPARE(egal(a, b), egal_);
    QCOMPARE(inferieur(a, b), inferieur_);
    QCOMPARE(superieur(a, b), superieur_);
}

// The program compares with the x87's ordered comparison: a NaN is invalid.
void TestArithmetique::nan_compare() {
    const Etendu nan = etendu(false, 0x7FFF, 0xC000000000000000);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, egal(nan, entier(1)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, inferieur(entier(1), nan));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, superieur(nan, nan));
}

QTEST_GUILESS_MAIN(TestArithmetique)
#include "tst_arithmetique.moc"
