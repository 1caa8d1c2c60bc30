// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 64 x 64 -> 128-bit products and 128 / 64-bit quotients: one routine each,
// multiplie_128 and divise_128, with the portable form below as their
// fallback where the target has nothing better. The tests compare both forms
// wherever they differ.
#pragma once

#include <bit>
#include <cstdint>

namespace numtext {

struct U128 {
    std::uint64_t haut = 0;
    std::uint64_t bas = 0;
};

constexpr U128 multiplie_128_portable(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle sum fits: three terms below 2^32 each time 2^32 - 1 at most.
    const std::uint64_t milieu = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32), (milieu << 32) | (p00 & 0xFFFFFFFF)};
}

// floor((haut * 2^64 + bas) / d) and the remainder, for haut < d (so that the
// quotient fits 64 bits). Schoolbook division by 32-bit digits after
// normalising d (Hacker's Delight, divlu).
constexpr std::uint64_t divise_128_portable(std::uint64_t haut, std::uint64_t bas, std::uint64_t d,
                                            std::uint64_t& reste) {
    const int s = std::countl_zero(d); // d > haut >= 0
    d <<= s;
    const std::uint64_t un32 = s == 0 ? haut : (haut << s) | (bas >> (64 - s));
    const std::uint64_t un10 = bas << s;
    const std::uint64_t vn1 = d >> 32, vn0 = d & 0xFFFFFFFF;
    const std::uint64_t un1 = un10 >> 32, un0 = un10 & 0xFFFFFFFF;

    std::uint64_t q1 = un32 / vn1;
    std::uint64_t rhat = un32 - q1 * vn1;
    while (q1 >> 32 != 0 || q1 * vn0 > ((rhat << 32) | un1)) {
        --q1;
        rhat += vn1;
        if (rhat >> 32 != 0) {
            break;
        }
    }
    const std::uint64_t un21 = (un32 << 32) + un1 - q1 * d;

    std::uint64_t q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >> 32 != 0 || q0 * vn0 > ((rhat << 32) | un0)) {
        --q0;
        rhat += vn1;
        if (rhat >> 32 != 0) {
            break;
        }
    }
    reste = ((un21 << 32) + un0 - q0 * d) >> s;
    return (q1 << 32) | q0;
}

// Where the compiler offers a 128-bit integer (g++ and clang on 64-bit
// targets, wasm) the product is its own, one or two instructions on x86-64
// and arm64; i386 has none and takes the portable form.
#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 natif128;

inline U128 multiplie_128(std::uint64_t a, std::uint64_t b) {
    const natif128 p = static_cast<natif128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}
#else
inline U128 multiplie_128(std::uint64_t a, std::uint64_t b) {
    return multiplie_128_portable(a, b);
}
#endif

// floor((haut * 2^64 + bas) / d) and the remainder, for haut < d: the
// quotient of two significands (operations.h) and the scaling by a power of
// ten (echelle_entier.h).
inline std::uint64_t divise_128(std::uint64_t haut, std::uint64_t bas, std::uint64_t d,
                                std::uint64_t& reste) {
#if defined(__x86_64__)
    // x86-64 alone has the instruction, which the compiler never emits for a
    // 128-bit quotient: it calls a library routine several times slower.
    // haut < d keeps the quotient within 64 bits, as the instruction needs.
    std::uint64_t q;
    asm("divq %[d]" : "=a"(q), "=d"(reste) : [d] "rm"(d), "a"(bas), "d"(haut) : "cc");
    return q;
#else
    // No other target has one: even a 128-bit integer's division is a library
    // routine there, taking the same schoolbook steps for any divisor.
    return divise_128_portable(haut, bas, d, reste);
#endif
}

} // namespace numtext
