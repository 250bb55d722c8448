// SPDX-License-Identifier: GPL-3.0-or-later
// Dixon's p-adic lifting of many right-hand sides at once, in machine
// words: each step is two products of word matrices (the inverse modulo p
// by the residues, the matrix by the digits), summed in 64 bits unreduced.
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "exact/Flint.h"
#include "exact/LuModular.h"
#include "exact/SolucionRegular.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Products of one uninterrupted piece of work (about 10 ms).
constexpr double kTrabajo = 3.0e7;
// The most digits kept (120 MB): beyond, the multimodular solve.
constexpr double kMaxDigitos = 3.0e7;

// C = A·B for rows [desde, hasta) of A (k columns) and B of k x nb, entries
// below 2^32, in 64 bits (the caller keeps the sums from overflowing).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
[[gnu::optimize("tree-vectorize"), gnu::target_clones("avx2", "default")]]
#elif defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("tree-vectorize")]]
#endif
void Producto(const std::uint32_t* A, const std::uint32_t* B, std::uint64_t* C, std::size_t desde, std::size_t hasta,
              std::size_t k, std::size_t nb) {
  std::size_t i = desde;
  for (; i + 2 <= hasta; i += 2) {
    std::uint64_t* __restrict c0 = C + i * nb;
    std::uint64_t* __restrict c1 = c0 + nb;
    std::fill(c0, c0 + 2 * nb, 0);
    for (std::size_t l = 0; l < k; ++l) {
      const std::uint64_t x0 = A[i * k + l], x1 = A[(i + 1) * k + l];
      const std::uint32_t* __restrict b = B + l * nb;
      for (std::size_t j = 0; j < nb; ++j) {
        c0[j] += x0 * b[j];
        c1[j] += x1 * b[j];
      }
    }
  }
  for (; i < hasta; ++i) {
    std::uint64_t* __restrict c0 = C + i * nb;
    std::fill(c0, c0 + nb, 0);
    for (std::size_t l = 0; l < k; ++l) {
      const std::uint64_t x0 = A[i * k + l];
      const std::uint32_t* __restrict b = B + l * nb;
      for (std::size_t j = 0; j < nb; ++j) c0[j] += x0 * b[j];
    }
  }
}

// The whole product, a slice of rows between two cancellation checks.
void Multiplicar(const std::vector<std::uint32_t>& A, const std::uint32_t* B, std::vector<std::uint64_t>& C,
                 std::size_t k, std::size_t nb) {
  const std::size_t tira = std::max<std::size_t>(2, static_cast<std::size_t>(kTrabajo / (static_cast<double>(k) * static_cast<double>(nb))));
  for (std::size_t i = 0; i < k; i += tira) {
    CheckCancel();
    Producto(A.data(), B, C.data(), i, std::min(k, i + tira), k, nb);
  }
}

// The lifting's data: A^-1 modulo p and A + 2^b (non-negative, below
// 2^(b+1)), row by row.
struct Bloques {
  std::size_t k = 0, nb = 0;
  long b = 0;
  std::uint64_t p = 0;
  std::vector<std::uint32_t> inv, a;
};

// A^-1 modulo p from the LU by panels; false when A is singular modulo p.
bool Inversa(Bloques& w, const fmpz_mat_t A) {
  const slong k = static_cast<slong>(w.k);
  NmodMat LU(k, k, w.p), Y(k, k, w.p);
  fmpz_mat_get_nmod_mat(LU, A);
  const LuModular d = DescomponerLu(LU, true);
  if (d.rango < k) return false;
  for (slong i = 0; i < k; ++i) Y(i, d.perm[static_cast<std::size_t>(i)]) = 1;
  const slong tira = std::max<slong>(1, static_cast<slong>(kTrabajo / (static_cast<double>(k) * static_cast<double>(k))));
  for (slong j = 0; j < k; j += tira) {
    CheckCancel();
    NmodVentana y(Y, 0, j, k, std::min(k, j + tira));
    nmod_mat_solve_tril(y, LU, y, 1);
    nmod_mat_solve_triu(y, LU, y, 0);
  }
  w.inv.resize(w.k * w.k);
  for (slong i = 0; i < k; ++i)
    for (slong j = 0; j < k; ++j) w.inv[static_cast<std::size_t>(i * k + j)] = static_cast<std::uint32_t>(Y(i, j));
  return true;
}

