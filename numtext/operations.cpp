// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/operations.h"

#include "numtext/entier128.h"
#include "numtext/racine_entiere.h"

#include <algorithm>
#include <bit>

namespace numtext {
namespace {

using namespace detail;

constexpr std::uint64_t bit_calme = std::uint64_t{1} << 62;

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

} // namespace

namespace detail {

// The one rounding every operation ends in: the exact value
// (-1)^signe * (significande + reste / 2^64) * 2^(exposant - 16383 - 63),
// with the integer bit of significande set, rounded to nearest, ties to even.
// reste holds the bits below the significand: its top bit is one half, and
// any bit below it only says that the rest is not zero. Below the normal
// range the value is first shifted into a denormal, then rounded once.
Resultat arrondit_hors_normes(bool signe, int exposant, std::uint64_t significande,
                              std::uint64_t reste) {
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

namespace {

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

} // namespace

Resultat additionne_general(Etendu ea, Etendu eb, bool change_b) {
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

Resultat multiplie_general(Etendu ea, Etendu eb) {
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

Resultat divise_general(Etendu ea, Etendu eb) {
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

Resultat racine_generale(Etendu ea) {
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

Resultat arrondi_general(Etendu ea) {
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

Ordre compare_general(Etendu ea, Etendu eb) {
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

} // namespace detail

Etendu depuis_entier(std::uint64_t n) {
    if (n == 0) {
        return Etendu{};
    }
    const int z = std::countl_zero(n);
    return compose(false, biais_exposant + 63 - z, n << z);
}

} // namespace numtext
