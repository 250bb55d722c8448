// SPDX-License-Identifier: GPL-3.0-or-later
// The check of every answer against the system's integer matrix: exact
// substitution on the exact road, a relative residual on the double road.
#pragma once

#include "Sistemas.h"

#include <string>

namespace tabla {

struct Veredicto {
  bool bien = false;
  std::string detalle;  // what was checked, or what is wrong
};

// The answer is the solver's JSON (with fractions for an indeterminate
// system, whose texts are then exact linear forms in the free unknowns).
Veredicto Comprobar(const Sistema& s, const std::string& archivoJson);

// Confirms the rank the construction promises, so that a solution that
// satisfies every equation is the whole answer: strict diagonal dominance
// for the bands, the rank modulo a large prime otherwise (a lower bound of
// the true rank, which the construction bounds from above). Empty when it
// holds, else why not.
std::string ConfirmarRango(const Sistema& s);

}  // namespace tabla
