// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The integer square root behind racine_carree: for n from 2^126 to
// 2^128 - 1, s = floor(sqrt(n)), which holds exactly 64 bits, and n - s^2.
//
// A reciprocal square root seeded from a table and refined by two
// Newton-Raphson steps gives s to about 2^-42; one Newton step on the root
// itself brings it within one unit; one exact back-multiplication settles
// the last unit. No branch depends on the data.
//
// Here x = n.haut / 2^64, from 1/4 to 1, and R = 1/sqrt(x), from 1 to 2.
#pragma once

#include "numtext/entier128.h"

#include <array>
#include <cstdint>

namespace numtext::detail {

// The seed covers x from 1/4 to 1 in steps of 2^-11: entry i - 512 serves
// the x whose top 11 bits are i, and holds floor(2^15 / sqrt(c)) for the
// middle c = (i + 1/2) / 2^11, that is floor(sqrt(2^42 / (2i + 1))). Within
// its interval x is at most 2^-12 away from c, c >= 1/4, so the seed is
// within 2^-11 (and the 2^-15 of its last unit) of R. 3 kB.
inline constexpr int bits_graine = 11;
inline constexpr int premiere_graine = 512; // x >= 1/4
inline constexpr std::array<std::uint16_t, 2048 - premiere_graine> graines = [] {
    std::array<std::uint16_t, 2048 - premiere_graine> t{};
    for (std::size_t j = 0; j < t.size(); ++j) {
        const std::uint64_t q = (std::uint64_t{1} << 42) / (2 * (j + premiere_graine) + 1);
        // The integer root of q by bisection, q < 2^33: below 2^17.
        std::uint64_t bas = 0, haut = std::uint64_t{1} << 17;
        while (haut - bas > 1) {
            const std::uint64_t m = (bas + haut) / 2;
            (m * m <= q ? bas : haut) = m;
        }
        t[j] = static_cast<std::uint16_t>(bas);
    }
    return t;
}();

inline U128 retranche(U128 a, U128 b) {
    return {a.haut - b.haut - (a.bas < b.bas), a.bas - b.bas};
}

inline U128 ajoute(U128 a, U128 b) {
    const std::uint64_t bas = a.bas + b.bas;
    return {a.haut + b.haut + (bas < a.bas), bas};
}

// R * 2^62 to within 2^-41 of R: the seed, then two steps
// Y <- Y * (3 - x * Y^2) / 2. Each step roughly squares the relative error
// e and keeps the result below R (Y = R(1 - e) gives R(1 - 3e^2/2 + e^3/2)):
// 2^-11, then 2^-21.4, then 2^-42.2, from below; the truncations of a step
// may lift it by about 2^-61.
inline std::uint64_t inverse_racine(std::uint64_t a) {
    std::uint64_t y = std::uint64_t{graines[(a >> (64 - bits_graine)) - premiere_graine]} << 47;
    for (int i = 0; i < 2; ++i) {
        const std::uint64_t y2 = multiplie_128(y, y).haut;      // R^2 * 2^60
        const std::uint64_t xy2 = multiplie_128(a, y2).haut;    // x R^2 * 2^60
        const std::uint64_t u = (std::uint64_t{3} << 60) - xy2; // (3 - x R^2) * 2^60
        const U128 p = multiplie_128(y, u);                     // R (3 - x R^2) * 2^122
        y = (p.haut << 3) | (p.bas >> 61);
    }
    return y;
}

// floor(sqrt(n)) to within one unit, before the last correction. First s0,
// the root of n.haut * 2^64 through R, less 16 units of Y (2^-59 of it at
// least) so that truncations cannot lift it above: s0 stays below sqrt(n),
// by less than 2^-41 of 2^64, that is 2^23 units. Then
// s0 + (n - s0^2) / (2 s0), with R for 1 / s0: what that neglects, about
// the square of the relative error, is below 2^-19 of a unit.
struct Estimation {
    std::uint64_t racine;
    std::uint64_t inverse; // R * 2^62, from below
};

inline constexpr std::uint64_t marge_inverse = 16;

inline Estimation estime_racine(U128 n) {
    const std::uint64_t y = inverse_racine(n.haut) - marge_inverse;
    // sqrt(x) = x R: sqrt(x) * 2^64 = n.haut * Y / 2^62.
    const U128 p = multiplie_128(n.haut, y);
    const std::uint64_t s0 = (p.haut << 2) | (p.bas >> 62);
    // 0 <= n - s0^2 < 2 * 2^64 * 2^23 + 2^46 < 2^89: 64 bits after dropping
    // 26, then times R / 2^65 = Y / 2^127.
    const U128 r = retranche(n, multiplie_128(s0, s0));
    const std::uint64_t r26 = (r.haut << 38) | (r.bas >> 26);
    return {s0 + (multiplie_128(r26, y).haut >> 37), y};
}

struct RacineEntiere {
    std::uint64_t racine; // floor(sqrt(n))
    U128 reste;           // n - racine^2, from 0 to 2 * racine
};

// The estimate is floor(sqrt(n)) give or take one unit (the tests check
// that bound on every seed interval's ends): the exact remainder says which,
// and masks apply the one correction.
inline RacineEntiere racine_entiere(U128 n) {
    const std::uint64_t s = estime_racine(n).racine;
    const U128 r = retranche(n, multiplie_128(s, s));
    // r < 0: one too many; r > 2s: one too few.
    const bool trop = (r.haut >> 63) != 0;
    const U128 deux_s{s >> 63, s << 1};
    const bool peu =
        !trop && (r.haut > deux_s.haut || (r.haut == deux_s.haut && r.bas > deux_s.bas));
    const std::uint64_t m_trop = 0 - static_cast<std::uint64_t>(trop);
    const std::uint64_t m_peu = 0 - static_cast<std::uint64_t>(peu);
    // (s - 1)^2 = s^2 - (2s - 1); (s + 1)^2 = s^2 + 2s + 1.
    const U128 deux_s_moins_un = retranche(deux_s, {0, 1});
    const U128 plus = {m_trop & deux_s_moins_un.haut, m_trop & deux_s_moins_un.bas};
    const U128 moins = {m_peu & deux_s.haut, m_peu & (deux_s.bas | 1)};
    return {s - (m_trop & 1) + (m_peu & 1), retranche(ajoute(r, plus), moins)};
}

} // namespace numtext::detail
