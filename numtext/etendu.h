// The x87 80-bit extended format, bit by bit, as g++ stores long double on
// x86-64 (ten bytes, little-endian, followed by six bytes of padding):
//
//   bytes 0-7  significand, 64 bits; bit 63 is the integer bit, stored, not
//              implied as in a double
//   bytes 8-9  bits 0-14 the exponent, biased by 16383; bit 15 the sign
//
//   exponent 0      zero (significand 0), otherwise a denormal value; a set
//                   integer bit makes a pseudo-denormal, read like a denormal
//   exponent 32767  infinity when the significand holds the integer bit alone,
//                   NaN otherwise; a clear integer bit makes a pseudo-infinity
//                   or pseudo-NaN
//   otherwise       normal when the integer bit is set; an unnormal (not an
//                   operand the processor accepts since the 80387) when clear
//
//   value = (-1)^sign * significand * 2^(exponent - 16383 - 63)
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::is_iec559,
              "long double must be the x87 80-bit extended format");
static_assert(sizeof(long double) >= 10);

namespace numtext {

inline constexpr int biais_exposant = 16383;
inline constexpr std::uint16_t exposant_special = 0x7FFF;
inline constexpr std::uint64_t bit_entier = std::uint64_t{1} << 63;

// The three fields of an extended value.
struct Etendu {
    std::uint64_t significande = 0;
    std::uint16_t exposant = 0; // biased, 0 to 32767
    bool signe = false;

    static Etendu depuis(long double v) {
        unsigned char octets[sizeof(long double)];
        std::memcpy(octets, &v, sizeof v);
        Etendu e;
        std::memcpy(&e.significande, octets, 8);
        std::uint16_t haut;
        std::memcpy(&haut, octets + 8, 2);
        e.exposant = haut & 0x7FFF;
        e.signe = (haut & 0x8000) != 0;
        return e;
    }

    long double valeur() const {
        unsigned char octets[sizeof(long double)] = {};
        std::memcpy(octets, &significande, 8);
        const std::uint16_t haut = static_cast<std::uint16_t>(exposant | (signe ? 0x8000 : 0));
        std::memcpy(octets + 8, &haut, 2);
        long double v;
        std::memcpy(&v, octets, sizeof v);
        return v;
    }
};

} // namespace numtext
