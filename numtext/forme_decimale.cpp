// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/forme_decimale.h"

#include "numtext/echelle_entier.h"
#include "numtext/etendu.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <cassert>
#include <cstddef>

namespace numtext {
namespace {

constexpr std::uint64_t dix_puissance_17 = 100'000'000'000'000'000;
constexpr std::uint64_t dix_puissance_18 = 1'000'000'000'000'000'000;
constexpr std::uint64_t dix_puissance_15 = 1'000'000'000'000'000;

constexpr char paires[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// An extended value holding an integer from 1 to 2^63 - 1.
std::uint64_t entier_exact(Etendu y) {
    const int puissance = y.exposant() - biais_exposant;
    assert(puissance >= 0 && puissance < 63);
    return y.significande() >> (63 - puissance);
}

} // namespace

std::uint64_t dix_huit_chiffres(Etendu a, int& e) {
    // Neither step can fault here: a finite value scaled toward 10^18.
    Etendu y = arrondi_entier(echelle(a, 18 - e).valeur).valeur;
    const Etendu dix_puissance_18_etendu = petites_puissances[18];
    if (compare(y, dix_puissance_18_etendu) != Ordre::inferieur) {
        y = arrondi_entier(divise(y, petites_puissances[1]).valeur).valeur;
        ++e;
    }
    // Ruled out by the ranges: a binade spans less than a power of ten, so the
    // estimate is at most one too small, and a value divided by 10 above stays
    // below 2 * 10^17.
    assert(compare(y, dix_puissance_18_etendu) == Ordre::inferieur);
    return entier_exact(y);
}

std::uint64_t dix_huit_chiffres_entier(std::uint64_t significande, int e2, int& e) {
    // The scaling: one rounding of an exact product or quotient, then times
    // 2^(e2 - 63), which is exact at these sizes.
    const Etendu y = echelle_entier(significande, 18 - e);
    const int p = y.exposant() - biais_exposant - 63 + e2 - 63;
    // To an integer: y is at least 10^16 > 2^53, so at most 10 bits lie below 1.
    assert(p <= 0 && p > -64);
    // The -p bits below the units are the rounding's rest, its top bit one
    // half (none for p = 0).
    const int d = -p;
    std::uint64_t n = y.significande() >> d;
    n += detail::monte(n, (y.significande() << 1) << (63 - d));
    // Reaching 10^18: n / 10 has at most 60 integer bits, so rounding it to 64
    // bits keeps at least 4 fraction bits, which hold tenths 0,4 and 0,6 on
    // their side of one half and 0,5 exactly; rounding that to an integer is
    // rounding n / 10 to an integer once, ties to even.
    if (n >= dix_puissance_18) {
        const std::uint64_t q = n / 10;
        n = q + detail::monte(q, detail::fraction(n % 10, 10));
        ++e;
    }
    return n;
}

FormeDecimale forme_decimale(Etendu v) {
    FormeDecimale f;
    const int exposant = v.exposant();
    const std::uint64_t significande = v.significande();
    if (exposant == 0) {
        return f;
    }
    if (exposant == exposant_special) {
        const bool integer_seul = (significande & ~bit_entier) == 0;
        const bool pseudo = (significande & bit_entier) == 0;
        if (integer_seul || pseudo) {
            f.exposant = exposant_infini;
            f.negatif = v.signe();
        } else {
            f.exposant = exposant_nan;
        }
        return f;
    }
    if ((significande & bit_entier) == 0) {
        f.exposant = exposant_nan;
        return f;
    }

    // floor(e2 * log10(2)) + 1 with log10(2) ~ 19728 / 65536; >> on a negative
    // int is an arithmetic shift, rounding toward minus infinity.
    const int e2 = exposant - biais_exposant;
    int e = ((e2 * 19728) >> 16) + 1;
    std::uint64_t n;
    if (18 - e >= -puissance_exacte_max && 18 - e <= puissance_exacte_max) {
        // From about 10^-10 to 10^45, every length and area of an exercise:
        // the same integer in one exact product or quotient and one rounding.
        n = dix_huit_chiffres_entier(significande, e2, e);
    } else {
        const Etendu a = absolu(v);
        n = dix_huit_chiffres(a, e);
        if (n < dix_puissance_17) {
            // 19728 / 65536 is a little below log10(2); for e2 <= -681 the
            // product can reach the next integer and the estimate is one too
            // large.
            --e;
            n = dix_huit_chiffres(a, e);
        }
    }

    // Digit 16 alone decides: 5 and above rounds d1..d15 up, away from zero.
    std::uint64_t q = n / 1000;
    if ((n / 100) % 10 >= 5) {
        ++q;
        if (q == dix_puissance_15) {
            q /= 10;
            ++e;
        }
    }
    // q has exactly 15 digits: write them two at a time from the right, then
    // drop the trailing zeros.
    int k = chiffres_significatifs;
    while (k > 1) {
        const auto deux = static_cast<std::size_t>(q % 100);
        q /= 100;
        k -= 2;
        f.chiffres[k] = paires[2 * deux];
        f.chiffres[k + 1] = paires[2 * deux + 1];
    }
    f.chiffres[0] = static_cast<char>('0' + q);
    int n_chiffres = chiffres_significatifs;
    while (f.chiffres[n_chiffres - 1] == '0') {
        --n_chiffres;
    }
    f.nombre_chiffres = static_cast<std::uint8_t>(n_chiffres);
    f.exposant = static_cast<std::int16_t>(e);
    f.negatif = v.signe();
    return f;
}

} // namespace numtext
