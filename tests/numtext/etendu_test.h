// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test inputs built from their bits, never from a decimal literal the
// compiler would round.
#pragma once

#include "numtext/etendu.h"

#include <cstdint>
#include <cstdio>
#include <string>

using numtext::Etendu;
using numtext::memes_bits;

inline Etendu etendu(bool signe, int exposant_biaise, std::uint64_t significande) {
    return numtext::compose(signe, exposant_biaise, significande);
}

// 2^p, for p from -16382 to 16383.
inline Etendu deux_puissance(int p) {
    return etendu(false, p + numtext::biais_exposant, numtext::bit_entier);
}

// The exact integer n < 2^64, normalised by hand.
inline Etendu entier(std::uint64_t n) {
    if (n == 0) {
        return Etendu{};
    }
    int p = 63;
    while ((n & numtext::bit_entier) == 0) {
        n <<= 1;
        --p;
    }
    return etendu(false, numtext::biais_exposant + p, n);
}

// "3FFF:8000000000000000": the bits, for failure messages.
inline std::string bits(Etendu e) {
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%04X:%016llX", unsigned{e.signe_et_exposant()},
                  static_cast<unsigned long long>(e.significande()));
    return tampon;
}
