// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/lecture.h"

#include "numtext/echelle_entier.h"
#include "numtext/etendu.h"
#include "numtext/forme_simple.h"
#include "numtext/numtext.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <cstdint>

namespace numtext {
namespace {

// Below this every m * 10 + digit stays under 2^64, so the integer is the one
// the extended accumulation gives: exact up to 19 significant digits.
constexpr std::uint64_t limite_entier = 1'000'000'000'000'000'000;

// Below this, m * 10^8 + eight digits stays under 10^19.
constexpr std::uint64_t limite_bloc = 100'000'000'000;

// Exponent digits are taken until the exponent reaches this.
constexpr int limite_exposant = 500;

unsigned chiffre(std::string_view t, std::size_t i) {
    return forme_simple::chiffre(t[i]);
}

// The digits of the mantissa as an integer, while m * 10 + digit stays exact.
class Entier {
  public:
    // Passes the digits from position i on; returns how many there were.
    std::size_t lit(std::string_view t, std::size_t& i) {
        const std::size_t debut = i;
        const std::size_t n = t.size();
        while (n_ < limite_bloc && i + 8 <= n) {
            const std::int64_t bloc = forme_simple::huit_chiffres(t.data() + i);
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
Resultat accumule(std::string_view t, std::size_t debut, std::size_t fin, Resultat m) {
    const Etendu dix = petites_puissances[1];
    for (std::size_t i = debut; i < fin && m.faute == Faute::aucune; ++i) {
        m = multiplie(m.valeur, dix);
        if (m.faute == Faute::aucune) {
            m = additionne(m.valeur, depuis_entier(chiffre(t, i)));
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
    if (entier.exact() && n >= -puissance_exacte_max && n <= puissance_exacte_max) {
        // One rounding of exact values, done in integers: it cannot overflow.
        v = echelle_entier(entier.valeur(), static_cast<int>(n));
        if (negatif) {
            v = oppose(v);
        }
        return true;
    }

    // Up to 19 digits the integer is exact; the rest of the digits follow,
    // each step rounded to extended.
    Resultat m{depuis_entier(entier.valeur())};
    if (!entier.exact()) {
        const std::size_t a = entier.arret();
        if (a < fin_entiers) {
            m = accumule(t, a, fin_entiers, m);
        }
        m = accumule(t, a > debut_fraction ? a : debut_fraction, fin_fraction, m);
    }
    const int puissance = n <= -limite_echelle ? -limite_echelle : static_cast<int>(n);
    if (m.faute == Faute::aucune) {
        m = echelle(m.valeur, puissance);
    }
    // Underflow is no failure: a value below the range is a denormal or zero.
    // Overflow is, in the digits or in the scaling.
    if (m.faute != Faute::aucune) {
        return false;
    }
    v = negatif ? oppose(m.valeur) : m.valeur;
    return true;
}

// The reading itself: true and v, or false where the text is no number. A
// plain bool and an out parameter, so that both callers stay as fast as the
// reading (an optional here cost pupils' texts a quarter of their time).
[[gnu::always_inline]] inline bool lit(std::string_view t, char separateur, Etendu& v) {
    std::uint64_t m;
    int puissance;
    if (forme_simple::lit(t, separateur, m, puissance)) {
        // At most 19 digits, so m is exact, and so is 10^puissance.
        v = echelle_entier(m, puissance);
        return true;
    }
    return lit_general(t, separateur, v);
}

} // namespace

std::optional<Etendu> lit_nombre(std::string_view t, char separateur) {
    Etendu v;
    if (!lit(t, separateur, v)) {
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

Etendu texte_en_nombre(std::string_view t, char separateur) {
    Etendu v;
    if (!lit(t, separateur, v)) {
        echec(t);
    }
    return v;
}

} // namespace numtext
