// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/numtext.h"

#include <doctest/doctest.h>
#include <string>
#include <string_view>

using namespace numtext;

namespace {

constexpr std::uint64_t un = numtext::bit_entier; // significand of a power of two

std::string zeros(std::size_t n) {
    return std::string(n, '0');
}

struct Accepte {
    std::string_view nom;
    std::string texte;
    Etendu valeur;
};

TEST_CASE("accepte") {
    const Etendu trois = entier(3);
    const Etendu un_et_demi = etendu(false, 16383, 0xC000000000000000);
    const Etendu mille = entier(1000);
    const Accepte cas[] = {
        // Blanks, sign, digits, separator.
        {"3,5", "3,5", etendu(false, 16384, 0xE000000000000000)},
        {"blank before", " 3", trois},
        {"blanks after", "3  ", trois},
        {"plus sign", "+3", trois},
        {"separator last", "3,", trois},
        {"separator first", ",5", etendu(false, 16382, un)},
        {"separator alone", ",", etendu(false, 0, 0)},
        {"-, is negative zero", "-,", etendu(true, 0, 0)},
        {"-0 is negative zero", "-0", etendu(true, 0, 0)},
        {"leading zeros", "00012", entier(12)},
        {"trailing zero", "1,50", un_et_demi},
        {"negative", "-1,5", numtext::oppose(un_et_demi)},
        // Rounded to nearest with 64 bits: 0xCCCCCCCCCCCCCCCD x 2^-67.
        {"0,1", "0,1", etendu(false, 16379, 0xCCCCCCCCCCCCCCCD)},
        // Up to 19 significant digits the accumulation is exact.
        {"19 digits", "9999999999999999999", entier(9999999999999999999u)},
        {"2^64 - 1", "18446744073709551615", entier(0xFFFFFFFFFFFFFFFF)},
        // Beyond, every m * 10 and every + digit is rounded: this one gives
        // ...068192, not the nearest value ...068208.
        {"each digit rounded", "187876131233047068208",
         etendu(false, numtext::biais_exposant + 67, 0xA2F4E19F230713E2)},
        // The same digits around a separator: the rounding steps go on into the
        // fraction, then one division by 10^11 (nearest would end in ...408).
        {"each digit rounded into the fraction", "1878761312,33047068208",
         etendu(false, numtext::biais_exposant + 30, 0xDFF73EC0A9337406)},

        // Exponent: E or e, a sign, digits that stop once they reach 500.
        {"1e3", "1e3", mille},
        {"1E3", "1E3", mille},
        {"1E+3", "1E+3", mille},
        {"E without digits", "1E", entier(1)},
        {"E- without digits", "1E-", entier(1)},
        {",E3 is zero", ",E3", etendu(false, 0, 0)},
        {"blank after exponent", "2E1 ", entier(20)},
        {"exponent and fraction", "12,5E-1", etendu(false, 16383, 0xA000000000000000)},
        // 10^20 x (10^480 rounded), rounded: here also 10^500 rounded once.
        {"1E0500", "1E0500", etendu(false, numtext::biais_exposant + 1660, 0xF9B2FF649B8695D7)},
        {"leading zeros never reach 500", "1E000000000000000000000002", entier(100)},
        {"zero times 10^4999", "0E4999", etendu(false, 0, 0)},
        // Below the range: a denormal, then zero, and no failure.
        {"1E-4999 underflows to 0", "1E-4999", etendu(false, 0, 0)},
        {"-1E-4999 underflows to -0", "-1E-4999", etendu(true, 0, 0)},
        {"6000 fraction digits", "0," + zeros(6000) + "1", etendu(false, 0, 0)},
    };
    for (const Accepte& c : cas) {
        CAPTURE(c.nom);
        const Etendu v = texte_en_nombre(c.texte, ',');
        CHECK(bits(v) == bits(c.valeur));
    }
}

struct Refuse {
    std::string_view nom;
    std::string texte;
};

TEST_CASE("refuse") {
    const Refuse cas[] = {
        // Not the syntax: blanks, sign, digits, separator, exponent, blanks.
        {"empty", ""},
        {"blanks only", "   "},
        {"sign only", "+"},
        {"minus only", "-"},
        {"exponent only", "E3"},
        {"point as separator", "12.25"},
        {"point as group", "1.000"},
        {"blank between groups", "1 000"},
        {"blank before separator", "3 ,5"},
        {"two signs", "--3"},
        {"sign after blank after sign", "- 3"},
        {"tab after", "3\t"},
        {"tab before", "\t3"},
        {"hexadecimal", "0x10"},
        {"two separators", "1,2,3"},
        {"two exponent signs", "1E+-3"},
        {"infinity", "INF"},
        {"NUL byte inside", std::string("3\0"
                                        "5",
                                        3)},
        // Exponent digits stop once they reach 500; one is left over.
        {"1E5000", "1E5000"},
        {"1E9999", "1E9999"},
        {"1E-5000", "1E-5000"},
        // Beyond the extended range.
        {"1E4999 overflows", "1E4999"},
        {"1,2E4932 overflows", "1,2E4932"},
        {"-1,2E4932 overflows", "-1,2E4932"},
        {"5000 digits overflow", "1" + zeros(5000)},
        {"digits overflow before scaling down", "1" + zeros(5000) + "E-4999"},
    };
    for (const Refuse& c : cas) {
        CAPTURE(c.nom);
        const std::string message = "'" + c.texte + "' is not a valid floating point value";
        CHECK_THROWS_WITH_AS(texte_en_nombre(c.texte, ','), message.c_str(), EConvertError);
    }
}

// Between 2^-16445 and 2^-16382 a reading gives a denormal, no failure.
TEST_CASE("denormal_sans_echec") {
    const Etendu e = texte_en_nombre("1E-4940", ',');
    CHECK(e.exposant() == 0);
    // 10^-4940 / 2^-16445 = 27433340514,1 so the significand has 35 bits.
    CHECK((e.significande() >> 34) == std::uint64_t{1});
}

TEST_CASE("separateur_donne_a_chaque_appel") {
    CHECK(bits(texte_en_nombre("1.5", '.')) == bits(etendu(false, 16383, 0xC000000000000000)));
    CHECK_THROWS_AS(texte_en_nombre("1,5", '.'), EConvertError);
    CHECK_THROWS_AS(texte_en_nombre("1.5", ','), EConvertError);
}

struct Inhabituel {
    std::string_view nom;
    char separateur;
    const char* texte;
    Etendu valeur;
};

// Whatever the separator, the steps keep their order: blanks and sign first,
// then digits, then the separator, then the exponent.
TEST_CASE("separateur_inhabituel") {
    const Etendu trois = etendu(false, 16384, 0xC000000000000000);
    const Etendu trois_et_demi = etendu(false, 16384, 0xE000000000000000);
    const Inhabituel cas[] = {
        {"blank: leading blank skipped", ' ', " 3", trois},
        {"blank: inside separates", ' ', "3 5", trois_et_demi},
        {"minus: leading sign", '-', "-3", numtext::oppose(trois)},
        {"minus: inside separates", '-', "3-5", trois_et_demi},
        {"E: separator before exponent", 'E', "3E5", trois_et_demi},
        {"digit: read as a digit", '5', "35", etendu(false, 16388, 0x8C00000000000000)},
    };
    for (const Inhabituel& c : cas) {
        CAPTURE(c.nom);
        const Etendu v = texte_en_nombre(c.texte, c.separateur);
        CHECK(bits(v) == bits(c.valeur));
    }
}

} // namespace
