// SPDX-License-Identifier: GPL-3.0-or-later
// Solutions of A·X = B for a regular integer matrix: Dixon's lifting with
// integer residues, and the multimodular solve for many right-hand sides
// (the lifting in machine words is in DixonPalabras.cpp).
#include "exact/SolucionRegular.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/nmod_mat.h>
#include <flint/fmpq_mat.h>
#include <flint/perm.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "exact/Flint.h"
#include "exact/LuModular.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Y = A^-1·C modulo p, from P·A = L·U; a slice of columns at a time, so
// that many right-hand sides do not make one long uninterrupted solve.
void ResolverModular(NmodMat& Y, const NmodMat& LU, const std::vector<long>& perm, const fmpz_mat_struct* C) {
  const slong k = LU.Filas(), nb = fmpz_mat_ncols(C);
  const mp_limb_t p = static_cast<const nmod_mat_struct*>(LU)->mod.n;
  for (slong i = 0; i < k; ++i)
    for (slong j = 0; j < nb; ++j) Y(i, j) = fmpz_fdiv_ui(fmpz_mat_entry(C, perm[static_cast<std::size_t>(i)], j), p);
  const slong tira = std::max<slong>(1, static_cast<slong>(3.0e7 / (static_cast<double>(k) * static_cast<double>(k))));
  for (slong j = 0; j < nb; j += tira) {
    CheckCancel();
    NmodVentana y(Y, 0, j, k, std::min(nb, j + tira));
    nmod_mat_solve_tril(y, LU, y, 1);
    nmod_mat_solve_triu(y, LU, y, 0);
  }
}

// A word-size prime at which A is regular, with its decomposition; false
// once the primes at which it is not show that det A = 0 (their product
// divides it and exceeds its bound `cotaBitsD`).
bool PrimoRegular(mp_limb_t& p, NmodMat& LU, std::vector<long>& perm, const fmpz_mat_struct* A, slong cotaBitsD) {
  const slong k = fmpz_mat_nrows(A);
  slong descartados = 0;
  for (;;) {
    p = n_nextprime(p, 1);
    LU = NmodMat(k, k, p);
    fmpz_mat_get_nmod_mat(LU, A);
    LuModular d = DescomponerLu(LU, true);
    if (d.rango == k) {
      perm = std::move(d.perm);
      return true;
    }
    descartados += static_cast<slong>(FLINT_BIT_COUNT(p)) - 1;
    if (descartados > cotaBitsD) return false;
  }
}

// Dixon's lifting with integer residues (entries of any size): digits
// Y = A^-1·R modulo a word-size prime p, R = (R - A·Y)/p, until p^k passes
// 2·N·D; then each entry is the unique fraction within the bounds.
bool DixonEnteros(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  const slong k = fmpz_mat_nrows(A), nb = fmpz_mat_ncols(B);
  Fmpz N, D, cota;
  fmpz_mat_solve_bound(N, D, A, B);
  mp_limb_t p = UWORD(1) << 59;
  NmodMat LU(0, 0, 2);
  std::vector<long> perm;
  if (!PrimoRegular(p, LU, perm, A, static_cast<slong>(fmpz_bits(D)))) return false;
  fmpz_mul(cota, N, D);
  fmpz_mul_ui(cota, cota, 2);
  FmpzMat R(k, nb), AY(k, nb), Yz(k, nb), S(k, nb);
  fmpz_mat_set(R, B);
  NmodMat Y(k, nb, p);
  Fmpz potencia;
  fmpz_one(potencia);
  // Rows of A·Y per product: about 3·10^7 limb products.
  const double porFila = static_cast<double>(k) * static_cast<double>(nb) *
                         static_cast<double>(1 + std::labs(fmpz_mat_max_bits(A)) / FLINT_BITS);
  const slong rebanada = std::max<slong>(1, static_cast<slong>(3.0e7 / porFila));
  while (fmpz_cmp(potencia, cota) <= 0) {
    CheckCancel();
    ResolverModular(Y, LU, perm, R);
    fmpz_mat_scalar_addmul_nmod_mat_fmpz(S, Y, potencia);
    fmpz_mul_ui(potencia, potencia, p);
    if (fmpz_cmp(potencia, cota) > 0) break;
    fmpz_mat_set_nmod_mat_unsigned(Yz, Y);
    for (slong i = 0; i < k; i += rebanada) {
      const slong hasta = std::min(k, i + rebanada);
      FmpzVentana a(A, i, 0, hasta, k), ay(AY, i, 0, hasta, nb);
      fmpz_mat_mul(ay, a, Yz);
      CheckCancel();
    }
    fmpz_mat_sub(R, R, AY);
    fmpz_mat_scalar_divexact_ui(R, R, p);
  }
  // Every entry as n/d, then the common denominator.
  FmpqMat Q(k, nb);
  for (slong i = 0; i < k; ++i) {
    CheckCancel();
    for (slong j = 0; j < nb; ++j)
      if (!fmpq_reconstruct_fmpz_2(Q(i, j), S(i, j), potencia, N, D)) return false;
  }
  fmpq_mat_get_fmpz_mat_matwise(X, den, Q);
  return true;
}

