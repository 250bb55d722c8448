// SPDX-License-Identifier: GPL-3.0-or-later
// Solutions of A·X = B for a regular integer matrix: Dixon's lifting in
// machine words (or FLINT's own), and the multimodular solve for many
// right-hand sides.
#include "exact/SolucionRegular.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/nmod_mat.h>
#include <flint/perm.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Sum of a[j]·b[j] for j < n in 64 bits (the caller keeps it from
// overflowing); four sums at once, which the processor overlaps.
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("tree-vectorize")]]
#endif
std::uint64_t Punto(const std::uint32_t* a, const std::uint32_t* b, std::size_t n) {
  std::uint64_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    s0 += static_cast<std::uint64_t>(a[j]) * b[j];
    s1 += static_cast<std::uint64_t>(a[j + 1]) * b[j + 1];
    s2 += static_cast<std::uint64_t>(a[j + 2]) * b[j + 2];
    s3 += static_cast<std::uint64_t>(a[j + 3]) * b[j + 3];
  }
  for (; j < n; ++j) s0 += static_cast<std::uint64_t>(a[j]) * b[j];
  return s0 + s1 + s2 + s3;
}

// Dixon's p-adic lifting in machine words, for a regular A with small
// entries and one right-hand side b: A = P^-1·L·U modulo a prime p below
// 2^25 once (so that a row times a column sums in 64 bits unreduced), then
// each digit x = A^-1·r (mod p) by two triangular solves and the next
// residue r = (r - A·x)/p. That every residue divides exactly by p proves
// A·X = b modulo p^k, whatever the digits; each entry is then the unique
// fraction n/d with |n| <= N, d <= D (Cramer's rule and Hadamard's
// inequality) once p^k > 2·N·D. False when the words do not suffice or A
// is singular modulo p: FLINT's own solver decides then.
//
// The entries are reconstructed with a common denominator: with D the
// denominators found so far (D divides det A), D·x(i) = det(i)/(det A/D)
// by Cramer's rule still has a numerator within N and a denominator within
// D, so it is reconstructed under the same bounds, and it is mostly an
// integer within N that needs no reconstruction at all.
Regular DixonPalabras(fmpz_mat_t Xs, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  const slong n = fmpz_mat_nrows(A);
  if (n < 2 || n > 4000 || fmpz_mat_ncols(B) != 1) return Regular::NoSabe;
  // (fmpz_mat_max_bits is negative when an entry is: its size is the
  // absolute value.)
  if (std::labs(fmpz_mat_max_bits(A)) > 20 || std::labs(fmpz_mat_max_bits(B)) > 40) return Regular::NoSabe;
  const std::size_t N = static_cast<std::size_t>(n);
  constexpr std::int64_t kDesplazamiento = std::int64_t{1} << 20;
  // A + 2^20, so that its products with the digits are unsigned.
  std::vector<std::uint32_t> a(N * N);
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j)
      a[i * N + j] = static_cast<std::uint32_t>(
          fmpz_get_si(fmpz_mat_entry(A, static_cast<slong>(i), static_cast<slong>(j))) + kDesplazamiento);
  std::vector<std::int64_t> r(N);
  for (std::size_t i = 0; i < N; ++i) r[i] = fmpz_get_si(fmpz_mat_entry(B, static_cast<slong>(i), 0));
  const std::uint64_t p = n_nextprime(UWORD(1) << 24, 1);
  nmod_mat_t LU;
  nmod_mat_init(LU, n, n, p);
  fmpz_mat_get_nmod_mat(LU, A);
  std::vector<slong> perm(N);
  CheckCancel();
  const bool regular = nmod_mat_lu(perm.data(), LU, 1) == n;
  std::vector<std::uint32_t> lu(N * N), invDiag(N);
  if (regular) {
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = 0; j < N; ++j)
        lu[i * N + j] = static_cast<std::uint32_t>(nmod_mat_entry(LU, static_cast<slong>(i), static_cast<slong>(j)));
      invDiag[i] = static_cast<std::uint32_t>(n_invmod(lu[i * N + i], p));
    }
  }
  nmod_mat_clear(LU);
  if (!regular) return Regular::Singular;
  fmpz_t cotaN, cotaD, M, cota;
  fmpz_init(cotaN);
  fmpz_init(cotaD);
  fmpz_init(M);
  fmpz_init(cota);
  fmpz_mat_solve_bound(cotaN, cotaD, A, B);
  fmpz_mul(cota, cotaN, cotaD);
  fmpz_mul_ui(cota, cota, 2);
  const std::size_t pasos = fmpz_bits(cota) / 24 + 2;
  std::vector<std::uint32_t> digitos(pasos * N), y(N);
  const std::int64_t ps = static_cast<std::int64_t>(p);
  bool bien = true;
  for (std::size_t t = 0; t < pasos && bien; ++t) {
    CheckCancel();
    // L·y = P·r, then U·x = y (modulo p).
    for (std::size_t i = 0; i < N; ++i) {
      const std::uint64_t suma = Punto(&lu[i * N], y.data(), i);
      std::int64_t v = r[static_cast<std::size_t>(perm[i])] % ps;
      if (v < 0) v += ps;
      y[i] = static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) + p - suma % p) % p);
    }
    std::uint32_t* x = &digitos[t * N];
    for (std::size_t i = N; i-- > 0;) {
      const std::uint64_t suma = Punto(&lu[i * N + i + 1], x + i + 1, N - i - 1);
      const std::uint64_t v = (y[i] + p - suma % p) % p;
      x[i] = static_cast<std::uint32_t>(v * invDiag[i] % p);
    }
    // r = (r - A·x) / p, exactly.
    std::uint64_t sx = 0;
    for (std::size_t j = 0; j < N; ++j) sx += x[j];
    const std::int64_t corr = kDesplazamiento * static_cast<std::int64_t>(sx);
    for (std::size_t i = 0; i < N && bien; ++i) {
      const std::uint64_t suma = Punto(&a[i * N], x, N);
      const std::int64_t ax = static_cast<std::int64_t>(suma) - corr;
      const std::int64_t d = r[i] - ax;
      if (d % ps != 0) bien = false;
      else r[i] = d / ps;
    }
  }
  if (bien) {
    fmpz_set_ui(M, p);
    fmpz_pow_ui(M, M, static_cast<ulong>(pasos));
    fmpz_t X, y, mitad;
    fmpq_t q;
    fmpz_init(X);
    fmpz_init(y);
    fmpz_init(mitad);
    fmpq_init(q);
    fmpz_fdiv_q_2exp(mitad, M, 1);
    fmpz_one(den);
    for (std::size_t i = 0; i < N && bien; ++i) {
      // Two digits at a time: p^2 < 2^50.
      fmpz_zero(X);
      std::size_t t = pasos;
      if (t % 2) {
        --t;
        fmpz_set_ui(X, digitos[t * N + i]);
      }
      while (t > 0) {
        t -= 2;
        fmpz_mul_ui(X, X, p * p);
        fmpz_add_ui(X, X, digitos[(t + 1) * N + i] * p + digitos[t * N + i]);
      }
      // y = D·x(i) modulo p^k, symmetric.
      fmpz_mul(y, X, den);
      fmpz_mod(y, y, M);
      if (fmpz_cmp(y, mitad) > 0) fmpz_sub(y, y, M);
      fmpz* e = fmpz_mat_entry(Xs, static_cast<slong>(i), 0);
      if (fmpz_cmpabs(y, cotaN) <= 0) {
        // An integer within the bounds: by uniqueness, the value itself.
        fmpz_swap(e, y);
        continue;
      }
      if (fmpz_sgn(y) < 0) fmpz_add(y, y, M);
      bien = fmpq_reconstruct_fmpz_2(q, y, M, cotaN, cotaD) != 0;
      if (!bien) break;
      // x(i) = a/(b·D): the entries before take the new factor b.
      fmpz_set(e, fmpq_numref(q));
      if (!fmpz_is_one(fmpq_denref(q))) {
        for (std::size_t j = 0; j < i; ++j)
          fmpz_mul(fmpz_mat_entry(Xs, static_cast<slong>(j), 0), fmpz_mat_entry(Xs, static_cast<slong>(j), 0),
                   fmpq_denref(q));
        fmpz_mul(den, den, fmpq_denref(q));
      }
    }
    fmpz_clear(X);
    fmpz_clear(y);
    fmpz_clear(mitad);
    fmpq_clear(q);
  }
  fmpz_clear(cotaN);
  fmpz_clear(cotaD);
  fmpz_clear(M);
  fmpz_clear(cota);
  return bien ? Regular::Resuelto : Regular::NoSabe;
}

}  // namespace

