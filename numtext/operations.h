// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87's arithmetic on extended values, in integers.
//
// Each operation gives the exact result rounded once to the 64-bit
// significand, ties to even, with denormal results where the exponent falls
// below the range (underflow is silent), and the fault the x87 reports for it
// under the program's control word: an operation that faults has no result.
// Operands are taken as the x87 takes them: a pseudo-denormal as the value of
// exponent 1; a signalling NaN, an unnormal, a pseudo-infinity or a
// pseudo-NaN is an invalid operation; a quiet NaN passes through (of two, the
// one with the larger significand, then the positive one).
#pragma once

#include "numtext/entier128.h"
#include "numtext/etendu.h"
#include "numtext/racine_entiere.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace numtext {

// In the order of precedence the x87 gives them for one instruction.
enum class Faute : std::uint8_t { aucune, operation_invalide, division_par_zero, depassement };

struct Resultat {
    Etendu valeur; // +0 when faute is not aucune
    Faute faute = Faute::aucune;
};

// The x87's ordered comparison (fcom): a NaN of either kind or an operand the
// x87 refuses makes it unordered, which is an invalid operation.
enum class Ordre : std::uint8_t { inferieur, egal, superieur, non_ordonne };

// Each operation tries its fast path first, for finite normal operands,
// inline here so that a caller's loop keeps operands and result in
// registers; the rest takes the general decoding.
namespace detail {

inline constexpr std::uint64_t moitie = bit_entier;

constexpr Resultat faute(Faute f) {
    return {Etendu{}, f};
}

constexpr Resultat valeur(Etendu v) {
    return {v, Faute::aucune};
}

constexpr Etendu zero(bool signe) {
    return compose(signe, 0, 0);
}

// The rounding for the values that leave the normal range, and each
// operation's general path: zeros, denormals, infinities, NaNs, the encodings
// the x87 refuses, and what the fast paths leave (operations.cpp).
Resultat arrondit_hors_normes(bool signe, int exposant, std::uint64_t significande,
                              std::uint64_t reste);
Resultat additionne_general(Etendu a, Etendu b, bool change_b);
Resultat multiplie_general(Etendu a, Etendu b);
Resultat divise_general(Etendu a, Etendu b);
Resultat racine_generale(Etendu a);
Resultat arrondi_general(Etendu a);
Ordre compare_general(Etendu a, Etendu b);

// The same where neither a denormal nor an overflow can come out, the
// exponent from 1 to 32765 (a carry adds one): up or not, as likely as a coin
// on drawn values, without a branch.
inline Resultat arrondit(bool signe, int exposant, std::uint64_t significande,
                         std::uint64_t reste) {
    if (static_cast<unsigned>(exposant - 1) >= unsigned{exposant_special - 2}) [[unlikely]] {
        return arrondit_hors_normes(signe, exposant, significande, reste);
    }
    significande += static_cast<std::uint64_t>((reste > moitie) |
                                               ((reste == moitie) & ((significande & 1) != 0)));
    const std::uint64_t retenue = significande == 0;
    return valeur(
        compose(signe, exposant + static_cast<int>(retenue), significande | (retenue << 63)));
}

// Finite and normal: exponent 1 to 32766 and the integer bit set. Every
// operation tries this first; zeros, denormals, infinities, NaNs and the
// encodings the x87 refuses take the general decoding (lit, special).
// Both tests in integers, so that no compiler makes a branch of each.
inline unsigned normal(Etendu a) {
    return static_cast<unsigned>(static_cast<unsigned>(a.exposant() - 1) <
                                 unsigned{exposant_special - 1}) &
           static_cast<unsigned>(a.significande() >> 63);
}

inline bool normaux(Etendu a, Etendu b) {
    return (normal(a) & normal(b)) != 0;
}

// Two normal operands: the smaller one shifted right by the difference d of
// the exponents into 128 bits below the larger one's top. From d = 64 on,
// the bits that fall off the end only count as a set lowest bit, as in
// decale_colle; from d = 128 on that bit alone is left, which d = 127 gives
// as well (the integer bit is set). The sum or difference is then exact
// before its one rounding; only a difference that cancels the top 64 bits
// goes to the general path.
inline Resultat additionne_signes(Etendu ea, Etendu eb, bool change_b) {
    if (normaux(ea, eb)) [[likely]] {
        const bool sa = ea.signe();
        const bool sb = eb.signe() != change_b;
        const int xa = ea.exposant(), xb = eb.exposant();
        const std::uint64_t ma = ea.significande(), mb = eb.significande();
        // The larger magnitude first, by selection rather than a branch.
        const bool echange = (xb > xa) | ((xb == xa) & (mb > ma));
        const int xg = echange ? xb : xa;
        const int d = std::min(echange ? xb - xa : xa - xb, 127);
        const std::uint64_t mg = echange ? mb : ma;
        const std::uint64_t mp = echange ? ma : mb;
        const bool signe = echange ? sb : sa;
        const int s = d & 63;
        const std::uint64_t dessus = mp >> s;
        const std::uint64_t dessous = (mp << 1) << (63 - s); // none for s = 0
        const bool loin = d >= 64;
        const std::uint64_t yh = loin ? 0 : dessus;
        const std::uint64_t yl = loin ? dessus | (dessous != 0) : dessous;
        if (sa == sb) {
            const std::uint64_t h = mg + yh;
            // A carry out of the 64 bits: one more bit to the left.
            const std::uint64_t c = h < mg;
            const std::uint64_t bas = (yl >> c) | (yl & c) | (h << 63 & (0 - c));
            const std::uint64_t haut = (h >> c) | (c << 63);
            return arrondit(signe, xg + static_cast<int>(c), haut, bas);
        }
        const std::uint64_t bas = 0 - yl;
        const std::uint64_t haut = mg - yh - (yl != 0);
        if (haut != 0) [[likely]] {
            const int z = std::countl_zero(haut);
            return arrondit(signe, xg - z, (haut << z) | ((bas >> 1) >> (63 - z)), bas << z);
        }
    }
    return additionne_general(ea, eb, change_b);
}

// The quotient of two finite significands with the integer bit set, as
// exponents 2^(xa - 16383) over 2^(xb - 16383) say, rounded once.
inline Resultat quotient_fini(bool signe, int xa, std::uint64_t ma, int xb, std::uint64_t mb) {
    // A quotient of exactly 64 bits: the dividend times 2^64, or 2^63 when
    // its significand is not below the divisor's.
    const bool petit = ma < mb;
    const std::uint64_t haut = petit ? ma : ma >> 1;
    const std::uint64_t bas = petit ? 0 : ma << 63;
    std::uint64_t reste;
    const std::uint64_t q = divise_128(haut, bas, mb, reste);
    const int e = xa - xb + biais_exposant - (petit ? 1 : 0);
    // The rest as a fraction of the divisor: none, below, at or above one
    // half (1, moitie or moitie | 1), without a branch.
    const std::uint64_t complement = mb - reste;
    const std::uint64_t fraction = ((static_cast<std::uint64_t>(reste >= complement) << 63) |
                                    static_cast<std::uint64_t>(reste != complement)) &
                                   (0 - static_cast<std::uint64_t>(reste != 0));
    return arrondit(signe, e, q, fraction);
}

// The root of a positive finite value whose significand has its integer bit
// set (exposant may be below 1 for a normalised denormal): never a denormal,
// never an overflow, never a tie.
inline Resultat racine_finie(int exposant, std::uint64_t m) {
    // value = m' * 2^k with m' = significand / 2^63 in [1, 2). For even k
    // the root is sqrt(m') * 2^(k/2): the root of significand * 2^63 holds
    // its 64 bits; for odd k, sqrt(2m') * 2^((k-1)/2), from significand * 2^64.
    const int k = exposant - biais_exposant;
    const int impair = k & 1;
    const U128 n = impair != 0 ? U128{m, 0} : U128{m >> 1, m << 63};
    const RacineEntiere r = racine_entiere(n);
    // Above one half exactly when the remainder exceeds the root. The
    // largest n, (2^64 - 1) * 2^64, has the root 2^64 - 1 with the remainder
    // 2^64 - 1 as well: never rounded up past 64 bits.
    const bool reste_nul = (r.reste.haut | r.reste.bas) == 0;
    const bool au_dessus = r.reste.haut != 0 || r.reste.bas > r.racine;
    const std::uint64_t fraction =
        reste_nul ? 0 : (static_cast<std::uint64_t>(au_dessus) << 63) | 1;
    return arrondit(false, (k - impair) / 2 + biais_exposant, r.racine, fraction);
}

// frndint on a finite value with the integer bit set, k = exposant - 16383.
inline Resultat entier_fini(bool signe, int exposant, std::uint64_t m) {
    const int k = exposant - biais_exposant;
    if (k >= 63) {
        return valeur(compose(signe, exposant, m));
    }
    if (k < -1) {
        return valeur(zero(signe));
    }
    // d fraction bits below the units, 1 to 64.
    const int d = 63 - k;
    std::uint64_t entier = (m >> 1) >> (d - 1);
    const std::uint64_t fraction = m << (64 - d);
    entier += static_cast<std::uint64_t>((fraction > moitie) |
                                         ((fraction == moitie) & ((entier & 1) != 0)));
    if (entier == 0) {
        return valeur(zero(signe));
    }
    const int z = std::countl_zero(entier);
    return valeur(compose(signe, biais_exposant + 63 - z, entier << z));
}

} // namespace detail

