// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/lecture.h"

#include "numtext/echelle_entier.h"
#include "numtext/etendu.h"
#include "numtext/numtext.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Below this every m * 10 + digit stays under 2^64, so the integer is the one
// the extended accumulation gives: exact up to 19 significant digits.
constexpr std::uint64_t limite_entier = 1'000'000'000'000'000'000;

// Below this, m * 10^8 + eight digits stays under 10^19.
constexpr std::uint64_t limite_bloc = 100'000'000'000;

// Exponent digits are taken until the exponent reaches this.
constexpr int limite_exposant = 500;

// The value of eight digit bytes, or -1 when one is not a digit. Typed roots
// have 15 digits: blocks of eight save most of the per-byte branches.
std::int64_t huit_chiffres(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    const std::uint64_t hauts = v & 0xF0F0F0F0F0F0F0F0;
    const std::uint64_t portes = ((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4;
    if ((hauts | portes) != 0x3333333333333333) {
        return -1;
    }
    v -= 0x3030303030303030;
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
         ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
        32;
    return static_cast<std::int64_t>(v & 0xFFFFFFFF);
}

unsigned chiffre(std::string_view t, std::size_t i) {
    return static_cast<unsigned char>(t[i]) - unsigned{'0'};
}

// The digits of the mantissa as an integer, while m * 10 + digit stays exact.
class Entier {
  public:
    // Passes the digits from position i on; returns how many there were.
    std::size_t lit(std::string_view t, std::size_t& i) {
        const std::size_t debut = i;
        const std::size_t n = t.size();
        while (n_ < limite_bloc && i + 8 <= n) {
            const std::int64_t bloc = huit_chiffres(t.data() + i);
            if (bloc < 0) {
                break;
            }
            n_ = n_ * 100'000'000 + static_cast<std::uint64_t>(bloc);
            i += 8;
        }
        for (; i < n && chiffre(t, i) <= 9; ++i) {
            if (n_ < limite_entier) {
                n_ = n_ * 10 + chiffre(t, i);
            } else if (exact_) {
                exact_ = false;
                arret_ = i;
            }
        }
        return i - debut;
    }
    bool exact() const { return exact_; }
    std::uint64_t valeur() const { return n_; }
    // The first digit left out once exactness ended.
    std::size_t arret() const { return arret_; }

  private:
    std::uint64_t n_ = 0;
    bool exact_ = true;
    std::size_t arret_ = 0;
};

// m = m * 10 + digit over the digits of [debut, fin), each step rounded to
// extended. Only the product can overflow, and then the reading fails.
numtext::Resultat accumule(std::string_view t, std::size_t debut, std::size_t fin,
                           numtext::Resultat m) {
    const Etendu dix = numtext::petites_puissances[1];
    for (std::size_t i = debut; i < fin && m.faute == numtext::Faute::aucune; ++i) {
        m = numtext::multiplie(m.valeur, dix);
        if (m.faute == numtext::Faute::aucune) {
            m = numtext::additionne(m.valeur, numtext::depuis_entier(chiffre(t, i)));
        }
    }
    return m;
}

std::size_t saute_blancs(std::string_view t, std::size_t i) {
    while (i < t.size() && t[i] == ' ') {
        ++i;
    }
    return i;
}

// 10^0 to 10^19.
constexpr auto puissances_de_dix = [] {
    std::array<std::uint64_t, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = t[i - 1] * 10;
    }
    return t;
}();

// The value of n digits from p, n below 20, or false when one is not a
// digit: blocks of eight, then the rest one by one, with no branch on what
// each byte is.
[[gnu::always_inline]] inline bool chiffres(const char* p, std::size_t n, std::uint64_t& v) {
    std::uint64_t m = 0;
    for (; n >= 8; n -= 8, p += 8) {
        const std::int64_t bloc = huit_chiffres(p);
        if (bloc < 0) {
            return false;
        }
        m = m * 100'000'000 + static_cast<std::uint64_t>(bloc);
    }
    unsigned hors = 0;
    for (; n > 0; --n, ++p) {
        const unsigned c = static_cast<unsigned char>(*p) - unsigned{'0'};
        hors |= static_cast<unsigned>(c > 9);
        m = m * 10 + c;
    }
    v = m;
    return hors == 0;
}

// What pupils type: digits with at most one separator, nothing else, at most
// 19 digits. Gives m and the number of fraction digits, or false for any
// other text, which the full reading then takes. A separator that the full
// reading would take as a leading blank or sign goes there too. The two
// parts are read apart, each in blocks: the separator's place is then no
// branch inside the digits.
bool forme_simple(std::string_view t, char separateur, std::uint64_t& m, int& f) {
    constexpr std::size_t chiffres_exacts = 19;
    const std::size_t n = t.size();
    if (n == 0 || n > chiffres_exacts + 1 || separateur == ' ' || separateur == '+' ||
        separateur == '-') {
        return false;
    }
    const char* p = t.data();
    if (n <= 8) {
        // Typed lengths, short: one pass, which costs less than finding
        // the separator first.
        std::uint64_t v = 0;
        std::size_t position = n;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned c = static_cast<unsigned char>(p[i]) - unsigned{'0'};
            if (c <= 9) {
                v = v * 10 + c;
            } else if (p[i] == separateur && position == n) {
                position = i;
            } else {
                return false;
            }
        }
        m = v;
        f = position == n ? 0 : static_cast<int>(n - 1 - position);
        return true;
    }
    std::size_t ne = 0;
    while (ne < n && p[ne] != separateur) {
        ++ne;
    }
    const std::size_t nf = ne == n ? 0 : n - ne - 1;
    std::uint64_t entiers, fraction;
    if (ne + nf > chiffres_exacts || !chiffres(p, ne, entiers) ||
        !chiffres(p + n - nf, nf, fraction)) {
        return false;
    }
    m = entiers * puissances_de_dix[nf] + fraction;
    f = static_cast<int>(nf);
    return true;
}

