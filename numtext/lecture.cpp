// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/balayage.h"
#include "numtext/echelle_entier.h"
#include "numtext/en_ligne.h"
#include "numtext/etendu.h"
#include "numtext/forme_simple.h"
#include "numtext/numtext.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <cstdint>

namespace numtext {
namespace {

// m = m * 10 + digit over the digits of [debut, fin), each step rounded to
// extended. Only the product can overflow, and then the reading fails.
Resultat accumule(std::string_view t, std::size_t debut, std::size_t fin, Resultat m) {
    const Etendu dix = petites_puissances[1];
    for (std::size_t i = debut; i < fin && m.faute == Faute::aucune; ++i) {
        m = multiplie(m.valeur, dix);
        if (m.faute == Faute::aucune) {
            m = additionne(m.valeur, depuis_entier(chiffre(t[i])));
        }
    }
    return m;
}

// The scaling where one rounding in integers does not serve: more than 19
// digits, whose rest follows the first 19 one step at a time, each rounded
// to extended, or a power of ten beyond the exact ones, in rounded steps.
// Out of line, so that a pupil's text does not pay for its registers and
// frame.
[[gnu::noinline]] Resultat echelle_generale(std::string_view t, Balayage b) {
    Resultat m{depuis_entier(b.m)};
    if (!b.exact) {
        if (b.arret < b.fin_entiers) {
            m = accumule(t, b.arret, b.fin_entiers, m);
        }
        m = accumule(t, b.arret > b.debut_fraction ? b.arret : b.debut_fraction, b.fin_fraction, m);
    }
    // The power lies between -4999 - f and 4999 for f fraction digits;
    // anything from -5120 down scales to zero alike.
    const int puissance =
        b.puissance <= -limite_echelle ? -limite_echelle : static_cast<int>(b.puissance);
    if (m.faute == Faute::aucune) {
        m = echelle(m.valeur, puissance);
    }
    return m;
}

// Whether the scanner's digits are scaled in one rounding: every digit in m
// and a power within the exact ones.
bool directe(const Balayage& b) {
    return b.exact && b.puissance >= -puissance_exacte_max && b.puissance <= puissance_exacte_max;
}

// Every text but the typed ones: the one scanner, then one scaling. Out of
// line, so that a pupil's text does not pay for its registers and frame.
[[gnu::noinline]] bool lit_balaye(std::string_view t, char separateur, Etendu& v) {
    Balayage b;
    if (!balaie(t, separateur, b)) {
        return false;
    }
    if (directe(b)) {
        // One rounding of exact values, done in integers: it cannot overflow.
        v = echelle_entier(b.m, static_cast<int>(b.puissance));
    } else {
        const Resultat r = echelle_generale(t, b);
        // Underflow is no failure: a value below the range is a denormal or
        // zero. Overflow is, in the digits or in the scaling.
        if (r.faute != Faute::aucune) {
            return false;
        }
        v = r.valeur;
    }
    if (b.negatif) {
        v = oppose(v);
    }
    return true;
}

// The reading itself: true and v, or false where the text is no number. A
// plain bool and an out parameter, so that both callers stay as fast as the
// reading (an optional here cost pupils' texts a quarter of their time).
NUMTEXT_EN_LIGNE bool lit(std::string_view t, char separateur, Etendu& v) {
    std::uint64_t m;
    int puissance;
    if (forme_simple::lit(t, separateur, m, puissance)) {
        // At most 19 digits, so m is exact, and so is 10^puissance.
        v = echelle_entier(m, puissance);
        return true;
    }
    return lit_balaye(t, separateur, v);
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
