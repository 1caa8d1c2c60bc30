// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logic's texts, written in UTF-8 and converted while compiling, and the
// pupil's, converted while running: every kind of character becomes its
// Windows-1252 byte. The bytes expected are those of the code page's chart.
#include "design/windows1252.h"

#include <doctest/doctest.h>
#include <string>
#include <string_view>

namespace {

struct Cas {
    const char* nom;
    std::string_view converti;
    std::string_view attendu;
};

} // namespace

TEST_CASE("a literal reaches the window as its Windows-1252 bytes") {
    // ASCII stays as it is, quotes and blanks included.
    constexpr Cas cas[] = {
        {"ASCII", u8"Tape ENTREE : \"OK\" ?"_cp1252, "Tape ENTREE : \"OK\" ?"},
        // Latin-1 letters: the byte is the code point.
        {"é à ê ô è", u8"éàêôè"_cp1252, "\xE9\xE0\xEA\xF4\xE8"},
        {"superscript two", u8" ²"_cp1252, " \xB2"},
        // The letters of 0x80 to 0x9F, where Windows-1252 leaves Latin-1.
        {"euro, oe, quotes", u8"€œ’…"_cp1252, "\x80\x9C\x92\x85"},
        {"empty", u8""_cp1252, ""},
        {"a hint", u8"L'hypoténuse ne peut pas être plus courte"_cp1252,
         "L'hypot\xE9nuse ne peut pas \xEAtre plus courte"},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        CHECK(c.converti == c.attendu);
    }
}

// What the pupil types: a character with no Windows-1252 form, and a byte
// that is no UTF-8, become 0x81, which no letter, digit or blank matches.
TEST_CASE("a typed text reaches the logic as its Windows-1252 bytes") {
    const Cas cas[] = {
        {"ASCII", "AB 4,5", "AB 4,5"},
        {"Latin-1", "é²", "\xE9\xB2"},
        {"the letters of 0x80 to 0x9F, the first and the last", "€Ÿ", "\x80\x9F"},
        {"a letter outside the code page", "A\u4E2DB",
         "A\x81"
         "B"},
        {"a character beyond 16 bits", "\U0001F600", "\x81"},
        // U+0080 to U+009F are controls, not the letters that Windows-1252
        // puts on the bytes of the same numbers.
        {"the C1 controls, the first, one within and the last", "\xC2\x80\xC2\x85\xC2\x9F",
         "\x81\x81\x81"},
        {"a UTF-8 sequence cut short at the end", "A\xC3", "A\x81"},
        {"a lone continuation byte",
         "\xA9"
         "B",
         "\x81"
         "B"},
        // The first lead byte is cut short by the second, which starts an "é".
        {"a lead byte where a continuation byte should be", "\xC3\xC3\xA9", "\x81\xE9"},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        CHECK(utf8_vers_cp1252(c.converti) == c.attendu);
    }
}

// What the logic writes: every byte has its character, and the five bytes the
// code page leaves undefined show U+FFFD.
TEST_CASE("the logic's bytes reach the window as UTF-8") {
    const Cas cas[] = {
        {"ASCII", "Combien ?", "Combien ?"},
        {"Latin-1", "\xE9\xB2\xFF", "é²ÿ"},
        {"the letters of 0x80 to 0x9F", "\x80\x8C\x92\x9C", "€Œ’œ"},
        {"the five undefined bytes", "\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        CHECK(cp1252_vers_utf8(c.converti) == c.attendu);
    }
}

// The whole range where Windows-1252 leaves Latin-1, both ways: the 27 bytes
// it defines, in order, against their characters as the chart shows them.
TEST_CASE("the letters of 0x80 to 0x9F, each one") {
    const std::string octets = "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                               "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F";
    const std::string caracteres = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    CHECK(cp1252_vers_utf8(octets) == caracteres);
    CHECK(utf8_vers_cp1252(caracteres) == octets);
}
