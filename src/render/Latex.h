// SPDX-License-Identifier: GPL-3.0-or-later
// The solve (and its steps) as a LaTeX fragment that compiles with amsmath
// alone: the system, each stage as an array with a bar before the
// constants and its operations over an arrow, and the solution. UTF-8.
#pragma once

#include <string>

#include "methods/Pasos.h"
#include "solver/Resultado.h"

namespace orvanta {

// `pasos` may be null: the system and the solution only.
std::string LatexResultado(const Resultado& r, const Pasos* pasos);

// An expression of the steps' texts in math mode: «·» as \cdot, «p/q» as
// \frac{p}{q}, «F2» as F_{2}, «->» and «<->» as arrows.
std::string LatexExpresion(const std::string& cp1252);

}  // namespace orvanta
