// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boundaries of the arithmetic's fast paths: the square root's seed
// table and the error bound that its Newton steps must keep, and the limits
// where an operation leaves its path for normal operands. Expected values
// come from exact integer squares and from values worked out by hand; the
// test cases named "x87" take the x87 itself as the oracle where long double
// is its format (run apart, under the CTest label x87).
#include "numtext/forme_simple.h"
#include "numtext/numtext.h"
#include "numtext/operations.h"
#include "numtext/racine_entiere.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <doctest/doctest.h>
#include <memory>
#include <optional>
#include <string>

using namespace numtext;

namespace {

using numtext::bit_entier;

using numtext::Faute;
using numtext::U128;

constexpr std::uint64_t uns = ~std::uint64_t{0};

std::string bits(Etendu e) {
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%04X:%016llX", unsigned{e.signe_et_exposant()},
                  static_cast<unsigned long long>(e.significande()));
    return tampon;
}

// 2^p * m / 2^63, m with the integer bit where the caller wants it.
Etendu e(bool signe, int exposant_biaise, std::uint64_t m) {
    return numtext::compose(signe, exposant_biaise, m);
}

constexpr int un = numtext::biais_exposant; // the biased exponent of 1

// a < b for 128-bit values.
bool inferieur(U128 a, U128 b) {
    return a.haut != b.haut ? a.haut < b.haut : a.bas < b.bas;
}

// s^2 as 128 bits, with the portable product: no code under test.
U128 carre(std::uint64_t s) {
    return numtext::multiplie_128_portable(s, s);
}

// Whether floor(sqrt(n)) lies in [s - 1, s + 1], from exact squares:
// (s - 1)^2 <= n < (s + 2)^2, the upper one true at once when s + 2 passes
// 2^64.
bool a_une_unite_pres(U128 n, std::uint64_t s) {
    const bool bas = !inferieur(n, carre(s - 1));
    const bool haut = s >= uns - 1 || inferieur(n, carre(s + 2));
    return bas && haut;
}

// The operands of the root's boundaries: each seed interval on its first
// value, its last one and the one after; exact squares and their
// neighbours; the ends of the range.
template <typename F> void pour_chaque_n(F f) {
    using namespace numtext::detail;
    for (std::uint64_t i = premiere_graine; i < 2048; ++i) {
        const std::uint64_t debut = i << (64 - bits_graine);
        for (const std::uint64_t haut : {debut, debut + 1, debut - 1, debut | (debut - 1) >> 11}) {
            if (haut >> 62 == 0) {
                continue; // below 2^126
            }
            for (const std::uint64_t bas : {std::uint64_t{0}, uns, std::uint64_t{1} << 63}) {
                f(U128{haut, bas});
            }
        }
    }
    for (const std::uint64_t s : {std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1,
                                  std::uint64_t{0xB504F333F9DE6484}, uns - 1, uns}) {
        const U128 c = carre(s);
        f(c);
        if (c.bas != uns) {
            f(U128{c.haut, c.bas + 1});
        }
        if (c.bas != 0) {
            f(U128{c.haut, c.bas - 1});
        }
    }
    f(U128{uns, uns});
    f(U128{std::uint64_t{1} << 62, 0});
    // And drawn values (splitmix64).
    std::uint64_t etat = 18;
    for (int k = 0; k < 20000; ++k) {
        auto suivant = [&etat] {
            std::uint64_t z = (etat += 0x9E3779B97F4A7C15);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
            return z ^ (z >> 31);
        };
        f(U128{suivant() | std::uint64_t{1} << 62, suivant()});
    }
}

} // namespace

// Each seed entry is floor(sqrt(2^42 / (2i + 1))): t^2 (2i + 1) <= 2^42 <
// (t + 1)^2 (2i + 1), checked by products.
TEST_CASE("seed table: every entry is the integer root of its middle") {
    using namespace numtext::detail;
    const std::uint64_t cible = std::uint64_t{1} << 42;
    for (std::size_t j = 0; j < graines.size(); ++j) {
        CAPTURE(j);
        const std::uint64_t t = graines[j];
        const std::uint64_t d = 2 * (j + premiere_graine) + 1;
        REQUIRE(t * t * d <= cible);
        REQUIRE((t + 1) * (t + 1) * d > cible);
    }
}

