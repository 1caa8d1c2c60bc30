// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design/windows1252.h"

namespace {

// Three bytes are enough here, since caractere returns nothing above 0xFFFD. For example 0x20AC
// becomes E2 82 AC.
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

std::string utf8_vers_cp1252(std::string_view utf8) {
    std::string octets;
    octets.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The number of continuation bytes the lead byte calls for; -1 marks a continuation byte
        // with no lead before it.
        const int suite = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        // Keeps the lead byte's payload bits. For C3 A9, C3 & 0x1F is 3, and the loop makes it
        // 0xE9.
        char32_t c = suite > 0 ? b & (0x3F >> suite) : b;
        bool valide = suite >= 0 && i + static_cast<std::size_t>(suite) < utf8.size();
        for (int k = 1; valide && k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valide = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3Fu);
        }
        octets += valide ? cp1252::octet(c) : cp1252::sans_equivalent;
        // After a bad sequence only one byte is skipped, so the next is read afresh: E2 followed
        // by "A" gives 0x81, then "A".
        i += valide ? static_cast<std::size_t>(suite) + 1 : 1;
    }
    return octets;
}

std::string cp1252_vers_utf8(std::string_view octets) {
    std::string s;
    s.reserve(octets.size() * 2);
    for (const char b : octets) {
        ajoute_utf8(s, cp1252::caractere(static_cast<unsigned char>(b)));
    }
    return s;
}
