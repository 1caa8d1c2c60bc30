// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact comparison of an extended value with a decimal D x 10^x, in big
// integers: how far the value lies from the decimal, in units of its last
// bit, with nothing rounded on the way. The oracle for readings on every
// machine, whatever its long double.
#pragma once

#include "numtext/etendu.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

namespace exact {

using numtext::Etendu;

// A non-negative integer in 32-bit limbs, least significant first.
class Grand {
  public:
    Grand() = default;
    explicit Grand(std::uint64_t n) {
        for (; n != 0; n >>= 32) {
            l_.push_back(static_cast<std::uint32_t>(n));
        }
    }

    Grand fois(std::uint64_t m) const {
        return fois32(static_cast<std::uint32_t>(m))
            .plus(fois32(static_cast<std::uint32_t>(m >> 32)).decale(32));
    }

    Grand decale(int bits) const { // times 2^bits
        if (l_.empty() || bits == 0) {
            return *this;
        }
        Grand r;
        r.l_.assign(static_cast<std::size_t>(bits / 32), 0);
        const int b = bits % 32;
        std::uint32_t retenue = 0;
        for (const std::uint32_t x : l_) {
            r.l_.push_back(b == 0 ? x : (x << b) | retenue);
            retenue = b == 0 ? 0 : x >> (32 - b);
        }
        if (retenue != 0) {
            r.l_.push_back(retenue);
        }
        return r;
    }

    Grand plus(const Grand& b) const {
        Grand r;
        std::uint64_t retenue = 0;
        for (std::size_t i = 0; i < std::max(l_.size(), b.l_.size()); ++i) {
            const std::uint64_t s = retenue + limbe(i) + b.limbe(i);
            r.l_.push_back(static_cast<std::uint32_t>(s));
            retenue = s >> 32;
        }
        if (retenue != 0) {
            r.l_.push_back(static_cast<std::uint32_t>(retenue));
        }
        return r;
    }

    // *this - b, for *this >= b.
    Grand moins(const Grand& b) const {
        Grand r;
        std::int64_t emprunt = 0;
        for (std::size_t i = 0; i < l_.size(); ++i) {
            std::int64_t d = std::int64_t{l_[i]} - std::int64_t{b.limbe(i)} - emprunt;
            emprunt = d < 0 ? 1 : 0;
            r.l_.push_back(static_cast<std::uint32_t>(d + (emprunt << 32)));
        }
        r.normalise();
        return r;
    }

    friend int compare(const Grand& a, const Grand& b) {
        if (a.l_.size() != b.l_.size()) {
            return a.l_.size() < b.l_.size() ? -1 : 1;
        }
        for (std::size_t i = a.l_.size(); i-- > 0;) {
            if (a.l_[i] != b.l_[i]) {
                return a.l_[i] < b.l_[i] ? -1 : 1;
            }
        }
        return 0;
    }

  private:
    std::uint32_t limbe(std::size_t i) const { return i < l_.size() ? l_[i] : 0; }
    void normalise() {
        while (!l_.empty() && l_.back() == 0) {
            l_.pop_back();
        }
    }
    Grand fois32(std::uint32_t m) const {
        Grand r;
        std::uint64_t retenue = 0;
        for (const std::uint32_t x : l_) {
            const std::uint64_t p = std::uint64_t{x} * m + retenue;
            r.l_.push_back(static_cast<std::uint32_t>(p));
            retenue = p >> 32;
        }
        if (retenue != 0) {
            r.l_.push_back(static_cast<std::uint32_t>(retenue));
        }
        r.normalise();
        return r;
    }

    std::vector<std::uint32_t> l_;
};

// 5^n, kept once computed (a deque, so that earlier answers stay valid).
inline const Grand& cinq_puissance(int n) {
    static std::deque<Grand> table = {Grand(1)};
    while (static_cast<int>(table.size()) <= n) {
        table.push_back(table.back().fois(5));
    }
    return table[static_cast<std::size_t>(n)];
}

// |v| - D x 10^x and the unit of v's last bit, both times the same factor
// 2^a 5^b that makes them integers.
struct Ecart {
    Grand valeur;  // |v| scaled
    Grand decimal; // D x 10^x scaled
    Grand unite;   // the unit of v's last bit (2^-16445 for denormals), scaled
};

inline Ecart ecart(Etendu v, std::uint64_t d, int x) {
    const int e = std::max(v.exposant(), 1) - numtext::biais_exposant - 63; // v = s x 2^e
    const int p2 = std::min(e, x);
    const int p5 = std::min(x, 0);
    const Grand& cinq_v = cinq_puissance(-p5);
    return {cinq_v.fois(v.significande()).decale(e - p2),
            cinq_puissance(x - p5).fois(d).decale(x - p2), cinq_v.decale(e - p2)};
}

// |v| within k units of its last bit of D x 10^x.
inline bool a_k_unites(Etendu v, std::uint64_t d, int x, std::uint64_t k) {
    const Ecart c = ecart(v, d, x);
    const bool dessus = compare(c.valeur, c.decimal) >= 0;
    const Grand difference = dessus ? c.valeur.moins(c.decimal) : c.decimal.moins(c.valeur);
    return compare(difference, c.unite.fois(k)) <= 0;
}

// |v| is D x 10^x rounded once to nearest, ties to even: no farther than half
// a unit above, nor half the unit below (a quarter at the bottom of a binade,
// where the values below are twice as dense); on the half, an even
// significand. D x 10^x must lie within the normal or denormal range.
inline bool arrondi_une_fois(Etendu v, std::uint64_t d, int x) {
    const Ecart c = ecart(v, d, x);
    const bool pair = (v.significande() & 1) == 0;
    const int cv = compare(c.valeur, c.decimal);
    if (cv == 0) {
        return true;
    }
    if (cv > 0) { // v above: 2 (v - X) <= u
        const int c2 = compare(c.valeur.moins(c.decimal).fois(2), c.unite);
        return c2 < 0 || (c2 == 0 && pair);
    }
    const bool bas_de_binade = v.significande() == numtext::bit_entier && v.exposant() > 1;
    const int c2 = compare(c.decimal.moins(c.valeur).fois(bas_de_binade ? 4 : 2), c.unite);
    return c2 < 0 || (c2 == 0 && pair);
}

} // namespace exact
