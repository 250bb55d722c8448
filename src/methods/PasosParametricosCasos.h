// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of CalcularPasosParametricos that follow the elimination.
#pragma once

#include <cstddef>
#include <string>

#include "methods/PasosParametricos.h"

namespace orvanta::pasos {

// «: ese valor se estudia aparte», or «esos valores» for several.
std::string Aparte(const std::string& donde);
// The generic solution from the triangular form `a` (n unknowns).
void Sustitucion(PasosParametricos& p, const MatrizParametrica& a, std::size_t n);
// A condition for each equation written with a divisor in the parameter.
void Denominadores(PasosParametricos& p, const SistemaParametrico& s);
// The Resultado's cases as the steps tell them.
void Casos(PasosParametricos& p, const Resultado& r, std::size_t n, Metodo metodo, bool fracciones);

}  // namespace orvanta::pasos
