// SPDX-License-Identifier: GPL-3.0-or-later
// Cramer's rule and the inverse matrix: square systems with det A != 0.
#pragma once

#include "methods/Pasos.h"

namespace orvanta::pasos {

// Fill `p` (determinants or inverse, stages, solution, ranks) and return
// true; false, with `p.motivo` saying why, when the method does not apply.
bool Cramer(Pasos& p, const Matriz& inicial);
bool Inversa(Pasos& p, const Matriz& inicial);

// det of `a` written out: the value by the cross product (2×2), Sarrus's
// rule (3×3) or elimination with its stages (larger; integer rows kept
// integer when `enteros`).
Determinante CalcularDeterminante(std::string nombre, std::int32_t columna, const Matriz& a, bool enteros);

}  // namespace orvanta::pasos
