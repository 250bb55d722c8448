// Solutions of A·X = B for a regular integer matrix A (FLINT matrices):
// Dixon's p-adic lifting for few right-hand sides, a multimodular solve
// with the determinant as denominator for many.
#pragma once

#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>

namespace orvanta {

// X = A^-1·B entry by entry as rationals. False when A is singular.
bool ResolverRegular(fmpq_mat_t Q, const fmpz_mat_t A, const fmpz_mat_t B);

// den = det A and X = den·A^-1·B (integers). False when A is singular.
bool ResolverRegularVarios(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B);

}  // namespace orvanta