// v modulo p for |v| < 2^62 and p < 2^28, without a division: the
// quotient from doubles is off by less than one.
inline std::int64_t Resto(std::int64_t v, std::int64_t p, double inversa) {
  std::int64_t r = v - static_cast<std::int64_t>(static_cast<double>(v) * inversa) * p;
  r += r < 0 ? p : 0;
  r += r < 0 ? p : 0;
  r -= r >= p ? p : 0;
  r -= r >= p ? p : 0;
  return r;
}

// One step: the digits Y = A^-1·R modulo p, then R = (R - A·Y)/p; false
// should a difference not divide by p (which would show an overflow). The
// division is a product by p's inverse modulo 2^64: d is a multiple of p
// exactly when that product is within 2^63/p.
bool Paso(const Bloques& w, std::vector<std::int64_t>& R, std::uint32_t* Y, std::vector<std::uint32_t>& Rp,
          std::vector<std::uint64_t>& C) {
  const std::size_t k = w.k, nb = w.nb;
  const std::int64_t p = static_cast<std::int64_t>(w.p);
  const double inversa = 1.0 / static_cast<double>(w.p);
  for (std::size_t x = 0; x < k * nb; ++x) Rp[x] = static_cast<std::uint32_t>(Resto(R[x], p, inversa));
  Multiplicar(w.inv, Rp.data(), C, k, nb);
  for (std::size_t x = 0; x < k * nb; ++x) Y[x] = static_cast<std::uint32_t>(Resto(static_cast<std::int64_t>(C[x]), p, inversa));
  Multiplicar(w.a, Y, C, k, nb);
  std::vector<std::int64_t> corr(nb, 0);
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j < nb; ++j) corr[j] += Y[i * nb + j];
  for (std::size_t j = 0; j < nb; ++j) corr[j] <<= w.b;
  std::uint64_t inv64 = w.p;  // p^-1 modulo 2^64 by Newton's iteration
  for (int i = 0; i < 5; ++i) inv64 *= 2 - w.p * inv64;
  const std::int64_t limite = INT64_MAX / p;
  for (std::size_t x = 0; x < k * nb; ++x) {
    const std::int64_t d = R[x] - (static_cast<std::int64_t>(C[x]) - corr[x % nb]);
    const std::int64_t q = static_cast<std::int64_t>(static_cast<std::uint64_t>(d) * inv64);
    if (q < -limite || q > limite) return false;
    R[x] = q;
  }
  return true;
}

// S(x): the lifted value of entry x, the sum of digitos[t·celdas + x]·p^t
// (by Horner's rule, two digits a limb).
// The block's lifting has a few dozen digits an entry and very many entries:
// Horner's rule in one reused buffer costs less here than the halving of
// DigitosPadicos.h, which pays off for the long liftings of one column.
void Levantado(fmpz_t S, const std::vector<std::uint32_t>& digitos, std::size_t pasos, std::size_t x,
               const Bloques& w, std::vector<mp_limb_t>& limbs) {
  const std::size_t celdas = w.k * w.nb;
  const mp_limb_t p2 = w.p * w.p;
  limbs.resize(pasos / 2 + 2);
  mp_size_t n = 0;
  std::size_t t = pasos;
  if (t % 2) {
    --t;
    limbs[0] = digitos[t * celdas + x];
    n = limbs[0] != 0;
  }
  while (t > 0) {
    t -= 2;
    const mp_limb_t d = digitos[(t + 1) * celdas + x] * w.p + digitos[t * celdas + x];
    mp_limb_t alto = n ? mpn_mul_1(limbs.data(), limbs.data(), n, p2) : 0;
    if (alto) limbs[static_cast<std::size_t>(n++)] = alto;
    if (n == 0) {
      limbs[0] = d;
      n = d != 0;
    } else if (mpn_add_1(limbs.data(), limbs.data(), n, d)) {
      limbs[static_cast<std::size_t>(n++)] = 1;
    }
  }
  fmpz_set_ui_array(S, limbs.data(), std::max<mp_size_t>(n, 1));
}

