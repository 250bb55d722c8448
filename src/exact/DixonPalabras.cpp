// SPDX-License-Identifier: GPL-3.0-or-later
// Dixon's p-adic lifting in machine words for one right-hand side: the
// matrix in pieces of 21 bits, the residues in 128-bit integers, the digits
// below 2^27, so that every product of a row by a column sums in 64 bits
// unreduced.
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "exact/DigitosPadicos.h"
#include "exact/Flint.h"
#include "exact/LuModular.h"
#include "exact/SolucionRegular.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// (GCC and Clang extensions.)
__extension__ typedef __int128 Entero128;
__extension__ typedef unsigned __int128 Natural128;

// Sum of a[j]·b[j] for j < n in 64 bits (the caller keeps it from
// overflowing); four sums at once, which the processor overlaps.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
[[gnu::optimize("tree-vectorize"), gnu::target_clones("avx2", "default")]]
#elif defined(__GNUC__) && !defined(__clang__)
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

// Sum of a[j]·x[j] for j < n in doubles, exact while every partial sum is
// an integer below 2^53 (the caller keeps it so): four lanes of four sums.
typedef double Reales4 __attribute__((vector_size(32)));
typedef float Cortos4 __attribute__((vector_size(16)));
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
double PuntoReal(const float* a, const double* x, std::size_t n) {
  Reales4 s0 = {0, 0, 0, 0}, s1 = s0, s2 = s0, s3 = s0;
  std::size_t j = 0;
  for (; j + 16 <= n; j += 16) {
    Cortos4 a0, a1, a2, a3;
    Reales4 x0, x1, x2, x3;
    std::memcpy(&a0, a + j, sizeof a0);
    std::memcpy(&a1, a + j + 4, sizeof a1);
    std::memcpy(&a2, a + j + 8, sizeof a2);
    std::memcpy(&a3, a + j + 12, sizeof a3);
    std::memcpy(&x0, x + j, sizeof x0);
    std::memcpy(&x1, x + j + 4, sizeof x1);
    std::memcpy(&x2, x + j + 8, sizeof x2);
    std::memcpy(&x3, x + j + 12, sizeof x3);
    s0 += __builtin_convertvector(a0, Reales4) * x0;
    s1 += __builtin_convertvector(a1, Reales4) * x1;
    s2 += __builtin_convertvector(a2, Reales4) * x2;
    s3 += __builtin_convertvector(a3, Reales4) * x3;
  }
  s0 += s1 + s2 + s3;
  double s = s0[0] + s0[1] + s0[2] + s0[3];
  for (; j < n; ++j) s += static_cast<double>(a[j]) * x[j];
  return s;
}

// Width of a piece of the matrix, and the most pieces: a piece times a digit
// summed over 4000 columns stays below 2^59, and the pieces put back
// together (shifted by up to 63 bits) below 2^123. Matrices that need no
// more pieces than that are lifted in words, with pieces as wide as the
// sums allow (fewer of them: less work in each step).
constexpr int kAncho = 21;
constexpr std::size_t kMaxPiezas = 4;
constexpr long kMaxBitsTermino = 100;

// The lifting's data: A + 2^b (non-negative, below 2^(b+1)) in pieces of
// `ancho` bits, piece q of row i at a[(q·N + i)·N], or A itself in floats
// (row i at reales[i·N]) when its products by the digits sum exactly in
// doubles; P·A = L·U modulo p.
struct Palabras {
  std::size_t N = 0, piezas = 1;
  int ancho = kAncho;
  long b = 0;
  std::uint64_t p = 0;
  std::vector<std::uint32_t> a, lu, invDiag;
  std::vector<float> reales;
  std::vector<long> perm;
};

