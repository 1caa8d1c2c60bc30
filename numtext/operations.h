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

#include "numtext/en_ligne.h"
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

// Each operation's general path: zeros, denormals, infinities, NaNs, the
// encodings the x87 refuses, and what the fast paths leave (operations.cpp).
Resultat additionne_general(Etendu a, Etendu b, bool change_b);
Resultat multiplie_general(Etendu a, Etendu b);
Resultat divise_general(Etendu a, Etendu b);
Resultat racine_generale(Etendu a);
Resultat arrondi_general(Etendu a);
Ordre compare_general(Etendu a, Etendu b);

// The sign as the encoding's 16 bits hold it, for arrondit's champ.
constexpr std::uint32_t bit_signe(bool signe) {
    return signe ? 0x8000U : 0U;
}

// Whether the significand goes up one unit, to nearest, ties to even: the
// rest's top bit is one half, any bit below it only says that the rest is
// not zero. Up exactly when rest + (one half - 1 + the lowest bit) carries:
// above one half, or one half on an odd significand. As likely as a coin on
// drawn values: no branch. The one rule of ties to even, for the arithmetic
// and for the digits of a written number (forme_decimale.cpp) alike.
constexpr std::uint64_t monte(std::uint64_t significande, std::uint64_t reste) {
    return static_cast<std::uint64_t>(reste + (moitie - 1 + (significande & 1)) < reste);
}

// arrondit's rare half, out of line: a result that leaves the normal range
// becomes a denormal, or overflows (operations.cpp). Nothing else calls it.
Resultat hors_normes(bool signe, int exposant, std::uint64_t significande, std::uint64_t reste);

// The one rounding and packing every operation ends in: the exact value
// (-1)^signe * (significande + reste / 2^64) * 2^(exposant - 16383 - 63),
// the integer bit of significande set, rounded to nearest, ties to even.
// The sign and exposant come as champ, a sign and exponent in the encoding's
// 16 bits, plus ecart: a caller that holds an operand's 16 bits then changes
// them by one addition (a sum's carry, a difference's shift).
NUMTEXT_EN_LIGNE Resultat arrondit(std::uint32_t champ, int ecart, std::uint64_t significande,
                                   std::uint64_t reste) {
    const int exposant = static_cast<int>(champ & 0x7FFF) + ecart;
    // Exponent 32766 goes there too: a carry would overflow.
    if (static_cast<unsigned>(exposant - 1) >= unsigned{exposant_special - 2}) [[unlikely]] {
        return hors_normes((champ & 0x8000) != 0, exposant, significande, reste);
    }
    significande += monte(significande, reste);
    // The exponent in range: the sign bit stays as it is.
    const std::uint32_t resultat = champ + static_cast<std::uint32_t>(ecart);
    if (significande == 0) [[unlikely]] {
        // 64 ones rounded up: the next power of two.
        return valeur(Etendu::depuis_bits(static_cast<std::uint16_t>(resultat + 1), bit_entier));
    }
    return valeur(Etendu::depuis_bits(static_cast<std::uint16_t>(resultat), significande));
}

