// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes texte_en_nombre. For every text: no crash and no read past its end
// (the text lies in a buffer of exactly its size); either a value or
// EConvertError with the whole text in its message, as a separate reading of
// the syntax and a rough size of the value decide. A text read again after a
// '+' goes the full reading's way and must give the same. Values that read
// back are written and read again: the text must be stable.
//
// First byte: bit 7 set, the separator is the low 7 bits (any character, even
// a digit or a blank); clear, ",".
#include "numtext/etendu.h"
#include "numtext/numtext.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace numtext;

namespace {

struct Analyse {
    bool valide = false;
    bool negatif = false;
    bool non_nul = false;
    long long magnitude = 0;     // decimal exponent of the leading digit, exponent included
    long long significatifs = 0; // mantissa digits from the first non-zero one
};

bool est_chiffre(char c) {
    return c >= '0' && c <= '9';
}

// The syntax on its own: blanks, sign, digits, separator and digits (at least
// one of them taken), E with a sign and digits taken until they reach 500,
// blanks, end.
Analyse analyse(std::string_view t, char sep) {
    Analyse a;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        a.negatif = t[i++] == '-';
    }
    bool pris = false;
    for (; i < t.size() && est_chiffre(t[i]); ++i) {
        pris = true;
        if (a.non_nul || t[i] != '0') {
            a.non_nul = true;
            ++a.significatifs;
        }
    }
    a.magnitude = a.significatifs - 1;
    if (i < t.size() && t[i] == sep) {
        pris = true;
        long long rang = 0;
        for (++i; i < t.size() && est_chiffre(t[i]); ++i) {
            ++rang;
            if (!a.non_nul && t[i] != '0') {
                a.non_nul = true;
                a.magnitude = -rang;
            }
            if (a.non_nul) {
                ++a.significatifs;
            }
        }
    }
    if (!pris) {
        return a;
    }
    long long x = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool moins = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
            moins = t[i++] == '-';
        }
        for (; i < t.size() && est_chiffre(t[i]) && x < 500; ++i) {
            x = x * 10 + (t[i] - '0');
        }
        if (moins) {
            x = -x;
        }
    }
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    a.valide = i == t.size();
    a.magnitude += x;
    return a;
}

void verifie(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const std::uint8_t choix = donnees[0];
    const char sep = (choix & 0x80) != 0 ? static_cast<char>(choix & 0x7F) : ',';
    const std::size_t n = taille - 1;
    const std::unique_ptr<char[]> tampon(new char[n == 0 ? 1 : n]);
    for (std::size_t i = 0; i < n; ++i) {
        tampon[i] = static_cast<char>(donnees[i + 1]);
    }
    const std::string_view t(tampon.get(), n);

    const Analyse a = analyse(t, sep);
    bool lu = false;
    Etendu v;
    try {
        v = texte_en_nombre(t, sep);
        lu = true;
    } catch (const EConvertError& e) {
        verifie(e.message() == "'" + std::string(t) + "' is not a valid floating point value");
    }

    if (!a.valide) {
        verifie(!lu);
    } else if (!a.non_nul) {
        verifie(lu);
    } else {
        const bool doit_lire = a.magnitude <= 4930 && a.significatifs <= 4931;
        const bool doit_echouer = a.magnitude >= 4933 || a.significatifs >= 4934;
        verifie(!doit_lire || lu);
        verifie(!doit_echouer || !lu);
    }
    // After a '+' only the full reading takes the text: where the text has
    // no sign or blank of its own, the typed texts' path must agree with it.
    if (n > 0 && (est_chiffre(t[0]) || t[0] == sep) && sep != ' ' && sep != '+' && sep != '-') {
        const std::optional<Etendu> complet = lit_nombre("+" + std::string(t), sep);
        verifie(complet.has_value() == lu);
        verifie(!lu || numtext::memes_bits(*complet, v));
    }
    if (lu) {
        verifie(v.exposant() != numtext::exposant_special);
        verifie(v.signe() == a.negatif);
        if ((sep == ',' || sep == '.') && v.exposant() > 1) {
            const std::string texte = nombre_en_texte(v, sep);
            verifie(nombre_en_texte(texte_en_nombre(texte, sep), sep) == texte);
        }
    }

    return 0;
}
