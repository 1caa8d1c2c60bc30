// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties over a few hundred thousand values built from random bits,
// readings checked exactly against the decimal they read, and comparisons
// with glibc's writing where its long double is the x87 format and its
// correctly rounded result must agree.
#include "etendu_test.h"
#include "exact.h"
#include "numtext/forme_decimale.h"
#include "numtext/numtext.h"
#include "numtext/puissances.h"
#include "operandes.h"

#include <cstdio>
#include <cstdlib>
#include <doctest/doctest.h>
#include <string>
#ifdef QUADRILO_LONG_DOUBLE_X87
#include <clocale>
#include <locale.h>
#endif

using namespace numtext;

namespace {

constexpr int nombre_valeurs = 300000;

// Fixed seed, so a failure can be replayed.
class Hasard : public operandes::Hasard {
  public:
    Hasard() : operandes::Hasard(20240601) {}
};

// A random normal value: any sign, any exponent, any significand.
Etendu normal_au_hasard(Hasard& h) {
    const std::uint64_t s = h.suivant() | numtext::bit_entier;
    const bool signe = h.pile();
    return etendu(signe, h.entre(1, 0x7FFE), s);
}

#ifdef QUADRILO_LONG_DOUBLE_X87
// glibc under the "C" locale whatever the user's, so its separator is a point.
class LocaleC {
  public:
    LocaleC() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), avant_(uselocale(c_)) {}
    ~LocaleC() {
        uselocale(avant_);
        freelocale(c_);
    }

  private:
    locale_t c_;
    locale_t avant_;
};

// "%.15Lg" turned into this program's notation: comma, "E", no plus sign, no
// leading zeros in the exponent.
std::string glibc_en_texte(Etendu e) {
    const long double v = e.en_long_double();
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.15Lg", v);
    std::string t;
    for (const char* p = tampon; *p != '\0'; ++p) {
        if (*p == '.') {
            t += ',';
        } else if (*p == 'e') {
            t += 'E';
            ++p;
            if (*p == '-') {
                t += '-';
            }
            ++p;
            while (*p == '0' && p[1] != '\0') {
                ++p;
            }
            t += p;
            break;
        } else {
            t += *p;
        }
    }
    return t;
}

// Whether the 15-digit rounding of |v| is decided far from its boundary:
// digits 16 to 21 of the exact value at least 5 units of digit 18 away from
// 500000. The prescribed steps scale and round with an error of a few units
// of digit 18, and a tie goes away from zero instead of to even; away from
// the boundary neither can change a digit.
bool loin_de_la_limite(Etendu e) {
    const long double v = numtext::absolu(e).en_long_double();
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.20Le", v);
    // d.dddddddddddddddddddde±x: digit k is at index k for k >= 2.
    const long queue = std::strtol(std::string(tampon + 16, 6).c_str(), nullptr, 10);
    return std::labs(queue - 500000) > 5000;
}
#endif

// What a text must say: sign, at most 15 significant digits, the first not 0,
// no trailing zero after the separator, plain notation exactly for
// 0,0001 <= |rounded| < 10^15. Null when it does.
const char* defaut_de_forme(const std::string& t, bool negatif) {
    if (t.size() > 23) {
        return "longer than 23";
    }
    const std::size_t e = t.find('E');
    const std::size_t debut = negatif ? 1 : 0;
    const std::string mantisse =
        t.substr(debut, e == std::string::npos ? std::string::npos : e - debut);
    const std::size_t virgule = mantisse.find(',');
    std::string chiffres;
    for (char c : mantisse) {
        if (c != ',') {
            chiffres += c;
        }
    }
    const std::size_t premier = chiffres.find_first_not_of('0');
    if (premier == std::string::npos || chiffres.size() - premier > 15) {
        return "digit count";
    }
    if (virgule != std::string::npos && mantisse.back() == '0') {
        return "trailing zero";
    }
    if (e != std::string::npos) {
        const int puissance = std::atoi(t.c_str() + e + 1);
        if ((puissance >= -4 && puissance <= 14) || premier != 0 ||
            (virgule != std::string::npos && virgule != 1)) {
            return "exponent form";
        }
    } else {
        const std::size_t entiers = virgule == std::string::npos ? mantisse.size() : virgule;
        const bool petit = mantisse[0] == '0';
        if (entiers > 15 || (petit && (entiers != 1 || premier > 4)) ||
            (!petit && chiffres.size() > 15)) {
            return "plain form";
        }
    }
    return nullptr;
}

