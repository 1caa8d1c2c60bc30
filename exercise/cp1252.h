// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The logic's texts are Windows-1252 bytes; in the source they are written as
// readable UTF-8 and converted while compiling:
//   u8"Réponds à chaque question"_cp1252 -> "R\xE9ponds \xE0 chaque question"
// A character that Windows-1252 cannot hold, or a text that is not UTF-8,
// stops the build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace cp1252 {

// The characters of bytes 0x80 to 0x9F; 0 where Windows-1252 has none.
inline constexpr std::array<char32_t, 32> c1{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

consteval unsigned char octet(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < c1.size(); ++i)
        if (c1[i] != 0 && c1[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    throw "a character with no Windows-1252 form";
}

// A UTF-8 literal (its final NUL included) as Windows-1252 bytes.
template <std::size_t N> struct Texte {
    std::array<char, N> octets{};
    std::size_t taille = 0;

    consteval Texte(const char8_t (&utf8)[N]) {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto premier = static_cast<unsigned char>(utf8[i]);
            int suite = premier < 0x80 ? 0 : premier >= 0xF0 ? 3 : premier >= 0xE0 ? 2 : 1;
            if (premier >= 0x80 && premier < 0xC0)
                throw "not UTF-8";
            char32_t c = suite == 0 ? premier : premier & (0x3F >> suite);
            for (++i; suite > 0; --suite, ++i) {
                const auto b = static_cast<unsigned char>(utf8[i]);
                if (i + 1 >= N || (b & 0xC0) != 0x80)
                    throw "not UTF-8";
                c = (c << 6) | (b & 0x3F);
            }
            octets[taille++] = static_cast<char>(octet(c));
        }
    }

    constexpr std::string_view vue() const { return {octets.data(), taille}; }
};

} // namespace cp1252

// The text lives as long as the program, as a template parameter object.
template <cp1252::Texte texte> constexpr std::string_view operator""_cp1252() {
    return texte.vue();
}
