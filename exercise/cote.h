// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One side of the triangle, as the exercise names and measures it.
#pragma once

#include "numtext/etendu.h"

#include <string>

// Its two end letters and the length the pupil gave.
struct Cote {
    std::string nom;
    numtext::Etendu longueur;
};
