// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/operations.h"

#include "numtext/entier128.h"
#include "numtext/racine_entiere.h"

#include <bit>

namespace numtext {
namespace {

constexpr std::uint64_t bit_calme = std::uint64_t{1} << 62;
constexpr std::uint64_t moitie = bit_entier;

enum class Genre : std::uint8_t { zero, fini, infini, nan_calme, refuse };

// An operand as the x87 reads it. For a finite one, value =
// (-1)^signe * significande * 2^(exposant - 16383 - 63) with the integer bit
// set: denormals are normalised here, so exposant may fall below 1.
struct Operande {
    Genre genre;
    bool signe;
    int exposant;
    std::uint64_t significande;
};

Operande lit(Etendu a) {
    const bool s = a.signe();
    const int e = a.exposant();
    const std::uint64_t m = a.significande();
    if (e == exposant_special) {
        if ((m & bit_entier) == 0) {
            return {Genre::refuse, s, e, m}; // pseudo-infinity, pseudo-NaN
        }
        if ((m << 1) == 0) {
            return {Genre::infini, s, e, m};
        }
        return {(m & bit_calme) != 0 ? Genre::nan_calme : Genre::refuse, s, e, m};
    }
    if (e == 0) {
        if (m == 0) {
            return {Genre::zero, s, 0, 0};
        }
        // A pseudo-denormal has its integer bit already: exponent 1 as is.
        const int z = std::countl_zero(m);
        return {Genre::fini, s, 1 - z, m << z};
    }
    if ((m & bit_entier) == 0) {
        return {Genre::refuse, s, e, m}; // unnormal, pseudo-zero
    }
    return {Genre::fini, s, e, m};
}

constexpr Resultat faute(Faute f) {
    return {Etendu{}, f};
}

constexpr Resultat valeur(Etendu v) {
    return {v, Faute::aucune};
}

constexpr Etendu zero(bool signe) {
    return compose(signe, 0, 0);
}

constexpr Etendu infini(bool signe) {
    return compose(signe, exposant_special, bit_entier);
}

// The operands' faults and NaNs, which every operation settles first: an
// operand the x87 refuses is invalid; otherwise a quiet NaN goes through, of
// two the one with the larger significand, then the positive one.
bool special(const Operande& a, const Operande& b, Etendu ea, Etendu eb, Resultat& r) {
    if (a.genre == Genre::refuse || b.genre == Genre::refuse) {
        r = faute(Faute::operation_invalide);
        return true;
    }
    const bool na = a.genre == Genre::nan_calme;
    const bool nb = b.genre == Genre::nan_calme;
    if (na && nb) {
        if (a.significande != b.significande) {
            r = valeur(a.significande > b.significande ? ea : eb);
        } else {
            r = valeur(!a.signe ? ea : eb);
        }
        return true;
    }
    if (na || nb) {
        r = valeur(na ? ea : eb);
        return true;
    }
    return false;
}

// (haut, bas) >> d, every bit shifted out kept as a set lowest bit.
U128 decale_colle(U128 x, int d) {
    if (d == 0) {
        return x;
    }
    if (d >= 128) {
        return {0, (x.haut | x.bas) != 0 ? 1u : 0u};
    }
    if (d >= 64) {
        const std::uint64_t perdu = d == 64 ? x.bas : (x.bas | (x.haut << (128 - d)));
        return {0, (d == 64 ? x.haut : x.haut >> (d - 64)) | (perdu != 0)};
    }
    return {x.haut >> d, (x.haut << (64 - d)) | (x.bas >> d) | ((x.bas << (64 - d)) != 0)};
}

// The one rounding every operation ends in: the exact value
// (-1)^signe * (significande + reste / 2^64) * 2^(exposant - 16383 - 63),
// with the integer bit of significande set, rounded to nearest, ties to even.
// reste holds the bits below the significand: its top bit is one half, and
// any bit below it only says that the rest is not zero. Below the normal
// range the value is first shifted into a denormal, then rounded once.
[[gnu::noinline]] Resultat arrondit_hors_normes(bool signe, int exposant,
                                                std::uint64_t significande, std::uint64_t reste) {
    if (exposant <= 0) {
        const U128 x = decale_colle({significande, reste}, 1 - exposant);
        significande = x.haut;
        reste = x.bas;
        const bool haut = reste > moitie || (reste == moitie && (significande & 1) != 0);
        significande += haut;
        // Rounding may carry into the integer bit: the smallest normal.
        return valeur(compose(signe, (significande & bit_entier) != 0 ? 1 : 0, significande));
    }
    if (reste > moitie || (reste == moitie && (significande & 1) != 0)) {
        if (++significande == 0) {
            significande = bit_entier;
            ++exposant;
        }
    }
    if (exposant >= exposant_special) {
        return faute(Faute::depassement);
    }
    return valeur(compose(signe, exposant, significande));
}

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

// A value whose bits below the significand were all zero.
Resultat exact(bool signe, int exposant, std::uint64_t significande) {
    return arrondit(signe, exposant, significande, 0);
}

// |a| + |b| or |a| - |b| for finite non-zero a and b, |a| >= |b|, the sign
// being a's.
Resultat ajoute_grandeurs(const Operande& a, const Operande& b, bool soustraire) {
    const U128 y = decale_colle({b.significande, 0}, a.exposant - b.exposant);
    int e = a.exposant;
    if (!soustraire) {
        std::uint64_t bas = y.bas;
        std::uint64_t haut = a.significande + y.haut;
        if (haut < a.significande) {
            // A carry out of the 64 bits: one more bit to the left.
            bas = (bas >> 1) | (bas & 1) | (haut << 63);
            haut = (haut >> 1) | bit_entier;
            ++e;
        }
        return arrondit(a.signe, e, haut, bas);
    }
    std::uint64_t bas = 0 - y.bas;
    std::uint64_t haut = a.significande - y.haut - (y.bas != 0);
    if (haut == 0 && bas == 0) {
        return valeur(zero(false)); // x - x is +0 when rounding to nearest
    }
    if (haut == 0) {
        haut = bas;
        bas = 0;
        e -= 64;
    }
    const int z = std::countl_zero(haut);
    if (z != 0) {
        haut = (haut << z) | (bas >> (64 - z));
        bas <<= z;
        e -= z;
    }
    return arrondit(a.signe, e, haut, bas);
}

bool plus_grand_en_valeur_absolue(const Operande& a, const Operande& b) {
    return a.exposant != b.exposant ? a.exposant > b.exposant : a.significande >= b.significande;
}

// Finite and normal: exponent 1 to 32766 and the integer bit set. Every
// operation tries this first; zeros, denormals, infinities, NaNs and the
// encodings the x87 refuses take the general decoding (lit, special).
inline bool normal(Etendu a) {
    return (static_cast<unsigned>(a.exposant() - 1) < unsigned{exposant_special - 1}) &
           ((a.significande() & bit_entier) != 0);
}

inline bool normaux(Etendu a, Etendu b) {
    return normal(a) & normal(b);
}

[[gnu::noinline]] Resultat additionne_general(Etendu ea, Etendu eb, bool change_b) {
    const Operande a = lit(ea);
    Operande b = lit(eb);
    Resultat r;
    if (special(a, b, ea, eb, r)) {
        return r;
    }
    b.signe = b.signe != change_b;
    const bool soustraire = a.signe != b.signe;
    if (a.genre == Genre::infini || b.genre == Genre::infini) {
        if (a.genre == Genre::infini && b.genre == Genre::infini && soustraire) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(a.genre == Genre::infini ? a.signe : b.signe));
    }
    if (a.genre == Genre::zero && b.genre == Genre::zero) {
        return valeur(zero(a.signe && b.signe));
    }
    if (b.genre == Genre::zero) {
        return exact(a.signe, a.exposant, a.significande);
    }
    if (a.genre == Genre::zero) {
        return exact(b.signe, b.exposant, b.significande);
    }
    return plus_grand_en_valeur_absolue(a, b) ? ajoute_grandeurs(a, b, soustraire)
                                              : ajoute_grandeurs(b, a, soustraire);
}

// Two normal operands less than 64 binary places apart, and a difference
// that does not cancel to zero: the smaller one's bits all fit the 128 bits
// below the larger one's top, so the sum or difference is exact before its
// one rounding. The rest goes to the general path.
Resultat additionne_signes(Etendu ea, Etendu eb, bool change_b) {
    if (normaux(ea, eb)) [[likely]] {
        const bool sa = ea.signe();
        const bool sb = eb.signe() != change_b;
        const int xa = ea.exposant(), xb = eb.exposant();
        const std::uint64_t ma = ea.significande(), mb = eb.significande();
        // The larger magnitude first, by selection rather than a branch.
        const bool echange = (xb > xa) | ((xb == xa) & (mb > ma));
        const int xg = echange ? xb : xa;
        const int d = echange ? xb - xa : xa - xb;
        const std::uint64_t mg = echange ? mb : ma;
        const std::uint64_t mp = echange ? ma : mb;
        const bool signe = echange ? sb : sa;
        if (d < 64) [[likely]] {
            const std::uint64_t yh = mp >> d;
            // The bits shifted out; none for d = 0.
            const std::uint64_t yl = (mp << 1) << (63 - d);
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
    }
    return additionne_general(ea, eb, change_b);
}

[[gnu::noinline]] Resultat multiplie_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    Resultat r;
    if (special(a, b, ea, eb, r)) {
        return r;
    }
    const bool signe = a.signe != b.signe;
    if (a.genre == Genre::infini || b.genre == Genre::infini) {
        if (a.genre == Genre::zero || b.genre == Genre::zero) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(signe));
    }
    if (a.genre == Genre::zero || b.genre == Genre::zero) {
        return valeur(zero(signe));
    }
    U128 p = multiplie_128(a.significande, b.significande);
    int e = a.exposant + b.exposant - biais_exposant + 1;
    if ((p.haut & bit_entier) == 0) {
        p.haut = (p.haut << 1) | (p.bas >> 63);
        p.bas <<= 1;
        --e;
    }
    return arrondit(signe, e, p.haut, p.bas);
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

[[gnu::noinline]] Resultat divise_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    Resultat r;
    if (special(a, b, ea, eb, r)) {
        return r;
    }
    const bool signe = a.signe != b.signe;
    if (a.genre == Genre::infini) {
        if (b.genre == Genre::infini) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(signe));
    }
    if (b.genre == Genre::infini) {
        return valeur(zero(signe));
    }
    if (b.genre == Genre::zero) {
        return faute(a.genre == Genre::zero ? Faute::operation_invalide : Faute::division_par_zero);
    }
    if (a.genre == Genre::zero) {
        return valeur(zero(signe));
    }
    return quotient_fini(signe, a.exposant, a.significande, b.exposant, b.significande);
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
    const detail::RacineEntiere r = detail::racine_entiere(n);
    // Above one half exactly when the remainder exceeds the root. The
    // largest n, (2^64 - 1) * 2^64, has the root 2^64 - 1 with the remainder
    // 2^64 - 1 as well: never rounded up past 64 bits.
    const bool reste_nul = (r.reste.haut | r.reste.bas) == 0;
    const bool au_dessus = r.reste.haut != 0 || r.reste.bas > r.racine;
    const std::uint64_t fraction =
        reste_nul ? 0 : (static_cast<std::uint64_t>(au_dessus) << 63) | 1;
    return arrondit(false, (k - impair) / 2 + biais_exposant, r.racine, fraction);
}

