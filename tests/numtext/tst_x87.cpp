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

#include <cstdio>
#include <cstdlib>
#include <doctest/doctest.h>
#include <string>
#include <string_view>

using namespace numtext;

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

// Every test starts from a known state of the unit.
struct X87 {
    X87() {
        asm volatile("fninit\n\tfldcw %0" ::"m"(controle) : "memory");
        REQUIRE(mot_controle() == controle);
    }
};

struct Oracle {
    std::string_view nom;
    Operation op;
    Etendu a, b, valeur;
    Faute faute;
};

// The oracle itself: operand order, results and flags on values known by hand.
TEST_CASE_FIXTURE(X87, "oracle") {
    const Etendu un = entier(1), trois = entier(3), quatre = entier(4);
    const Oracle cas[] = {
        {"1 - 3", Operation::difference, un, trois, numtext::oppose(entier(2)), Faute::aucune},
        {"1 / 4", Operation::quotient, un, quatre, deux_puissance(-2), Faute::aucune},
        {"3 x 3", Operation::produit, trois, trois, entier(9), Faute::aucune},
        {"1 + 3", Operation::somme, un, trois, quatre, Faute::aucune},
        {"root of 4", Operation::racine, quatre, Etendu{}, entier(2), Faute::aucune},
        {"1 < 3", Operation::comparaison, un, trois, operandes::reponses(false, true, false).valeur,
         Faute::aucune},
        {"3 > 1", Operation::comparaison, trois, un, operandes::reponses(false, false, true).valeur,
         Faute::aucune},
        {"-0 = 0", Operation::comparaison, etendu(true, 0, 0), Etendu{},
         operandes::reponses(true, false, false).valeur, Faute::aucune},
        // A pseudo-denormal reaches the x87 as it is: its absolute value keeps it.
        {"|pseudo-denormal|", Operation::valeur_absolue, etendu(true, 0, 0x8000000000000001),
         Etendu{}, etendu(false, 0, 0x8000000000000001), Faute::aucune},
        {"2,5 to even", Operation::arrondi_entier, etendu(false, 16384, 0xA000000000000000),
         Etendu{}, entier(2), Faute::aucune},
        {"1 / 0", Operation::quotient, un, Etendu{}, Etendu{}, Faute::division_par_zero},
        {"root of -1", Operation::racine, numtext::oppose(un), Etendu{}, Etendu{},
         Faute::operation_invalide},
        {"largest x 2", Operation::produit, etendu(false, 0x7FFE, ~std::uint64_t{0}), entier(2),
         Etendu{}, Faute::depassement},
    };
    for (const Oracle& c : cas) {
        CAPTURE(c.nom);
        const Issue x = par_x87(c.op, c.a, c.b);
        CHECK(nom(x.faute) == std::string(nom(c.faute)));
        CHECK(bits(x.valeur) == bits(c.valeur));
    }
}

// The library and the x87 on the same drawn pairs; the first difference stops
// the operation's run with both operands and both outcomes.
TEST_CASE_FIXTURE(X87, "operation") {
    const long n = paires_par_operation();
    for (const Operation op : operandes::toutes) {
        CAPTURE(std::string_view(operandes::nom(op)));
        operandes::Hasard h(operandes::graine(op));
        for (long i = 0; i < n; ++i) {
            const auto [a, b] = operandes::paire(op, h);
            const Issue nous = operandes::par_etendu(op, a, b);
            const Issue x87 = par_x87(op, a, b);
            if (!operandes::meme_issue(nous, x87)) {
                FAIL_CHECK("pair " << i << ": a " << bits(a)
                                   << (operandes::binaire(op) ? ", b " + bits(b) : "") << ": ours "
                                   << decrit(nous) << ", x87 " << decrit(x87));
                break;
            }
        }
    }
}

// The digests that the machines without an x87 compare with (operandes.h).
TEST_CASE_FIXTURE(X87, "empreinte_du_x87") {
    for (const Operation op : operandes::toutes) {
        CAPTURE(std::string_view(operandes::nom(op)));
        const std::uint64_t x87 = operandes::empreinte(op, par_x87);
        char message[40];
        std::snprintf(message, sizeof message, "x87 digest 0x%016llX",
                      static_cast<unsigned long long>(x87));
        CHECK_MESSAGE(x87 == operandes::empreinte_x87(op), message);
    }
}

} // namespace
