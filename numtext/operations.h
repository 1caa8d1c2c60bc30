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
// exponent from 1 to 32765 (a carry adds one), given as an operand's sign and
// exponent bits (champ) moved by ecart: a sum's carry or a difference's shift
// then changes the encoding's 16 bits by one addition.
[[gnu::always_inline]] inline Resultat
arrondit_champ(std::uint32_t champ, int ecart, std::uint64_t significande, std::uint64_t reste) {
    const int exposant = static_cast<int>(champ & 0x7FFF) + ecart;
    if (static_cast<unsigned>(exposant - 1) >= unsigned{exposant_special - 2}) [[unlikely]] {
        return arrondit_hors_normes((champ & 0x8000) != 0, exposant, significande, reste);
    }
    // Up exactly when rest + (one half - 1 + the lowest bit) carries: above
    // one half, or one half on an odd significand. As likely as a coin on
    // drawn values: no branch.
    const std::uint64_t somme = reste + (moitie - 1 + (significande & 1));
    significande += static_cast<std::uint64_t>(somme < reste);
    // The exponent in range: the sign bit stays as it is.
    const std::uint32_t resultat = champ + static_cast<std::uint32_t>(ecart);
    if (significande == 0) [[unlikely]] {
        // 64 ones rounded up: the next power of two.
        return valeur(Etendu::depuis_bits(static_cast<std::uint16_t>(resultat + 1), bit_entier));
    }
    return valeur(Etendu::depuis_bits(static_cast<std::uint16_t>(resultat), significande));
}

inline Resultat arrondit(bool signe, int exposant, std::uint64_t significande,
                         std::uint64_t reste) {
    return arrondit_champ(signe ? 0x8000 : 0, exposant, significande, reste);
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

// Both exponents in range as the larger of the two, both integer bits as
// the sign of their and.
inline bool normaux(Etendu a, Etendu b) {
    const unsigned ua = static_cast<unsigned>(a.exposant() - 1);
    const unsigned ub = static_cast<unsigned>(b.exposant() - 1);
    return std::max(ua, ub) < unsigned{exposant_special - 1} &&
           static_cast<std::int64_t>(a.significande() & b.significande()) < 0;
}

// Two normal operands, the larger magnitude g first, the smaller p, d
// places apart. From d = 66 on, p is below a quarter of g's last unit (and
// below half of it when g = 2^63 and a difference takes it into the binade
// beneath), so the sum or difference rounds to g itself. Below 64, p is
// shifted right into 128 bits below g's top: the result is exact before its
// one rounding. d = 64 or 65, and a difference that cancels the top 64 bits,
// take the general path.
inline constexpr int ecart_absorbe = 66;

[[gnu::always_inline]] inline Resultat additionne_signes(Etendu ea, Etendu eb, bool change_b) {
    if (normaux(ea, eb)) [[likely]] {
        // Each operand's sign and exponent bits, b's sign changed for a
        // difference.
        const std::uint32_t ha = ea.signe_et_exposant();
        const std::uint32_t hb = eb.signe_et_exposant() ^ (change_b ? 0x8000U : 0U);
        const int xa = ea.exposant(), xb = eb.exposant();
        const std::uint64_t ma = ea.significande(), mb = eb.significande();
        // (xa, ma) below (xb, mb): xa - xb less the borrow of ma - mb is
        // negative.
        const bool echange = xa - xb - static_cast<int>(ma < mb) < 0;
        const std::uint32_t hg = echange ? hb : ha;
        const int d = echange ? xb - xa : xa - xb;
        const std::uint64_t mg = echange ? mb : ma;
        const std::uint64_t mp = echange ? ma : mb;
        if (d >= ecart_absorbe) {
            return valeur(Etendu::depuis_bits(static_cast<std::uint16_t>(hg), mg));
        }
        if (d < 64) [[likely]] {
            const std::uint64_t yh = mp >> d;
            const std::uint64_t yl = (mp << 1) << (63 - d); // none for d = 0
            if (((ha ^ hb) & 0x8000) == 0) {
                const std::uint64_t h = mg + yh;
                // A carry out of the 64 bits (as likely as not): one more
                // bit to the left, the bit shifted out kept in the rest.
                const std::uint64_t c = h < mg;
                const std::uint64_t bas = (yl >> c) | (yl & c) | ((h & c) << 63);
                const std::uint64_t haut = (h >> c) | (c << 63);
                return arrondit_champ(hg, static_cast<int>(c), haut, bas);
            }
            const std::uint64_t bas = 0 - yl;
            const std::uint64_t haut = mg - yh - static_cast<std::uint64_t>(yl != 0);
            if (haut != 0) [[likely]] {
                const int z = std::countl_zero(haut);
                return arrondit_champ(hg, -z, (haut << z) | ((bas >> 1) >> (63 - z)), bas << z);
            }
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

[[gnu::always_inline]] inline Resultat additionne(Etendu a, Etendu b) {
    return detail::additionne_signes(a, b, false);
}

[[gnu::always_inline]] inline Resultat soustrait(Etendu a, Etendu b) {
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
