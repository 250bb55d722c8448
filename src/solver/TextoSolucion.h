// SPDX-License-Identifier: GPL-3.0-or-later
// The text of one unknown's solution, written from the data of a Resultado:
// on the exact road from its rationals, the constant first and then the
// free unknowns in the block's order («1-y-z», «(1/2)-(1/2)·y»); on the
// calculator's road its own text, converted to fractions on request.
#pragma once

#include <cstddef>
#include <string>

#include "solver/Resultado.h"

namespace orvanta {

class CConverMat;

// Raises the cancellation error when asked to stop (a text can be long).
std::string TextoSolucion(const Resultado& r, std::size_t columna, bool fracciones, CConverMat& conversor);

}  // namespace orvanta