Regular ResolverRegularPalabras(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  return DixonPalabras(X, den, A, B);
}

// A·X = B for a regular A: Dixon's p-adic lifting (in machine words when
// they do), then the rational reconstruction of every entry.
bool ResolverRegular(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  if (DixonPalabras(X, den, A, B) == Regular::Resuelto) return true;
  fmpz_mat_t Y;
  fmpq_mat_t Q;
  fmpz_t mod;
  fmpz_mat_init(Y, fmpz_mat_nrows(B), fmpz_mat_ncols(B));
  fmpq_mat_init(Q, fmpz_mat_nrows(B), fmpz_mat_ncols(B));
  fmpz_init(mod);
  const bool ok = fmpz_mat_solve_dixon(Y, mod, A, B) != 0;
  if (ok) {
    fmpq_mat_set_fmpz_mat_mod_fmpz(Q, Y, mod);
    fmpq_mat_get_fmpz_mat_matwise(X, den, Q);
  }
  fmpz_mat_clear(Y);
  fmpq_mat_clear(Q);
  fmpz_clear(mod);
  return ok;
}

// A·X = B for a regular A with many right-hand sides: den = det A, and
// den·X (integers, bounded by Cramer's rule) found modulo word-size primes
// and put together by the Chinese remainder theorem; det A comes from the
// same decompositions, modulo the same primes. False when A is singular.
bool ResolverRegularVarios(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  fmpz_t N, D, mod;
  fmpz_init(N);
  fmpz_init(D);
  fmpz_init(mod);
  // |den·X| <= N and |det A| <= D.
  fmpz_mat_solve_bound(N, D, A, B);
  const slong bits = static_cast<slong>(std::max(fmpz_bits(N), fmpz_bits(D))) + 2;
  const slong cotaBitsD = static_cast<slong>(fmpz_bits(D));
  const slong k = fmpz_mat_nrows(A), nb = fmpz_mat_ncols(B);
  fmpz_mat_zero(X);
  fmpz_zero(den);
  fmpz_one(mod);
  std::vector<slong> perm(static_cast<std::size_t>(k));
  mp_limb_t p = UWORD(1) << 59;
  bool primero = true, regular = true;
  // The remainders, also freed when a cancellation leaves by exception.
  struct Restos {
    std::vector<nmod_mat_struct> v;
    ~Restos() {
      for (nmod_mat_struct& r : v) nmod_mat_clear(&r);
    }
  } restos;
  slong descartados = 0;  // bits of the primes that divide det A
  while (static_cast<slong>(fmpz_bits(mod)) <= bits) {
    CheckCancel();
    p = n_nextprime(p, 1);
    nmod_mat_t LU, Bp, Xp;
    nmod_mat_init(LU, k, k, p);
    fmpz_mat_get_nmod_mat(LU, A);
    if (nmod_mat_lu(perm.data(), LU, 1) < k) {
      nmod_mat_clear(LU);
      // Their product divides det A and exceeds its bound: det A = 0.
      descartados += static_cast<slong>(FLINT_BIT_COUNT(p)) - 1;
      if (descartados > cotaBitsD) {
        regular = false;
        break;
      }
      continue;
    }
    mp_limb_t dp = _perm_parity(perm.data(), k) ? p - 1 : 1;
    for (slong i = 0; i < k; ++i) dp = n_mulmod2_preinv(dp, nmod_mat_entry(LU, i, i), p, LU->mod.ninv);
    nmod_mat_init(Bp, k, nb, p);
    nmod_mat_init(Xp, k, nb, p);
    for (slong i = 0; i < k; ++i)
      for (slong j = 0; j < nb; ++j)
        nmod_mat_entry(Bp, i, j) = fmpz_fdiv_ui(fmpz_mat_entry(B, perm[static_cast<std::size_t>(i)], j), p);
    nmod_mat_solve_tril(Xp, LU, Bp, 1);
    nmod_mat_solve_triu(Xp, LU, Xp, 0);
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
    nmod_mat_clear(LU);
    nmod_mat_clear(Bp);
    restos.v.push_back(*Xp);
  }
  // All the remainders at once (a product tree): far cheaper than one
  // prime at a time.
  if (regular && restos.v.size() == 1)
    fmpz_mat_set_nmod_mat(X, &restos.v[0]);
  else if (regular && !restos.v.empty())
    fmpz_mat_multi_CRT_ui(X, reinterpret_cast<nmod_mat_t*>(restos.v.data()), static_cast<slong>(restos.v.size()), 1);
  fmpz_clear(N);
  fmpz_clear(D);
  fmpz_clear(mod);
  return regular;
}

}  // namespace orvanta
