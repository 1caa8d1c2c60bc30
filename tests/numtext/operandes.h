// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Operand pairs for comparing the arithmetic with a reference, from a fixed
// seed, weighted to where an implementation goes wrong: ties and near-ties of
// the rounding, carries into the exponent, results at the overflow and the
// denormal boundaries, exact squares and near-ties of the root, cancellation,
// and every special encoding as an operand. Integer code only, so that every
// machine draws the same sequence; the digest of a run over it is what the
// machines without an x87 compare with the x87's.
#pragma once

#include "numtext/etendu.h"
#include "numtext/numtext.h"
#include "numtext/operations.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace operandes {

using namespace numtext;
constexpr int biais = biais_exposant;
constexpr int plus_grand_exposant = 0x7FFE;
constexpr std::uint64_t tous_les_bits = ~std::uint64_t{0};

// splitmix64.
class Hasard {
  public:
    explicit Hasard(std::uint64_t graine) : etat_(graine) {}
    std::uint64_t suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::uint64_t sous(std::uint64_t n) { return suivant() % n; }
    int entre(int min, int max) {
        return min + static_cast<int>(sous(static_cast<std::uint64_t>(max) -
                                           static_cast<std::uint64_t>(min) + 1));
    }
    bool pile() { return (suivant() & 1) != 0; }

  private:
    std::uint64_t etat_;
};

enum class Operation : std::uint8_t {
    produit,
    somme,
    difference,
    quotient,
    racine,
    valeur_absolue,
    comparaison, // egal, inferieur and superieur on the same pair
    arrondi_entier,
};

inline constexpr std::array<Operation, 8> toutes = {
    Operation::produit,     Operation::somme,         Operation::difference,
    Operation::quotient,    Operation::racine,        Operation::valeur_absolue,
    Operation::comparaison, Operation::arrondi_entier};

inline const char* nom(Operation op) {
    switch (op) {
    case Operation::produit:
        return "produit";
    case Operation::somme:
        return "somme";
    case Operation::difference:
        return "difference";
    case Operation::quotient:
        return "quotient";
    case Operation::racine:
        return "racine";
    case Operation::valeur_absolue:
        return "valeur_absolue";
    case Operation::comparaison:
        return "comparaison";
    case Operation::arrondi_entier:
        return "arrondi_entier";
    }
    return "?";
}

inline bool binaire(Operation op) {
    return op != Operation::racine && op != Operation::valeur_absolue &&
           op != Operation::arrondi_entier;
}

// What one operation gave: a value, or a fault and +0. A comparison gives its
// answers in the significand: bit 0 equal, bit 1 less, bit 2 greater.
struct Issue {
    Etendu valeur;
    numtext::Faute faute = numtext::Faute::aucune;
};

inline bool meme_issue(const Issue& a, const Issue& b) {
    return a.faute == b.faute && numtext::memes_bits(a.valeur, b.valeur);
}

inline Issue reponses(bool egal, bool inferieur, bool superieur) {
    return {
        Etendu::depuis_bits(0, (egal ? 1u : 0u) | (inferieur ? 2u : 0u) | (superieur ? 4u : 0u)),
        numtext::Faute::aucune};
}

// The library's public operations, their exceptions taken back as faults.
template <class F> Issue capte(F&& f) {
    try {
        return {f(), numtext::Faute::aucune};
    } catch (const EInvalidOp&) {
        return {Etendu{}, numtext::Faute::operation_invalide};
    } catch (const EZeroDivide&) {
        return {Etendu{}, numtext::Faute::division_par_zero};
    } catch (const EOverflow&) {
        return {Etendu{}, numtext::Faute::depassement};
    }
}