// X from its remainders modulo the primes, in the symmetric range: one
// product tree for the primes, then entry by entry.
void JuntarRestos(fmpz_mat_t X, const std::vector<NmodMat>& restos, const std::vector<mp_limb_t>& primos) {
  const slong filas = fmpz_mat_nrows(X), cols = fmpz_mat_ncols(X);
  if (restos.size() == 1) {
    fmpz_mat_set_nmod_mat(X, restos[0]);
    return;
  }
  const PeineCrt peine(primos.data(), static_cast<slong>(primos.size()));
  PeineCrtTemp temp(peine);
  std::vector<mp_limb_t> r(restos.size());
  for (slong i = 0; i < filas; ++i) {
    for (slong j = 0; j < cols; ++j) {
      if (j % 64 == 0) CheckCancel();
      for (std::size_t q = 0; q < restos.size(); ++q) r[q] = restos[q](i, j);
      fmpz_multi_CRT_ui(fmpz_mat_entry(X, i, j), r.data(), peine, temp, 1);
    }
  }
}

}  // namespace

// A·X = B for a regular A: Dixon's p-adic lifting (in machine words when
// they do), then the rational reconstruction of every entry.
bool ResolverRegular(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  if (ResolverRegularPalabras(X, den, A, B) == Regular::Resuelto) return true;
  return DixonEnteros(X, den, A, B);
}

// A·X = B for a regular A with many right-hand sides: den = det A, and
// den·X (integers, bounded by Cramer's rule) found modulo word-size primes
// and put together by the Chinese remainder theorem; det A comes from the
// same decompositions, modulo the same primes. False when A is singular.
bool ResolverRegularVarios(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  Fmpz N, D, mod;
  // |den·X| <= N and |det A| <= D.
  fmpz_mat_solve_bound(N, D, A, B);
  const slong bits = static_cast<slong>(std::max(fmpz_bits(N), fmpz_bits(D))) + 2;
  const slong cotaBitsD = static_cast<slong>(fmpz_bits(D));
  const slong k = fmpz_mat_nrows(A), nb = fmpz_mat_ncols(B);
  fmpz_mat_zero(X);
  fmpz_zero(den);
  fmpz_one(mod);
  mp_limb_t p = UWORD(1) << 59;
  bool primero = true;
  std::vector<NmodMat> restos;
  std::vector<mp_limb_t> primos;
  while (static_cast<slong>(fmpz_bits(mod)) <= bits) {
    CheckCancel();
    NmodMat LU(0, 0, 2);
    std::vector<long> perm;
    if (!PrimoRegular(p, LU, perm, A, cotaBitsD)) return false;
    mp_limb_t dp = _perm_parity(perm.data(), k) ? p - 1 : 1;
    for (slong i = 0; i < k; ++i) dp = n_mulmod2_preinv(dp, LU(i, i), p, static_cast<nmod_mat_struct*>(LU)->mod.ninv);
    NmodMat Xp(k, nb, p);
    ResolverModular(Xp, LU, perm, B);
    nmod_mat_scalar_mul(Xp, Xp, dp);
    if (primero) {
      // In the symmetric range, as the remainders are put together.
      fmpz_set_ui(mod, p);
      fmpz_set_ui(den, dp);
      if (dp > p / 2) fmpz_sub_ui(den, den, p);
      primero = false;
    } else {
      fmpz_CRT_ui(den, den, mod, dp, p, 1);
      fmpz_mul_ui(mod, mod, p);
    }
    restos.push_back(std::move(Xp));
    primos.push_back(p);
  }
  JuntarRestos(X, restos, primos);
  return true;
}

}  // namespace orvanta