[[gnu::noinline]] Resultat racine_generale(Etendu ea) {
    const Operande a = lit(ea);
    Resultat r;
    if (special(a, a, ea, ea, r)) {
        return r;
    }
    if (a.genre == Genre::zero) {
        return valeur(zero(a.signe));
    }
    if (a.signe) {
        return faute(Faute::operation_invalide);
    }
    if (a.genre == Genre::infini) {
        return valeur(infini(false));
    }
    return racine_finie(a.exposant, a.significande);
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

[[gnu::noinline]] Resultat arrondi_general(Etendu ea) {
    const Operande a = lit(ea);
    Resultat r;
    if (special(a, a, ea, ea, r)) {
        return r;
    }
    if (a.genre == Genre::zero || a.genre == Genre::infini) {
        return valeur(ea);
    }
    return entier_fini(a.signe, a.exposant, a.significande);
}

[[gnu::noinline]] Ordre compare_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    if (a.genre == Genre::refuse || b.genre == Genre::refuse || a.genre == Genre::nan_calme ||
        b.genre == Genre::nan_calme) {
        return Ordre::non_ordonne;
    }
    if (a.genre == Genre::zero && b.genre == Genre::zero) {
        return Ordre::egal;
    }
    // Order the magnitudes, then apply the signs.
    auto rang = [](const Operande& x) {
        // Zero below every finite value, infinity above.
        return x.genre == Genre::zero ? -1 : x.genre == Genre::infini ? 2 : 0;
    };
    if (a.signe != b.signe) {
        // Here at most one of them is zero; a zero's sign does not count.
        if (a.genre == Genre::zero) {
            return b.signe ? Ordre::superieur : Ordre::inferieur;
        }
        if (b.genre == Genre::zero) {
            return a.signe ? Ordre::inferieur : Ordre::superieur;
        }
        return a.signe ? Ordre::inferieur : Ordre::superieur;
    }
    int c;
    if (rang(a) != rang(b)) {
        c = rang(a) < rang(b) ? -1 : 1;
    } else if (a.genre != Genre::fini) {
        c = 0;
    } else if (a.exposant != b.exposant) {
        c = a.exposant < b.exposant ? -1 : 1;
    } else {
        c = a.significande < b.significande ? -1 : a.significande > b.significande ? 1 : 0;
    }
    if (a.signe) {
        c = -c;
    }
    return c < 0 ? Ordre::inferieur : c > 0 ? Ordre::superieur : Ordre::egal;
}

} // namespace