void Piezas(Palabras& w, const fmpz_mat_t A) {
  const std::size_t N = w.N;
  // |A(i,j)| < 2^b below 2^24 (exact in a float), N·2^b·p below 2^53.
  if (w.b < 24 && w.b + static_cast<long>(FLINT_BIT_COUNT(w.p) + FLINT_BIT_COUNT(N)) <= 53) {
    w.reales.resize(N * N);
    for (std::size_t i = 0; i < N; ++i)
      for (std::size_t j = 0; j < N; ++j)
        w.reales[i * N + j] =
            static_cast<float>(fmpz_get_si(fmpz_mat_entry(A, static_cast<slong>(i), static_cast<slong>(j))));
    return;
  }
  w.a.assign(w.piezas * N * N, 0);
  Fmpz v, desplazamiento;
  fmpz_one(desplazamiento);
  fmpz_mul_2exp(desplazamiento, desplazamiento, static_cast<ulong>(w.b));
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j) {
      const fmpz* x = fmpz_mat_entry(A, static_cast<slong>(i), static_cast<slong>(j));
      if (w.piezas == 1) {
        w.a[i * N + j] = static_cast<std::uint32_t>(fmpz_get_si(x) + (std::int64_t{1} << w.b));
        continue;
      }
      fmpz_add(v, x, desplazamiento);
      for (std::size_t q = 0; q < w.piezas; ++q) {
        w.a[(q * N + i) * N + j] = static_cast<std::uint32_t>(fmpz_fdiv_ui(v, UWORD(1) << w.ancho));
        fmpz_fdiv_q_2exp(v, v, static_cast<ulong>(w.ancho));
      }
    }
}

// P·A = L·U modulo p; false when A is singular modulo p.
bool Factorizar(Palabras& w, const fmpz_mat_t A) {
  const std::size_t N = w.N;
  const slong n = static_cast<slong>(N);
  NmodMat LU(n, n, w.p);
  fmpz_mat_get_nmod_mat(LU, A);
  LuModular d = DescomponerLu(LU, true);
  if (d.rango < n) return false;
  w.perm = std::move(d.perm);
  w.lu.resize(N * N);
  w.invDiag.resize(N);
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = 0; j < N; ++j) w.lu[i * N + j] = static_cast<std::uint32_t>(LU(static_cast<slong>(i), static_cast<slong>(j)));
    w.invDiag[i] = static_cast<std::uint32_t>(n_invmod(w.lu[i * N + i], w.p));
  }
  return true;
}

// The fewest pieces (and their width) of at most 32 bits for entries of
// b + 1 bits, such that a row of pieces times the digits sums below 2^64
// (N·2^ancho·p) and the pieces put back together stay below 2^125.
void Anchura(Palabras& w) {
  const long bitsSuma = static_cast<long>(FLINT_BIT_COUNT(w.p) + FLINT_BIT_COUNT(w.N));
  for (std::size_t q = 1; q <= kMaxPiezas; ++q) {
    const long ancho = (w.b + 1 + static_cast<long>(q) - 1) / static_cast<long>(q);
    if (ancho > 32 || ancho + bitsSuma > 64 || ancho + bitsSuma + (static_cast<long>(q) - 1) * ancho + 1 > 125)
      continue;
    w.piezas = q;
    w.ancho = static_cast<int>(ancho);
    return;
  }
}