inline Resultat multiplie(Etendu ea, Etendu eb) {
    if (detail::normaux(ea, eb)) [[likely]] {
        const U128 p = multiplie_128(ea.significande(), eb.significande());
        // The product of two significands of 64 bits has 127 or 128: one
        // shift left when the top bit is clear.
        const std::uint64_t z = ~p.haut >> 63;
        return detail::arrondit(ea.signe() != eb.signe(),
                                ea.exposant() + eb.exposant() - biais_exposant + 1 -
                                    static_cast<int>(z),
                                (p.haut << z) | ((p.bas >> 63) & z), p.bas << z);
    }
    return detail::multiplie_general(ea, eb);
}

inline Resultat additionne(Etendu a, Etendu b) {
    return detail::additionne_signes(a, b, false);
}

inline Resultat soustrait(Etendu a, Etendu b) {
    return detail::additionne_signes(a, b, true);
}

inline Resultat divise(Etendu ea, Etendu eb) {
    if (detail::normaux(ea, eb)) [[likely]] {
        return detail::quotient_fini(ea.signe() != eb.signe(), ea.exposant(), ea.significande(),
                                     eb.exposant(), eb.significande());
    }
    return detail::divise_general(ea, eb);
}

// The root of a value below zero is invalid; the root of -0 is -0.
inline Resultat racine_carree(Etendu ea) {
    if ((detail::normal(ea) & static_cast<unsigned>(!ea.signe())) != 0) [[likely]] {
        return detail::racine_finie(ea.exposant(), ea.significande());
    }
    return detail::racine_generale(ea);
}

