// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of a document that come from the engine's 16-bit counters (the
// lexer's column, the index of the equation table, the count of the name
// store), checked once around the syntax check so that a document beyond
// one of them is refused with a message that names it, before any counter
// could overflow.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

class CSintaxExp;

struct Limites {
  // Characters of one line of the text, comments included: the lexer's
  // column is 16-bit and stands one past the last character read.
  static constexpr std::int32_t CARACTERES_LINEA = 32766;
  // Characters of one equation as the syntax check leaves it (no spaces,
  // comments or continuations): both roads read it again as «A-(B)», three
  // characters longer, with the same lexer.
  static constexpr std::int32_t CARACTERES_ECUACION = CARACTERES_LINEA - 3;
  // Equations: the last index of the equation table is 16-bit.
  static constexpr std::int32_t ECUACIONES = 32768;
  // Unknowns: the name store counts its names in 16 bits.
  static constexpr std::int32_t INCOGNITAS = 32767;
};

// Before the syntax check: a line longer than Limites::CARACTERES_LINEA
// raises an ErrorSintaxis that selects the characters beyond the limit
// («La línea 3 tiene 40 000 caracteres; el máximo es 32 766»). Lines end in
// CR LF, CR or LF, as the lexer counts them.
void ComprobarLineas(const std::string& texto);

// After a successful SintaxSist: too many equations, an equation too long
// or too many unknowns raise an ErrorEcuacion naming the first equation
// beyond the limit («El sistema tiene 32 769 ecuaciones; el máximo es
// 32 768»). Unknowns are counted as the name store counts them (upper and
// lower case alike, function and constant names left out); an unknown that
// cancels out still counts.
void ComprobarSistema(const CSintaxExp& sintaxis);

// A count as the messages write it: digits in groups of three separated by
// a space from 10 000 on («32 767»), as Spanish writes quantities; 4-digit
// numbers stay whole («2000»).
std::string ConMiles(std::int64_t n);

}  // namespace orvanta