// What the Newton steps rely on: on the whole of its interval, from
// x = i / 2^11 to (i + 1) / 2^11, the seed t / 2^15 is within
// e = 2^-11 + 2^-15 of R = 1 / sqrt(x): t^2 x <= (1 + e)^2 at the interval's
// start, t^2 x >= (1 - e)^2 at its end, in integers with 1 + e =
// (2^15 + 17) / 2^15.
TEST_CASE("seed table: within 2^-11 of the reciprocal root at both ends of its interval") {
    using namespace numtext::detail;
    for (std::size_t j = 0; j < graines.size(); ++j) {
        CAPTURE(j);
        const std::uint64_t t2 = std::uint64_t{graines[j]} * graines[j];
        const std::uint64_t i = j + premiere_graine;
        const std::uint64_t plus = (std::uint64_t{1} << 15) + 17;
        const std::uint64_t moins = (std::uint64_t{1} << 15) - 17;
        REQUIRE(t2 * i <= plus * plus << 11);
        REQUIRE(t2 * (i + 1) >= moins * moins << 11);
    }
}

// The Newton steps and the step on the root leave the estimate within one
// unit of floor(sqrt(n)): the one masked correction cannot do more.
TEST_CASE("root: the estimate before the last correction is within one unit") {
    long n_cas = 0;
    pour_chaque_n([&n_cas](U128 n) {
        ++n_cas;
        const std::uint64_t s = numtext::detail::estime_racine(n).racine;
        CAPTURE(n.haut);
        CAPTURE(n.bas);
        CAPTURE(s);
        REQUIRE(a_une_unite_pres(n, s));
    });
    CHECK(n_cas > 20000);
}

// After the correction: s^2 <= n < (s + 1)^2 and the remainder is n - s^2.
TEST_CASE("root: the integer root and its remainder are exact") {
    pour_chaque_n([](U128 n) {
        const numtext::detail::RacineEntiere r = numtext::detail::racine_entiere(n);
        CAPTURE(n.haut);
        CAPTURE(n.bas);
        CAPTURE(r.racine);
        const U128 c = carre(r.racine);
        REQUIRE(!inferieur(n, c));
        REQUIRE((r.racine == uns || inferieur(n, carre(r.racine + 1))));
        const std::uint64_t bas = n.bas - c.bas;
        const std::uint64_t haut = n.haut - c.haut - (n.bas < c.bas);
        REQUIRE(r.reste.bas == bas);
        REQUIRE(r.reste.haut == haut);
    });
}

