// SPDX-FileCopyrightText: 2026 The QUADRILO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decimal number text and extended arithmetic.
//
// Every length, area and root of the tutor is an x87 80-bit extended value,
// computed with integers so that every machine gives the x87's bits. Answers
// are judged by comparing the typed text byte for byte with the text written
// here, so both conversions follow a fixed algorithm bit for bit; they are not
// "correctly rounded" conversions. Texts are 8-bit Windows-1252.
#pragma once

#include "numtext/etendu.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace numtext {

// Exception tree of the tutor's platform. what() gives the message.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }

  private:
    std::string message_;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

class EExternal : public Exception {
  public:
    using Exception::Exception;
};

// Floating-point faults. A handler for EMathError catches all three, never a
// failed reading. Underflow is none: a tiny result becomes a denormal or 0.
class EMathError : public EExternal {
  public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Both conversions take the decimal separator from the caller; no thousands
// separator is ever written or accepted.

// Writes v in general format with 15 significant digits and the separator.
//   12.25 -> "12,25"     sqrt(2) -> "1,4142135623731"    1e15 -> "1E15"
//   123456789012344.5 -> "123456789012345" (a tie in digit 16 goes away from 0)
//   0.0000015 -> "1,5E-6"   -0.0 -> "0"   every denormal -> "0"
//   infinity -> "INF" / "-INF"   NaN -> "NAN"
// Plain notation for a rounded magnitude in [0,0001, 10^15), exponent form
// otherwise. Never fails; at most 23 characters. Unnormals (refused by the x87
// as operands) are written "NAN".
std::string nombre_en_texte(Etendu v, char separateur);

// Reads blanks (0x20 only), a sign, digits, the separator and digits, an
// exponent ("E"/"e", a sign, digits), blanks; at least one digit or the
// separator before the exponent.
//   "3,5" -> 3.5   ",5" -> 0.5   "," -> 0   "-," -> -0   "1E+3" -> 1000
//   "1E-4999" -> 0 (underflow is no failure)
// Throws EConvertError("'<t>' is not a valid floating point value"), the
// whole text unchanged, on any other text or a value beyond the extended
// range ("12.25", "", "1E5000", "1E4999").
Etendu texte_en_nombre(std::string_view t, char separateur);

// The same reading without the exception: texte_en_nombre's value, or nothing
// where it throws EConvertError. For callers that only ask whether a text is a
// number: the exception costs a couple of hundred times the reading.
std::optional<Etendu> lit_nombre(std::string_view t, char separateur);

// Extended arithmetic: each result is the exact result rounded once to the
// 64-bit significand, ties to even. A fault throws and stores nothing:
// a result beyond the largest finite value throws EOverflow, the root of a
// value below zero EInvalidOp (the root of -0 is -0), a division of a non-zero
// value by zero EZeroDivide. Tiny results become denormals or 0 silently.
// Every operand is taken as the x87 takes it: a signalling NaN, an unnormal,
// a pseudo-infinity or a pseudo-NaN throws EInvalidOp, as do infinity minus
// infinity, 0 x infinity, 0 / 0 and infinity / infinity; a quiet NaN passes
// through.
Etendu produit(Etendu a, Etendu b);
Etendu somme(Etendu a, Etendu b);
Etendu difference(Etendu a, Etendu b);
Etendu quotient(Etendu a, Etendu b);
Etendu racine(Etendu a);
// Exact, whatever a holds: only the sign bit changes.
Etendu valeur_absolue(Etendu a);
// Exact comparisons, no tolerance; -0 equals +0. A NaN operand, or one the
// x87 refuses, is an invalid operation, as for the x87's ordered comparison:
// EInvalidOp.
bool egal(Etendu a, Etendu b);
bool inferieur(Etendu a, Etendu b);
bool superieur(Etendu a, Etendu b);

} // namespace numtext