Resultat multiplie(Etendu ea, Etendu eb) {
    if (normaux(ea, eb)) [[likely]] {
        const U128 p = multiplie_128(ea.significande(), eb.significande());
        // The product of two significands of 64 bits has 127 or 128: one
        // shift left when the top bit is clear.
        const std::uint64_t z = ~p.haut >> 63;
        return arrondit(ea.signe() != eb.signe(),
                        ea.exposant() + eb.exposant() - biais_exposant + 1 - static_cast<int>(z),
                        (p.haut << z) | ((p.bas >> 63) & z), p.bas << z);
    }
    return multiplie_general(ea, eb);
}

Resultat additionne(Etendu a, Etendu b) {
    return additionne_signes(a, b, false);
}

Resultat soustrait(Etendu a, Etendu b) {
    return additionne_signes(a, b, true);
}

Resultat divise(Etendu ea, Etendu eb) {
    if (normaux(ea, eb)) [[likely]] {
        return quotient_fini(ea.signe() != eb.signe(), ea.exposant(), ea.significande(),
                             eb.exposant(), eb.significande());
    }
    return divise_general(ea, eb);
}

Resultat racine_carree(Etendu ea) {
    if (normal(ea) & !ea.signe()) [[likely]] {
        return racine_finie(ea.exposant(), ea.significande());
    }
    return racine_generale(ea);
}

Resultat arrondi_entier(Etendu ea) {
    if (normal(ea)) [[likely]] {
        return entier_fini(ea.signe(), ea.exposant(), ea.significande());
    }
    return arrondi_general(ea);
}

Ordre compare(Etendu ea, Etendu eb) {
    if (normaux(ea, eb)) [[likely]] {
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
    return compare_general(ea, eb);
}

Etendu depuis_entier(std::uint64_t n) {
    if (n == 0) {
        return Etendu{};
    }
    const int z = std::countl_zero(n);
    return compose(false, biais_exposant + 63 - z, n << z);
}

} // namespace numtext
