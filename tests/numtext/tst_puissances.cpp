// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "etendu_test.h"
#include "numtext/echelle_entier.h"
#include "numtext/operations.h"
#include "numtext/puissances.h"

#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace numtext;

namespace {

// A non-negative integer in 32-bit limbs, least significant first: enough to
// hold 10^4608 exactly.
class Grand {
  public:
    static Grand dix_puissance(int n) {
        Grand g;
        g.limbes_ = {1};
        for (int i = 0; i < n; ++i) {
            std::uint64_t retenue = 0;
            for (std::uint32_t& l : g.limbes_) {
                const std::uint64_t p = std::uint64_t{l} * 10 + retenue;
                l = static_cast<std::uint32_t>(p);
                retenue = p >> 32;
            }
            if (retenue != 0) {
                g.limbes_.push_back(static_cast<std::uint32_t>(retenue));
            }
        }
        return g;
    }
    int bits() const {
        int b = 32 * static_cast<int>(limbes_.size() - 1);
        for (std::uint32_t h = limbes_.back(); h != 0; h >>= 1) {
            ++b;
        }
        return b;
    }
    bool bit(int i) const {
        return i >= 0 && ((limbes_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0;
    }
    bool bits_sous(int i) const { // any bit below i set
        for (int k = 0; k < i; ++k) {
            if (bit(k)) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<std::uint32_t> limbes_;
};

// The steps of the scaling, on the model: small power, middle, large, each
// one rounded product or quotient of the arithmetic (which tst_x87 checks
// against the x87 itself).
numtext::Resultat echelle_modele(Etendu x, int n) {
    const int a = n < 0 ? -n : n;
    const int i = a % 32;
    const int j = (a / 32) % 16;
    const int k = a / 512;
    numtext::Resultat r{x, numtext::Faute::aucune};
    auto applique = [&](Etendu p) {
        if (r.faute == numtext::Faute::aucune) {
            r = n > 0 ? numtext::multiplie(r.valeur, p) : numtext::divise(r.valeur, p);
        }
    };
    applique(numtext::petites_puissances[static_cast<std::size_t>(i)]);
    if (j != 0) {
        applique(numtext::moyennes_puissances[static_cast<std::size_t>(j - 1)]);
    }
    if (k != 0) {
        applique(numtext::grandes_puissances[static_cast<std::size_t>(k - 1)]);
    }
    return r;
}

bool meme_resultat(numtext::Resultat a, numtext::Resultat b) {
    return a.faute == b.faute && memes_bits(a.valeur, b.valeur);
}

struct Entree {
    int n;
    Etendu valeur;
};

// Every entry of the three tables with the power of ten it stands for.
std::vector<Entree> entrees() {
    std::vector<Entree> t;
    for (std::size_t i = 0; i < numtext::petites_puissances.size(); ++i) {
        t.push_back({int(i), numtext::petites_puissances[i]});
    }
    for (std::size_t j = 0; j < numtext::moyennes_puissances.size(); ++j) {
        t.push_back({int(32 * (j + 1)), numtext::moyennes_puissances[j]});
    }
    for (std::size_t k = 0; k < numtext::grandes_puissances.size(); ++k) {
        t.push_back({int(512 * (k + 1)), numtext::grandes_puissances[k]});
    }
    return t;
}

// Each entry is 10^n rounded once to 64 bits, ties to even; exact to 10^27.
TEST_CASE("table") {
    for (const Entree& e : entrees()) {
        CAPTURE(e.n);
        const Grand p = Grand::dix_puissance(e.n);
        const int longueur = p.bits();
        const int coupe = longueur > 64 ? longueur - 64 : 0;
        std::uint64_t s = 0;
        for (int b = longueur - 1; b >= coupe; --b) {
            s = (s << 1) | (p.bit(b) ? 1 : 0);
        }
        s <<= 64 - (longueur - coupe);
        const bool arrondi = p.bit(coupe - 1);
        const bool reste = p.bits_sous(coupe - 1);
        // 10^n = s * 2^(longueur - 64) before rounding; ties to even.
        int exposant = longueur - 1;
        if (arrondi && (reste || (s & 1) != 0)) {
            ++s;
            if (s == 0) {
                s = numtext::bit_entier;
                ++exposant;
            }
        }
        const Etendu attendu = etendu(false, exposant + numtext::biais_exposant, s);
        CHECK(bits(e.valeur) == bits(attendu));
        CHECK((e.n <= 27) == (!arrondi && !reste));
    }
}

struct CasEtapes {
    std::string_view nom;
    Etendu x;
    int premier, dernier;
};

// Rounded products or quotients in the prescribed order, against the model;
// the first step that overflows ends the scaling with that fault. Every n from
// the denormals to the overflow, up and down.
TEST_CASE("etapes") {
    const CasEtapes cas[] = {
        {"1", deux_puissance(0), -4960, 4940},
        {"root of 2", etendu(false, 16383, 0xB504F333F9DE6484), -4960, 4940},
        {"all ones", etendu(false, 16383 + 40, 0xFFFFFFFFFFFFFFFF), -4960, 4940},
        {"smallest normal", deux_puissance(-16382), -30, 5119},
    };
    for (const CasEtapes& c : cas) {
        CAPTURE(c.nom);
        for (int n = c.premier; n <= c.dernier; ++n) {
            if (n == 0) {
                continue;
            }
            const numtext::Resultat v = numtext::echelle(c.x, n);
            const numtext::Resultat attendu = echelle_modele(c.x, n);
            if (!meme_resultat(v, attendu)) {
                FAIL("n = " << n << ": " << bits(v.valeur) << " fault " << int(v.faute)
                            << ", expected " << bits(attendu.valeur) << " fault "
                            << int(attendu.faute));
            }
        }
    }
}

TEST_CASE("limites") {
    using numtext::Faute;
    const Etendu x = etendu(false, 16383, 0xB504F333F9DE6484);
    CHECK(meme_resultat(numtext::echelle(x, 0), {x, Faute::aucune}));
    CHECK(meme_resultat(numtext::echelle(x, -5120), {etendu(false, 0, 0), Faute::aucune}));
    CHECK(meme_resultat(numtext::echelle(x, -100000), {etendu(false, 0, 0), Faute::aucune}));
    // 5119 = 31 + 32 * 15 + 512 * 9: the last entry of each table.
    CHECK(meme_resultat(numtext::echelle(deux_puissance(-16382), 5119),
                        echelle_modele(deux_puissance(-16382), 5119)));
    // Beyond the range: an overflow, which reading turns into a failure.
    CHECK(numtext::echelle(x, 4933).faute == Faute::depassement);
    CHECK(numtext::echelle(etendu(false, 0x7FFE, ~std::uint64_t{0}), 1).faute ==
          Faute::depassement);
    // Below it: a denormal, without fault (10^-4940 = 27433340514,1 x 2^-16445).
    const numtext::Resultat petit = numtext::echelle(deux_puissance(0), -4940);
    CHECK(petit.faute == Faute::aucune);
    CHECK(petit.valeur.exposant() == 0);
    CHECK((petit.valeur.significande() >> 34) == std::uint64_t{1});
}

// The integer shortcut gives the bits of the extended steps: every n it takes,
// integers of every length, and products that fall on a tie (an odd m times 5
// of 65 bits). A quotient by 5^k never ties: it is an integer or has no end.
TEST_CASE("entiers_comme_etapes") {
    std::uint64_t etat = 12345;
    std::vector<std::uint64_t> entiers = {0,
                                          1,
                                          5,
                                          10,
                                          1225,
                                          0xFFFFFFFFFFFFFFFF,
                                          0x8000000000000000,
                                          9999999999999999999u,
                                          3689348814741910325u,
                                          3689348814741910327u};
    for (int i = 0; i < 20000; ++i) {
        etat = etat * 6364136223846793005u + 1442695040888963407u;
        entiers.push_back(etat >> (etat % 64));
    }
    for (const std::uint64_t m : entiers) {
        for (int n = -numtext::puissance_exacte_max; n <= numtext::puissance_exacte_max; ++n) {
            const numtext::Resultat attendu = numtext::echelle(entier(m), n);
            const Etendu v = numtext::echelle_entier(m, n);
            if (attendu.faute != numtext::Faute::aucune || !memes_bits(v, attendu.valeur)) {
                FAIL(m << " x 10^" << n << ": " << bits(v) << " != " << bits(attendu.valeur));
            }
        }
    }
}

} // namespace