// X = den·S in the symmetric range modulo M = p^pasos, and proof that
// A·X = den·B: A·X = den·B modulo M by the lifting, and both sides are
// below M/2.
bool Certificar(fmpz_mat_t X, const fmpz_t den, const std::vector<std::uint32_t>& digitos, std::size_t pasos,
                const Bloques& w, const fmpz_mat_t B) {
  const std::size_t celdas = w.k * w.nb;
  Fmpz M, S, q;
  fmpz_set_ui(M, w.p);
  fmpz_pow_ui(M, M, pasos);
  const FmpzInversa inversa(M);  // freed also when the check below cancels
  std::vector<mp_limb_t> limbs;
  for (std::size_t x = 0; x < celdas; ++x) {
    if (x % 1024 == 0) CheckCancel();
    Levantado(S, digitos, pasos, x, w, limbs);
    fmpz* e = fmpz_mat_entry(X, static_cast<slong>(x / w.nb), static_cast<slong>(x % w.nb));
    fmpz_mul(S, S, den);
    fmpz_fdiv_qr_preinvn(q, e, S, M, inversa);
    fmpz_mul_2exp(q, e, 1);
    if (fmpz_cmp(q, M) > 0) fmpz_sub(e, e, M);
  }
  Fmpz cota, termino;
  fmpz_one(cota);
  fmpz_mul_2exp(cota, cota, static_cast<ulong>(std::labs(fmpz_mat_max_bits(X)) + w.b));
  fmpz_mul_ui(cota, cota, w.k);
  fmpz_one(termino);
  fmpz_mul_2exp(termino, termino, static_cast<ulong>(std::labs(fmpz_mat_max_bits(B))));
  fmpz_addmul(cota, termino, den);
  fmpz_mul_2exp(cota, cota, 1);
  return fmpz_cmp(cota, M) < 0;
}

// When den does not serve every column (a combination of the columns misses
// a prime q of another column's denominator about once in q), X has an
// entry of about the size of M. The factor den lacks is then mostly small:
// the least h up to 1000 for which den·h·S of that entry is small enough to
// be proved joins den. False when there is none; Certificar judges the larger den as
// it judged the first, so a wrong h costs time, never a wrong answer.
bool AmpliarDenominador(fmpz_t den, const fmpz_mat_t X, const std::vector<std::uint32_t>& digitos,
                        std::size_t pasos, const Bloques& w) {
  std::size_t peor = 0;
  flint_bitcnt_t bits = 0;
  for (std::size_t x = 0; x < w.k * w.nb; ++x) {
    const flint_bitcnt_t b = fmpz_bits(fmpz_mat_entry(X, static_cast<slong>(x / w.nb), static_cast<slong>(x % w.nb)));
    if (b > bits) {
      bits = b;
      peor = x;
    }
  }
  Fmpz M, S, v, q;
  fmpz_set_ui(M, w.p);
  fmpz_pow_ui(M, M, pasos);
  std::vector<mp_limb_t> limbs;
  Levantado(S, digitos, pasos, peor, w, limbs);
  fmpz_mul(S, S, den);
  fmpz_mod(S, S, M);
  // The largest entry that Certificar can still prove.
  const flint_bitcnt_t margen = static_cast<flint_bitcnt_t>(w.b) + FLINT_BIT_COUNT(w.k) + 2;
  if (fmpz_bits(M) <= margen) return false;
  const flint_bitcnt_t techo = fmpz_bits(M) - margen;
  for (ulong h = 2; h <= 1000; ++h) {
    fmpz_mul_ui(v, S, h);
    fmpz_fdiv_qr(q, v, v, M);
    fmpz_mul_2exp(q, v, 1);
    if (fmpz_cmp(q, M) > 0) fmpz_sub(v, v, M);
    if (fmpz_bits(v) < techo) {
      fmpz_mul_ui(den, den, h);
      return true;
    }
  }
  return false;
}

