// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 itself as the oracle: every operation of the library against the
// same instruction, bit for bit and fault for fault, over ten million drawn
// operand pairs each (QUADRILO_X87_PAIRES sets another number).
//
// The x87 runs with every exception masked, 64-bit precision and rounding to
// nearest; a fault is read from its sticky flags after the instruction. Where
// it flags an invalid operation, a zero divide or an overflow (in that order
// of precedence), the library must throw that class; the denormal, underflow
// and precision flags are ignored. The operands go in and the result comes
// out through memory as 80-bit patterns (fldt, fstpt), inside the asm
// statements, so that no compiler can fold an operation or turn a
// pseudo-denormal into another encoding on the way.
#include "etendu_test.h"
#include "operandes.h"

#include <QtTest>
#include <cstdlib>
#include <string>

namespace {

using numtext::Faute;
using operandes::Issue;
using operandes::Operation;

// The x87's memory image of an extended value.
struct alignas(16) Image80 {
    std::uint64_t significande;
    std::uint16_t haut;
};

Image80 image(Etendu e) {
    return {e.significande(), e.signe_et_exposant()};
}

// Status word bits.
constexpr std::uint16_t ie = 0x0001, ze = 0x0004, oe = 0x0008;
constexpr std::uint16_t c0 = 0x0100, c2 = 0x0400, c3 = 0x4000;
// Every exception masked, 64-bit precision, rounding to nearest.
constexpr std::uint16_t controle = 0x037F;

// st0 = a, st1 = b; the instruction, then the result stored and the stack
// emptied. The register forms with %st as destination are the ones whose
// operand order AT&T syntax does not swap.
#define QUADRILO_X87_BINAIRE(instruction)                                                          \
    asm volatile("fnclex\n\t"                                                                      \
                 "fldt %[b]\n\t"                                                                   \
                 "fldt %[a]\n\t" instruction "\n\t"                                                \
                 "fstpt %[r]\n\t"                                                                  \
                 "fstp %%st(0)\n\t"                                                                \
                 "fnstsw %[etat]"                                                                  \
                 : [r] "=m"(r), [etat] "=a"(etat)                                                  \
                 : [a] "m"(x), [b] "m"(y)                                                          \
                 : "st", "st(1)", "memory")

#define QUADRILO_X87_UNAIRE(instruction)                                                           \
    asm volatile("fnclex\n\t"                                                                      \
                 "fldt %[a]\n\t" instruction "\n\t"                                                \
                 "fstpt %[r]\n\t"                                                                  \
                 "fnstsw %[etat]"                                                                  \
                 : [r] "=m"(r), [etat] "=a"(etat)                                                  \
                 : [a] "m"(x)                                                                      \
                 : "st", "memory")

Faute faute(std::uint16_t etat) {
    if ((etat & ie) != 0) {
        return Faute::operation_invalide;
    }
    if ((etat & ze) != 0) {
        return Faute::division_par_zero;
    }
    if ((etat & oe) != 0) {
        return Faute::depassement;
    }
    return Faute::aucune;
}

Issue par_x87(Operation op, Etendu a, Etendu b) {
    const Image80 x = image(a);
    const Image80 y = image(b);
    Image80 r{};
    std::uint16_t etat = 0;
    switch (op) {
    case Operation::produit:
        QUADRILO_X87_BINAIRE("fmul %%st(1), %%st");
        break;
    case Operation::somme:
        QUADRILO_X87_BINAIRE("fadd %%st(1), %%st");
        break;
    case Operation::difference:
        QUADRILO_X87_BINAIRE("fsub %%st(1), %%st");
        break;
    case Operation::quotient:
        QUADRILO_X87_BINAIRE("fdiv %%st(1), %%st");
        break;
    case Operation::racine:
        QUADRILO_X87_UNAIRE("fsqrt");
        break;
    case Operation::valeur_absolue:
        QUADRILO_X87_UNAIRE("fabs");
        break;
    case Operation::arrondi_entier:
        QUADRILO_X87_UNAIRE("frndint");
        break;
    case Operation::comparaison: {
        // The ordered comparison: any NaN or refused operand is invalid.
        asm volatile("fnclex\n\t"
                     "fldt %[b]\n\t"
                     "fldt %[a]\n\t"
                     "fcompp\n\t"
                     "fnstsw %[etat]"
                     : [etat] "=a"(etat)
                     : [a] "m"(x), [b] "m"(y)
                     : "st", "st(1)", "memory");
        const Faute f = faute(etat);
        if (f != Faute::aucune) {
            return {Etendu{}, f};
        }
        const bool non_ordonne = (etat & c2) != 0;
        return operandes::reponses((etat & c3) != 0 && !non_ordonne,
                                   (etat & c0) != 0 && !non_ordonne, (etat & (c0 | c2 | c3)) == 0);
    }
    }
    const Faute f = faute(etat);
    if (f != Faute::aucune) {
        return {Etendu{}, f};
    }
    return {Etendu::depuis_bits(r.haut, r.significande), Faute::aucune};
}

std::uint16_t mot_controle() {
    std::uint16_t c;
    asm volatile("fnstcw %0" : "=m"(c)::"memory");
    return c;
}

const char* nom(Faute f) {
    switch (f) {
    case Faute::aucune:
        return "";
    case Faute::operation_invalide:
        return "EInvalidOp";
    case Faute::division_par_zero:
        return "EZeroDivide";
    case Faute::depassement:
        return "EOverflow";
    }
    return "?";
}

std::string decrit(const Issue& i) {
    return i.faute != Faute::aucune ? nom(i.faute) : bits(i.valeur);
}

long paires_par_operation() {
    const char* n = std::getenv("QUADRILO_X87_PAIRES");
    return n != nullptr && std::atol(n) > 0 ? std::atol(n) : 10000000;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestX87 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void oracle_data();
    void oracle();
    void operation_data();
    void operation();
    void empreinte_du_x87_data();
    void empreinte_du_x87();
};

void TestX87::initTestCase() {
    asm volatile("fninit\n\tfldcw %0" ::"m"(controle) : "memory");
    QCOMPARE(mot_controle(), controle);
}

// The oracle itself: operand order, results and flags on values known by hand.
void TestX87::oracle_data() {
    QTest::addColumn<Operation>("op");
    QTest::addColumn<Etendu>("a");
    QTest::addColumn<Etendu>("b");
    QTest::addColumn<Etendu>("valeur");
    QTest::addColumn<int>("faute");

    const Etendu un = entier(1), trois = entier(3), quatre = entier(4);
    const int aucune = int(Faute::aucune);
    QTest::newRow("1 - 3") << Operation::difference << un << trois << numtext::oppose(entier(2))
                           << aucune;
    QTest::newRow("1 / 4") << Operation::quotient << un << quatre << deux_puissance(-2) << aucune;
    QTest::newRow("3 x 3") << Operation::produit << trois << trois << entier(9) << aucune;
    QTest::newRow("1 + 3") << Operation::somme << un << trois << quatre << aucune;
    QTest::newRow("root of 4") << Operation::racine << quatre << Etendu{} << entier(2) << aucune;
    QTest::newRow("1 < 3") << Operation::comparaison << un << trois
                           << operandes::reponses(false, true, false).valeur << aucune;
    QTest::newRow("3 > 1") << Operation::comparaison << trois << un
                           << operandes::reponses(false, false, true).valeur << aucune;
    QTest::newRow("-0 = 0") << Operation::comparaison << etendu(true, 0, 0) << Etendu{}
                            << operandes::reponses(true, false, false).valeur << aucune;
    // A pseudo-denormal reaches the x87 as it is: its absolute value keeps it.
    QTest::newRow("|pseudo-denormal|")
        << Operation::valeur_absolue << etendu(true, 0, 0x8000000000000001) << Etendu{}
        << etendu(false, 0, 0x8000000000000001) << aucune;
    QTest::newRow("2,5 to even") << Operation::arrondi_entier
                                 << etendu(false, 16384, 0xA000000000000000) << Etendu{}
                                 << entier(2) << aucune;
    QTest::newRow("1 / 0") << Operation::quotient << un << Etendu{} << Etendu{}
                           << int(Faute::division_par_zero);
    QTest::newRow("root of -1") << Operation::racine << numtext::oppose(un) << Etendu{} << Etendu{}
                                << int(Faute::operation_invalide);
    QTest::newRow("largest x 2") << Operation::produit << etendu(false, 0x7FFE, ~std::uint64_t{0})
                                 << entier(2) << Etendu{} << int(Faute::depassement);
}

void TestX87::oracle() {
    QFETCH(Operation, op);
    QFETCH(Etendu, a);
    QFETCH(Etendu, b);
    QFETCH(Etendu, valeur);
    QFETCH(int, faute);
    const Issue x = par_x87(op, a, b);
    QCOMPARE(int(x.faute), faute);
    QVERIFY2(memes_bits(x.valeur, valeur), decrit(x).c_str());
}

void TestX87::operation_data() {
    QTest::addColumn<Operation>("op");
    for (const Operation op : operandes::toutes) {
        QTest::newRow(operandes::nom(op)) << op;
    }
}

void TestX87::empreinte_du_x87_data() {
    operation_data();
}

// The library and the x87 on the same drawn pairs; the first difference stops
// the run with both operands and both outcomes.
void TestX87::operation() {
    QFETCH(Operation, op);
    const long n = paires_par_operation();
    operandes::Hasard h(operandes::graine(op));
    for (long i = 0; i < n; ++i) {
        const auto [a, b] = operandes::paire(op, h);
        const Issue nous = operandes::par_etendu(op, a, b);
        const Issue x87 = par_x87(op, a, b);
        if (!operandes::meme_issue(nous, x87)) {
            const std::string message = std::string(operandes::nom(op)) + " pair " +
                                        std::to_string(i) + ": a " + bits(a) +
                                        (operandes::binaire(op) ? ", b " + bits(b) : "") +
                                        ": ours " + decrit(nous) + ", x87 " + decrit(x87);
            QFAIL(message.c_str());
        }
    }
}

// The digests that the machines without an x87 compare with (operandes.h).
void TestX87::empreinte_du_x87() {
    QFETCH(Operation, op);
    const std::uint64_t x87 = operandes::empreinte(op, par_x87);
    char message[80];
    std::snprintf(message, sizeof message, "x87 digest 0x%016llX",
                  static_cast<unsigned long long>(x87));
    QVERIFY2(x87 == operandes::empreinte_x87(op), message);
}

QTEST_GUILESS_MAIN(TestX87)
#include "tst_x87.moc"