// The fast paths take operands of exponent 1 to 32766 with the integer bit
// set; the rounding's own fast range ends where a carry could reach 32767.
// Each row: the operands just inside and just outside those limits, and the
// result worked out by hand.
namespace {

enum class Op { produit, somme, difference, quotient, racine, arrondi };

struct Cas {
    const char* nom;
    Op op;
    Etendu a, b;
    Etendu attendu;
    Faute faute;
};

numtext::Resultat calcule(Op op, Etendu a, Etendu b) {
    switch (op) {
    case Op::produit:
        return numtext::multiplie(a, b);
    case Op::somme:
        return numtext::additionne(a, b);
    case Op::difference:
        return numtext::soustrait(a, b);
    case Op::quotient:
        return numtext::divise(a, b);
    case Op::racine:
        return numtext::racine_carree(a);
    case Op::arrondi:
        return numtext::arrondi_entier(a);
    }
    return {};
}

constexpr std::uint64_t impair = bit_entier | 1;
constexpr Faute aucune = Faute::aucune;

// 1 + 2^-63 (odd) and the largest significand.
const Etendu un_plus = e(false, un, impair);
const Etendu deux = e(false, un + 1, bit_entier);
const Etendu unite = e(false, un, bit_entier);
const Etendu zero{};

const Cas cas_limites[] = {
    // Smallest normal exponent, on the fast path: 2^-16382 * 1 and its
    // half, which falls to a denormal (the rounding's general branch).
    {"2^-16382 x 1", Op::produit, e(false, 1, bit_entier), unite, e(false, 1, bit_entier), aucune},
    {"2^-16382 x 1/2", Op::produit, e(false, 1, bit_entier), e(false, un - 1, bit_entier),
     e(false, 0, bit_entier >> 1), aucune},
    // A denormal operand, just outside the fast path: 2^-16383 x 2.
    {"denormal x 2", Op::produit, e(false, 0, bit_entier >> 1), deux, e(false, 1, bit_entier),
     aucune},
    // (2^64 - 1) 2^-16446, half of the largest significand at exponent 1,
    // is 2^63 - 1/2 denormal units: a tie, to even, up into the smallest
    // normal.
    {"carry into the smallest normal", Op::produit, e(false, 1, uns), e(false, un - 1, bit_entier),
     e(false, 1, bit_entier), aucune},
    // Largest exponent, 32766: times 1 stays; a carry from 32765 reaches
    // 32766 on the fast path; from 32766 it overflows.
    {"largest x 1", Op::produit, e(false, 0x7FFE, uns), unite, e(false, 0x7FFE, uns), aucune},
    {"carry to 32766", Op::produit, e(false, 0x7FFD, uns), un_plus, e(false, 0x7FFE, bit_entier),
     aucune},
    {"carry past 32766", Op::produit, e(false, 0x7FFE, uns), un_plus, zero, Faute::depassement},
    {"largest x 2", Op::produit, e(false, 0x7FFE, bit_entier), deux, zero, Faute::depassement},
    // The same limits in a sum: the largest significand and three quarters
    // of its last unit, 64 places down, round up; from 32765 the carry
    // reaches 32766, from 32766 it overflows.
    {"sum carried to 32766", Op::somme, e(false, 0x7FFD, uns),
     e(false, 0x7FFD - 64, 0xC000000000000000), e(false, 0x7FFE, bit_entier), aucune},
    {"sum carried past 32766", Op::somme, e(false, 0x7FFE, uns),
     e(false, 0x7FFE - 64, 0xC000000000000000), zero, Faute::depassement},
    // An unnormal operand (integer bit clear) is refused, not computed.
    {"unnormal x 1", Op::produit, e(false, un, uns >> 1), unite, zero, Faute::operation_invalide},
    // The addition's shift: the smaller operand 63, 64, 65, 127, 128 and 129
    // places down. 1 + 2^-63 is exact; 1 + 2^-64 is a tie, to even (1);
    // 1 + 2^-63 + 2^-64 a tie to even upwards; beyond, below one half: 1.
    {"1 + 2^-63", Op::somme, unite, e(false, un - 63, bit_entier), un_plus, aucune},
    {"1 + 2^-64", Op::somme, unite, e(false, un - 64, bit_entier), unite, aucune},
    {"(1 + 2^-63) + 2^-64", Op::somme, un_plus, e(false, un - 64, bit_entier),
     e(false, un, bit_entier | 2), aucune},
    {"1 + 2^-65", Op::somme, unite, e(false, un - 65, bit_entier), unite, aucune},
    // 1 - 2^-64 is 64 ones exactly; 1 - 2^-65 a tie between it (odd) and 1.
    {"1 - 2^-64", Op::difference, unite, e(false, un - 64, bit_entier), e(false, un - 1, uns),
     aucune},
    {"1 - 2^-65", Op::difference, unite, e(false, un - 65, bit_entier), unite, aucune},
    // 1 - (2^-65 + 2^-128): just above the tie, down to 64 ones.
    {"1 - (2^-65 + 2^-128)", Op::difference, unite, e(false, un - 65, impair),
     e(false, un - 1, uns), aucune},
    // 127, 128 and 129 places: only a sticky bit is left of the smaller one.
    {"1 - 2^-127", Op::difference, unite, e(false, un - 127, bit_entier), unite, aucune},
    {"1 - 2^-128", Op::difference, unite, e(false, un - 128, bit_entier), unite, aucune},
    {"1 - 2^-129", Op::difference, unite, e(false, un - 129, bit_entier), unite, aucune},
    {"(1 + 2^-63) - 2^-200", Op::difference, un_plus, e(false, un - 200, uns), un_plus, aucune},
    // From 66 places down the larger operand is the result as it is: the
    // smaller one, even with all ones, is below 2^-65, under half a unit of
    // the binade beneath 1. At 65 places it is not: 1 - (2^-64 - 2^-128) is
    // 2^-128 above 64 ones and rounds to them.
    {"1 - (2^-65 - 2^-129)", Op::difference, unite, e(false, un - 66, uns), unite, aucune},
    {"1 - (2^-64 - 2^-128)", Op::difference, unite, e(false, un - 65, uns), e(false, un - 1, uns),
     aucune},
    {"(1 + 2^-63) + (2^-65 - 2^-129)", Op::somme, un_plus, e(false, un - 66, uns), un_plus, aucune},
    // The far operand's sign does not matter, the larger one's does, b's
    // changed in a difference: -1 + 2^-100, 2^-100 - 1 and -2^-100 - 1.
    {"-1 + 2^-100", Op::somme, e(true, un, bit_entier), e(false, un - 100, uns),
     e(true, un, bit_entier), aucune},
    {"2^-100 - 1", Op::difference, e(false, un - 100, uns), unite, e(true, un, bit_entier), aucune},
    {"-2^-100 - 1", Op::difference, e(true, un - 100, uns), unite, e(true, un, bit_entier), aucune},
    // Near ones: the result takes the larger's sign, b's changed in a
    // difference: (1 + 2^-63) - 2 = -(1 - 2^-63), -(1 + 2^-63) + 2.
    {"(1 + 2^-63) - 2", Op::difference, un_plus, deux, e(true, un - 1, uns - 1), aucune},
    {"-(1 + 2^-63) + 2", Op::somme, e(true, un, impair), deux, e(false, un - 1, uns - 1), aucune},
    // Cancellation to zero leaves the fast path: +0.
    {"x - x", Op::difference, un_plus, un_plus, zero, aucune},
    // A difference that falls into the denormals: 2^-16381 (1 + 2^-63)
    // - 2^-16381 = 2^-16444, a denormal of significand 2.
    {"difference into denormals", Op::difference, e(false, 2, impair), e(false, 2, bit_entier),
     e(false, 0, 2), aucune},
    // Quotient: a remainder exactly half the divisor is a tie; 3 / 2^16383
    // just underflows.
    {"(2^64 - 1) / 2", Op::quotient, e(false, un + 63, uns), deux, e(false, un + 62, uns), aucune},
    {"1 / 3 rounds down", Op::quotient, unite, e(false, un + 1, 0xC000000000000000),
     e(false, un - 2, 0xAAAAAAAAAAAAAAAB), aucune},
    {"1 / 0", Op::quotient, unite, zero, zero, Faute::division_par_zero},
    // Root: the largest significand at an odd power (n = (2^64 - 1) 2^64):
    // root 2^64 - 1, remainder 2^64 - 1 < root + 1 (rounds down); 4; the
    // smallest normal 2^-16382; a denormal; -1.
    {"root of (2^64 - 1) 2^1", Op::racine, e(false, un + 1, uns), zero, e(false, un, uns), aucune},
    {"root of 4", Op::racine, e(false, un + 2, bit_entier), zero, deux, aucune},
    {"root of 2^-16382", Op::racine, e(false, 1, bit_entier), zero, e(false, un - 8191, bit_entier),
     aucune},
    {"root of 2^-16384", Op::racine, e(false, 0, bit_entier >> 2), zero,
     e(false, un - 8192, bit_entier), aucune},
    {"root of -1", Op::racine, e(true, un, bit_entier), zero, zero, Faute::operation_invalide},
    // Rounding to an integer: 2^62 + 1/2 (k = 62, one fraction bit, a tie to
    // even), 1/2 (k = -1, to 0), 1/4 (k = -2) and 2^63 (k = 63, as is).
    {"2^62 + 1/2 to even", Op::arrondi, e(false, un + 62, impair), zero,
     e(false, un + 62, bit_entier), aucune},
    {"3/2 up to 2", Op::arrondi, e(false, un, 0xC000000000000000), zero, deux, aucune},
    {"1/2 to 0", Op::arrondi, e(false, un - 1, bit_entier), zero, zero, aucune},
    {"-1/4 to -0", Op::arrondi, e(true, un - 2, bit_entier), zero, e(true, 0, 0), aucune},
    {"2^63 + 1 as is", Op::arrondi, e(false, un + 63, impair), zero, e(false, un + 63, impair),
     aucune},
};

} // namespace

