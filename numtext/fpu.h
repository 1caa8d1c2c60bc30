// The x87 state around each conversion and operation.
//
// The program's control word (0x1332) unmasks invalid operation, zero divide
// and overflow so that they trap. Here every exception stays masked and the
// fault is read from the sticky status flags right after the step that may
// set it, which gives the same results without a signal handler. The flags
// are cleared with one instruction, and only when one is set: feclearexcept
// goes through the whole environment (fnstenv/fldenv), which costs more than
// a conversion.
#pragma once

#include <cstdint>

namespace numtext::fpu {

// Exception flags of the x87 status word (and mask bits of the control word).
inline constexpr std::uint16_t invalide = 0x01;
inline constexpr std::uint16_t division_par_zero = 0x04;
inline constexpr std::uint16_t depassement = 0x08;
inline constexpr std::uint16_t toutes_exceptions = 0x3F;

// Precision control 64 bits (bits 8-9 both set), rounding to nearest (bits
// 10-11 clear), every exception masked: the results of 0x1332 without traps.
inline constexpr std::uint16_t bits_controle = 0x0F3F;
inline constexpr std::uint16_t controle_voulu = 0x033F;

inline std::uint16_t mot_etat() {
    std::uint16_t etat;
    asm volatile("fnstsw %0" : "=a"(etat)::"memory");
    return etat;
}

inline std::uint16_t mot_controle() {
    std::uint16_t controle;
    asm volatile("fnstcw %0" : "=m"(controle)::"memory");
    return controle;
}

inline void charge_mot_controle(std::uint16_t controle) {
    asm volatile("fldcw %0" ::"m"(controle) : "memory");
}

// Clears the x87 flags, and the SSE flags when something left any set, so
// that the caller finds every status flag clear. fnclex costs tens of cycles,
// so it runs only when a flag is set; reading the status word is cheap.
inline void efface_drapeaux() {
    if ((mot_etat() & 0xFF) != 0) {
        asm volatile("fnclex" ::: "memory");
    }
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr)::"memory");
    if ((mxcsr & toutes_exceptions) != 0) {
        mxcsr &= ~std::uint32_t{toutes_exceptions};
        asm volatile("ldmxcsr %0" ::"m"(mxcsr) : "memory");
    }
}

// Pins values in memory at this point: the compiler may neither compute them
// later nor use them earlier, so no step moves across a flag access.
template <class T> inline void fixe_un(T& valeur) {
    asm volatile("" : "+m"(valeur)::"memory");
}
template <class... T> inline void fixe(T&... valeurs) {
    (fixe_un(valeurs), ...);
}

// Rounds to an integer under the current rounding mode (to nearest, ties to
// even, under a Garde).
inline long double arrondi_entier(long double x) {
    asm volatile("frndint" : "+t"(x));
    return x;
}

inline long double racine_carree(long double x) {
    asm volatile("fsqrt" : "+t"(x));
    return x;
}

// Leaves every status flag clear however the scope ends, where no x87
// instruction runs and a whole Garde is not needed.
class EffaceALaSortie {
  public:
    EffaceALaSortie() = default;
    ~EffaceALaSortie() { efface_drapeaux(); }
    EffaceALaSortie(const EffaceALaSortie&) = delete;
    EffaceALaSortie& operator=(const EffaceALaSortie&) = delete;
};

// For the life of a conversion or operation: all exceptions masked, 64-bit
// significand, round to nearest, flags clear on entry. On leaving, normally or
// by an exception: flags clear, then the caller's control word back.
class Garde {
  public:
    Garde() : controle_(mot_controle()) {
        efface_drapeaux();
        if ((controle_ & bits_controle) != controle_voulu) {
            charge_mot_controle(
                static_cast<std::uint16_t>((controle_ & ~bits_controle) | controle_voulu));
            change_ = true;
        }
    }
    ~Garde() {
        // Clear first: an unmasked exception with its flag still set would
        // trap on the next x87 instruction.
        efface_drapeaux();
        if (change_) {
            charge_mot_controle(controle_);
        }
    }
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

  private:
    std::uint16_t controle_;
    bool change_ = false;
};

} // namespace numtext::fpu
