// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal form of an extended value: its 15 significant digits and its
// decimal exponent, before any layout.
#pragma once

#include "numtext/etendu.h"

#include <cstdint>
#include <string_view>

namespace numtext {

inline constexpr int chiffres_significatifs = 15;
inline constexpr std::int16_t exposant_infini = 0x7FFF;
inline constexpr std::int16_t exposant_nan = INT16_MIN; // 0x8000 taken as unsigned

struct FormeDecimale {
    // For a finite value, E such that |v| = 0,d1d2d3... * 10^E; 0 for zero;
    // exposant_infini or exposant_nan otherwise.
    std::int16_t exposant = 0;
    // False for zero (negative zero too), denormals and NaN.
    bool negatif = false;
    // d1 d2 ...: d1 is not 0, no trailing zero; empty for zero, infinity, NaN.
    char chiffres[chiffres_significatifs] = {};
    std::uint8_t nombre_chiffres = 0;

    std::string_view texte_chiffres() const { return {chiffres, nombre_chiffres}; }
};

// The 15 significant digits of v:
//   12.25 -> {2, false, "1225"}   -0.0000015 -> {-5, true, "15"}
//   123456789012344.5 -> {15, false, "123456789012345"}
//   999999999999999.5 -> {16, false, "1"}   any denormal -> {0, false, ""}
// The digits come from an 18-digit integer: |v| scaled by 10^(18 - E) (E from
// the binary exponent) and rounded to an integer, ties to even; then digit 16
// alone rounds it to 15 digits, 5 and above going away from zero. Where the
// estimate of E is one too large (values below about 2e-205, where the
// 18-digit integer would begin with 0) the digits are taken again with E - 1.
// Unnormals, which the x87 refuses as operands, have the form of NaN.
// Never fails.
FormeDecimale forme_decimale(Etendu v);

// The 18-digit integer behind the digits, for an exponent estimate e that is
// raised by one when the integer reaches 10^18: |v| scaled by 10^(18 - e), rounded to
// an integer (ties to even), divided by 10 and rounded again if it reached
// 10^18. The integer steps give the same integer as the extended ones for
// |18 - e| <= 27, from the significand and e2 (2^e2 <= |v|).
std::uint64_t dix_huit_chiffres(Etendu a, int& e);
std::uint64_t dix_huit_chiffres_entier(std::uint64_t significande, int e2, int& e);

} // namespace numtext
