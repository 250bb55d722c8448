// SPDX-License-Identifier: GPL-3.0-or-later
// Resolver: one solver of its own for every solve.
#include "solver/Resolver.h"

#include "solver/CSistLin.h"

namespace orvanta {

Resultado Resolver(std::string_view texto, const Opciones& opciones) {
  CSistLin solver;
  return solver.Calcular(texto, opciones);
}

}  // namespace orvanta
