// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/forme_decimale.h"
#include "numtext/numtext.h"

#include <doctest/doctest.h>
#include <string>
#include <string_view>

using namespace numtext;

namespace {

Etendu lu(const char* texte) {
    return texte_en_nombre(texte, ',');
}

struct Cas {
    std::string_view nom;
    Etendu valeur;
    const char* attendu;
};

TEST_CASE("texte") {
    const Cas cas[] = {
        // Results of the exercise's own arithmetic, as a pupil must type them.
        {"3,5 x 3,5", produit(lu("3,5"), lu("3,5")), "12,25"},
        {"1,1 x 1,1", produit(lu("1,1"), lu("1,1")), "1,21"},
        {"0,1 + 0,2", somme(lu("0,1"), lu("0,2")), "0,3"},
        {"root of 6,25", racine(lu("6,25")), "2,5"},
        {"root of 0,0001", racine(lu("0,0001")), "0,01"},
        // The 15th digit of sqrt(2) rounds to 0 and is dropped: 14 decimals.
        {"root of 2", racine(entier(2)), "1,4142135623731"},
        {"1/3", quotient(entier(1), entier(3)), "0,333333333333333"},
        {"2/3", quotient(entier(2), entier(3)), "0,666666666666667"},
        {"-2,5", lu("-2,5"), "-2,5"},

        // Plain notation up to 15 integer digits, zeros appended.
        {"1200", lu("1200"), "1200"},
        {"10^14", lu("1E14"), "100000000000000"},
        {"15 nines", lu("999999999999999"), "999999999999999"},
        {"10^15 in exponent form", lu("1E15"), "1E15"},
        {"16 integer digits", lu("1234567890123456"), "1,23456789012346E15"},

        // Rounding traps. A tie in digit 16 goes away from zero, not to even.
        {"tie in digit 16 goes up", lu("123456789012344,5"), "123456789012345"},
        {"negative tie goes down", lu("-123456789012344,5"), "-123456789012345"},
        // Read as a little below 1,000000000000025, but its 18-digit integer is
        // exactly 100000000000002500: digit 16 is 5.
        {"18-digit integer decides", lu("1,000000000000025"), "1,00000000000003"},
        // 100000000000002499,6 rounds to ...2500 before digit 16 is looked at.
        {"integer rounding lifts digit 16", lu("1,000000000000024996"), "1,00000000000003"},
        {"digit 16 below 5 truncates", lu("1,000000000000024"), "1,00000000000002"},
        {"carry into a 16th integer digit", lu("999999999999999,5"), "1E15"},
        {"carry through every digit", lu("9,999999999999995"), "10"},

        // The notation follows the rounded value: 0,0001 is the smallest plain.
        {"0,0001", lu("0,0001"), "0,0001"},
        {"rounds up to 0,0001", lu("0,00009999999999999999"), "0,0001"},
        {"just below 0,0001", lu("0,0000999999999999994"), "9,99999999999994E-5"},
        {"0,00001", lu("0,00001"), "1E-5"},
        {"0,00001234", lu("0,00001234"), "1,234E-5"},
        {"0,0000015", lu("0,0000015"), "1,5E-6"},
        {"-0,0000015", lu("-0,0000015"), "-1,5E-6"},
        {"0,00012345", lu("0,00012345"), "0,00012345"},

        // Exponent form: no plus sign, no leading zeros.
        {"10^20", lu("1E20"), "1E20"},
        {"10^-20", lu("1E-20"), "1E-20"},
        {"1,5 x 10^300", lu("1,5E300"), "1,5E300"},
        {"longest text", etendu(true, 1, 0xFFFFFFFFFFFFFFFF), "-6,72420628622419E-4932"},

        // The ends of the range.
        {"largest finite", etendu(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF), "1,18973149535723E4932"},
        {"smallest normal", deux_puissance(-16382), "3,36210314311209E-4932"},

        // Below about 2e-205 the exponent estimate can be one too large; the
        // digits are then taken again with one less.
        // 2^-681 = 9,96719495109756753...E-206, estimate -204 instead of -205.
        {"2^-681", deux_puissance(-681), "9,96719495109757E-206"},
        // 2^-682 = 4,98359747554878376...E-206: the estimate is right again.
        {"2^-682", deux_puissance(-682), "4,98359747554878E-206"},
        // 2^-1000 = 9,33263618503218878...E-302, estimate one too large.
        {"2^-1000", deux_puissance(-1000), "9,33263618503219E-302"},
        // 9,99999999999999891...E-206, 1000 units below 10^-205: the retried
        // integer 999999999999999891 carries into a new digit.
        {"retry then carry", etendu(false, 16383 - 681, 0x806BD9714632DC0E), "1E-205"},

        // Zero, denormals and the specials.
        {"zero", etendu(false, 0, 0), "0"},
        {"negative zero", etendu(true, 0, 0), "0"},
        {"largest denormal", etendu(false, 0, 0x7FFFFFFFFFFFFFFF), "0"},
        {"negative denormal", etendu(true, 0, 1), "0"},
        {"pseudo-denormal", etendu(true, 0, 0x8000000000000001), "0"},
        {"infinity", etendu(false, 0x7FFF, numtext::bit_entier), "INF"},
        {"-infinity", etendu(true, 0x7FFF, numtext::bit_entier), "-INF"},
        {"pseudo-infinity", etendu(true, 0x7FFF, 1), "-INF"},
        {"NaN", etendu(false, 0x7FFF, 0xC000000000000000), "NAN"},
        {"negative NaN", etendu(true, 0x7FFF, 0xC000000000000000), "NAN"},
        {"unnormal", etendu(false, 16383, 0x4000000000000000), "NAN"},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        CHECK(nombre_en_texte(c.valeur, ',') == c.attendu);
    }
}

TEST_CASE("separateur_donne_a_chaque_appel") {
    CHECK(nombre_en_texte(lu("12,25"), '.') == "12.25");
    CHECK(nombre_en_texte(lu("1,5E-6"), '.') == "1.5E-6");
    CHECK(nombre_en_texte(lu("12,25"), ',') == "12,25");
}

struct CasForme {
    std::string_view nom;
    Etendu valeur;
    int exposant;
    bool negatif;
    const char* chiffres;
};

TEST_CASE("forme") {
    const CasForme cas[] = {
        {"12,25", lu("12,25"), 2, false, "1225"},
        {"-0,0000015", lu("-0,0000015"), -5, true, "15"},
        {"carry gives one digit", lu("999999999999999,5"), 16, false, "1"},
        {"negative zero", etendu(true, 0, 0), 0, false, ""},
        {"negative denormal", etendu(true, 0, 5), 0, false, ""},
        {"-infinity", etendu(true, 0x7FFF, numtext::bit_entier), 0x7FFF, true, ""},
        // 0x8000 taken as unsigned; never negative.
        {"negative NaN", etendu(true, 0x7FFF, 0xC000000000000001), int(numtext::exposant_nan),
         false, ""},
    };
    for (const CasForme& c : cas) {
        CAPTURE(c.nom);
        const numtext::FormeDecimale f = numtext::forme_decimale(c.valeur);
        CHECK(int(f.exposant) == c.exposant);
        CHECK(f.negatif == c.negatif);
        CHECK(std::string(f.texte_chiffres()) == c.chiffres);
    }
}

} // namespace