inline Issue par_etendu(Operation op, Etendu a, Etendu b) {
    switch (op) {
    case Operation::produit:
        return capte([&] { return produit(a, b); });
    case Operation::somme:
        return capte([&] { return somme(a, b); });
    case Operation::difference:
        return capte([&] { return difference(a, b); });
    case Operation::quotient:
        return capte([&] { return quotient(a, b); });
    case Operation::racine:
        return capte([&] { return racine(a); });
    case Operation::valeur_absolue:
        return capte([&] { return valeur_absolue(a); });
    case Operation::arrondi_entier: {
        const numtext::Resultat r = numtext::arrondi_entier(a);
        return {r.valeur, r.faute};
    }
    case Operation::comparaison: {
        // Each of the three must fault alike; anything else is reported as
        // an answer the x87 never gives (all three bits).
        const Issue e = capte([&] { return reponses(egal(a, b), false, false).valeur; });
        const Issue i = capte([&] { return reponses(false, inferieur(a, b), false).valeur; });
        const Issue s = capte([&] { return reponses(false, false, superieur(a, b)).valeur; });
        if (e.faute != i.faute || e.faute != s.faute) {
            return reponses(true, true, true);
        }
        if (e.faute != numtext::Faute::aucune) {
            return e;
        }
        return {Etendu::depuis_bits(0, e.valeur.significande() | i.valeur.significande() |
                                           s.valeur.significande()),
                numtext::Faute::aucune};
    }
    }
    return {};
}

// --- Drawing the operands -------------------------------------------------

// The full 128-bit product, by 32-bit halves.
inline std::pair<std::uint64_t, std::uint64_t> produit_complet(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t milieu = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32), (milieu << 32) | (p00 & 0xFFFFFFFF)};
}

inline int longueur(std::uint64_t x) {
    int n = 0;
    for (; x != 0; x >>= 1) {
        ++n;
    }
    return n;
}

inline int longueur(std::pair<std::uint64_t, std::uint64_t> x) {
    return x.first != 0 ? 64 + longueur(x.first) : longueur(x.second);
}

inline std::uint64_t masque(int bits) {
    return bits >= 64 ? tous_les_bits : (std::uint64_t{1} << bits) - 1;
}

// m^-1 modulo 2^64 for an odd m (Newton: each step doubles the bits).
inline std::uint64_t inverse_impair(std::uint64_t m) {
    std::uint64_t x = m;
    for (int i = 0; i < 5; ++i) {
        x *= 2 - m * x;
    }
    return x;
}

inline Etendu signe_au_hasard(Hasard& h, Etendu e) {
    return h.pile() ? numtext::oppose(e) : e;
}

// An odd number of exactly `bits` bits.
inline std::uint64_t impair(Hasard& h, int bits) {
    if (bits <= 1) {
        return 1;
    }
    return ((h.suivant() & masque(bits - 1)) | (std::uint64_t{1} << (bits - 1))) | 1;
}

// A significand with its integer bit, as often at the hard places as at
// random: runs of ones and zeros, next to powers of two, few bits.
inline std::uint64_t significande(Hasard& h) {
    switch (h.sous(8)) {
    case 0:
        return tous_les_bits - h.sous(4);
    case 1:
        return bit_entier + h.sous(4);
    case 2: { // a run of ones or zeros at the bottom
        const std::uint64_t bas = masque(h.entre(1, 62));
        const std::uint64_t s = h.suivant() | bit_entier;
        return h.pile() ? s | bas : s & ~bas;
    }
    case 3: {
        const std::uint64_t x = h.suivant();
        return bit_entier | (x >> h.entre(1, 63));
    }
    default:
        return h.suivant() | bit_entier;
    }
}