TEST_CASE("fast paths: on, just inside and just outside their limits") {
    for (const Cas& c : cas_limites) {
        const std::string nom = c.nom;
        CAPTURE(nom);
        const numtext::Resultat r = calcule(c.op, c.a, c.b);
        CHECK(r.faute == c.faute);
        CAPTURE(bits(r.valeur));
        CHECK(numtext::memes_bits(r.valeur, c.attendu));
    }
}

// The comparison's fast path and its limits: signs, equal exponents, the
// first operand outside the normal range on either side.
TEST_CASE("fast paths: comparison") {
    using numtext::Ordre;
    struct Comparaison {
        const char* nom;
        Etendu a, b;
        Ordre attendu;
    };
    const Comparaison cas[] = {
        {"1 < 1 + 2^-63", unite, un_plus, Ordre::inferieur},
        {"1 + 2^-63 > 1", un_plus, unite, Ordre::superieur},
        {"-1 > -(1 + 2^-63)", e(true, un, bit_entier), e(true, un, impair), Ordre::superieur},
        {"-1 < 1", e(true, un, bit_entier), unite, Ordre::inferieur},
        {"2 > 1 + 2^-63", deux, un_plus, Ordre::superieur},
        {"1 = 1", unite, unite, Ordre::egal},
        {"smallest normal > denormal", e(false, 1, bit_entier), e(false, 0, uns >> 1),
         Ordre::superieur},
        {"largest < infinity", e(false, 0x7FFE, uns), e(false, 0x7FFF, bit_entier),
         Ordre::inferieur},
        {"-0 = +0", e(true, 0, 0), zero, Ordre::egal},
        {"unnormal: unordered", e(false, un, uns >> 1), unite, Ordre::non_ordonne},
    };
    for (const Comparaison& c : cas) {
        const std::string nom = c.nom;
        CAPTURE(nom);
        CHECK(numtext::compare(c.a, c.b) == c.attendu);
    }
}

