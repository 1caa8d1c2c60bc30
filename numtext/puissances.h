// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scaling by a power of ten in separately rounded steps.
//
// The conversions are defined by these exact steps, not by a correctly
// rounded x * 10^n: for |n| beyond 27 the result may differ from it in its
// last bits, and both directions of conversion depend on that difference.
#pragma once

#include "numtext/etendu.h"
#include "numtext/operations.h"

#include <array>
#include <cstdint>

namespace numtext {

// Each entry is the extended value nearest to its power of ten; 10^0 to 10^27
// are exact. The tests check every bit against exact integer arithmetic.
extern const std::array<Etendu, 32> petites_puissances;  // 10^i, i = 0..31
extern const std::array<Etendu, 15> moyennes_puissances; // 10^(32j), j = 1..15
extern const std::array<Etendu, 9> grandes_puissances;   // 10^(512k), k = 1..9

// n beyond which every scaling down gives zero; no caller scales up that far.
inline constexpr int limite_echelle = 5120;

// x * 10^n for -5120 < n < 5120, zero for n <= -5120. For n > 0: x times
// 10^(n mod 32), then times 10^(32 * ((n div 32) mod 16)) unless that index is
// 0, then times 10^(512 * (n div 512)) unless that index is 0; each product is
// rounded to nearest, ties to even. For n < 0 the same with |n| and
// divisions. The first step that overflows ends it with that fault; a tiny
// result is a denormal or zero, without fault.
//   echelle(3, 2) -> 300   echelle(12, -1) -> 1.2 rounded once
Resultat echelle(Etendu x, int n);

// Up to this power the table entry is exact, so m * 10^n for an integer
// m < 2^64 is one rounding of an exact product or quotient (echelle_entier.h).
inline constexpr int puissance_exacte_max = 27;

} // namespace numtext
