// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where each question stands on the sketch: the arrow's place, and the answer
// and unit boxes that follow it. The logic places the controls from here; a
// front-end that needs to know where a question stands reads the same table.
#pragma once

#include <array>
#include <cstdint>

// The arrow's Top and Left in client-area pixels for questions 1 to 11, at
// index question - 1. Questions 10 and 11 ask again about the squares of 7 and
// 8, found by difference.
inline constexpr std::array<std::uint16_t, 11> haut_fleche{134, 232, 184, 200, 160, 212,
                                                           172, 108, 292, 172, 108};
inline constexpr std::array<std::uint16_t, 11> gauche_fleche{468, 432, 598, 444, 532, 516,
                                                             404, 556, 540, 404, 556};

// The answer box stands right above the arrow, at its Left; the unit box on
// the answer box's line, this far to the right of its Left.
inline constexpr int case_reponse_au_dessus = 28;
inline constexpr int unite_a_droite = 103;