// The text of 0,d1d2...dn x 10^e (d1 not 0): plain for -3 <= e <= 15, in
// exponent form outside, with the decimal comma and no trailing zero.
std::string texte_attendu(bool negatif, std::string chiffres, int e) {
    while (chiffres.size() > 1 && chiffres.back() == '0') {
        chiffres.pop_back();
    }
    std::string t = negatif ? "-" : "";
    const int n = static_cast<int>(chiffres.size());
    if (e > 15 || e < -3) {
        t += chiffres[0];
        if (n > 1) {
            t += ',' + chiffres.substr(1);
        }
        return t + 'E' + std::to_string(e - 1);
    }
    if (e >= 1) {
        t += chiffres.substr(0, static_cast<std::size_t>(std::min(e, n)));
        t += std::string(static_cast<std::size_t>(std::max(e - n, 0)), '0');
        if (n > e) {
            t += ',' + chiffres.substr(static_cast<std::size_t>(e));
        }
        return t;
    }
    return t + "0," + std::string(static_cast<std::size_t>(-e), '0') + chiffres;
}

// glibc as the oracle only where its long double is the x87 format, and on a
// real x87: under an emulator (i386 under qemu) it would check the emulator,
// ten times slower, where the native run has checked the same code on the
// same values.
#if defined(QUADRILO_LONG_DOUBLE_X87) && !defined(QUADRILO_SOUS_EMULATEUR)
constexpr bool sans_x87 = false;
#else
constexpr bool sans_x87 = true;
#endif

TEST_CASE("forme_du_texte") {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const Etendu v = normal_au_hasard(h);
        const std::string t = nombre_en_texte(v, ',');
        if (const char* defaut = defaut_de_forme(t, v.signe())) {
            FAIL(bits(v) << " -> " << t << ": " << defaut);
        }
    }
}

// Reading back the text gives a value whose text is the same text. (The
// bottom binade is left out: there a text can read back as a denormal.)
TEST_CASE("relecture_stable") {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const Etendu v = normal_au_hasard(h);
        if (v.exposant() == 1) {
            continue;
        }
        const std::string t = nombre_en_texte(v, ',');
        const std::string relu = nombre_en_texte(texte_en_nombre(t, ','), ',');
        if (relu != t) {
            FAIL(bits(v) << ": " << t << " -> " << relu);
        }
    }
}

TEST_CASE("accord_avec_glibc_en_ecriture" * doctest::skip(sans_x87)) {
#ifdef QUADRILO_LONG_DOUBLE_X87
    LocaleC c;
    Hasard h;
    int compares = 0;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const Etendu v = normal_au_hasard(h);
        if (!loin_de_la_limite(v)) {
            continue;
        }
        ++compares;
        const std::string t = nombre_en_texte(v, ',');
        const std::string g = glibc_en_texte(v);
        if (t != g) {
            FAIL(bits(v) << ": " << t << " != " << g);
        }
    }
    CHECK(compares > nombre_valeurs * 95 / 100);
#endif
}

// Around each power of ten the exponent estimate, the division by 10 at 10^18 and
// the retry below 2e-205 meet; the texts must still be glibc's.
TEST_CASE("puissances_de_dix_voisines" * doctest::skip(sans_x87)) {
#ifdef QUADRILO_LONG_DOUBLE_X87
    LocaleC c;
    for (int k = -4931; k <= 4931; ++k) {
        const Etendu p =
            Etendu::depuis_long_double(std::strtold(("1e" + std::to_string(k)).c_str(), nullptr));
        for (int d = -3; d <= 3; ++d) {
            const std::uint64_t s = p.significande() + static_cast<std::uint64_t>(d);
            if ((s & numtext::bit_entier) == 0) {
                continue; // crossed into the binade below
            }
            const Etendu v = Etendu::depuis_bits(p.signe_et_exposant(), s);
            if (nombre_en_texte(v, ',') != glibc_en_texte(v)) {
                FAIL(bits(v) << ": " << nombre_en_texte(v, ',') << " != " << glibc_en_texte(v));
            }
        }
    }
#endif
}

