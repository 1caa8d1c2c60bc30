// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/forme_decimale.h"
#include "numtext/numtext.h"

namespace numtext {
namespace {

// Lays out an extended value as text with the caller's separator. forme_decimale has already
// rounded the digits, so the code here only places characters: infinity and NaN return fixed
// words, finite values fill a stack buffer in scientific or plain notation. The longest plain
// text, -0,000 and 15 digits, takes 21 bytes and fits too.
constexpr int longueur_maximale = 23; // "-1,23456789012345E-4931"

// Plain notation for exposant -3 to 15, that is for a rounded magnitude from
// 0,0001 up to but excluding 10^15.
constexpr int exposant_plain_min = -3;
constexpr int exposant_plain_max = 15;

} // namespace

std::string nombre_en_texte(Etendu v, char separateur) {
    const FormeDecimale f = forme_decimale(v);
    // The sentinels must leave first: they carry no digits and, as exponents, would select
    // scientific notation.
    if (f.exposant == exposant_infini) {
        return f.negatif ? "-INF" : "INF";
    }
    if (f.exposant == exposant_nan) {
        return "NAN";
    }

    char texte[longueur_maximale];
    int n = 0;
    if (f.negatif) {
        texte[n++] = '-';
    }
    const int e = f.exposant;
    const int k = f.nombre_chiffres;
    if (e > exposant_plain_max || e < exposant_plain_min) {
        texte[n++] = f.chiffres[0];
        if (k > 1) {
            texte[n++] = separateur;
            for (int i = 1; i < k; ++i) {
                texte[n++] = f.chiffres[i];
            }
        }
        texte[n++] = 'E';
        // The form means 0,d1d2... * 10^e; moving d1 before the separator takes one off, so e = 16
        // with digit 1 gives 1E15.
        int puissance = e - 1;
        if (puissance < 0) {
            texte[n++] = '-';
            puissance = -puissance;
        }
        char inverse[5];
        int m = 0;
        do {
            inverse[m++] = static_cast<char>('0' + puissance % 10);
            puissance /= 10;
        } while (puissance != 0);
        while (m > 0) {
            texte[n++] = inverse[--m];
        }
    } else if (e >= 1) {
        for (int i = 0; i < e; ++i) {
            // Restores the trailing zeros the form dropped: e = 4 with digits 12 gives 1200.
            texte[n++] = i < k ? f.chiffres[i] : '0';
        }
        if (k > e) {
            texte[n++] = separateur;
            for (int i = e; i < k; ++i) {
                texte[n++] = f.chiffres[i];
            }
        }
    } else {
        texte[n++] = '0';
        // Zero and denormals have no digits and give a bare 0, never signed.
        if (k > 0) {
            texte[n++] = separateur;
            for (int i = 0; i < -e; ++i) {
                texte[n++] = '0';
            }
            for (int i = 0; i < k; ++i) {
                texte[n++] = f.chiffres[i];
            }
        }
    }
    return std::string(texte, static_cast<std::size_t>(n));
}

} // namespace numtext
