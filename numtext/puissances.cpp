#include "numtext/puissances.h"

#include <cassert>
#include <cstdlib>

namespace numtext {

// Written as significand field (16 hex digits, integer bit first) times the
// power of two of its last bit, so each literal is its stored bits exactly.
const std::array<long double, 32> petites_puissances = {
    0x8000000000000000p-63L, // 1e0
    0xA000000000000000p-60L, // 1e1
    0xC800000000000000p-57L, // 1e2
    0xFA00000000000000p-54L, // 1e3
    0x9C40000000000000p-50L, // 1e4
    0xC350000000000000p-47L, // 1e5
    0xF424000000000000p-44L, // 1e6
    0x9896800000000000p-40L, // 1e7
    0xBEBC200000000000p-37L, // 1e8
    0xEE6B280000000000p-34L, // 1e9
    0x9502F90000000000p-30L, // 1e10
    0xBA43B74000000000p-27L, // 1e11
    0xE8D4A51000000000p-24L, // 1e12
    0x9184E72A00000000p-20L, // 1e13
    0xB5E620F480000000p-17L, // 1e14
    0xE35FA931A0000000p-14L, // 1e15
    0x8E1BC9BF04000000p-10L, // 1e16
    0xB1A2BC2EC5000000p-7L,  // 1e17
    0xDE0B6B3A76400000p-4L,  // 1e18
    0x8AC7230489E80000p+0L,  // 1e19
    0xAD78EBC5AC620000p+3L,  // 1e20
    0xD8D726B7177A8000p+6L,  // 1e21
    0x878678326EAC9000p+10L, // 1e22
    0xA968163F0A57B400p+13L, // 1e23
    0xD3C21BCECCEDA100p+16L, // 1e24
    0x84595161401484A0p+20L, // 1e25
    0xA56FA5B99019A5C8p+23L, // 1e26
    0xCECB8F27F4200F3Ap+26L, // 1e27, the last exact one
    0x813F3978F8940984p+30L, // 1e28
    0xA18F07D736B90BE5p+33L, // 1e29
    0xC9F2C9CD04674EDFp+36L, // 1e30
    0xFC6F7C4045812296p+39L, // 1e31
};

const std::array<long double, 15> moyennes_puissances = {
    0x9DC5ADA82B70B59Ep+43L,   // 1e32
    0xC2781F49FFCFA6D5p+149L,  // 1e64
    0xEFB3AB16C59B14A3p+255L,  // 1e96
    0x93BA47C980E98CE0p+362L,  // 1e128
    0xB616A12B7FE617AAp+468L,  // 1e160
    0xE070F78D3927556Bp+574L,  // 1e192
    0x8A5296FFE33CC930p+681L,  // 1e224
    0xAA7EEBFB9DF9DE8Ep+787L,  // 1e256
    0xD226FC195C6A2F8Cp+893L,  // 1e288
    0x81842F29F2CCE376p+1000L, // 1e320
    0x9FA42700DB900AD2p+1106L, // 1e352
    0xC4C5E310AEF8AA17p+1212L, // 1e384
    0xF28A9C07E9B09C59p+1318L, // 1e416
    0x957A4AE1EBF7F3D4p+1425L, // 1e448
    0xB83ED8DC0795A262p+1531L, // 1e480
};

const std::array<long double, 9> grandes_puissances = {
    0xE319A0AEA60E91C7p+1637L,  // 1e512
    0xC976758681750C17p+3338L,  // 1e1024
    0xB2B8353B3993A7E4p+5039L,  // 1e1536
    0x9E8B3B5DC53D5DE5p+6740L,  // 1e2048
    0x8CA554C020A1F0A6p+8441L,  // 1e2560
    0xF9895D25D88B5A8Bp+10141L, // 1e3072
    0xDD5DC8A2BF27F3F8p+11842L, // 1e3584
    0xC46052028A20979Bp+13543L, // 1e4096
    0xAE3511626ED559F0p+15244L, // 1e4608
};

long double echelle(long double x, int n) {
    assert(n < limite_echelle);
    if (n == 0) {
        return x;
    }
    if (n <= -limite_echelle) {
        return 0.0L;
    }
    const unsigned a = static_cast<unsigned>(std::abs(n));
    const unsigned i = a % 32;
    const unsigned j = (a / 32) % 16;
    const unsigned k = a / 512;
    // Separate statements, each product or quotient rounded on its own.
    if (n > 0) {
        x *= petites_puissances[i];
        if (j != 0) {
            x *= moyennes_puissances[j - 1];
        }
        if (k != 0) {
            x *= grandes_puissances[k - 1];
        }
    } else {
        x /= petites_puissances[i];
        if (j != 0) {
            x /= moyennes_puissances[j - 1];
        }
        if (k != 0) {
            x /= grandes_puissances[k - 1];
        }
    }
    return x;
}

namespace {

__extension__ typedef unsigned __int128 u128;

// 5^0 to 5^27: 10^n = 5^n * 2^n, and 5^27 still fits in 64 bits.
constexpr std::array<std::uint64_t, puissance_exacte_max + 1> puissances_de_cinq = [] {
    std::array<std::uint64_t, puissance_exacte_max + 1> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = t[i - 1] * 5;
    }
    return t;
}();

int zeros_en_tete(std::uint64_t x) {
    return __builtin_clzll(x);
}

// 5^n shifted until its top bit is set, and its reciprocal
// floor((2^128 - 1) / d) - 2^64: dividing by it then takes two products
// instead of a divq, which costs several times more here.
struct Diviseur {
    std::uint64_t d = 0;
    std::uint64_t inverse = 0;
    int decalage = 0;
};

constexpr std::array<Diviseur, puissance_exacte_max + 1> diviseurs = [] {
    std::array<Diviseur, puissance_exacte_max + 1> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::uint64_t cinq = puissances_de_cinq[i];
        int z = 0;
        while (((cinq << z) >> 63) == 0) {
            ++z;
        }
        t[i].decalage = z;
        t[i].d = cinq << z;
        t[i].inverse = static_cast<std::uint64_t>(~u128{0} / t[i].d);
    }
    return t;
}();