// Any 80-bit pattern the x87 can meet as an operand other than a plain
// normal value.
inline Etendu special(Hasard& h) {
    const bool s = h.pile();
    const std::uint64_t x = h.suivant();
    const int e = h.entre(1, plus_grand_exposant);
    switch (h.sous(16)) {
    case 0:
        return numtext::compose(s, 0, 0);
    case 1: // denormal
        return numtext::compose(s, 0, (x >> h.entre(1, 63)) | 1);
    case 2: // pseudo-denormal: integer bit set under exponent 0
        return numtext::compose(s, 0, x | bit_entier);
    case 3: // unnormal
        return numtext::compose(s, e, (x & ~bit_entier) >> h.entre(0, 62));
    case 4: // pseudo-zero, an unnormal with nothing set
        return numtext::compose(s, e, 0);
    case 5:
        return numtext::compose(s, 0x7FFF, bit_entier);
    case 6: // pseudo-infinity
        return numtext::compose(s, 0x7FFF, 0);
    case 7: // quiet NaN
        return numtext::compose(s, 0x7FFF, 0xC000000000000000 | (x >> h.entre(2, 64 - 1)));
    case 8: // signalling NaN
        return numtext::compose(s, 0x7FFF, bit_entier | (x >> h.entre(2, 63)) | 1);
    case 9: // pseudo-NaN
        return numtext::compose(s, 0x7FFF, (x & ~bit_entier) | 1);
    case 10:
        return numtext::compose(s, plus_grand_exposant, tous_les_bits);
    case 11:
        return numtext::compose(s, 1, bit_entier);
    case 12:
        return numtext::compose(s, 0, 1);
    case 13:
        return numtext::compose(s, 0, tous_les_bits >> 1);
    case 14: // the pseudo-denormal of the smallest normal's value
        return numtext::compose(s, 0, bit_entier);
    default:
        return numtext::compose(s, biais, bit_entier);
    }
}

// A normal value of biased exponent e.
inline Etendu normal(Hasard& h, int e) {
    return signe_au_hasard(h, numtext::compose(false, e, significande(h)));
}

// An exponent for a result: the middle of the range, the overflow boundary,
// the denormal boundary (down to where everything rounds to zero), anywhere.
inline int exposant_cible(Hasard& h) {
    switch (h.sous(4)) {
    case 0:
        return biais + h.entre(-200, 200);
    case 1:
        return plus_grand_exposant + h.entre(-2, 2);
    case 2:
        return h.entre(-66, 2);
    default:
        return h.entre(-200, plus_grand_exposant + 200);
    }
}

// ea and eb, both of a normal value, with ea + eb + decalage = cible when
// the range allows it.
inline std::pair<int, int> deux_exposants(Hasard& h, int cible, int decalage) {
    const int somme = cible - decalage;
    const int min = std::max(1, somme - plus_grand_exposant);
    const int max = std::min(plus_grand_exposant, somme - 1);
    const int ea = min <= max ? h.entre(min, max) : h.entre(1, plus_grand_exposant);
    const int eb = std::clamp(somme - ea, 1, plus_grand_exposant);
    return {ea, eb};
}

// One operand in eight is special, in place of the value drawn.
inline Etendu parfois_special(Hasard& h, Etendu e) {
    return h.sous(8) == 0 ? special(h) : e;
}

inline Etendu bits_au_hasard(Hasard& h) {
    const auto haut = static_cast<std::uint16_t>(h.suivant());
    return Etendu::depuis_bits(haut, h.suivant());
}

// What lies below the rounding place, k bits: at the tie, one or two units
// either side of it, zero (exact), the unit above zero, all ones.
inline std::uint64_t reste_difficile(Hasard& h, int k) {
    if (k <= 0) {
        return 0;
    }
    const std::uint64_t moitie = std::uint64_t{1} << (k - 1);
    switch (h.sous(8)) {
    case 0:
    case 1:
    case 2:
        return moitie;
    case 3:
        return (moitie + 1) & masque(k);
    case 4:
        return (moitie - 1) & masque(k);
    case 5:
        return (moitie + 2 - 4 * h.sous(2)) & masque(k);
    case 6:
        return h.sous(2);
    default:
        return masque(k);
    }
}