// A text of at most 15 significant digits, anywhere in the range, reads as a
// value within a few units of its last bit of the decimal it says (at most
// three rounded steps of scaling, by table entries rounded once each), and
// written again gives back its own digits, laid out as nombre_en_texte does.
TEST_CASE("quinze_chiffres_relus_et_reecrits") {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int n = h.entre(1, 15);
        const bool negatif = h.pile();
        std::string chiffres(1, static_cast<char>('1' + h.suivant() % 9));
        for (int k = 1; k < n; ++k) {
            chiffres += static_cast<char>('0' + h.suivant() % 10);
        }
        const int x = h.entre(-4930, 4917);
        const std::string t = (negatif ? "-" : "") + chiffres + 'E' + std::to_string(x);
        const Etendu v = texte_en_nombre(t, ',');
        if (v.signe() != negatif || !exact::a_k_unites(v, std::stoull(chiffres), x, 4)) {
            FAIL(t << " read as " << bits(v));
        }
        const std::string attendu = texte_attendu(negatif, chiffres, x + n);
        if (nombre_en_texte(v, ',') != attendu) {
            FAIL(t << ": " << nombre_en_texte(v, ',') << " != " << attendu);
        }
    }
}

// With at most 19 significant digits and a power of ten up to 10^27 the
// reading is one correct rounding of the decimal (tie to even included).
TEST_CASE("lecture_arrondie_une_fois") {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int n = h.entre(1, 19);
        std::string chiffres;
        for (int k = 0; k < n; ++k) {
            chiffres += static_cast<char>('0' + h.suivant() % 10);
        }
        const int f = h.entre(0, n);
        const bool negatif = h.pile();
        std::string t = negatif ? "-" : "";
        t += chiffres.substr(0, static_cast<std::size_t>(n - f));
        if (f > 0 || h.suivant() % 4 == 0) {
            t += ',' + chiffres.substr(static_cast<std::size_t>(n - f));
        }
        const int x = h.entre(f - 27, f + 27);
        if (x != 0 || h.suivant() % 2 == 0) {
            t += h.pile() ? 'e' : 'E';
            t += std::to_string(x);
        }
        const Etendu v = texte_en_nombre(t, ',');
        if (v.signe() != negatif || !exact::arrondi_une_fois(v, std::stoull(chiffres), x - f)) {
            FAIL(t << " read as " << bits(v));
        }
    }
}

// The texts pupils type (digits and a separator, leading zeros at times, no
// sign and no exponent) take their own path: one correct rounding too.
TEST_CASE("textes_tapes_arrondis_une_fois") {
    Hasard h;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int n = h.entre(1, 19);
        std::string chiffres(static_cast<std::size_t>(h.entre(0, 19 - n)), '0');
        for (int k = 0; k < n; ++k) {
            chiffres += static_cast<char>('0' + h.suivant() % 10);
        }
        const std::size_t f =
            static_cast<std::size_t>(h.entre(0, static_cast<int>(chiffres.size())));
        std::string t = chiffres.substr(0, chiffres.size() - f);
        if (f > 0 || h.pile()) {
            t += ',' + chiffres.substr(chiffres.size() - f);
        }
        const Etendu v = texte_en_nombre(t, ',');
        if (v.signe() || !exact::arrondi_une_fois(v, std::stoull(chiffres), -static_cast<int>(f))) {
            FAIL(t << " read as " << bits(v));
        }
    }
}

// From about 10^-10 to 10^45 the 18-digit integer is computed with integers;
// it must be the integer of the extended steps, ties of both roundings
// included (values near 10^17 keep up to 7 bits below the unit; one in ten
// integers that reach 10^18 end in 5).
TEST_CASE("chiffres_entiers_comme_etendus") {
    Hasard h;
    int compares = 0;
    for (int i = 0; i < nombre_valeurs; ++i) {
        const int e2 = h.entre(-40, 160);
        const int estimation = ((e2 * 19728) >> 16) + 1;
        if (std::abs(18 - estimation) > numtext::puissance_exacte_max) {
            continue;
        }
        ++compares;
        const std::uint64_t s = h.suivant() | numtext::bit_entier;
        int e_entier = estimation;
        int e_etendu = estimation;
        const std::uint64_t n_entier = numtext::dix_huit_chiffres_entier(s, e2, e_entier);
        const std::uint64_t n_etendu =
            numtext::dix_huit_chiffres(etendu(false, e2 + 16383, s), e_etendu);
        if (n_entier != n_etendu || e_entier != e_etendu) {
            FAIL("significand " << s << ", e2 " << e2 << ": " << n_entier << " E" << e_entier
                                << " != " << n_etendu << " E" << e_etendu);
        }
    }
    CHECK(compares > nombre_valeurs / 2);
}

} // namespace
