// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts pupils type: digits with at most one separator, in at most 16
// bytes, or in 20 when zeros and the separator fill the bytes before the last
// 16. From 9 bytes on, read here as two words of eight bytes, with integers
// only and no branch on what a byte is, and scaled once; every other text goes
// to the one scanner (balayage.h), which would read these alike but, even in
// words of eight bytes, in 1.5 to 1.8 times their time. Inline, because the
// reading of a typed text costs little more than a call.
#pragma once

#include "numtext/balayage.h"
#include "numtext/en_ligne.h"
#include "numtext/octets.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace numtext::forme_simple {

// Up to this many bytes the scanner's digits cost less than the words'
// masks; then two words; then zeros and the separator in front of them, at
// most four bytes.
inline constexpr std::size_t longueur_courte = 8;
inline constexpr std::size_t longueur_mots = 16;
inline constexpr std::size_t longueur_max = longueur_mots + 4;

// Texts of 9 to 16 bytes, as two words, byte i at bits 8i: the first
// separator taken out by masks, then every byte tested for a digit and the
// digits read as one number, all with no branch on what a byte is. Past the
// text come '0's, so m is the digits * 10^(16 - k) for k digits, and the
// value m * 10^(e - 16) for e integer digits.
NUMTEXT_EN_LIGNE bool forme_courte(const char* p, std::size_t n, char separateur, std::uint64_t& m,
                                   int& puissance) {
    const std::uint64_t zeros = octets::partout('0');
    std::uint64_t bas, fin;
    std::memcpy(&bas, p, 8);
    std::memcpy(&fin, p + n - 8, 8);
    const std::uint64_t haut = (fin >> (8 * (16 - n))) | (zeros & ~octets::premiers(n - 8));
    const std::uint64_t s = octets::partout(static_cast<std::uint8_t>(separateur));
    const std::uint64_t sep_bas = octets::nuls(bas ^ s);
    const std::uint64_t sep_haut = octets::nuls(haut ^ s);
    // The bytes below the first separator stay, those above move down one;
    // a second separator is then no digit.
    const std::uint64_t reste_bas = ((sep_bas & -sep_bas) >> 7) - 1;
    const std::uint64_t reste_haut = sep_bas == 0 ? ((sep_haut & -sep_haut) >> 7) - 1 : 0;
    const std::uint64_t chiffres_bas =
        (bas & reste_bas) | (((bas >> 8) | (haut << 56)) & ~reste_bas);
    const std::uint64_t chiffres_haut =
        (haut & reste_haut) | (((haut >> 8) | (zeros << 56)) & ~reste_haut);
    if (!octets::chiffres(chiffres_bas) || !octets::chiffres(chiffres_haut)) {
        return false;
    }
    m = octets::valeur(chiffres_bas & octets::partout(0x0F)) * 100'000'000 +
        octets::valeur(chiffres_haut & octets::partout(0x0F));
    std::size_t entiers = static_cast<std::size_t>(std::countr_zero(sep_bas)) / 8;
    if (sep_bas == 0) {
        entiers += static_cast<std::size_t>(std::countr_zero(sep_haut)) / 8;
    }
    puissance = static_cast<int>(entiers < n ? entiers : n) - 16;
    return true;
}

// Whether the first h bytes, 1 to 4, are zeros with at most one separator
// among them, and where it is (a flag on its byte, or none).
NUMTEXT_EN_LIGNE bool zeros_devant(const char* p, std::size_t h, char separateur,
                                   std::uint64_t& sep) {
    const std::uint64_t tete = octets::charge(p, h);
    const auto s = static_cast<std::uint8_t>(separateur);
    const std::uint64_t seps =
        octets::nuls(tete ^ octets::partout(s)) & octets::premiers(h) & octets::partout(0x80);
    sep = seps & -seps;
    // The first separator made a zero, all must be zeros.
    const std::uint64_t zero = (sep >> 7) * (s ^ std::uint8_t{'0'});
    return (tete ^ zero) == (octets::partout('0') & octets::premiers(h));
}

// What pupils type: digits with at most one separator, nothing else, in the
// lengths above. Gives m and the power of ten it is scaled by, or false for
// any other text, which the full reading then takes. A separator that the full
// reading would take as a leading blank or sign goes there too, and so does
// one that is a digit.
NUMTEXT_EN_LIGNE bool lit(std::string_view t, char separateur, std::uint64_t& m, int& puissance) {
    const std::size_t n = t.size();
    if (n == 0 || n > longueur_max || separateur == ' ' || separateur == '+' || separateur == '-' ||
        chiffre(separateur) <= 9) {
        return false;
    }
    if (n <= longueur_courte) {
        // The scanner's digits and separator, without its blanks, sign and
        // exponent: at most 8 digits, all of them in m.
        Balayage b;
        std::size_t i = 0;
        if (!mantisse(t, separateur, i, b) || i != n) {
            return false;
        }
        m = b.m;
        puissance = static_cast<int>(b.debut_fraction) - static_cast<int>(b.fin_fraction);
        return true;
    }
    const char* p = t.data();
    if (n <= longueur_mots) {
        return forme_courte(p, n, separateur, m, puissance);
    }
    // Roots below 1 ("0,0316227766016838") have more than 16 bytes, the
    // first ones zeros and the separator: those change nothing but the
    // power, and the short form takes the last 16.
    const std::size_t h = n - longueur_mots;
    std::uint64_t sep;
    if (!zeros_devant(p, h, separateur, sep) ||
        !forme_courte(p + h, longueur_mots, separateur, m, puissance)) {
        return false;
    }
    if (sep != 0) {
        // The separator in front: digits alone behind it.
        if (puissance != 0) {
            return false;
        }
        puissance = std::countr_zero(sep) / 8 + 1 - static_cast<int>(n);
    }
    return true;
}

} // namespace numtext::forme_simple
