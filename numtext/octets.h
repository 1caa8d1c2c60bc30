// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Eight bytes of a text in one word, byte i at bits 8i, tested and turned
// into digits all at once: a typed text then costs a few operations per word
// instead of a branch per byte, and none of them goes either way at random.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace numtext::octets {

static_assert(std::endian::native == std::endian::little, "byte i of a word is at bits 8i");

// b in every byte.
constexpr std::uint64_t partout(std::uint8_t b) {
    return b * std::uint64_t{0x0101010101010101};
}

// The top bit of every byte of x that is zero. Exact byte by byte: no carry
// crosses a byte, unlike the shorter test that only says whether one is.
constexpr std::uint64_t nuls(std::uint64_t x) {
    const std::uint64_t bas = partout(0x7F);
    return ~(((x & bas) + bas) | x) & partout(0x80);
}

// Whether the eight bytes of x are all '0' to '9': the high half of each is
// 3, and still is after adding 6, which takes ':' to '?' past it. Adding 6
// carries into the next byte only from a byte of 0xFA or more, which fails.
constexpr bool chiffres(std::uint64_t x) {
    const std::uint64_t quartet = partout(0xF0);
    return ((x & quartet) | (((x + partout(0x06)) & quartet) >> 4)) == partout(0x33);
}

// The low k bytes, k from 0 to 8.
constexpr std::uint64_t premiers(std::size_t k) {
    return k >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * k)) - 1;
}

// The number the eight digits of d make, one per byte from 0 to 9, byte 0
// the most significant: pairs, then fours, then the eight.
constexpr std::uint64_t valeur(std::uint64_t d) {
    d = d * 10 + (d >> 8);
    d = ((d & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
         ((d >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
        32;
    return d & 0xFFFFFFFF;
}

// Bytes p[0] to p[n - 1], n from 1 to 8, the rest of the word zero; reads
// no byte outside them.
inline std::uint64_t charge(const char* p, std::size_t n) {
    if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        return a | (std::uint64_t{b} << (8 * (n - 4)));
    }
    const auto octet = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    return octet(p[0]) | (octet(p[n / 2]) << (8 * (n / 2))) | (octet(p[n - 1]) << (8 * (n - 1)));
}

} // namespace numtext::octets
