// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the dense exact method, shared by its files: the system
// with integer rows, the pivots found modulo a prime, the block of the
// pivots with its exact solution, and the checks of that solution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "exact/EliminacionExacta.h"
#include "exact/Flint.h"

namespace orvanta {

// (column, value), by column; FLINT integers, which hold a small value
// without a heap allocation.
using FilaEntera = std::vector<std::pair<std::int32_t, Fmpz>>;

// Every equation multiplied by the common denominator of its coefficients
// and term (the solutions do not change).
struct SistemaEntero {
  std::size_t n = 0;
  std::vector<FilaEntera> filas;
  std::vector<Fmpz> terminos;
};
SistemaEntero FilasEnteras(const SistemaExacto& s);

// Pivot rows and columns (the columns increasing).
struct Pivotes {
  std::vector<std::size_t> filas, columnas;
};

// The block of the pivots: A = the pivot rows at the pivot columns, B = the
// same rows' terms and then their free columns in order, and the solution
// A·X = den·B.
struct Bloque {
  FmpzMat A, B, X;
  Fmpz den;
  std::vector<std::size_t> libres;  // the free columns, increasing
};
Bloque MontarBloque(const SistemaEntero& e, const Pivotes& p);

// The outcome of the checks of a solved block.
struct Comprobacion {
  bool fiable = false;     // the pivots are those of the echelon form and span every equation
  bool compatible = true;  // every other equation holds for the solution's constant
};
Comprobacion Comprobar(const SistemaEntero& e, const Pivotes& p, const Bloque& b);

}  // namespace orvanta
