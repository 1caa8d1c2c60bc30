// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 80-bit extended format, bit by bit, as a value type computed with
// integers, so that every machine gives the same bits:
//
//   bits 0-63   significand; bit 63 is the integer bit, stored, not implied
//               as in a double
//   bits 64-78  exponent, biased by 16383
//   bit 79      sign
//
//   exponent 0      zero (significand 0), otherwise a denormal value; a set
//                   integer bit makes a pseudo-denormal, read like a value of
//                   exponent 1
//   exponent 32767  infinity when the significand holds the integer bit alone,
//                   NaN otherwise (quiet when bit 62 is set, signalling when
//                   clear); a clear integer bit makes a pseudo-infinity or
//                   pseudo-NaN, which the x87 refuses as an operand
//   otherwise       normal when the integer bit is set; an unnormal, refused
//                   as an operand since the 80387, when clear
//
//   value = (-1)^sign * significand * 2^(exponent - 16383 - 63)
#pragma once

#include <cstdint>

// Where long double is this very format (g++ and clang on x86), conversions
// that copy the bits serve the tests and benchmarks that use the x87 as oracle.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384
#define QUADRILO_LONG_DOUBLE_X87 1
#include <cstring>
#endif

namespace numtext {

class Etendu {
  public:
    // +0.
    constexpr Etendu() = default;

    // The encoding's high 16 bits (sign, exponent) and low 64 bits.
    static constexpr Etendu depuis_bits(std::uint16_t signe_et_exposant,
                                        std::uint64_t significande) {
        Etendu e;
        e.haut_ = signe_et_exposant;
        e.significande_ = significande;
        return e;
    }
    constexpr std::uint16_t signe_et_exposant() const { return haut_; }
    constexpr std::uint64_t significande() const { return significande_; }

    constexpr bool signe() const { return (haut_ & 0x8000) != 0; }
    // Biased, 0 to 32767.
    constexpr int exposant() const { return haut_ & 0x7FFF; }

#ifdef QUADRILO_LONG_DOUBLE_X87
    static Etendu depuis_long_double(long double v) {
        unsigned char octets[sizeof v];
        std::memcpy(octets, &v, sizeof v);
        Etendu e;
        std::memcpy(&e.significande_, octets, 8);
        std::memcpy(&e.haut_, octets + 8, 2);
        return e;
    }
    long double en_long_double() const {
        unsigned char octets[sizeof(long double)] = {};
        std::memcpy(octets, &significande_, 8);
        std::memcpy(octets + 8, &haut_, 2);
        long double v;
        std::memcpy(&v, octets, sizeof v);
        return v;
    }
#endif

  private:
    std::uint64_t significande_ = 0;
    std::uint16_t haut_ = 0;
};

inline constexpr int biais_exposant = 16383;
inline constexpr int exposant_special = 0x7FFF;
inline constexpr std::uint64_t bit_entier = std::uint64_t{1} << 63;

constexpr Etendu compose(bool signe, int exposant, std::uint64_t significande) {
    return Etendu::depuis_bits(
        static_cast<std::uint16_t>((signe ? 0x8000 : 0) | (exposant & 0x7FFF)), significande);
}

constexpr Etendu oppose(Etendu a) {
    return Etendu::depuis_bits(static_cast<std::uint16_t>(a.signe_et_exposant() ^ 0x8000),
                               a.significande());
}

constexpr Etendu absolu(Etendu a) {
    return Etendu::depuis_bits(static_cast<std::uint16_t>(a.signe_et_exposant() & 0x7FFF),
                               a.significande());
}

// The same 80 bits, signed zeros and NaN payloads included.
constexpr bool memes_bits(Etendu a, Etendu b) {
    return a.signe_et_exposant() == b.signe_et_exposant() && a.significande() == b.significande();
}

} // namespace numtext
