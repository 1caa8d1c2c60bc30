// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic's texts are Windows-1252 bytes; the front-ends' and the sources'
// are Unicode. One table for the code page, read while compiling (the
// logic's literals) and while running (what the pupil types and reads), so
// that the desktop and the page hand the logic the same bytes for the same
// keys.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1252 {

// The characters of bytes 0x80 to 0x9F; 0 marks the five bytes Windows-1252
// leaves undefined.
inline constexpr std::array<char32_t, 32> c1{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A character with no Windows-1252 form becomes 0x81, a byte that Windows-1252
// leaves undefined, so it never matches a letter, digit, blank or separator.
inline constexpr char sans_equivalent = '\x81';

constexpr char octet(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < c1.size(); ++i) {
        if (c1[i] != 0 && c1[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return sans_equivalent;
}

// The five undefined bytes come back as U+FFFD.
constexpr char32_t caractere(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) {
        const char32_t c = c1[b - 0x80u];
        return c != 0 ? c : char32_t{0xFFFD};
    }
    return b;
}

// A literal in the source, as UTF-8 (its final NUL included), turned into
// Windows-1252 bytes while compiling:
//   u8"Réponds à chaque question"_cp1252 -> "R\xE9ponds \xE0 chaque question"
// A character that Windows-1252 cannot hold, or a text that is not UTF-8,
// stops the build.
template <std::size_t N> struct Texte {
    std::array<char, N> octets{};
    std::size_t taille = 0;

    consteval Texte(const char8_t (&utf8)[N]) {
        std::size_t i = 0;
        while (i + 1 < N) {
            const auto premier = static_cast<unsigned char>(utf8[i]);
            int suite = premier < 0x80 ? 0 : premier >= 0xF0 ? 3 : premier >= 0xE0 ? 2 : 1;
            if (premier >= 0x80 && premier < 0xC0) {
                throw "not UTF-8";
            }
            char32_t c = suite == 0 ? premier : premier & (0x3F >> suite);
            for (++i; suite > 0; --suite, ++i) {
                const auto b = static_cast<unsigned char>(utf8[i]);
                if (i + 1 >= N || (b & 0xC0) != 0x80) {
                    throw "not UTF-8";
                }
                c = (c << 6) | (b & 0x3F);
            }
            const char o = octet(c);
            if (o == sans_equivalent) {
                throw "a character with no Windows-1252 form";
            }
            octets[taille++] = o;
        }
    }

    constexpr std::string_view vue() const { return {octets.data(), taille}; }
};

} // namespace cp1252

// The text lives as long as the program, as a template parameter object.
template <cp1252::Texte texte> constexpr std::string_view operator""_cp1252() {
    return texte.vue();
}

// UTF-8 texts both ways; a malformed UTF-8 sequence counts as one character
// with no Windows-1252 form.
std::string utf8_vers_cp1252(std::string_view utf8);
std::string cp1252_vers_utf8(std::string_view octets);