// Remainders and exact quotients by the prime without a division: the
// quotient from floor((2^64 - 1)/p), which falls short by at most 2, and
// the exact quotient of a multiple of the odd p as its product by p^-1
// modulo 2^64.
struct Reductor {
  std::uint64_t p, m, inverso;
  explicit Reductor(std::uint64_t primo) : p(primo), m(~std::uint64_t{0} / primo), inverso(primo) {
    // Newton's iteration doubles the correct low bits of p^-1 (3 from p).
    for (int k = 0; k < 5; ++k) inverso *= 2 - primo * inverso;
  }
  std::uint64_t Resto(std::uint64_t a) const {
    const std::uint64_t q = static_cast<std::uint64_t>((static_cast<Natural128>(a) * m) >> 64);
    std::uint64_t r = a - q * p;
    if (r >= p) r -= p;
    if (r >= p) r -= p;
    return r;
  }
  // v modulo p in [0, p).
  std::uint64_t Modulo(Entero128 v) const {
    if (v != static_cast<std::int64_t>(v)) {
      const Entero128 r = v % static_cast<Entero128>(p);
      return static_cast<std::uint64_t>(r < 0 ? r + static_cast<Entero128>(p) : r);
    }
    if (v >= 0) return Resto(static_cast<std::uint64_t>(v));
    const std::uint64_t r = Resto(std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    return r == 0 ? 0 : p - r;
  }
  // d/p when p divides d.
  bool Cociente(std::int64_t d, std::int64_t& q) const {
    q = static_cast<std::int64_t>(static_cast<std::uint64_t>(d) * inverso);
    return static_cast<Entero128>(q) * static_cast<Entero128>(p) == d;
  }
};

// The digit x = A^-1·r modulo p: L·y = P·r, then U·x = y.
void Digito(const Palabras& w, const Reductor& red, const std::vector<Entero128>& r, std::vector<std::uint32_t>& y,
            std::uint32_t* x) {
  const std::size_t N = w.N;
  const std::uint64_t p = w.p;
  for (std::size_t i = 0; i < N; ++i) {
    const std::uint64_t suma = red.Resto(Punto(&w.lu[i * N], y.data(), i));
    std::uint64_t v = red.Modulo(r[static_cast<std::size_t>(w.perm[i])]) + p - suma;
    if (v >= p) v -= p;
    y[i] = static_cast<std::uint32_t>(v);
  }
  for (std::size_t i = N; i-- > 0;) {
    const std::uint64_t suma = red.Resto(Punto(&w.lu[i * N + i + 1], x + i + 1, N - i - 1));
    std::uint64_t v = y[i] + p - suma;
    if (v >= p) v -= p;
    x[i] = static_cast<std::uint32_t>(red.Resto(v * w.invDiag[i]));
  }
}

// r = (r - A·x)/p; false should a difference not divide by p (which would
// show an overflow).
bool Residuo(const Palabras& w, const Reductor& red, std::vector<Entero128>& r, const std::uint32_t* x,
             std::vector<double>& xr) {
  const std::size_t N = w.N;
  const bool reales = !w.reales.empty();
  std::uint64_t sx = 0;
  if (reales)
    for (std::size_t j = 0; j < N; ++j) xr[j] = x[j];
  else
    for (std::size_t j = 0; j < N; ++j) sx += x[j];
  const Entero128 corr = (Entero128{1} << w.b) * static_cast<Entero128>(sx);
  const Entero128 p = static_cast<Entero128>(w.p);
  for (std::size_t i = 0; i < N; ++i) {
    Entero128 ax = 0;
    if (reales)
      ax = static_cast<std::int64_t>(PuntoReal(&w.reales[i * N], xr.data(), N));
    else
      for (std::size_t q = w.piezas; q-- > 0;)
        ax = (ax << w.ancho) + static_cast<Entero128>(Punto(&w.a[(q * N + i) * N], x, N));
    const Entero128 d = r[i] - (ax - corr);
    if (d == static_cast<std::int64_t>(d)) {
      std::int64_t q;
      if (!red.Cociente(static_cast<std::int64_t>(d), q)) return false;
      r[i] = q;
      continue;
    }
    const Entero128 c = d / p;
    if (c * p != d) return false;
    r[i] = c;
  }
  return true;
}

Entero128 Leer128(const fmpz* x) {
  ulong hi, lo;
  fmpz_get_signed_uiui(&hi, &lo, x);
  return static_cast<Entero128>((static_cast<Natural128>(hi) << 64) | lo);
}

// Every entry as the unique fraction within the bounds, from its digits,
// with a common denominator: with D the denominators found so far (D
// divides det A), D·x(i) = det(i)/(det A/D) by Cramer's rule still has a
// numerator within N and a denominator within D, so it is reconstructed
// under the same bounds, and it is mostly an integer within N that needs no
// reconstruction at all.
bool Reconstruir(fmpz_mat_t Xs, fmpz_t den, const std::vector<std::uint32_t>& digitos, std::size_t pasos,
                 const Palabras& w, const fmpz_t cotaN, const fmpz_t cotaD) {
  const std::size_t N = w.N;
  Fmpz M, X, yi, mitad;
  Fmpq q;
  fmpz_set_ui(M, w.p);
  fmpz_pow_ui(M, M, static_cast<ulong>(pasos));
  fmpz_fdiv_q_2exp(mitad, M, 1);
  const std::vector<Fmpz> potencias = PotenciasDeDos(w.p, pasos);
  fmpz_one(den);
  for (std::size_t i = 0; i < N; ++i) {
    if (i % 16 == 0) CheckCancel();
    JuntarDigitos(X, &digitos[i], pasos, N, potencias, w.p);
    // y = D·x(i) modulo p^k, symmetric.
    fmpz_mul(yi, X, den);
    fmpz_mod(yi, yi, M);
    if (fmpz_cmp(yi, mitad) > 0) fmpz_sub(yi, yi, M);
    fmpz* e = fmpz_mat_entry(Xs, static_cast<slong>(i), 0);
    if (fmpz_cmpabs(yi, cotaN) <= 0) {
      // An integer within the bounds: by uniqueness, the value itself.
      fmpz_swap(e, yi);
      continue;
    }
    if (fmpz_sgn(yi) < 0) fmpz_add(yi, yi, M);
    if (!fmpq_reconstruct_fmpz_2(q, yi, M, cotaN, cotaD)) return false;
    // x(i) = a/(b·D): the entries before take the new factor b.
    fmpz_set(e, fmpq_numref(static_cast<fmpq*>(q)));
    if (!fmpz_is_one(fmpq_denref(static_cast<fmpq*>(q)))) {
      for (std::size_t j = 0; j < i; ++j)
        fmpz_mul(fmpz_mat_entry(Xs, static_cast<slong>(j), 0), fmpz_mat_entry(Xs, static_cast<slong>(j), 0),
                 fmpq_denref(static_cast<fmpq*>(q)));
      fmpz_mul(den, den, fmpq_denref(static_cast<fmpq*>(q)));
    }
  }
  return true;
}

}  // namespace

