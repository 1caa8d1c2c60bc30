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

#include "numtext/etendu.h"

#include <cstdint>

namespace numtext {

// In the order of precedence the x87 gives them for one instruction.
enum class Faute : std::uint8_t { aucune, operation_invalide, division_par_zero, depassement };

struct Resultat {
    Etendu valeur; // +0 when faute is not aucune
    Faute faute = Faute::aucune;
};

Resultat multiplie(Etendu a, Etendu b);
Resultat additionne(Etendu a, Etendu b);
Resultat soustrait(Etendu a, Etendu b);
Resultat divise(Etendu a, Etendu b);
// The root of a value below zero is invalid; the root of -0 is -0.
Resultat racine_carree(Etendu a);
// To an integer, ties to even (frndint under round to nearest).
Resultat arrondi_entier(Etendu a);

// The x87's ordered comparison (fcom): a NaN of either kind or an operand the
// x87 refuses makes it unordered, which is an invalid operation.
enum class Ordre : std::uint8_t { inferieur, egal, superieur, non_ordonne };
Ordre compare(Etendu a, Etendu b);

// Reads "+0", "1" ... up to 2^64 - 1 exactly: an integer as an extended value.
Etendu depuis_entier(std::uint64_t n);

} // namespace numtext