// The first bytes of a text, 1 to 8, as one word: each byte in its place and
// nothing past them, read from a buffer of exactly their size (the
// sanitizers' build sees any byte read beyond).
TEST_CASE("words: the first bytes of a text, each in its place") {
    const char octets[8] = {'\xA1', '\xA2', '\xA3', '\xA4', '\xA5', '\xA6', '\xA7', '\xA8'};
    for (std::size_t n = 1; n <= 8; ++n) {
        const auto texte = std::make_unique<char[]>(n);
        std::memcpy(texte.get(), octets, n);
        std::uint64_t attendu = 0;
        for (std::size_t i = 0; i < n; ++i) {
            attendu |= std::uint64_t{static_cast<unsigned char>(octets[i])} << (8 * i);
        }
        CAPTURE(n);
        CHECK(numtext::octets::charge(texte.get(), n) == attendu);
    }
}

// A typed text read on its own path and after a '+', which no typed text has
// and which the full reading alone takes: both accept it or both refuse it,
// with the same bits. Whether the typed texts' path took it is checked too,
// since a text it wrongly leaves to the full reading is still read right,
// only slower. Returns whether it was accepted.
bool comme_la_lecture_complete(const std::string& texte, bool rapide) {
    CAPTURE(texte);
    std::uint64_t m;
    int puissance;
    CHECK(numtext::forme_simple::lit(texte, ',', m, puissance) == rapide);
    const std::optional<Etendu> lu = lit_nombre(texte, ',');
    const std::optional<Etendu> complet = lit_nombre("+" + texte, ',');
    REQUIRE(lu.has_value() == complet.has_value());
    if (lu) {
        CAPTURE(bits(*lu));
        CAPTURE(bits(*complet));
        CHECK(numtext::memes_bits(*lu, *complet));
    }
    return lu.has_value();
}

