// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/cp1252.h"

#include "design/windows1252.h"

#include <QList>

// Converts text both ways between QString and Windows-1252 bytes, one character per byte, by the
// lookups of design/windows1252.h.
std::string vers_cp1252(const QString& texte) {
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF gives one byte, not two.
    for (const uint c : texte.toUcs4()) {
        octets += cp1252::octet(static_cast<char32_t>(c));
    }
    return octets;
}

QString depuis_cp1252(std::string_view texte) {
    QString s;
    s.reserve(static_cast<qsizetype>(texte.size()));
    for (char b : texte) {
        s += QChar(static_cast<char16_t>(cp1252::caractere(static_cast<unsigned char>(b))));
    }
    return s;
}