// Product: a = m * 2^z with m odd of t bits, and b whose low bits make the
// exact product m * b end, below the rounding place, in a tie or near one.
// The place is set by the exponents: for a denormal result it moves up by
// the bits the denormalisation drops.
inline std::pair<Etendu, Etendu> produit_a_la_limite(Hasard& h) {
    const int t = h.entre(1, 64);
    const std::uint64_t m = impair(h, t);
    const std::uint64_t sa = m << (64 - t);
    std::uint64_t sb = h.suivant() | bit_entier;
    const bool denormal = h.sous(3) == 0;
    const int sous_normal = denormal ? h.entre(0, 64) : 0;
    int e_resultat = exposant_cible(h);
    for (int essai = 0; essai < 3; ++essai) {
        const int r = longueur(produit_complet(m, sb)) - 64; // bits of m * sb below 64
        const int k = std::min(63, std::max(r, 0) + sous_normal);
        if (denormal) {
            e_resultat = 1 - (k - std::max(r, 0));
        }
        const std::uint64_t voulu = reste_difficile(h, k) * inverse_impair(m);
        sb = (sb & ~masque(k)) | (voulu & masque(k));
        if (longueur(produit_complet(m, sb)) - 64 == r) {
            break;
        }
    }
    // sa * sb has 128 bits when m * sb has t + 64: the exponent goes up by one.
    const int retenue = longueur(produit_complet(m, sb)) == t + 64 ? 1 : 0;
    const auto [ea, eb] = deux_exposants(h, e_resultat, retenue - biais);
    return {signe_au_hasard(h, numtext::compose(false, ea, sa)),
            signe_au_hasard(h, numtext::compose(false, eb, sb))};
}

inline std::pair<Etendu, Etendu> paire_produit(Hasard& h) {
    switch (h.sous(8)) {
    case 0:
    case 1:
    case 2:
        return produit_a_la_limite(h);
    case 3: { // carries into the exponent
        const auto [ea, eb] = deux_exposants(h, exposant_cible(h), -biais);
        const bool sa = h.pile(), sb = h.pile();
        const std::uint64_t a = tous_les_bits - h.sous(3);
        const std::uint64_t b = tous_les_bits - h.sous(std::uint64_t{1} << h.entre(0, 33));
        return {numtext::compose(sa, ea, a), numtext::compose(sb, eb, b)};
    }
    case 4: { // a denormal or pseudo-denormal times a large value
        const Etendu d = special(h);
        return {d, normal(h, h.entre(biais, plus_grand_exposant))};
    }
    case 5:
        return {special(h), h.pile() ? special(h) : normal(h, h.entre(1, plus_grand_exposant))};
    case 6:
        return {bits_au_hasard(h), bits_au_hasard(h)};
    default: {
        const auto [ea, eb] = deux_exposants(h, exposant_cible(h), -biais);
        return {parfois_special(h, normal(h, ea)), normal(h, eb)};
    }
    }
}

// Sum and difference: b lies d places below a; its low d bits (d + 1 when
// the sum carries) are what the rounding drops.
inline std::pair<Etendu, Etendu> paire_somme(Hasard& h, bool difference) {
    int d;
    switch (h.sous(4)) {
    case 0:
        d = h.entre(0, 3);
        break;
    case 1:
        d = h.entre(60, 68);
        break;
    case 2:
        d = h.entre(0, 66);
        break;
    default:
        d = h.entre(0, 300);
    }
    int ea;
    switch (h.sous(4)) {
    case 0:
        ea = plus_grand_exposant - h.entre(0, 3);
        break;
    case 1:
        ea = h.entre(1, 70);
        break;
    default:
        ea = h.entre(1, plus_grand_exposant);
    }
    ea = std::max(ea, std::min(d + 1, plus_grand_exposant));
    const int eb = std::max(ea - d, 1);
    // Same sign: the magnitudes add (under somme), else they cancel.
    const bool memes_signes = h.pile();
    const bool sa = h.pile();
    const bool sb = memes_signes != difference ? sa : !sa;
    std::uint64_t a = significande(h);
    std::uint64_t b = significande(h);
    switch (h.sous(8)) {
    case 0:
    case 1:
    case 2: { // a tie or near one in the bits shifted out
        const int k = std::min(d + h.entre(0, 1), 63);
        b = ((b & ~masque(k)) | reste_difficile(h, k)) | bit_entier;
        break;
    }
    case 3: // cancellation: a few units apart
        b = h.pile() ? a + h.sous(5) : a - h.sous(5);
        b |= bit_entier;
        break;
    case 4: { // carry into the exponent
        a = tous_les_bits - h.sous(3);
        b = tous_les_bits - h.sous(std::uint64_t{1} << h.entre(0, 20));
        break;
    }
    case 5:
        return {parfois_special(h, numtext::compose(sa, ea, a)), special(h)};
    case 6:
        return {bits_au_hasard(h), bits_au_hasard(h)};
    default:
        break;
    }
    Etendu x = numtext::compose(sa, ea, a);
    Etendu y = numtext::compose(sb, eb, b);
    if (h.sous(16) == 0) { // both in the denormal range, or one of them
        x = numtext::compose(sa, 0, a >> h.entre(0, 63));
        y = h.pile() ? numtext::compose(sb, 0, b >> h.entre(0, 63)) : numtext::compose(sb, 1, b);
    }
    return h.pile() ? std::pair{x, y} : std::pair{y, x};
}

