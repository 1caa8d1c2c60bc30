// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic's texts are Windows-1252 bytes; the front-ends' are Unicode. One
// mapping for both, so that the desktop and the page hand the logic the same
// bytes for the same keys.
#pragma once

#include <string>
#include <string_view>

// A character with no Windows-1252 form becomes 0x81, a byte that Windows-1252
// leaves undefined, so it never matches a letter, digit, blank or separator.
inline constexpr char sans_equivalent_cp1252 = '\x81';

char vers_octet_cp1252(char32_t c);

// The five undefined bytes come back as U+FFFD.
char32_t depuis_octet_cp1252(unsigned char octet);

// The same for UTF-8 texts; a malformed UTF-8 sequence counts as one
// character with no Windows-1252 form.
std::string utf8_vers_cp1252(std::string_view utf8);
std::string cp1252_vers_utf8(std::string_view octets);