// The rest r of a division by d as arrondit's reste: none, below, at or
// above one half (0, 1, moitie or moitie | 1), without a branch.
constexpr std::uint64_t fraction(std::uint64_t r, std::uint64_t d) {
    const std::uint64_t complement = d - r;
    return ((static_cast<std::uint64_t>(r >= complement) << 63) |
            static_cast<std::uint64_t>(r != complement)) &
           (0 - static_cast<std::uint64_t>(r != 0));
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

// From this many places apart on, the smaller magnitude is below a quarter
// of the larger one's last unit (and below half of it when the larger is a
// power of two and a difference takes it into the binade beneath): the sum
// or difference rounds to the larger one itself.
inline constexpr int ecart_absorbe = 66;

// The smaller significand p, d places (0 to 65) below the larger one's: its
// 128 bits beneath the top of the larger, exact below 64 places; at 64 and
// 65 the bits shifted out are kept as a set lowest bit.
constexpr U128 aligne(std::uint64_t p, int d) {
    if (d < 64) [[likely]] {
        return {p >> d, (p << 1) << (63 - d)}; // no low word for d = 0
    }
    const int e = d - 64;
    return {0, (p >> e) | static_cast<std::uint64_t>((p & ((std::uint64_t{1} << e) - 1)) != 0)};
}

// The one addition of magnitudes: |g| + |p|, or |g| - |p| when soustraire,
// for finite non-zero g and p, |g| >= |p|, with significands mg and mp
// (integer bits set) d places apart; the result has g's sign and exponent,
// given as arrondit takes them (champ and ecart). The sum or difference is
// exact in 128 bits, or its lost bits kept as a set lowest bit, before its
// one rounding.
NUMTEXT_EN_LIGNE Resultat ajoute_grandeurs(std::uint32_t champ, int ecart, std::uint64_t mg,
                                           std::uint64_t mp, int d, bool soustraire) {
    if (d >= ecart_absorbe) {
        // g is normal here: a denormal's exponent, normalised, is above -63.
        return valeur(Etendu::depuis_bits(
            static_cast<std::uint16_t>(champ + static_cast<std::uint32_t>(ecart)), mg));
    }
    const U128 y = aligne(mp, d);
    if (!soustraire) {
        const std::uint64_t h = mg + y.haut;
        // A carry out of the 64 bits (as likely as not): one more bit to
        // the left, the bit shifted out kept in the rest.
        const std::uint64_t c = h < mg;
        const std::uint64_t bas = (y.bas >> c) | (y.bas & c) | ((h & c) << 63);
        const std::uint64_t haut = (h >> c) | (c << 63);
        return arrondit(champ, ecart + static_cast<int>(c), haut, bas);
    }
    const std::uint64_t bas = 0 - y.bas;
    const std::uint64_t haut = mg - y.haut - static_cast<std::uint64_t>(y.bas != 0);
    if (haut != 0) [[likely]] {
        const int z = std::countl_zero(haut);
        return arrondit(champ, ecart - z, (haut << z) | ((bas >> 1) >> (63 - z)), bas << z);
    }
    if (bas == 0) {
        return valeur(zero(false)); // x - x is +0 when rounding to nearest
    }
    // The top 64 bits cancelled (d is 0 or 1): the low word alone is left.
    const int z = std::countl_zero(bas);
    return arrondit(champ, ecart - 64 - z, bas << z, 0);
}

// A sum, or a difference when change_b: two normal operands ordered by
// magnitude for the one addition, the rest to the general path.
NUMTEXT_EN_LIGNE Resultat additionne_signes(Etendu ea, Etendu eb, bool change_b) {
    if (normaux(ea, eb)) [[likely]] {
        // Each operand's sign and exponent bits, b's sign changed for a
        // difference.
        const std::uint32_t ha = ea.signe_et_exposant();
        const std::uint32_t hb = eb.signe_et_exposant() ^ bit_signe(change_b);
        const int xa = ea.exposant(), xb = eb.exposant();
        const std::uint64_t ma = ea.significande(), mb = eb.significande();
        // (xa, ma) below (xb, mb): xa - xb less the borrow of ma - mb is
        // negative.
        const bool echange = xa - xb - static_cast<int>(ma < mb) < 0;
        return ajoute_grandeurs(echange ? hb : ha, 0, echange ? mb : ma, echange ? ma : mb,
                                echange ? xb - xa : xa - xb, ((ha ^ hb) & 0x8000) != 0);
    }
    return additionne_general(ea, eb, change_b);
}

// The product of two finite significands with the integer bit set, as
// exponents 2^(xa - 16383) times 2^(xb - 16383) say, rounded once: for the
// arithmetic and for the scaling of an integer by a power of ten
// (echelle_entier.h).
NUMTEXT_EN_LIGNE Resultat produit_fini(bool signe, int xa, std::uint64_t ma, int xb,
                                       std::uint64_t mb) {
    const U128 p = multiplie_128(ma, mb);
    // The product of two significands of 64 bits has 127 or 128: one shift
    // left when the top bit is clear.
    const std::uint64_t z = ~p.haut >> 63;
    return arrondit(bit_signe(signe), xa + xb - biais_exposant + 1 - static_cast<int>(z),
                    (p.haut << z) | ((p.bas >> 63) & z), p.bas << z);
}

// The quotient of two finite significands with the integer bit set, as
// exponents 2^(xa - 16383) over 2^(xb - 16383) say, rounded once: for the
// arithmetic and for the scaling.
NUMTEXT_EN_LIGNE Resultat quotient_fini(bool signe, int xa, std::uint64_t ma, int xb,
                                        std::uint64_t mb) {
    // A quotient of exactly 64 bits: the dividend times 2^64, or 2^63 when
    // its significand is not below the divisor's.
    const bool petit = ma < mb;
    const std::uint64_t haut = petit ? ma : ma >> 1;
    const std::uint64_t bas = petit ? 0 : ma << 63;
    std::uint64_t reste;
    const std::uint64_t q = divise_128(haut, bas, mb, reste);
    const int e = xa - xb + biais_exposant - (petit ? 1 : 0);
    return arrondit(bit_signe(signe), e, q, fraction(reste, mb));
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
    const std::uint64_t bas = reste_nul ? 0 : (static_cast<std::uint64_t>(au_dessus) << 63) | 1;
    return arrondit(0, (k - impair) / 2 + biais_exposant, r.racine, bas);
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
    entier += monte(entier, m << (64 - d));
    if (entier == 0) {
        return valeur(zero(signe));
    }
    const int z = std::countl_zero(entier);
    return valeur(compose(signe, biais_exposant + 63 - z, entier << z));
}

} // namespace detail

inline Resultat multiplie(Etendu ea, Etendu eb) {
    if (detail::normaux(ea, eb)) [[likely]] {
        return detail::produit_fini(ea.signe() != eb.signe(), ea.exposant(), ea.significande(),
                                    eb.exposant(), eb.significande());
    }
    return detail::multiplie_general(ea, eb);
}

NUMTEXT_EN_LIGNE Resultat additionne(Etendu a, Etendu b) {
    return detail::additionne_signes(a, b, false);
}

NUMTEXT_EN_LIGNE Resultat soustrait(Etendu a, Etendu b) {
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
