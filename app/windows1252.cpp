// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows1252.h"

#include <array>
#include <cstdint>

namespace {

// 0x80 to 0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char16_t, 32> haut_c1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough because the only caller passes values from
// depuis_octet_cp1252, which never exceed U+FFFD. U+00E9 becomes C3 A9.
void ajoute_utf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char vers_octet_cp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The index in the table is the offset from 0x80: U+20AC, at index 0, gives 0x80.
    for (std::size_t i = 0; i < haut_c1.size(); ++i)
        if (haut_c1[i] != 0 && haut_c1[i] == c)
            return static_cast<char>(0x80 + i);
    // Also reached by U+0080 to U+009F, which the first test excludes and the table doesn't hold.
    return sans_equivalent_cp1252;
}

char32_t depuis_octet_cp1252(unsigned char octet) {
    if (octet >= 0x80 && octet < 0xA0) {
        const char16_t c = haut_c1[octet - 0x80u];
        return c != 0 ? c : char32_t{0xFFFD};
    }
    return octet;
}

std::string utf8_vers_cp1252(std::string_view utf8) {
    std::string octets;
    octets.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Unsigned, since a signed char would make bytes from 0x80 up negative and pass them as
        // ASCII.
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Number of continuation bytes the lead byte announces; -1 for a stray continuation byte.
        const int suite = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        // The mask keeps the lead's payload bits. For E2 82 AC, suite is 2 and c goes 0x2, 0x82,
        // 0x20AC.
        char32_t c = suite > 0 ? b & (0x3F >> suite) : b;
        // A sequence cut short by the end of the text is refused before the loop reads past it.
        bool valide = suite >= 0 && i + static_cast<std::size_t>(suite) < utf8.size();
        for (int k = 1; valide && k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valide = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3Fu);
        }
        octets += valide ? vers_octet_cp1252(c) : sans_equivalent_cp1252;
        // After a malformed lead only one byte is skipped, so E2 41 still yields the A.
        i += valide ? static_cast<std::size_t>(suite) + 1 : 1;
    }
    return octets;
}

std::string cp1252_vers_utf8(std::string_view octets) {
    std::string s;
    s.reserve(octets.size() * 2);
    for (const char b : octets)
        ajoute_utf8(s, depuis_octet_cp1252(static_cast<unsigned char>(b)));
    return s;
}