// floor((haut * 2^64 + bas) / d) and the remainder, for haut < d and d with
// its top bit set (Moller and Granlund, "Improved division by invariant
// integers", 2011: a two-word number by a normalized word).
std::uint64_t divise(std::uint64_t haut, std::uint64_t bas, const Diviseur& d, std::uint64_t& r) {
    const u128 p = u128{d.inverse} * haut + ((u128{haut} << 64) | bas);
    std::uint64_t q = static_cast<std::uint64_t>(p >> 64) + 1;
    const std::uint64_t q0 = static_cast<std::uint64_t>(p);
    r = bas - q * d.d;
    // Taken about half the time: masks rather than a branch.
    const std::uint64_t trop = -static_cast<std::uint64_t>(r > q0);
    q += trop;
    r += trop & d.d;
    if (r >= d.d) {
        ++q;
        r -= d.d;
    }
    return q;
}

// q * 2^p, q from 2^63 to 2^64 - 1, plus whether the rest below q is above,
// at or below half a unit of q: rounded to nearest, ties to even.
Etendu compose(std::uint64_t q, int p, bool au_dessus, bool moitie) {
    // Up or not is as likely as a coin: no branch on it.
    q += static_cast<std::uint64_t>(au_dessus | (moitie & ((q & 1) != 0)));
    if (q == 0) {
        q = bit_entier;
        ++p;
    }
    Etendu e;
    e.significande = q;
    e.exposant = static_cast<std::uint16_t>(p + 63 + biais_exposant);
    return e;
}

} // namespace

Etendu echelle_entier(std::uint64_t m, int n) {
    assert(n >= -puissance_exacte_max && n <= puissance_exacte_max);
    if (m == 0) {
        return Etendu{};
    }
    const int z = zeros_en_tete(m);
    const std::uint64_t mn = m << z; // m = mn * 2^-z
    if (n >= 0) {
        const std::uint64_t cinq = puissances_de_cinq[static_cast<std::size_t>(n)];
        // m * 5^n * 2^n: at most 127 bits, keep the top 64.
        const u128 p = u128{mn} * cinq;
        const int bits =
            (p >> 64) != 0 ? 128 - zeros_en_tete(static_cast<std::uint64_t>(p >> 64)) : 64;
        const int decale = bits - 64;
        const std::uint64_t q = static_cast<std::uint64_t>(p >> decale);
        const u128 reste = decale == 0 ? 0 : p & ((u128{1} << decale) - 1);
        const u128 moitie = decale == 0 ? 1 : u128{1} << (decale - 1);
        return compose(q, decale + n - z, decale != 0 && reste > moitie,
                       decale != 0 && reste == moitie);
    }
    // m / 5^|n| / 2^|n|, as mn / dn scaled: a quotient of 64 bits, for which
    // the high half of the dividend must stay below the divisor.
    const Diviseur& d = diviseurs[static_cast<std::size_t>(-n)];
    const bool petit = mn < d.d;
    const std::uint64_t haut = petit ? mn : mn >> 1;
    const std::uint64_t bas = petit ? 0 : mn << 63;
    std::uint64_t r;
    const std::uint64_t q = divise(haut, bas, d, r);
    // q = floor(mn * 2^64 / dn), or * 2^63 when mn >= dn; rounding by 2r vs dn.
    const std::uint64_t reste_au_dessus = d.d - r;
    return compose(q, d.decalage - z + n - (petit ? 64 : 63), r > reste_au_dessus,
                   r == reste_au_dessus);
}

} // namespace numtext