// To an integer, ties to even (frndint under round to nearest).
inline Resultat arrondi_entier(Etendu ea) {
    if (detail::normal(ea) != 0) [[likely]] {
        return detail::entier_fini(ea.signe(), ea.exposant(), ea.significande());
    }
    return detail::arrondi_general(ea);
}

inline Ordre compare(Etendu ea, Etendu eb) {
    if (detail::normaux(ea, eb)) [[likely]] {
        const int xa = ea.exposant(), xb = eb.exposant();
        const std::uint64_t ma = ea.significande(), mb = eb.significande();
        // The magnitudes as the pair (exponent, significand), then the signs.
        const int plus = (xa > xb) | ((xa == xb) & (ma > mb));
        const int moins = (xa < xb) | ((xa == xb) & (ma < mb));
        const bool sa = ea.signe();
        int c = sa ? moins - plus : plus - moins;
        c = sa != eb.signe() ? (sa ? -1 : 1) : c;
        static_assert(int(Ordre::inferieur) == 0 && int(Ordre::egal) == 1 &&
                      int(Ordre::superieur) == 2);
        return static_cast<Ordre>(1 + c);
    }
    return detail::compare_general(ea, eb);
}

// Reads "+0", "1" ... up to 2^64 - 1 exactly: an integer as an extended value.
Etendu depuis_entier(std::uint64_t n);

} // namespace numtext