// A denominator for the whole solution: that of A^-1·B·v for a fixed
// vector v of small multipliers, mostly the largest invariant factor of A,
// which makes every column of den·A^-1·B integral (Certificar proves it).
Regular Denominador(fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  const slong k = fmpz_mat_nrows(A), nb = fmpz_mat_ncols(B);
  FmpzMat Bv(k, 1), x(k, 1);
  for (slong j = 0; j < nb; ++j)
    for (slong i = 0; i < k; ++i) fmpz_addmul_ui(Bv(i, 0), fmpz_mat_entry(B, i, j), static_cast<ulong>(1 + (37 * j) % 101));
  return ResolverRegularPalabras(x, den, A, Bv);
}

}  // namespace

Regular ResolverBloquePalabras(fmpz_mat_t X, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  Bloques w;
  w.k = static_cast<std::size_t>(fmpz_mat_nrows(A));
  w.nb = static_cast<std::size_t>(fmpz_mat_ncols(B));
  w.b = std::max(1L, std::labs(fmpz_mat_max_bits(A)));
  if (w.k < 2 || w.k > 4000 || w.b > 20 || std::labs(fmpz_mat_max_bits(B)) > 40) return Regular::NoSabe;
  const Regular d = Denominador(den, A, B);
  if (d != Regular::Resuelto) return d;
  // Sums of k products of two numbers below p, or of p and 2^21, stay
  // below 2^63: p below 2^e with 2e + log2(k) < 63.
  const int e = std::min(27, (62 - static_cast<int>(FLINT_BIT_COUNT(w.k))) / 2);
  w.p = n_nextprime(UWORD(1) << e, 1);
  if (!Inversa(w, A)) return Regular::Singular;
  const std::size_t k = w.k, nb = w.nb, celdas = k * nb;
  w.a.resize(k * k);
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = 0; j < k; ++j)
      w.a[i * k + j] = static_cast<std::uint32_t>(fmpz_get_si(fmpz_mat_entry(A, static_cast<slong>(i), static_cast<slong>(j))) + (std::int64_t{1} << w.b));
  // Steps: p^t past 2·(k·2^b·N + den·2^c), N Hadamard's bound of
  // det·A^-1·B and |B| < 2^c.
  Fmpz N, D, cota, termino;
  fmpz_mat_solve_bound(N, D, A, B);
  fmpz_mul_2exp(cota, N, static_cast<ulong>(w.b));
  fmpz_mul_ui(cota, cota, w.k);
  fmpz_mul_2exp(termino, den, static_cast<ulong>(std::labs(fmpz_mat_max_bits(B))));
  fmpz_add(cota, cota, termino);
  fmpz_mul_2exp(cota, cota, 1);
  const std::size_t pasos = fmpz_bits(cota) / static_cast<std::size_t>(e) + 1;
  std::vector<std::int64_t> R(celdas);
  for (std::size_t x = 0; x < celdas; ++x) R[x] = fmpz_get_si(fmpz_mat_entry(B, static_cast<slong>(x / nb), static_cast<slong>(x % nb)));
  if (static_cast<double>(pasos) * static_cast<double>(celdas) > kMaxDigitos) return Regular::NoSabe;
  std::vector<std::uint32_t> Rp(celdas), digitos(pasos * celdas);
  std::vector<std::uint64_t> C(celdas);
  for (std::size_t t = 0; t < pasos; ++t)
    if (!Paso(w, R, &digitos[t * celdas], Rp, C)) return Regular::NoSabe;
  for (int intento = 0; intento < 8; ++intento) {
    if (Certificar(X, den, digitos, pasos, w, B)) return Regular::Resuelto;
    if (!AmpliarDenominador(den, X, digitos, pasos, w)) break;
  }
  return Regular::NoSabe;
}

}  // namespace orvanta
