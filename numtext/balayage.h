// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one scanner of a number text: its syntax, its digits as an integer and
// its power of ten, found in one pass before any scaling, whatever the text
// holds (blanks, a sign, an exponent, any number of digits).
#pragma once

#include "numtext/en_ligne.h"
#include "numtext/octets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace numtext {

// The digit c stands for, or a value above 9 when it is no digit.
constexpr unsigned chiffre(char c) {
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// 10^0 to 10^19.
inline constexpr auto puissances_de_dix = [] {
    std::array<std::uint64_t, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = t[i - 1] * 10;
    }
    return t;
}();

// What the scanner finds: blanks (0x20 only), a sign, digits, the separator
// and digits, an exponent ("E"/"e", a sign, digits), blanks.
struct Balayage {
    // The digits while m * 10 + digit stays below 10^19, so that m is the
    // integer the extended accumulation gives: exact up to 19 significant
    // digits.
    std::uint64_t m = 0;
    // The power of ten on all the digits: the exponent less the number of
    // fraction digits.
    std::int64_t puissance = 0;
    bool negatif = false;
    bool exact = true; // every digit is in m
    // The first digit left out once exactness ended, and where the digits
    // lie: [debut_entiers, fin_entiers) and [debut_fraction, fin_fraction).
    std::size_t arret = 0;
    std::size_t debut_entiers = 0;
    std::size_t fin_entiers = 0;
    std::size_t debut_fraction = 0;
    std::size_t fin_fraction = 0;
};

namespace balayage {

// Below this every m * 10 + digit stays under 2^64.
inline constexpr std::uint64_t limite_entier = 1'000'000'000'000'000'000;

// Below this, m * 10^8 + eight digits stays under 10^19.
inline constexpr std::uint64_t limite_mot = 100'000'000'000;

// Exponent digits are taken until the exponent reaches this.
inline constexpr int limite_exposant = 500;

// The value of eight digit bytes, or -1 when one is not a digit.
inline std::int64_t huit_chiffres(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if (!octets::chiffres(v)) {
        return -1;
    }
    return static_cast<std::int64_t>(octets::valeur(v & octets::partout(0x0F)));
}

// The digits from position i on, added to b.m: blocks of eight while m
// stays exact, then one at a time, exactness ending at the first digit left
// out. i ends past them. The one loop over digits; typed texts of 9 bytes
// and more are read as whole words instead (forme_simple.h).
inline void chiffres(std::string_view t, std::size_t& i, Balayage& b) {
    const std::size_t n = t.size();
    while (b.m < limite_mot && i + 8 <= n) {
        const std::int64_t bloc = huit_chiffres(t.data() + i);
        if (bloc < 0) {
            break;
        }
        b.m = b.m * 100'000'000 + static_cast<std::uint64_t>(bloc);
        i += 8;
    }
    for (; i < n && chiffre(t[i]) <= 9; ++i) {
        if (b.m < limite_entier) {
            b.m = b.m * 10 + chiffre(t[i]);
        } else if (b.exact) {
            b.exact = false;
            b.arret = i;
        }
    }
}

inline std::size_t saute_blancs(std::string_view t, std::size_t i) {
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    return i;
}

} // namespace balayage

// The digits, the separator and the digits after it, from position i on, or
// false when there is neither a digit nor the separator. i ends past them.
NUMTEXT_EN_LIGNE bool mantisse(std::string_view t, char separateur, std::size_t& i, Balayage& b) {
    b.debut_entiers = i;
    balayage::chiffres(t, i, b);
    b.fin_entiers = i;
    b.debut_fraction = i;
    if (i < t.size() && t[i] == separateur) {
        b.debut_fraction = ++i;
        balayage::chiffres(t, i, b);
    }
    b.fin_fraction = i;
    return i != b.debut_entiers;
}

// Scans t, or gives false when it is no number: at least one digit or the
// separator must come before the exponent.
inline bool balaie(std::string_view t, char separateur, Balayage& b) {
    using namespace balayage;
    const std::size_t n = t.size();
    std::size_t i = 0;
    if (n != 0 && (t[0] == ' ' || t[0] == '+' || t[0] == '-')) [[unlikely]] {
        i = saute_blancs(t, 0);
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            b.negatif = t[i] == '-';
            ++i;
        }
    }
    if (!mantisse(t, separateur, i, b)) {
        return false;
    }
    int x = 0;
    if (i < n) [[unlikely]] {
        if (t[i] == 'E' || t[i] == 'e') {
            ++i;
            bool exposant_negatif = false;
            if (i < n && (t[i] == '+' || t[i] == '-')) {
                exposant_negatif = t[i] == '-';
                ++i;
            }
            for (; x < limite_exposant && i < n && chiffre(t[i]) <= 9; ++i) {
                x = x * 10 + static_cast<int>(chiffre(t[i]));
            }
            if (exposant_negatif) {
                x = -x;
            }
        }
        if (saute_blancs(t, i) != n) {
            return false;
        }
    }
    b.puissance = x - static_cast<std::int64_t>(b.fin_fraction - b.debut_fraction);
    return true;
}

} // namespace numtext
