// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/operations.h"

#include "numtext/entier128.h"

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
Resultat arrondit(bool signe, int exposant, std::uint64_t significande, std::uint64_t reste) {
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

Resultat additionne_signes(Etendu ea, Etendu eb, bool change_b) {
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

} // namespace

Resultat multiplie(Etendu ea, Etendu eb) {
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

Resultat additionne(Etendu a, Etendu b) {
    return additionne_signes(a, b, false);
}

Resultat soustrait(Etendu a, Etendu b) {
    return additionne_signes(a, b, true);
}

Resultat divise(Etendu ea, Etendu eb) {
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
    // A quotient of exactly 64 bits: the dividend times 2^64, or 2^63 when
    // its significand is not below the divisor's.
    const bool petit = a.significande < b.significande;
    const std::uint64_t haut = petit ? a.significande : a.significande >> 1;
    const std::uint64_t bas = petit ? 0 : a.significande << 63;
    std::uint64_t reste;
    const std::uint64_t q = divise_128(haut, bas, b.significande, reste);
    const int e = a.exposant - b.exposant + biais_exposant - (petit ? 1 : 0);
    // The rest as a fraction of the divisor: below, at or above one half.
    std::uint64_t fraction = 0;
    if (reste != 0) {
        const std::uint64_t complement = b.significande - reste;
        fraction = reste < complement ? 1 : reste == complement ? moitie : moitie | 1;
    }
    return arrondit(signe, e, q, fraction);
}

Resultat racine_carree(Etendu ea) {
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
    // value = m * 2^k with m = significand / 2^63 in [1, 2). For even k the
    // root is sqrt(m) * 2^(k/2): the root of significand * 2^63 holds its 64
    // bits; for odd k, sqrt(2m) * 2^((k-1)/2), from significand * 2^64.
    const int k = a.exposant - biais_exposant;
    const bool impair = (k & 1) != 0;
    U128 n = impair ? U128{a.significande, 0} : U128{a.significande >> 1, a.significande << 63};
    // Digit by digit, two bits of n at a time: the remainder stays below
    // 2^66, held in (retenue, reste).
    std::uint64_t racine = 0;
    std::uint64_t reste = 0;
    std::uint64_t retenue = 0;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t deux = n.haut >> 62;
        n.haut = (n.haut << 2) | (n.bas >> 62);
        n.bas <<= 2;
        retenue = (retenue << 2) | (reste >> 62);
        reste = (reste << 2) | deux;
        // Trial 4 * racine + 1, up to 66 bits.
        const std::uint64_t essai_haut = racine >> 62;
        const std::uint64_t essai = (racine << 2) | 1;
        racine <<= 1;
        if (retenue > essai_haut || (retenue == essai_haut && reste >= essai)) {
            retenue -= essai_haut + (reste < essai);
            reste -= essai;
            racine |= 1;
        }
    }
    // Never a tie: above one half exactly when the remainder exceeds the root.
    std::uint64_t fraction = 0;
    if (retenue != 0 || reste != 0) {
        fraction = retenue != 0 || reste > racine ? moitie | 1 : 1;
    }
    const int e = (impair ? (k - 1) / 2 : k / 2) + biais_exposant;
    return arrondit(false, e, racine, fraction);
}

Resultat arrondi_entier(Etendu ea) {
    const Operande a = lit(ea);
    Resultat r;
    if (special(a, a, ea, ea, r)) {
        return r;
    }
    if (a.genre == Genre::zero || a.genre == Genre::infini) {
        return valeur(ea);
    }
    const int k = a.exposant - biais_exposant;
    if (k >= 63) {
        return valeur(compose(a.signe, a.exposant, a.significande));
    }
    if (k < -1) {
        return valeur(zero(a.signe));
    }
    // d fraction bits below the units.
    const int d = 63 - k;
    std::uint64_t entier = d == 64 ? 0 : a.significande >> d;
    const std::uint64_t fraction = d == 64 ? a.significande : a.significande << (64 - d);
    if (fraction > moitie || (fraction == moitie && (entier & 1) != 0)) {
        ++entier;
    }
    if (entier == 0) {
        return valeur(zero(a.signe));
    }
    const int z = std::countl_zero(entier);
    return valeur(compose(a.signe, biais_exposant + 63 - z, entier << z));
}

Ordre compare(Etendu ea, Etendu eb) {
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

Etendu depuis_entier(std::uint64_t n) {
    if (n == 0) {
        return Etendu{};
    }
    const int z = std::countl_zero(n);
    return compose(false, biais_exposant + 63 - z, n << z);
}

} // namespace numtext
