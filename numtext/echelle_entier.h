// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scaling by a power of ten, for the texts pupils type and the values they
// work with: m * 10^n for an integer m < 2^64 and |n| <= 27 is one rounding
// of an exact product or quotient, since m and 10^n = 5^n * 2^n (5^27 < 2^64)
// are both exact extended values. It is the arithmetic's own product or
// quotient, taken straight, as neither operand needs decoding; inline,
// because the call itself costs a good part of a reading.
#pragma once

#include "numtext/en_ligne.h"
#include "numtext/etendu.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace numtext {

NUMTEXT_EN_LIGNE Etendu echelle_entier(std::uint64_t m, int n) {
    assert(n >= -puissance_exacte_max && n <= puissance_exacte_max);
    if (m == 0) {
        return Etendu{};
    }
    // m and 10^|n| as significands with the integer bit set and their
    // exponents: the arithmetic's product or quotient of finite values.
    const int z = std::countl_zero(m);
    const int exposant = biais_exposant + 63 - z;
    const Etendu dix = petites_puissances[static_cast<std::size_t>(n < 0 ? -n : n)];
    const Resultat r =
        n >= 0 ? detail::produit_fini(false, exposant, m << z, dix.exposant(), dix.significande())
               : detail::quotient_fini(false, exposant, m << z, dix.exposant(), dix.significande());
    return r.valeur;
}

} // namespace numtext
