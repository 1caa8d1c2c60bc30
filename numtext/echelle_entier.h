// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scaling by a power of ten in integers, for the texts pupils type and the
// values they work with: m * 10^n for an integer m < 2^64 and |n| <= 27 is
// one rounding of an exact product or quotient, since 10^n = 5^n * 2^n and
// 5^27 < 2^64. No x87 instruction runs, so no status flag is set and none
// needs clearing; inline, because the call itself costs a good part of a
// reading.
#pragma once

#include "numtext/en_ligne.h"
#include "numtext/entier128.h"
#include "numtext/etendu.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace numtext {

namespace detail {

// 5^0 to 5^27.
inline constexpr std::array<std::uint64_t, puissance_exacte_max + 1> puissances_de_cinq = [] {
    std::array<std::uint64_t, puissance_exacte_max + 1> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = t[i - 1] * 5;
    }
    return t;
}();

// 5^n shifted until its top bit is set, and its reciprocal
// floor((2^128 - 1) / d) - 2^64: dividing by it then takes two products
// instead of a 128-bit division, which is a library call on most targets.
struct Diviseur {
    std::uint64_t d = 0;
    std::uint64_t inverse = 0;
    int decalage = 0;
};

inline constexpr std::array<Diviseur, puissance_exacte_max + 1> diviseurs = [] {
    std::array<Diviseur, puissance_exacte_max + 1> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::uint64_t cinq = puissances_de_cinq[i];
        int z = 0;
        while (((cinq << z) >> 63) == 0) {
            ++z;
        }
        t[i].decalage = z;
        t[i].d = cinq << z;
        // 2^128 - 1 - d * 2^64 = (2^64 - 1 - d) * 2^64 + 2^64 - 1.
        std::uint64_t reste = 0;
        t[i].inverse = divise_128_portable(~t[i].d, ~std::uint64_t{0}, t[i].d, reste);
    }
    return t;
}();

// The biased exponent that makes q * 2^p of a significand q: arrondit's
// exposant is p plus this. The result is always normal here.
inline constexpr int exposant_unite = 63 + biais_exposant;

// floor((haut * 2^64 + bas) / d) and the remainder, for haut < d and d with
// its top bit set (Moller and Granlund, "Improved division by invariant
// integers", 2011: a two-word number by a normalized word).
inline std::uint64_t divise(std::uint64_t haut, std::uint64_t bas, const Diviseur& d,
                            std::uint64_t& r) {
    const U128 produit = multiplie_128(d.inverse, haut);
    const std::uint64_t q0 = produit.bas + bas;
    std::uint64_t q = produit.haut + haut + (q0 < bas) + 1;
    r = bas - q * d.d;
    // Taken about half the time: masks rather than a branch.
    const std::uint64_t trop = -static_cast<std::uint64_t>(r > q0);
    q += trop;
    r += trop & d.d;
    if (r >= d.d) {
        ++q;
        r -= d.d;
    }
    return q;
}

// The same quotient by x86-64's own division instruction, which the
// reading's benchmark finds cheaper there than the two products and their
// corrections (typed roots 10 % faster with clang); elsewhere the reciprocal.
inline std::uint64_t divise_par(std::uint64_t haut, std::uint64_t bas, const Diviseur& d,
                                std::uint64_t& r) {
#if defined(__x86_64__)
    return divise_128(haut, bas, d.d, r);
#else
    return divise(haut, bas, d, r);
#endif
}

} // namespace detail

NUMTEXT_EN_LIGNE Etendu echelle_entier(std::uint64_t m, int n) {
    using namespace detail;
    assert(n >= -puissance_exacte_max && n <= puissance_exacte_max);
    if (m == 0) {
        return Etendu{};
    }
    const int z = std::countl_zero(m);
    const std::uint64_t mn = m << z; // m = mn * 2^-z
    if (n >= 0) {
        const std::uint64_t cinq = puissances_de_cinq[static_cast<std::size_t>(n)];
        // m * 5^n * 2^n: at most 127 bits, keep the top 64.
        // mn has its top bit set, so the product has 64 + (bits of 5^n) - 1
        // or that many + 1 bits: keep the top 64, the rest decides.
        const U128 p = multiplie_128(mn, cinq);
        const int decale = p.haut != 0 ? 64 - std::countl_zero(p.haut) : 0;
        if (decale == 0) {
            return arrondit(0, n - z + exposant_unite, p.bas, 0).valeur;
        }
        const std::uint64_t q = (p.haut << (64 - decale)) | (p.bas >> decale);
        const std::uint64_t reste = p.bas << (64 - decale); // top bit: one half
        return arrondit(0, decale + n - z + exposant_unite, q, reste).valeur;
    }
    // m / 5^|n| / 2^|n|, as mn / dn scaled: a quotient of 64 bits, for which
    // the high half of the dividend must stay below the divisor.
    const Diviseur& d = diviseurs[static_cast<std::size_t>(-n)];
    const bool petit = mn < d.d;
    const std::uint64_t haut = petit ? mn : mn >> 1;
    const std::uint64_t bas = petit ? 0 : mn << 63;
    std::uint64_t r;
    const std::uint64_t q = divise_par(haut, bas, d, r);
    // q = floor(mn * 2^64 / dn), or * 2^63 when mn >= dn; rounded by r / dn.
    return arrondit(0, d.decalage - z + n - (petit ? 64 : 63) + exposant_unite, q, fraction(r, d.d))
        .valeur;
}

} // namespace numtext