// The reading's path for typed texts: up to 8 bytes by the scanner's digits
// alone; 9 to 16 as two words; 17 to 20 as zeros and the separator in front
// of two words; any other text to the full reading.
TEST_CASE("reading: the typed texts' path, on and around its limits") {
    struct Lecture {
        const char* texte;
        bool accepte;
        bool rapide; // taken by the typed texts' path
    };
    const Lecture cas[] = {
        {"1", true, true},                      // one digit
        {",", true, true},                      // the separator alone
        {"1,5", true, true},                    // short ones
        {"1234567,", true, true},               // 8 bytes, the separator last
        {",1234567", true, true},               // 8 bytes, the separator first
        {"12345678", true, true},               // 8 digits: a block of the scanner
        {"1234567,8", true, true},              // 9: two words, the separator in the first
        {"123456789", true, true},              // 9, no separator
        {"12345678,", true, true},              // the separator first in the second word
        {",12345678", true, true},              // no integer digit
        {"1234567890123456", true, true},       // 16 digits, no separator
        {"123456789012345,", true, true},       // 16 bytes, the separator last
        {"1,23456789012345", true, true},       // a 15-digit root
        {"0,0316227766016838", true, true},     // 18 bytes: zeros and the separator in front
        {"00,316227766016838", true, true},     // zeros, then the separator
        {"0000123456789,1234", true, true},     // zeros alone in front
        {"0,01,2345678901234", false, false},   // a separator in front and one behind
        {"0,012345678901234,", false, false},   // a separator in front and one last
        {",,012345678901234", false, false},    // two in front
        {"0a0316227766016838", false, false},   // neither zero nor separator in front
        {"1,0316227766016838", true, false},    // a digit in front: the full reading
        {"12345678901234567", true, false},     // 17 digits
        {"123456789,0123456789", true, false},  // 19 digits and the separator: 20 bytes
        {"99999999999999999999", true, false},  // 20 digits, past 2^64
        {"000000000000000000001", true, false}, // 21 bytes
        {"1234567,8,", false, false},           // two separators
        {"1,5,", false, false},                 // in one word
        {"1,234567,8", false, false},           // one in each word
        {"1234567a,8", false, false},           // not a digit
        {"1234:5678", false, false},            // the byte after '9'
        {"1234/5678", false, false},            // the byte before '0'
    };
    for (const Lecture& c : cas) {
        CHECK(comme_la_lecture_complete(c.texte, c.rapide) == c.accepte);
    }
}

// Bytes that no reading takes where a digit stands, and the separator, a
// second one there. Bytes from 0xFA carry when 6 is added to them; NUL is
// what lies past a short text in its word.
constexpr char fautes[] = {'/', ':', '\0', ',', '\x80', '\xFA', '\xFF'};

// Every length from 1 to 20 bytes (the typed texts' path takes up to 16 of
// them), the separator at every place, then one byte at every place
// replaced by one of those.
TEST_CASE("reading: the separator and a wrong byte at every place") {
    for (std::size_t n = 1; n <= 20; ++n) {
        std::string chiffres;
        for (std::size_t i = 0; i < n; ++i) {
            chiffres += static_cast<char>('1' + i % 9);
        }
        CHECK(comme_la_lecture_complete(chiffres, n <= 16));
        for (std::size_t s = 0; s < n; ++s) {
            std::string t = chiffres;
            t[s] = ',';
            // 17 bytes with the separator first: 16 digits behind it.
            CHECK(comme_la_lecture_complete(t, n <= 16 || (n == 17 && s == 0)));
            for (std::size_t i = 0; i < n; ++i) {
                if (i != s) {
                    for (const char f : fautes) {
                        std::string faux = t;
                        faux[i] = f;
                        CHECK_FALSE(comme_la_lecture_complete(faux, false));
                    }
                }
            }
        }
    }
}