// Quotient: exact quotients and those a unit away (n * c plus or minus a
// little, divided by n), the boundaries, the specials and zero divisors.
inline std::pair<Etendu, Etendu> paire_quotient(Hasard& h) {
    const int cible = exposant_cible(h);
    switch (h.sous(8)) {
    case 0:
    case 1:
    case 2: {
        const int t = h.entre(1, 63);
        const std::uint64_t n = impair(h, t);
        const std::uint64_t x = h.suivant();
        const int decalage = t + h.entre(0, 2); // up to 65: all bits gone from 64 on
        const std::uint64_t c = decalage < 64 ? x >> decalage : 0;
        std::uint64_t a = n * (c | 1) + static_cast<std::uint64_t>(h.entre(-2, 2));
        if (a == 0) {
            a = n;
        }
        const int za = 64 - longueur(a), zb = 64 - longueur(n);
        // q = (a << za) / (n << zb), near 2^(zb - za + 63 - 63) before the exponents.
        const int eb = h.entre(1, plus_grand_exposant);
        const int ea = std::clamp(cible + eb - biais, 1, plus_grand_exposant);
        return {signe_au_hasard(h, numtext::compose(false, ea, a << za)),
                signe_au_hasard(h, numtext::compose(false, eb, n << zb))};
    }
    case 3: { // near 1 and near 2
        const std::uint64_t a = significande(h);
        const std::uint64_t b = h.pile() ? a + h.sous(3) : tous_les_bits - h.sous(3);
        const int eb = h.entre(1, plus_grand_exposant);
        const int ea = std::clamp(cible + eb - biais, 1, plus_grand_exposant);
        return {numtext::compose(h.pile(), ea, a), numtext::compose(h.pile(), eb, b | bit_entier)};
    }
    case 4:
        return {parfois_special(h, normal(h, h.entre(1, plus_grand_exposant))), special(h)};
    case 5:
        return {special(h), normal(h, h.entre(1, plus_grand_exposant))};
    case 6:
        return {bits_au_hasard(h), bits_au_hasard(h)};
    default: {
        const int eb = h.entre(1, plus_grand_exposant);
        const int ea = std::clamp(cible + eb - biais, 1, plus_grand_exposant);
        return {normal(h, ea), normal(h, eb)};
    }
    }
}

