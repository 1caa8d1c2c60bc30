// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/puissances.h"

#include "numtext/operations.h"

#include <cassert>
#include <cstdlib>

namespace numtext {
namespace {

// The significand field (16 hex digits, integer bit first) times the power of
// two of its last bit: e(m, p) = m * 2^p.
constexpr Etendu e(std::uint64_t significande, int p) {
    return compose(false, p + biais_exposant + 63, significande);
}

} // namespace

const std::array<Etendu, 32> petites_puissances = {
    e(0x8000000000000000, -63), // 1e0
    e(0xA000000000000000, -60), // 1e1
    e(0xC800000000000000, -57), // 1e2
    e(0xFA00000000000000, -54), // 1e3
    e(0x9C40000000000000, -50), // 1e4
    e(0xC350000000000000, -47), // 1e5
    e(0xF424000000000000, -44), // 1e6
    e(0x9896800000000000, -40), // 1e7
    e(0xBEBC200000000000, -37), // 1e8
    e(0xEE6B280000000000, -34), // 1e9
    e(0x9502F90000000000, -30), // 1e10
    e(0xBA43B74000000000, -27), // 1e11
    e(0xE8D4A51000000000, -24), // 1e12
    e(0x9184E72A00000000, -20), // 1e13
    e(0xB5E620F480000000, -17), // 1e14
    e(0xE35FA931A0000000, -14), // 1e15
    e(0x8E1BC9BF04000000, -10), // 1e16
    e(0xB1A2BC2EC5000000, -7),  // 1e17
    e(0xDE0B6B3A76400000, -4),  // 1e18
    e(0x8AC7230489E80000, +0),  // 1e19
    e(0xAD78EBC5AC620000, +3),  // 1e20
    e(0xD8D726B7177A8000, +6),  // 1e21
    e(0x878678326EAC9000, +10), // 1e22
    e(0xA968163F0A57B400, +13), // 1e23
    e(0xD3C21BCECCEDA100, +16), // 1e24
    e(0x84595161401484A0, +20), // 1e25
    e(0xA56FA5B99019A5C8, +23), // 1e26
    e(0xCECB8F27F4200F3A, +26), // 1e27, the last exact one
    e(0x813F3978F8940984, +30), // 1e28
    e(0xA18F07D736B90BE5, +33), // 1e29
    e(0xC9F2C9CD04674EDF, +36), // 1e30
    e(0xFC6F7C4045812296, +39), // 1e31
};

const std::array<Etendu, 15> moyennes_puissances = {
    e(0x9DC5ADA82B70B59E, +43),   // 1e32
    e(0xC2781F49FFCFA6D5, +149),  // 1e64
    e(0xEFB3AB16C59B14A3, +255),  // 1e96
    e(0x93BA47C980E98CE0, +362),  // 1e128
    e(0xB616A12B7FE617AA, +468),  // 1e160
    e(0xE070F78D3927556B, +574),  // 1e192
    e(0x8A5296FFE33CC930, +681),  // 1e224
    e(0xAA7EEBFB9DF9DE8E, +787),  // 1e256
    e(0xD226FC195C6A2F8C, +893),  // 1e288
    e(0x81842F29F2CCE376, +1000), // 1e320
    e(0x9FA42700DB900AD2, +1106), // 1e352
    e(0xC4C5E310AEF8AA17, +1212), // 1e384
    e(0xF28A9C07E9B09C59, +1318), // 1e416
    e(0x957A4AE1EBF7F3D4, +1425), // 1e448
    e(0xB83ED8DC0795A262, +1531), // 1e480
};

const std::array<Etendu, 9> grandes_puissances = {
    e(0xE319A0AEA60E91C7, +1637),  // 1e512
    e(0xC976758681750C17, +3338),  // 1e1024
    e(0xB2B8353B3993A7E4, +5039),  // 1e1536
    e(0x9E8B3B5DC53D5DE5, +6740),  // 1e2048
    e(0x8CA554C020A1F0A6, +8441),  // 1e2560
    e(0xF9895D25D88B5A8B, +10141), // 1e3072
    e(0xDD5DC8A2BF27F3F8, +11842), // 1e3584
    e(0xC46052028A20979B, +13543), // 1e4096
    e(0xAE3511626ED559F0, +15244), // 1e4608
};

Resultat echelle(Etendu x, int n) {
    assert(n < limite_echelle);
    if (n == 0) {
        return {x, Faute::aucune};
    }
    if (n <= -limite_echelle) {
        return {Etendu{}, Faute::aucune};
    }
    const unsigned a = static_cast<unsigned>(std::abs(n));
    const Etendu facteurs[] = {
        petites_puissances[a % 32],
        (a / 32) % 16 != 0 ? moyennes_puissances[(a / 32) % 16 - 1] : Etendu{},
        a / 512 != 0 ? grandes_puissances[a / 512 - 1] : Etendu{},
    };
    // Each product or quotient rounded on its own, in this order; the first
    // fault ends the scaling.
    Resultat r{x, Faute::aucune};
    for (int i = 0; i < 3 && r.faute == Faute::aucune; ++i) {
        if (i == 0 || facteurs[i].significande() != 0) {
            r = n > 0 ? multiplie(r.valeur, facteurs[i]) : divise(r.valeur, facteurs[i]);
        }
    }
    return r;
}

} // namespace numtext
