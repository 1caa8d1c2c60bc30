// Test inputs built from their bits, never from a decimal literal the
// compiler would round.
#pragma once

#include "numtext/etendu.h"
#include "numtext/fpu.h"

#include <QMetaType>
#include <cstdint>

Q_DECLARE_METATYPE(long double)

inline long double etendu(bool signe, int exposant_biaise, std::uint64_t significande) {
    numtext::Etendu e;
    e.signe = signe;
    e.exposant = static_cast<std::uint16_t>(exposant_biaise);
    e.significande = significande;
    return e.valeur();
}

// 2^p, for p from -16382 to 16383.
inline long double deux_puissance(int p) {
    return etendu(false, p + numtext::biais_exposant, numtext::bit_entier);
}

// The same bits, NaN and signed zero included.
inline bool memes_bits(long double a, long double b) {
    const numtext::Etendu x = numtext::Etendu::depuis(a);
    const numtext::Etendu y = numtext::Etendu::depuis(b);
    return x.signe == y.signe && x.exposant == y.exposant && x.significande == y.significande;
}

// The x87 and SSE exception flags, as a caller would test them.
inline bool drapeaux_clairs() {
    std::uint32_t mxcsr;
    asm volatile("stmxcsr %0" : "=m"(mxcsr)::"memory");
    return (numtext::fpu::mot_etat() & numtext::fpu::toutes_exceptions) == 0 &&
           (mxcsr & numtext::fpu::toutes_exceptions) == 0;
}