// 1 to 4 zeros in front of 16 digits, the separator at each of their places
// or nowhere, then one byte of the 16 replaced as above: a separator there is
// the one separator when none stands in front, else a second.
TEST_CASE("reading: zeros in front, and a wrong byte behind them") {
    for (std::size_t h = 1; h <= 4; ++h) {
        for (std::size_t s = 0; s <= h; ++s) {
            std::string t(h, '0');
            if (s < h) {
                t[s] = ',';
            }
            for (std::size_t i = 0; i < 16; ++i) {
                t += static_cast<char>('1' + i % 9);
            }
            CHECK(comme_la_lecture_complete(t, true));
            for (std::size_t i = h; i < t.size(); ++i) {
                for (const char f : fautes) {
                    std::string faux = t;
                    faux[i] = f;
                    const bool lu = f == ',' && s == h;
                    CHECK(comme_la_lecture_complete(faux, lu) == lu);
                }
            }
        }
    }
}

#if defined(QUADRILO_LONG_DOUBLE_X87) && defined(__x86_64__)
// The x87 as the oracle around every limit: exponents 1, 2, 32765 and 32766
// and the denormal and special fields beside them; exponent differences from
// 62 to 66 and from 126 to 130; significands with the integer bit alone,
// with the lowest bit too, and all ones; both signs.
TEST_CASE("x87: the fast paths' limits against the x87") {
    const int exposants[] = {0, 1, 2, 3, 0x7FFC, 0x7FFD, 0x7FFE, 0x7FFF, un, un - 1, un + 1};
    const int ecarts[] = {0, 1, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129, 130};
    const std::uint64_t significandes[] = {bit_entier, impair, uns, uns >> 1, 1};
    long n = 0;
    auto compare_x87 = [&n](Op op, Etendu a, Etendu b) {
        const long double x = a.en_long_double(), y = b.en_long_double();
        long double v = 0;
        switch (op) {
        case Op::produit:
            v = x * y;
            break;
        case Op::somme:
            v = x + y;
            break;
        case Op::difference:
            v = x - y;
            break;
        case Op::quotient:
            v = x / y;
            break;
        case Op::racine:
            v = x;
            asm("fsqrt" : "+t"(v));
            break;
        case Op::arrondi:
            v = x;
            asm("frndint" : "+t"(v));
            break;
        }
        const numtext::Resultat r = calcule(op, a, b);
        // Faults are the x87 comparison's business (tst_x87): here only the
        // values where ours has none.
        if (r.faute == Faute::aucune) {
            ++n;
            CAPTURE(bits(a));
            CAPTURE(bits(b));
            CAPTURE(bits(r.valeur));
            REQUIRE(numtext::memes_bits(r.valeur, Etendu::depuis_long_double(v)));
        }
    };
    for (const int xa : exposants) {
        for (const std::uint64_t ma : significandes) {
            for (const bool sa : {false, true}) {
                const Etendu a = e(sa, xa, ma);
                compare_x87(Op::racine, a, zero);
                compare_x87(Op::arrondi, a, zero);
                for (const int d : ecarts) {
                    for (const std::uint64_t mb : significandes) {
                        for (const bool sb : {false, true}) {
                            for (const int xb : {xa - d, xa + d, un - xa + d, un + un - xa - d}) {
                                if (xb < 0 || xb > 0x7FFF) {
                                    continue;
                                }
                                const Etendu b = e(sb, xb, mb);
                                for (const Op op :
                                     {Op::produit, Op::somme, Op::difference, Op::quotient}) {
                                    compare_x87(op, a, b);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    CHECK(n > 10000);
}
#endif
