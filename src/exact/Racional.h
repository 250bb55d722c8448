// SPDX-License-Identifier: GPL-3.0-or-later
// Exact numbers of the solver: rationals of any size (GMP), their exact
// reading from a number literal, and their texts (15 significant digits
// correctly rounded, or the exact fraction).
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace orvanta {

using Racional = mpq_class;
using Entero = mpz_class;

// The exact value of a decimal literal as the lexer reads it: digits with
// the separator `sep`, optional exponent (E, e, D or d, optional sign,
// digits). False when the text is not such a literal or its exponent is
// absurdly large.
bool LeerRacional(std::string_view texto, char sep, Racional& valor);

// Binary magnitude of a non-zero rational: about log2 |q|.
long MagnitudBinaria(const Racional& q);

// The value correctly rounded to 15 significant digits (ties to even), in
// the layout of text(): %G with the separator `sep` (or the one in force),
// and past the double range an exponent of as many digits as it needs
// («1E-400», «2,5E+600»).
std::string TextoRacional(const Racional& q, char sep);
std::string TextoRacional(const Racional& q);

// The fraction text of |q| (in lowest terms) as the fraction conversion writes it: an
// integer alone, else "(p/q)"; each integer with at most 15 significant
// digits is written as text() writes it, a longer one with all its digits.
std::string FraccionRacional(const Racional& q, char sep);
std::string FraccionRacional(const Racional& q);

}  // namespace orvanta