// A = P^-1·L·U modulo a prime p below 2^27 once, then each digit
// x = A^-1·r (mod p) by two triangular solves and the next residue
// r = (r - A·x)/p. That every residue divides exactly by p proves
// A·X = b modulo p^k, whatever the digits; each entry is then the unique
// fraction n/d with |n| <= N, d <= D (Cramer's rule and Hadamard's
// inequality) once p^k > 2·N·D. NoSabe when the words do not suffice
// (entries past 83 bits or right-hand sides past 100, more than 4000
// unknowns): the lifting with integer residues decides then.
Regular ResolverRegularPalabras(fmpz_mat_t Xs, fmpz_t den, const fmpz_mat_t A, const fmpz_mat_t B) {
  const slong n = fmpz_mat_nrows(A);
  if (n < 2 || n > 4000 || fmpz_mat_ncols(B) != 1) return Regular::NoSabe;
  Palabras w;
  w.N = static_cast<std::size_t>(n);
  // (fmpz_mat_max_bits is negative when an entry is: its size is the
  // absolute value.)
  w.b = std::max(1L, std::labs(fmpz_mat_max_bits(A)));
  w.piezas = static_cast<std::size_t>((w.b + kAncho) / kAncho);
  if (w.piezas > kMaxPiezas || std::labs(fmpz_mat_max_bits(B)) > kMaxBitsTermino) return Regular::NoSabe;
  // Fewer steps with a larger prime where the sums allow it (p^2·n below
  // 2^63; a piece times a digit summed over n stays below 2^59).
  const int e = std::min(26, (63 - static_cast<int>(FLINT_BIT_COUNT(static_cast<ulong>(n)))) / 2);
  w.p = n_nextprime(UWORD(1) << e, 1);
  Anchura(w);
  if (!Factorizar(w, A)) return Regular::Singular;

  Piezas(w, A);
  const std::size_t N = w.N;
  std::vector<Entero128> r(N);
  for (std::size_t i = 0; i < N; ++i) r[i] = Leer128(fmpz_mat_entry(B, static_cast<slong>(i), 0));
  Fmpz cotaN, cotaD, cota;
  fmpz_mat_solve_bound(cotaN, cotaD, A, B);
  fmpz_mul(cota, cotaN, cotaD);
  fmpz_mul_ui(cota, cota, 2);
  const std::size_t pasos = fmpz_bits(cota) / static_cast<std::size_t>(e) + 2;
  const Reductor red(w.p);
  std::vector<std::uint32_t> digitos(pasos * N), y(N);
  std::vector<double> xr(N);
  for (std::size_t t = 0; t < pasos; ++t) {
    CheckCancel();
    std::uint32_t* x = &digitos[t * N];
    Digito(w, red, r, y, x);
    if (!Residuo(w, red, r, x, xr)) return Regular::NoSabe;
  }
  return Reconstruir(Xs, den, digitos, pasos, w, cotaN, cotaD) ? Regular::Resuelto : Regular::NoSabe;
}

}  // namespace orvanta
