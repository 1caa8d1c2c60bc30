// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cp1252.h"

#include <QList>
#include <array>

namespace {

// 0x80 to 0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char16_t, 32> haut_c1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// One of the bytes haut_c1 marks undefined, so depuis_cp1252 turns it into U+FFFD, not into a
// wrong letter.
constexpr char sans_equivalent = '\x81';

char octet(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The index gives the byte: U+0153 (œ) is at 28, so it becomes 0x80 + 28 = 0x9C.
    for (std::size_t i = 0; i < haut_c1.size(); ++i)
        if (haut_c1[i] != 0 && haut_c1[i] == c)
            return static_cast<char>(0x80 + i);
    return sans_equivalent;
}

} // namespace

std::string vers_cp1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // Going through UCS-4 makes a surrogate pair one character, hence one replacement byte instead
    // of two.
    for (const uint c : texte.toUcs4())
        octets += octet(c);
    return octets;
}

QString depuis_cp1252(std::string_view texte) {
    QString s;
    s.reserve(static_cast<qsizetype>(texte.size()));
    for (char b : texte) {
        // Where char is signed, 0xE9 would be negative and fail the range test below.
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0) {
            const char16_t c = haut_c1[u - 0x80];
            s += QChar(c != 0 ? c : char16_t{0xFFFD});
        } else {
            // Outside 0x80 to 0x9F, byte and code point are equal: 0xE9 is U+00E9 (é).
            s += QChar(static_cast<char16_t>(u));
        }
    }
    return s;
}
