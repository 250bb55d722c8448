// Solutions of A·X = B for a regular integer matrix: Dixon's lifting in
// machine words (or FLINT's own), and the multimodular solve for many
// right-hand sides.
#include "solver/SolucionRegular.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <cstdint>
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
bool DixonPalabras(fmpq_mat_t Q, const fmpz_mat_t A, const fmpz_mat_t B) {
  const slong n = fmpz_mat_nrows(A);
  if (n < 2 || n > 4000 || fmpz_mat_ncols(B) != 1) return false;
  if (fmpz_mat_max_bits(A) > 20 || fmpz_mat_max_bits(B) > 40) return false;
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
  if (!regular) return false;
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
    fmpz_t X;
    fmpz_init(X);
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
      bien = fmpq_reconstruct_fmpz_2(fmpq_mat_entry(Q, static_cast<slong>(i), 0), X, M, cotaN, cotaD) != 0;
    }
    fmpz_clear(X);
  }
  fmpz_clear(cotaN);
  fmpz_clear(cotaD);
  fmpz_clear(M);
  fmpz_clear(cota);
  return bien;
}

}  // namespace

// A·X = B for a regular A: Dixon's p-adic lifting (in machine words when
// they do), then the rational reconstruction of every entry.
bool ResolverRegular(fmpq_mat_t Q, const fmpz_mat_t A, const fmpz_mat_t B) {
  if (DixonPalabras(Q, A, B)) return true;
  fmpz_mat_t X;
  fmpz_t mod;
  fmpz_mat_init(X, fmpz_mat_nrows(B), fmpz_mat_ncols(B));
  fmpz_init(mod);
  const bool ok = fmpz_mat_solve_dixon(X, mod, A, B) != 0;
  if (ok) fmpq_mat_set_fmpz_mat_mod_fmpz(Q, X, mod);
  fmpz_mat_clear(X);
  fmpz_clear(mod);
  return ok;
}

// A·X = B for a regular A with many right-hand sides: den = det A, and
// den·X (integers, bounded by Cramer's rule) found modulo word-size primes
// and put together by the Chinese remainder theorem. False when A is
// singular.
bool ResolverRegularVarios(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  fmpz_mat_det(den, A);
  if (fmpz_is_zero(den)) return false;
  fmpz_t N, D, mod;
  fmpz_init(N);
  fmpz_init(D);
  fmpz_init(mod);
  fmpz_mat_solve_bound(N, D, A, B);
  const slong bits = static_cast<slong>(fmpz_bits(N)) + 2;
  const slong k = fmpz_mat_nrows(A), nb = fmpz_mat_ncols(B);
  fmpz_mat_zero(X);
  fmpz_one(mod);
  mp_limb_t p = UWORD(1) << 59;
  bool primero = true;
  while (static_cast<slong>(fmpz_bits(mod)) <= bits) {
    CheckCancel();
    p = n_nextprime(p, 1);
    const mp_limb_t dp = fmpz_fdiv_ui(den, p);
    if (dp == 0) continue;
    nmod_mat_t Ap, Bp, Xp;
    nmod_mat_init(Ap, k, k, p);
    nmod_mat_init(Bp, k, nb, p);
    nmod_mat_init(Xp, k, nb, p);
    fmpz_mat_get_nmod_mat(Ap, A);
    fmpz_mat_get_nmod_mat(Bp, B);
    const bool ok = nmod_mat_solve(Xp, Ap, Bp) != 0;
    if (ok) {
      nmod_mat_scalar_mul(Xp, Xp, dp);
      if (primero) {
        fmpz_mat_set_nmod_mat(X, Xp);
        fmpz_set_ui(mod, p);
        primero = false;
      } else {
        fmpz_mat_CRT_ui(X, X, mod, Xp, 1);
        fmpz_mul_ui(mod, mod, p);
      }
    }
    nmod_mat_clear(Ap);
    nmod_mat_clear(Bp);
    nmod_mat_clear(Xp);
  }
  fmpz_clear(N);
  fmpz_clear(D);
  fmpz_clear(mod);
  return true;
}


}  // namespace orvanta
