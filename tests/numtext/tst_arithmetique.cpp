// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/numtext.h"

#include <doctest/doctest.h>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

using namespace numtext;

namespace {

using numtext::oppose;
using Operation = std::function<Etendu()>;

// The comma is the decimal separator here, so operands such as "3,5" pass through the library's
// own text conversion. A case built with it therefore depends on that parsing as well as on the
// arithmetic.
Etendu lu(const char* texte) {
    return texte_en_nombre(texte, ',');
}

// All 64 significand bits are set under the last finite exponent, so a result that rounds any
// higher has no finite encoding left.
const Etendu plus_grand = etendu(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF);
// The integer bit is explicit in this format and has to be set for an infinity; exponent 0x7FFF
// over an empty significand is a different encoding.
const Etendu infini = etendu(false, 0x7FFF, numtext::bit_entier);
const Etendu zero = etendu(false, 0, 0);
// Differs from zero in the sign bit alone: a comparison of bits tells the two apart, while egal
// holds them equal.
const Etendu moins_zero = etendu(true, 0, 0);
// Worth 2^-16445, the last place of the denormal range. Half of it lies midway between 0 and this
// value, and the even neighbour is 0.
const Etendu plus_petit_denormal = etendu(false, 0, 1);

// The operation is stored as a callable so that it runs inside the loop, after CAPTURE has
// recorded the case name; the expected value is already computed while the table is built.
struct CasResultat {
    std::string_view nom;
    Operation operation;
    Etendu attendu;
};

TEST_CASE("resultat") {
    // Worked example for 2^64 + 3: at that size neighbouring values are 2 apart, so the sum lies
    // midway between 2^64 + 2 and 2^64 + 4. Their significands end in 1 and 2, and the even one
    // wins, hence bit_entier | 2. For 1 / 3 the exponent is 16383 - 2, and the endless A digits
    // round up to a final B.
    const CasResultat cas[] = {
        // One rounding to 64 bits, ties to even.
        {"3,5 x 3,5", [] { return produit(lu("3,5"), lu("3,5")); }, lu("12,25")},
        {"2^64 + 1 ties to even", [] { return somme(deux_puissance(64), entier(1)); },
         deux_puissance(64)},
        {"2^64 + 3 ties to even", [] { return somme(deux_puissance(64), entier(3)); },
         etendu(false, 16383 + 64, numtext::bit_entier | 2)},
        {"1 - 2^-70 rounds to 1", [] { return difference(entier(1), deux_puissance(-70)); },
         deux_puissance(0)},
        {"1 / 3", [] { return quotient(entier(1), entier(3)); },
         etendu(false, 16381, 0xAAAAAAAAAAAAAAAB)},
        {"root of 2", [] { return racine(entier(2)); }, etendu(false, 16383, 0xB504F333F9DE6484)},
        // No fault: the root of -0 is -0; tiny results go to denormals or 0.
        {"root of -0", [] { return racine(moins_zero); }, moins_zero},
        {"square of 10^-3000 is 0", [] { return produit(lu("1E-3000"), lu("1E-3000")); }, zero},
        {"half the smallest denormal ties to 0",
         [] { return quotient(plus_petit_denormal, entier(2)); }, zero},
        {"0 / 5", [] { return quotient(Etendu{}, entier(5)); }, zero},
        // Infinity is no fault by itself, as on the x87.
        {"infinity / 0", [] { return quotient(infini, Etendu{}); }, infini},
        {"largest x 1", [] { return produit(plus_grand, entier(1)); }, plus_grand},
        {"|-2,5|", [] { return valeur_absolue(lu("-2,5")); }, lu("2,5")},
        {"|-0|", [] { return valeur_absolue(moins_zero); }, zero},
    };
    for (const CasResultat& c : cas) {
        CAPTURE(c.nom);
        // Bits are compared rather than values, since egal would accept 0 where -0 is expected.
        CHECK(bits(c.operation()) == bits(c.attendu));
    }
}

struct CasFaute {
    std::string_view nom;
    Operation operation;
    // A typeid object lives until the program ends, so the table can keep its address.
    const std::type_info* classe;
    const char* message;
};

// Each fault raises its class with its message; afterwards the arithmetic
// gives what it gave before.
TEST_CASE("faute") {
    // Zero divisors give two different faults: 0 / 0 is invalid, while any finite nonzero
    // dividend, even a denormal, is a division by zero.
    const CasFaute cas[] = {
        {"root of -1", [] { return racine(oppose(entier(1))); }, &typeid(EInvalidOp),
         "Invalid floating point operation"},
        {"root of -denormal", [] { return racine(oppose(plus_petit_denormal)); },
         &typeid(EInvalidOp), "Invalid floating point operation"},
        {"0 / 0", [] { return quotient(Etendu{}, Etendu{}); }, &typeid(EInvalidOp),
         "Invalid floating point operation"},
        {"infinity - infinity", [] { return difference(infini, infini); }, &typeid(EInvalidOp),
         "Invalid floating point operation"},
        {"0 x infinity", [] { return produit(Etendu{}, infini); }, &typeid(EInvalidOp),
         "Invalid floating point operation"},
        {"1 / 0", [] { return quotient(entier(1), Etendu{}); }, &typeid(EZeroDivide),
         "Floating point division by zero"},
        {"-denormal / -0", [] { return quotient(oppose(plus_petit_denormal), moins_zero); },
         &typeid(EZeroDivide), "Floating point division by zero"},
        {"square of 10^3000", [] { return produit(lu("1E3000"), lu("1E3000")); },
         &typeid(EOverflow), "Floating point overflow"},
        {"largest + largest", [] { return somme(plus_grand, plus_grand); }, &typeid(EOverflow),
         "Floating point overflow"},
        {"-largest - largest", [] { return difference(oppose(plus_grand), plus_grand); },
         &typeid(EOverflow), "Floating point overflow"},
        {"largest / 0,5", [] { return quotient(plus_grand, deux_puissance(-1)); },
         &typeid(EOverflow), "Floating point overflow"},
    };
    for (const CasFaute& c : cas) {
        CAPTURE(c.nom);
        try {
            c.operation();
            // Records the failure without leaving the test case, so the check after the handler
            // and the remaining rows still run.
            FAIL_CHECK("no exception");
        } catch (const EMathError& e) {
            // The handler catches by base reference, and typeid then gives the class actually
            // thrown, provided EMathError is polymorphic. The match is exact: a class derived from
            // the expected one would fail.
            CHECK(std::string(typeid(e).name()) == c.classe->name());
            CHECK(std::string(e.what()) == c.message);
        }
        // Runs after each fault, so that state left behind by one shows up under the name of the
        // case that caused it.
        CHECK(nombre_en_texte(produit(lu("3,5"), lu("3,5")), ',') == "12,25");
    }
}

// Exactly one of the three answers is true in each row; operands without an order are tested
// apart, in nan_compare.
struct Comparaison {
    std::string_view nom;
    Etendu a, b;
    bool egal, inferieur, superieur;
};

TEST_CASE("comparaison") {
    // The 64-bit root of 2 is rounded down, and its square still falls short of 2 after rounding,
    // so inferieur is the true answer there.
    const Comparaison cas[] = {
        // Exact, no tolerance: values one unit apart differ.
        {"equal", lu("12,25"), produit(lu("3,5"), lu("3,5")), true, false, false},
        {"one unit apart", deux_puissance(0), etendu(false, 16383, 0x8000000000000001), false, true,
         false},
        {"root of 2 squared vs 2", produit(racine(entier(2)), racine(entier(2))), lu("2"), false,
         true, false},
        {"-0 equals 0", moins_zero, zero, true, false, false},
        {"denormal above 0", plus_petit_denormal, zero, false, false, true},
        {"-infinity below largest", oppose(infini), plus_grand, false, true, false},
    };
    for (const Comparaison& c : cas) {
        CAPTURE(c.nom);
        CHECK(egal(c.a, c.b) == c.egal);
        CHECK(inferieur(c.a, c.b) == c.inferieur);
        CHECK(superieur(c.a, c.b) == c.superieur);
    }
}

// The program compares with the x87's ordered comparison: a NaN is invalid.
TEST_CASE("nan_compare") {
    // The two top significand bits make this a quiet NaN, so even the quiet kind has to raise. The
    // checks place it on the left, on the right and on both sides.
    const Etendu nan = etendu(false, 0x7FFF, 0xC000000000000000);
    CHECK_THROWS_AS(egal(nan, entier(1)), EInvalidOp);
    CHECK_THROWS_AS(inferieur(entier(1), nan), EInvalidOp);
    CHECK_THROWS_AS(superieur(nan, nan), EInvalidOp);
}

} // namespace