// Every other text: signs, blanks, exponents, more than 19 digits. Out of
// line, so that a pupil's text does not pay for its registers and frame.
[[gnu::noinline]] bool lit_general(std::string_view t, char separateur, Etendu& v) {
    // The syntax first, in integers only.
    std::size_t i = saute_blancs(t, 0);
    bool negatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negatif = t[i] == '-';
        ++i;
    }
    const std::size_t debut_entiers = i;
    Entier entier;
    entier.lit(t, i);
    const std::size_t fin_entiers = i;
    std::size_t debut_fraction = i;
    if (i < t.size() && t[i] == separateur) {
        debut_fraction = ++i;
        entier.lit(t, i);
    }
    const std::size_t fin_fraction = i;
    if (i == debut_entiers) {
        return false;
    }
    int x = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool exposant_negatif = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            exposant_negatif = t[i] == '-';
            ++i;
        }
        for (; x < limite_exposant && i < t.size() && chiffre(t, i) <= 9; ++i) {
            x = x * 10 + static_cast<int>(chiffre(t, i));
        }
        if (exposant_negatif) {
            x = -x;
        }
    }
    i = saute_blancs(t, i);
    if (i != t.size()) {
        return false;
    }

    // x - f lies between -4999 - f and 4999; anything from -5120 down scales
    // to zero alike.
    const std::int64_t n = x - static_cast<std::int64_t>(fin_fraction - debut_fraction);
    if (entier.exact() && n >= -numtext::puissance_exacte_max &&
        n <= numtext::puissance_exacte_max) {
        // One rounding of exact values, done in integers: it cannot overflow.
        v = numtext::echelle_entier(entier.valeur(), static_cast<int>(n));
        if (negatif) {
            v = numtext::oppose(v);
        }
        return true;
    }

    // Up to 19 digits the integer is exact; the rest of the digits follow,
    // each step rounded to extended.
    numtext::Resultat m{numtext::depuis_entier(entier.valeur())};
    if (!entier.exact()) {
        const std::size_t a = entier.arret();
        if (a < fin_entiers) {
            m = accumule(t, a, fin_entiers, m);
        }
        m = accumule(t, a > debut_fraction ? a : debut_fraction, fin_fraction, m);
    }
    const int puissance =
        n <= -numtext::limite_echelle ? -numtext::limite_echelle : static_cast<int>(n);
    if (m.faute == numtext::Faute::aucune) {
        m = numtext::echelle(m.valeur, puissance);
    }
    // Underflow is no failure: a value below the range is a denormal or zero.
    // Overflow is, in the digits or in the scaling.
    if (m.faute != numtext::Faute::aucune) {
        return false;
    }
    v = negatif ? numtext::oppose(m.valeur) : m.valeur;
    return true;
}

// The reading itself: true and v, or false where the text is no number. A
// plain bool and an out parameter, so that both callers stay as fast as the
// reading (an optional here cost pupils' texts a quarter of their time).
bool lit(std::string_view t, Etendu& v) {
    const char separateur = separateur_decimal;
    std::uint64_t m;
    int f;
    if (forme_simple(t, separateur, m, f)) {
        // At most 19 digits, so m is exact and 10^f is exact.
        v = numtext::echelle_entier(m, -f);
        return true;
    }
    return lit_general(t, separateur, v);
}

} // namespace

std::optional<Etendu> numtext::lit_nombre(std::string_view t) {
    Etendu v;
    if (!lit(t, v)) {
        return std::nullopt;
    }
    return v;
}

// Out of line and cold: the reading that succeeds pays nothing for it.
[[noreturn, gnu::noinline, gnu::cold]] static void echec(std::string_view t) {
    std::string message;
    message.reserve(t.size() + 40);
    message += '\'';
    message += t;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

Etendu texte_en_nombre(std::string_view t) {
    Etendu v;
    if (!lit(t, v)) {
        echec(t);
    }
    return v;
}
