// SPDX-License-Identifier: GPL-3.0-or-later
// LU decomposition modulo a word-size prime, in column panels with a
// cancellation check after each piece of bounded work: FLINT's own
// decomposition runs as one call, which on a matrix of a few thousand rows
// takes seconds.
#pragma once

#include <flint/nmod_mat.h>

#include <cstddef>
#include <vector>

namespace orvanta {

struct LuModular {
  long rango = 0;
  std::vector<long> perm;            // row i of the result is row perm[i] of the matrix
  std::vector<std::size_t> columnas; // pivot columns, increasing (those of the echelon form)
};

// P·M = L·U in place, in the layout of FLINT's nmod_mat_lu: L unit lower
// triangular (truncated to rango columns, its ones implicit) below the
// diagonal, U in row echelon form on and above it. With comprobarRango it
// stops at the first column without a pivot (rango < columns then, and M
// holds no decomposition). With `ancho` 0 the panels are at most 256 columns
// wide (narrower for many rows) and a matrix whose whole decomposition is cheap goes to FLINT in one call;
// a positive `ancho` sets the width and decomposes by panels whatever the
// size (the tests use it on small matrices).
LuModular DescomponerLu(nmod_mat_struct* M, bool comprobarRango, long ancho = 0);

}  // namespace orvanta