// Root: exact squares c^2 (c of at most 32 bits) and a few units from them;
// near-ties, where the exact root lies just off r + 1/2: the significand s
// and t in {63, 64} with s * 2^t = r^2 + r - eps for a small even eps, found
// by solving r^2 + r = eps modulo 2^t (Newton's steps double the bits).
inline Etendu racine_presque_a_la_moitie(Hasard& h) {
    const std::uint64_t eps = 2 * static_cast<std::uint64_t>(h.entre(-8, 8));
    std::uint64_t r = 0;
    for (int i = 0; i < 7; ++i) {
        r -= (r * r + r - eps) * inverse_impair(2 * r + 1);
    }
    // Of the two roots r and -1 - r, each taken modulo 2^64 (t = 64, which
    // needs r^2 >= 2^127) or modulo 2^63 with the top bit set (t = 63, which
    // needs r^2 < 2^127): the forms that hold, one of them at random.
    std::array<std::pair<std::uint64_t, bool>, 4> formes{};
    int n = 0;
    for (const std::uint64_t x : {r, ~r}) {
        if ((x & bit_entier) != 0 && (produit_complet(x, x).first >> 63) != 0) {
            formes[static_cast<std::size_t>(n++)] = {x, true};
        }
        if ((produit_complet(x | bit_entier, x | bit_entier).first >> 63) == 0) {
            formes[static_cast<std::size_t>(n++)] = {x | bit_entier, false};
        }
    }
    const auto [rr, t64] =
        n == 0 ? std::pair{r | bit_entier, false} : formes[h.sous(static_cast<std::uint64_t>(n))];
    const auto carre = produit_complet(rr, rr);
    // r^2 + r - eps, then shifted right by t.
    std::uint64_t bas = carre.second + rr;
    std::uint64_t haut = carre.first + (bas < rr ? 1 : 0);
    const std::uint64_t avant = bas;
    bas -= eps;
    if (bas > avant && eps < (std::uint64_t{1} << 63)) {
        --haut;
    } else if (bas < avant && eps >= (std::uint64_t{1} << 63)) {
        ++haut;
    }
    const std::uint64_t s = t64 ? haut : (haut << 1) | (bas >> 63);
    // s * 2^(E - 63) with E odd for t = 64, even for t = 63.
    int e = 2 * h.entre(-8000, 8000) + (t64 ? 1 : 0);
    return numtext::compose(false, e + biais, s | bit_entier);
}

inline Etendu operande_racine(Hasard& h) {
    switch (h.sous(8)) {
    case 0:
    case 1:
        return racine_presque_a_la_moitie(h);
    case 2:
    case 3: {
        const std::uint64_t x = h.suivant();
        const std::uint64_t c = x >> h.entre(32, 63);
        const std::uint64_t carre = (c | 1) * (c | 1);
        const int z = 64 - longueur(carre);
        std::uint64_t s = carre << z;
        if (h.sous(3) == 0) {
            s += static_cast<std::uint64_t>(h.entre(-2, 2));
        }
        // c^2 * 2^(2k) = s * 2^(E - 63): E = 63 - z + 2k.
        const int e = std::clamp(63 - z + 2 * h.entre(-8100, 8100) + biais, 1, plus_grand_exposant);
        return numtext::compose(false, e, s | bit_entier);
    }
    case 4:
        return special(h);
    case 5:
        return bits_au_hasard(h);
    case 6: { // a negative value: invalid
        const int e = h.entre(0, plus_grand_exposant);
        return numtext::compose(true, e, significande(h));
    }
    default: {
        const int e = h.entre(1, plus_grand_exposant);
        return numtext::compose(false, e, significande(h));
    }
    }
}

// Rounding to an integer: halves and a unit either side of them, values
// below one half, values already whole.
inline Etendu operande_arrondi(Hasard& h) {
    const bool s = h.pile();
    switch (h.sous(6)) {
    case 0:
    case 1: {                         // n + 1/2: the bit of weight 1/2 set, nothing below
        const int p = h.entre(0, 62); // 2^p <= |x| < 2^(p+1)
        const int demi = 62 - p;      // bit of weight 1/2
        std::uint64_t m = h.suivant() | bit_entier;
        m = (m & ~masque(demi + 1)) | (std::uint64_t{1} << demi);
        m += static_cast<std::uint64_t>(h.entre(-1, 1));
        return numtext::compose(s, biais + p, m | bit_entier);
    }
    case 2: {
        const int e = biais + h.entre(-70, -1);
        return numtext::compose(s, e, significande(h));
    }
    case 3: {
        const int e = biais + h.entre(-2, 80);
        return numtext::compose(s, e, significande(h));
    }
    case 4:
        return special(h);
    default:
        return bits_au_hasard(h);
    }
}

