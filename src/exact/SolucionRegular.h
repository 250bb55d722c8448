// SPDX-License-Identifier: GPL-3.0-or-later
// Solutions of A·X = B for a regular integer matrix A (FLINT matrices):
// Dixon's p-adic lifting for one right-hand side or for many at once, and a
// multimodular solve with the determinant as denominator for many where the
// lifting in machine words does not apply.
#pragma once

#include <flint/fmpz_mat.h>

namespace orvanta {

// A^-1·B = X/den with integers X and a common denominator den > 0 (not
// necessarily the least). False when A is singular.
bool ResolverRegular(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B);

// The same by Dixon's lifting in machine words alone, for one right-hand
// side: Resuelto, Singular (A is singular modulo the lifting's prime, so
// most likely singular), or NoSabe (the words do not suffice).
enum class Regular { Resuelto, Singular, NoSabe };
Regular ResolverRegularPalabras(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B);

// The same for many right-hand sides by Dixon's lifting of all of them at
// once in machine words (matrices of entries up to 20 bits, right-hand
// sides up to 40): den a multiple of every denominator, and every answer
// proved; NoSabe when the words do not suffice or the proof fails.
Regular ResolverBloquePalabras(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B);

// den = det A and X = den·A^-1·B (integers). False when A is singular.
bool ResolverRegularVarios(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B);

}  // namespace orvanta
