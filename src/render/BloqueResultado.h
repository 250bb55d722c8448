// SPDX-License-Identifier: GPL-3.0-or-later
// The result block that the solve command appends to a document.
#pragma once

#include <string>

#include "solver/CSistLin.h"
#include "solver/Resultado.h"

namespace orvanta {

// "\r\n\r\n// Sistema " and the verdict, then, for a compatible system, one
// "\r\n// name = text" line per unknown in the block's order, and one
// "\r\n// con ... distinto de 0" line per denominator the answer must not
// make 0 (Windows-1252, CR LF). Numbers as fractions when `fracciones`
// (by default, as the solve was asked). Raises the cancellation error when
// asked to stop.
std::string BloqueResultado(const Resultado& r, bool fracciones);
std::string BloqueResultado(const Resultado& r);
// The block of the solver's last solve, with its current fraction setting.
std::string BloqueResultado(const CSistLin& solver);

}  // namespace orvanta