// Comparisons: equal values (also a pseudo-denormal and the normal of the
// same value, zeros of both signs), a unit apart, opposite signs, specials.
inline std::pair<Etendu, Etendu> paire_comparaison(Hasard& h) {
    const Etendu a = normal(h, h.entre(1, plus_grand_exposant));
    switch (h.sous(8)) {
    case 0:
        return {a, a};
    case 1: {
        const std::uint64_t s = a.significande() + (h.pile() ? 1 : tous_les_bits);
        return {a, Etendu::depuis_bits(a.signe_et_exposant(), s | bit_entier)};
    }
    case 2:
        return {a, numtext::oppose(a)};
    case 3: {
        const std::uint64_t s = h.suivant() | bit_entier;
        return {numtext::compose(h.pile(), 0, s), numtext::compose(h.pile(), 1, s)};
    }
    case 4: { // zeros and the smallest denormals
        const bool sa = h.pile(), sb = h.pile();
        const std::uint64_t a0 = h.sous(3), b0 = h.sous(3);
        return {numtext::compose(sa, 0, a0), numtext::compose(sb, 0, b0)};
    }
    case 5:
        return {parfois_special(h, a), special(h)};
    case 6:
        return {bits_au_hasard(h), bits_au_hasard(h)};
    default:
        return {a, normal(h, std::clamp(a.exposant() + h.entre(-1, 1), 1, plus_grand_exposant))};
    }
}

inline std::pair<Etendu, Etendu> paire(Operation op, Hasard& h) {
    switch (op) {
    case Operation::produit:
        return paire_produit(h);
    case Operation::somme:
        return paire_somme(h, false);
    case Operation::difference:
        return paire_somme(h, true);
    case Operation::quotient:
        return paire_quotient(h);
    case Operation::racine:
        return {operande_racine(h), Etendu{}};
    case Operation::valeur_absolue:
        return {h.pile() ? special(h) : bits_au_hasard(h), Etendu{}};
    case Operation::comparaison:
        return paire_comparaison(h);
    case Operation::arrondi_entier:
        return {operande_arrondi(h), Etendu{}};
    }
    return {};
}

// Seed of each operation's sequence.
inline std::uint64_t graine(Operation op) {
    return 0x51A7E5u + static_cast<std::uint64_t>(op) * 0x1000193u;
}

// --- The digest -------------------------------------------------------------

inline std::uint64_t melange(std::uint64_t h, std::uint64_t x) {
    h = (h ^ x) * 0x9E3779B97F4A7C15;
    return h ^ (h >> 29);
}

inline std::uint64_t melange(std::uint64_t h, Etendu e) {
    return melange(melange(h, e.signe_et_exposant()), e.significande());
}

inline constexpr int paires_empreinte = 200000;

// The digest of `paires_empreinte` pairs of one operation, operands and
// outcome: calcul(op, a, b) -> Issue.
template <class Calcul> std::uint64_t empreinte(Operation op, Calcul&& calcul) {
    std::uint64_t somme = 0;
    Hasard h(graine(op) ^ 0xE3);
    for (int i = 0; i < paires_empreinte; ++i) {
        const auto [a, b] = paire(op, h);
        const Issue r = calcul(op, a, b);
        somme = melange(melange(melange(somme, a), b), r.valeur);
        somme = melange(somme, static_cast<std::uint64_t>(r.faute));
    }
    return somme;
}

// The x87's digests, in the order of `toutes`: tst_x87 computes them from the
// hardware on x86 and checks them against these constants, and tst_empreinte
// checks the library against them on every machine. To regenerate them after
// a change of the sequence, run tst_x87 on x86-64: empreinte_du_x87 prints the
// x87's digest of each operation whose constant differs.
inline constexpr std::array<std::uint64_t, toutes.size()> empreintes_x87 = {
    0x4C80D0E2931B883E, // produit
    0x3C3476FDB882E3DE, // somme
    0x57FDC8742D71ED9B, // difference
    0xCD95644D02BD4E8B, // quotient
    0x9A07F4815B6696E3, // racine
    0x4F3DC6C28C7765A7, // valeur_absolue
    0x1C3D0E96E1CE6B02, // comparaison
    0x00126A988EC68896, // arrondi_entier
};

inline std::uint64_t empreinte_x87(Operation op) {
    return empreintes_x87[static_cast<std::size_t>(op)];
}

} // namespace operandes
