// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 128-bit product and quotient, portable and fast forms alike, against
// shift-and-add arithmetic that shares nothing with them, and against the
// compiler's own 128-bit integers where it has them. Where a fast form is the
// portable one (the product on i386, the quotient on all but x86-64) the
// identities are the check.
#include "numtext/entier128.h"
#include "operandes.h"

#include <cstdio>
#include <doctest/doctest.h>
#include <string>
#include <string_view>

using namespace numtext;

namespace {

using numtext::U128;
constexpr std::uint64_t tous = ~std::uint64_t{0};
constexpr std::uint64_t bit63 = std::uint64_t{1} << 63;

bool egaux(U128 a, U128 b) {
    return a.haut == b.haut && a.bas == b.bas;
}

U128 plus(U128 a, U128 b) {
    const std::uint64_t bas = a.bas + b.bas;
    return {a.haut + b.haut + (bas < a.bas ? 1 : 0), bas};
}

// a * b one bit of b at a time.
U128 produit_bit_a_bit(std::uint64_t a, std::uint64_t b) {
    U128 somme;
    for (int i = 0; i < 64; ++i) {
        if (((b >> i) & 1) != 0) {
            const U128 decale = {i == 0 ? 0 : a >> (64 - i), a << i};
            somme = plus(somme, decale);
        }
    }
    return somme;
}

std::string hex(std::uint64_t x) {
    char t[24];
    std::snprintf(t, sizeof t, "%016llX", static_cast<unsigned long long>(x));
    return t;
}

std::string hex(U128 x) {
    return hex(x.haut) + hex(x.bas);
}

// Empty when both products are right, else what went wrong.
std::string verifie_produit(std::uint64_t a, std::uint64_t b) {
    const U128 attendu = produit_bit_a_bit(a, b);
    const U128 portable = numtext::multiplie_128_portable(a, b);
    const U128 rapide = numtext::multiplie_128(a, b);
    std::string faux;
    if (!egaux(portable, attendu)) {
        faux = "portable " + hex(portable);
    } else if (!egaux(rapide, attendu)) {
        faux = "fast " + hex(rapide);
    }
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 natif;
    const natif n = static_cast<natif>(a) * b;
    const U128 nat = {static_cast<std::uint64_t>(n >> 64), static_cast<std::uint64_t>(n)};
    if (faux.empty() && !egaux(nat, attendu)) {
        faux = "shift-and-add " + hex(attendu) + " but native " + hex(nat);
    }
#endif
    return faux.empty() ? faux
                        : hex(a) + " x " + hex(b) + ": " + faux + ", expected " + hex(attendu);
}

// q * d + r = haut * 2^64 + bas and r < d, for one form's answer.
bool quotient_juste(std::uint64_t haut, std::uint64_t bas, std::uint64_t d, std::uint64_t q,
                    std::uint64_t r) {
    return r < d && egaux(plus(produit_bit_a_bit(q, d), {0, r}), {haut, bas});
}

std::string verifie_quotient(std::uint64_t haut, std::uint64_t bas, std::uint64_t d) {
    std::uint64_t rp = 0, rr = 0;
    const std::uint64_t qp = numtext::divise_128_portable(haut, bas, d, rp);
    const std::uint64_t qr = numtext::divise_128(haut, bas, d, rr);
    std::string faux;
    if (!quotient_juste(haut, bas, d, qp, rp)) {
        faux = "portable q " + hex(qp) + " r " + hex(rp);
    } else if (!quotient_juste(haut, bas, d, qr, rr)) {
        faux = "fast q " + hex(qr) + " r " + hex(rr);
    }
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 natif;
    const natif n = (static_cast<natif>(haut) << 64) | bas;
    if (faux.empty() && (qp != static_cast<std::uint64_t>(n / d) || rp != n % d)) {
        faux = "native division differs";
    }
#endif
    if (faux.empty()) {
        return faux;
    }
    std::string message = "(";
    message += hex(haut) + hex(bas) + ") / " + hex(d) + ": " + faux;
    return message;
}

// The shift-and-add reference itself, on products known by hand.
TEST_CASE("reference") {
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1.
    CHECK(egaux(produit_bit_a_bit(tous, tous), {tous - 1, 1}));
    CHECK(egaux(produit_bit_a_bit(bit63, 2), {1, 0}));
    CHECK(egaux(produit_bit_a_bit(0xFFFFFFFF, 0x100000001), {0, 0xFFFFFFFFFFFFFFFF}));
    CHECK(egaux(produit_bit_a_bit(12345, 0), {0, 0}));
}

struct CasProduit {
    std::string_view nom;
    std::uint64_t a, b;
};

// Zeros, ones, the largest, powers of two, halves full of ones: each carry of
// the middle sum.
constexpr CasProduit produits[] = {
    {"0 x 0", 0, 0},
    {"1 x all ones", 1, tous},
    {"all ones squared", tous, tous},
    {"2^63 squared", bit63, bit63},
    {"2^32 squared", 0x100000000, 0x100000000},
    {"(2^32 - 1) squared", 0xFFFFFFFF, 0xFFFFFFFF},
    {"low half x high half", 0xFFFFFFFF, 0xFFFFFFFF00000000},
    {"all ones x 2", tous, 2},
    {"middle sum carries twice", 0xFFFFFFFF7FFFFFFF, 0x80000000FFFFFFFF},
    {"2^63 + 1 squared", bit63 + 1, bit63 + 1},
};

TEST_CASE("produit") {
    for (const CasProduit& c : produits) {
        CAPTURE(c.nom);
        CHECK(verifie_produit(c.a, c.b) == "");
    }
}

TEST_CASE("produits_au_hasard") {
    operandes::Hasard h(128);
    for (int i = 0; i < 1000000; ++i) {
        // Operands of every length, so that each half is sometimes empty.
        const std::uint64_t x = h.suivant(), y = h.suivant();
        const std::uint64_t a = x >> h.entre(0, 63);
        const std::uint64_t b = y >> h.entre(0, 63);
        const std::string faux = verifie_produit(a, b);
        if (!faux.empty()) {
            FAIL(faux);
        }
    }
}

struct CasQuotient {
    std::string_view nom;
    std::uint64_t haut, bas, d;
};

constexpr CasQuotient quotients[] = {
    // The largest dividends a divisor allows: haut = d - 1.
    {"all ones, haut = d - 1", tous - 1, tous, tous},
    {"2^63, haut = d - 1", bit63 - 1, tous, bit63},
    {"2^63 + 1, haut = d - 1", bit63, tous, bit63 + 1},
    // Divisors with the top bit clear: the dividend is shifted first.
    {"d = 1", 0, tous, 1},
    {"d = 3, haut = 2", 2, tous, 3},
    {"d = 2^32", 0xFFFFFFFF, tous, 0x100000000},
    {"d = 2^32 - 1", 0xFFFFFFFE, 0, 0xFFFFFFFF},
    {"d = 2^32 + 1", 0x100000000, tous, 0x100000001},
    {"d = 2^62 + 1, haut = d - 1", std::uint64_t{1} << 62, tous, (std::uint64_t{1} << 62) + 1},
    {"power of two, low bits only", 0, 12345, 1024},
    // The first digit's estimate is too large by two (Knuth's case for the
    // correction loop): the divisor's second half is all ones.
    {"estimate two too large", 0x7FFFFFFF00000000, 0, 0x80000000FFFFFFFF},
    {"zero dividend", 0, 0, 7},
};

TEST_CASE("quotient") {
    for (const CasQuotient& c : quotients) {
        CAPTURE(c.nom);
        REQUIRE(c.haut < c.d);
        CHECK(verifie_quotient(c.haut, c.bas, c.d) == "");
    }
}

TEST_CASE("quotients_au_hasard") {
    operandes::Hasard h(64);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t x = h.suivant();
        std::uint64_t d = x >> h.entre(0, 63);
        if (d == 0) {
            d = 1;
        }
        std::uint64_t haut;
        switch (h.sous(4)) {
        case 0:
            haut = d - 1;
            break;
        case 1:
            haut = 0;
            break;
        case 2:
            haut = d - 1 - h.suivant() % d % 1000;
            break;
        default:
            haut = h.suivant() % d;
        }
        const std::uint64_t bas = h.sous(4) == 0 ? tous : h.suivant();
        const std::string faux = verifie_quotient(haut, bas, d);
        if (!faux.empty()) {
            FAIL(faux);
        }
    }
}

} // namespace
