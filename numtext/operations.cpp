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

enum class Nature : std::uint8_t { zero, fini, infini, nan_calme, refuse };

// An operand as the x87 reads it. For a finite one, value =
// (-1)^signe * significande * 2^(exposant - 16383 - 63) with the integer bit
// set: denormals are normalised here, so exposant may fall below 1.
struct Operande {
    Nature nature;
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
            return {Nature::refuse, s, e, m}; // pseudo-infinity, pseudo-NaN
        }
        if ((m << 1) == 0) {
            return {Nature::infini, s, e, m};
        }
        return {(m & bit_calme) != 0 ? Nature::nan_calme : Nature::refuse, s, e, m};
    }
    if (e == 0) {
        if (m == 0) {
            return {Nature::zero, s, 0, 0};
        }
        // A pseudo-denormal has its integer bit already: exponent 1 as is.
        const int z = std::countl_zero(m);
        return {Nature::fini, s, 1 - z, m << z};
    }
    if ((m & bit_entier) == 0) {
        return {Nature::refuse, s, e, m}; // unnormal, pseudo-zero
    }
    return {Nature::fini, s, e, m};
}

constexpr Etendu infini(bool signe) {
    return compose(signe, exposant_special, bit_entier);
}

// The operands' faults and NaNs, which every operation settles first: an
// operand the x87 refuses is invalid; otherwise a quiet NaN goes through, of
// two the one with the larger significand, then the positive one.
bool special(const Operande& a, const Operande& b, Etendu ea, Etendu eb, Resultat& r) {
    if (a.nature == Nature::refuse || b.nature == Nature::refuse) {
        r = faute(Faute::operation_invalide);
        return true;
    }
    const bool na = a.nature == Nature::nan_calme;
    const bool nb = b.nature == Nature::nan_calme;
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

// arrondit's rare half: below the normal range the value is first shifted
// into a denormal, then rounded once; above it, or carried past it, it
// overflows.
Resultat hors_normes(bool signe, int exposant, std::uint64_t significande, std::uint64_t reste) {
    if (exposant <= 0) {
        const U128 x = decale_colle({significande, reste}, 1 - exposant);
        significande = x.haut + monte(x.haut, x.bas);
        // Rounding may carry into the integer bit: the smallest normal.
        return valeur(compose(signe, (significande & bit_entier) != 0 ? 1 : 0, significande));
    }
    significande += monte(significande, reste);
    if (significande == 0) {
        significande = bit_entier;
        ++exposant;
    }
    if (exposant >= exposant_special) {
        return faute(Faute::depassement);
    }
    return valeur(compose(signe, exposant, significande));
}

namespace {

// A finite non-zero value whose bits below the significand were all zero.
Resultat exact(const Operande& a) {
    return arrondit(bit_signe(a.signe), a.exposant, a.significande, 0);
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
    if (a.nature == Nature::infini || b.nature == Nature::infini) {
        if (a.nature == Nature::infini && b.nature == Nature::infini && soustraire) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(a.nature == Nature::infini ? a.signe : b.signe));
    }
    if (a.nature == Nature::zero && b.nature == Nature::zero) {
        return valeur(zero(a.signe && b.signe));
    }
    if (b.nature == Nature::zero) {
        return exact(a);
    }
    if (a.nature == Nature::zero) {
        return exact(b);
    }
    const bool ordre = plus_grand_en_valeur_absolue(a, b);
    const Operande& g = ordre ? a : b;
    const Operande& p = ordre ? b : a;
    return ajoute_grandeurs(bit_signe(g.signe), g.exposant, g.significande, p.significande,
                            g.exposant - p.exposant, soustraire);
}

Resultat multiplie_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    Resultat r;
    if (special(a, b, ea, eb, r)) {
        return r;
    }
    const bool signe = a.signe != b.signe;
    if (a.nature == Nature::infini || b.nature == Nature::infini) {
        if (a.nature == Nature::zero || b.nature == Nature::zero) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(signe));
    }
    if (a.nature == Nature::zero || b.nature == Nature::zero) {
        return valeur(zero(signe));
    }
    return produit_fini(signe, a.exposant, a.significande, b.exposant, b.significande);
}

Resultat divise_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    Resultat r;
    if (special(a, b, ea, eb, r)) {
        return r;
    }
    const bool signe = a.signe != b.signe;
    if (a.nature == Nature::infini) {
        if (b.nature == Nature::infini) {
            return faute(Faute::operation_invalide);
        }
        return valeur(infini(signe));
    }
    if (b.nature == Nature::infini) {
        return valeur(zero(signe));
    }
    if (b.nature == Nature::zero) {
        return faute(a.nature == Nature::zero ? Faute::operation_invalide
                                              : Faute::division_par_zero);
    }
    if (a.nature == Nature::zero) {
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
    if (a.nature == Nature::zero) {
        return valeur(zero(a.signe));
    }
    if (a.signe) {
        return faute(Faute::operation_invalide);
    }
    if (a.nature == Nature::infini) {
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
    if (a.nature == Nature::zero || a.nature == Nature::infini) {
        return valeur(ea);
    }
    return entier_fini(a.signe, a.exposant, a.significande);
}

Ordre compare_general(Etendu ea, Etendu eb) {
    const Operande a = lit(ea);
    const Operande b = lit(eb);
    if (a.nature == Nature::refuse || b.nature == Nature::refuse || a.nature == Nature::nan_calme ||
        b.nature == Nature::nan_calme) {
        return Ordre::non_ordonne;
    }
    if (a.nature == Nature::zero && b.nature == Nature::zero) {
        return Ordre::egal;
    }
    // Order the magnitudes, then apply the signs.
    auto rang = [](const Operande& x) {
        // Zero below every finite value, infinity above.
        return x.nature == Nature::zero ? -1 : x.nature == Nature::infini ? 2 : 0;
    };
    if (a.signe != b.signe) {
        // Here at most one of them is zero; a zero's sign does not count.
        if (a.nature == Nature::zero) {
            return b.signe ? Ordre::superieur : Ordre::inferieur;
        }
        if (b.nature == Nature::zero) {
            return a.signe ? Ordre::inferieur : Ordre::superieur;
        }
        return a.signe ? Ordre::inferieur : Ordre::superieur;
    }
    int c;
    if (rang(a) != rang(b)) {
        c = rang(a) < rang(b) ? -1 : 1;
    } else if (a.nature != Nature::fini) {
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
