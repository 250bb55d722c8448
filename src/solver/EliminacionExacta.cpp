// Exact elimination: a sparse rational elimination by columns in order, and
// a dense method on FLINT (rank and pivots modulo a word-size prime, then a
// Dixon p-adic solve of the pivot block, verified exactly).
#include "solver/EliminacionExacta.h"

#include <flint/fmpz.h>
#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdint>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Row s minus f times row p, keeping the columns in order and dropping zeros.
void RestarFila(FilaExacta& s, const FilaExacta& p, const Racional& f, FilaExacta& tmp) {
  tmp.clear();
  tmp.reserve(s.size() + p.size());
  std::size_t i = 0, j = 0;
  while (i < s.size() || j < p.size()) {
    if (j >= p.size() || (i < s.size() && s[i].first < p[j].first)) {
      tmp.push_back(std::move(s[i++]));
    } else if (i >= s.size() || p[j].first < s[i].first) {
      tmp.emplace_back(p[j].first, -f * p[j].second);
      ++j;
    } else {
      Racional v = s[i].second - f * p[j].second;
      if (sgn(v) != 0) tmp.emplace_back(s[i].first, std::move(v));
      ++i;
      ++j;
    }
  }
  s.swap(tmp);
}

// a += f * b for sparse vectors by column.
void SumarEscalado(FilaExacta& a, const FilaExacta& b, const Racional& f, FilaExacta& tmp) {
  RestarFila(a, b, Racional(-f), tmp);
}

}  // namespace

SolucionExacta ResolverDisperso(const SistemaExacto& s) {
  SolucionExacta r;
  ResolverDisperso(s, 0, r);
  return r;
}

bool ResolverDisperso(const SistemaExacto& s, std::size_t limite, SolucionExacta& resultado) {
  const std::int32_t n = s.n;
  const std::size_t m = s.filas.size();
  std::vector<FilaExacta> filas = s.filas;
  std::vector<Racional> t = s.terminos;
  std::vector<std::vector<std::size_t>> porColumna(static_cast<std::size_t>(n));
  SolucionExacta r;
  for (std::size_t i = 0; i < m; ++i) {
    if (filas[i].empty()) {
      if (sgn(t[i]) != 0) r.incompatible = true;
    } else {
      porColumna[static_cast<std::size_t>(filas[i][0].first)].push_back(i);
    }
  }
  std::vector<long> filaPivote(static_cast<std::size_t>(n), -1);
  FilaExacta tmp;
  std::size_t ocupadas = 0;  // non-zeros of the rows still to be reduced
  for (const FilaExacta& f : filas) ocupadas += f.size();
  for (std::int32_t c = 0; c < n; ++c) {
    std::vector<std::size_t>& cand = porColumna[static_cast<std::size_t>(c)];
    if (cand.empty()) continue;
    CheckCancel();
    // The shortest row is the pivot: the others lose the least sparsity.
    std::size_t mejor = 0;
    for (std::size_t k = 1; k < cand.size(); ++k)
      if (filas[cand[k]].size() < filas[cand[mejor]].size()) mejor = k;
    const std::size_t p = cand[mejor];
    filaPivote[static_cast<std::size_t>(c)] = static_cast<long>(p);
    for (std::size_t k = 0; k < cand.size(); ++k) {
      const std::size_t q = cand[k];
      if (q == p) continue;
      const Racional f = filas[q][0].second / filas[p][0].second;
      ocupadas -= filas[q].size();
      RestarFila(filas[q], filas[p], f, tmp);
      ocupadas += filas[q].size();
      // Filled in past the limit: the dense method does better.
      if (limite != 0 && ocupadas > limite) return false;
      t[q] -= f * t[p];
      if (filas[q].empty()) {
        if (sgn(t[q]) != 0) r.incompatible = true;
      } else {
        porColumna[static_cast<std::size_t>(filas[q][0].first)].push_back(q);
      }
    }
    cand.clear();
    cand.shrink_to_fit();
    ++r.rango;
  }
  if (r.incompatible) {
    resultado = std::move(r);
    return true;
  }
  r.pivote.assign(static_cast<std::size_t>(n), 0);
  r.valor.assign(static_cast<std::size_t>(n), Racional());
  r.libres.assign(static_cast<std::size_t>(n), FilaExacta());
  // Back substitution, from the last pivot column to the first.
  for (std::int32_t c = n - 1; c >= 0; --c) {
    const long p = filaPivote[static_cast<std::size_t>(c)];
    if (p < 0) continue;
    CheckCancel();
    const FilaExacta& fila = filas[static_cast<std::size_t>(p)];
    const Racional& piv = fila[0].second;
    Racional v = t[static_cast<std::size_t>(p)];
    FilaExacta libres;
    for (std::size_t k = 1; k < fila.size(); ++k) {
      const std::int32_t j = fila[k].first;
      const Racional& a = fila[k].second;
      if (filaPivote[static_cast<std::size_t>(j)] >= 0) {
        v -= a * r.valor[static_cast<std::size_t>(j)];
        SumarEscalado(libres, r.libres[static_cast<std::size_t>(j)], Racional(-a), tmp);
      } else {
        FilaExacta unidad{{j, Racional(-a)}};
        SumarEscalado(libres, unidad, Racional(1), tmp);
      }
    }
    v /= piv;
    for (auto& x : libres) x.second /= piv;
    r.pivote[static_cast<std::size_t>(c)] = 1;
    r.valor[static_cast<std::size_t>(c)] = std::move(v);
    r.libres[static_cast<std::size_t>(c)] = std::move(libres);
  }
  resultado = std::move(r);
  return true;
}

namespace {

// Integer rows: every equation multiplied by the common denominator of its
// coefficients and term (the solutions do not change).
void FilasEnteras(const SistemaExacto& s, std::vector<std::vector<std::pair<std::int32_t, Entero>>>& filas,
                  std::vector<Entero>& terminos) {
  const std::size_t m = s.filas.size();
  filas.assign(m, {});
  terminos.assign(m, Entero());
  for (std::size_t i = 0; i < m; ++i) {
    Entero l = s.terminos[i].get_den();
    bool enteros = l == 1;
    for (const auto& x : s.filas[i]) {
      if (x.second.get_den() == 1) continue;
      enteros = false;
      mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), x.second.get_den_mpz_t());
    }
    filas[i].resize(s.filas[i].size());
    Entero f;
    for (std::size_t k = 0; k < s.filas[i].size(); ++k) {
      const auto& x = s.filas[i][k];
      filas[i][k].first = x.first;
      if (enteros) {
        filas[i][k].second = x.second.get_num();  // a row of integers as it is
      } else {
        mpz_divexact(f.get_mpz_t(), l.get_mpz_t(), x.second.get_den_mpz_t());
        mpz_mul(filas[i][k].second.get_mpz_t(), x.second.get_num_mpz_t(), f.get_mpz_t());
      }
    }
    mpz_divexact(f.get_mpz_t(), l.get_mpz_t(), s.terminos[i].get_den_mpz_t());
    mpz_mul(terminos[i].get_mpz_t(), s.terminos[i].get_num_mpz_t(), f.get_mpz_t());
  }
}

// A·X = B for a regular A: Dixon's p-adic lifting, then the rational
// reconstruction of every entry. False when A is singular.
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

}  // namespace

bool ResolverDenso(const SistemaExacto& s, SolucionExacta& r) {
  const std::size_t n = static_cast<std::size_t>(s.n);
  const std::size_t m = s.filas.size();
  std::vector<std::vector<std::pair<std::int32_t, Entero>>> filas;
  std::vector<Entero> b;
  FilasEnteras(s, filas, b);

  // Rank and pivots modulo a prime, columns in order.
  std::vector<std::size_t> filasPiv, colsPiv;
  std::vector<char> esPivote(n, 0);
  if (m == n) {
    // A square system is first tried whole: a regular one needs no search.
    for (std::size_t i = 0; i < n; ++i) {
      filasPiv.push_back(i);
      colsPiv.push_back(i);
    }
  }
  bool cuadrado = m == n;
  fmpz_mat_t A, B, X;
  fmpq_mat_t Q;
  fmpz_t den;
  fmpz_init(den);
  auto montar = [&]() {
    const slong k = static_cast<slong>(colsPiv.size());
    std::vector<long> posPiv(n, -1);
    for (std::size_t q = 0; q < colsPiv.size(); ++q) posPiv[colsPiv[q]] = static_cast<long>(q);
    std::vector<long> posLibre(n, -1);
    slong nl = 0;
    for (std::size_t c = 0; c < n; ++c)
      if (posPiv[c] < 0) posLibre[c] = nl++;
    fmpz_mat_init(A, k, k);
    fmpz_mat_init(B, k, 1 + nl);
    fmpz_mat_init(X, k, 1 + nl);
    fmpq_mat_init(Q, k, 1 + nl);
    for (slong i = 0; i < k; ++i) {
      const std::size_t f = filasPiv[static_cast<std::size_t>(i)];
      for (const auto& x : filas[f]) {
        const std::size_t c = static_cast<std::size_t>(x.first);
        if (posPiv[c] >= 0)
          fmpz_set_mpz(fmpz_mat_entry(A, i, posPiv[c]), x.second.get_mpz_t());
        else
          fmpz_set_mpz(fmpz_mat_entry(B, i, 1 + posLibre[c]), x.second.get_mpz_t());
      }
      fmpz_set_mpz(fmpz_mat_entry(B, i, 0), b[f].get_mpz_t());
    }
    return nl;
  };
  auto liberar = [&]() {
    fmpz_mat_clear(A);
    fmpz_mat_clear(B);
    fmpz_mat_clear(X);
    fmpq_mat_clear(Q);
  };
  slong nl = 0;
  bool resuelto = false;
  bool conQ = true;  // the results are in Q (else in X / den)
  if (cuadrado) {
    // Regular modulo a prime, so regular: solved whole. Otherwise (singular,
    // or the rare prime that divides the determinant) by its pivots.
    const mp_limb_t primo = n_nextprime(UWORD(1) << 61, 1);
    nmod_mat_t M;
    nmod_mat_init(M, static_cast<slong>(m), static_cast<slong>(n), primo);
    for (std::size_t i = 0; i < m; ++i)
      for (const auto& x : filas[i])
        nmod_mat_entry(M, static_cast<slong>(i), x.first) = mpz_fdiv_ui(x.second.get_mpz_t(), primo);
    cuadrado = nmod_mat_det(M) != 0;
    nmod_mat_clear(M);
  }
  if (cuadrado) {
    nl = montar();
    CheckCancel();
    // The whole system at once: no other equation to check, no free column.
    resuelto = ResolverRegular(Q, A, B);
    if (!resuelto) liberar();
  }
  if (!resuelto) {
    filasPiv.clear();
    colsPiv.clear();
    // Pivot columns: those of the echelon form modulo a prime; pivot rows:
    // the pivot columns of the transposed matrix (the first independent
    // equations), which span all of them modulo the prime.
    const mp_limb_t primo = n_nextprime(UWORD(1) << 62, 1);
    nmod_mat_t M, T;
    nmod_mat_init(M, static_cast<slong>(m), static_cast<slong>(n), primo);
    nmod_mat_init(T, static_cast<slong>(n), static_cast<slong>(m), primo);
    for (std::size_t i = 0; i < m; ++i)
      for (const auto& x : filas[i])
        nmod_mat_entry(M, static_cast<slong>(i), x.first) = mpz_fdiv_ui(x.second.get_mpz_t(), primo);
    nmod_mat_transpose(T, M);
    CheckCancel();
    auto pivotes = [](nmod_mat_t R, std::vector<std::size_t>& cols) {
      const slong rango = nmod_mat_rref(R);
      slong j = 0;
      for (slong i = 0; i < rango; ++i) {
        while (nmod_mat_entry(R, i, j) == 0) ++j;
        cols.push_back(static_cast<std::size_t>(j));
      }
      return rango;
    };
    const slong rc = pivotes(M, colsPiv);
    CheckCancel();
    const slong rf = pivotes(T, filasPiv);
    nmod_mat_clear(M);
    nmod_mat_clear(T);
    if (rc != rf) {
      fmpz_clear(den);
      return false;
    }
    nl = montar();
    CheckCancel();
    conQ = nl < 8;
    if (colsPiv.empty()) {
      fmpz_set_ui(den, 1);
      conQ = false;
    } else if (conQ) {
      resuelto = ResolverRegular(Q, A, B);
      // One common denominator for the checks below.
      if (resuelto) fmpq_mat_get_fmpz_mat_matwise(X, den, Q);
    } else {
      resuelto = ResolverRegularVarios(X, den, A, B);
    }
    if (!resuelto) {
      liberar();
      fmpz_clear(den);
      return false;
    }
  }
  const std::size_t k = colsPiv.size();
  for (std::size_t c : colsPiv) esPivote[c] = 1;
  std::vector<std::size_t> libresCol;
  for (std::size_t c = 0; c < n; ++c)
    if (!esPivote[c]) libresCol.push_back(c);
  // Each free column must be a combination of the pivot columns left of it
  // only: then these pivots are those of the echelon form by columns.
  bool fiable = true;
  for (std::size_t q = 0; q < k && fiable; ++q)
    for (std::size_t l = 0; l < libresCol.size(); ++l)
      if (libresCol[l] < colsPiv[q] && !fmpz_is_zero(fmpz_mat_entry(X, static_cast<slong>(q), static_cast<slong>(1 + l)))) {
        fiable = false;
        break;
      }
  // Every other equation must follow from the pivot rows: A(i,P)·X = den·[b | A(i,F)].
  bool compatible = true;
  if (fiable) {
    std::vector<char> usada(m, 0);
    for (std::size_t f : filasPiv) usada[f] = 1;
    std::vector<long> posPiv(n, -1), posLibre(n, -1);
    for (std::size_t q = 0; q < k; ++q) posPiv[colsPiv[q]] = static_cast<long>(q);
    for (std::size_t l = 0; l < libresCol.size(); ++l) posLibre[libresCol[l]] = static_cast<long>(l);
    std::vector<std::size_t> resto;
    for (std::size_t i = 0; i < m; ++i)
      if (!usada[i]) resto.push_back(i);
    if (!resto.empty()) {
      CheckCancel();
      const slong nr = static_cast<slong>(resto.size());
      fmpz_mat_t R, RX, D;
      fmpz_mat_init(R, nr, static_cast<slong>(k));
      fmpz_mat_init(RX, nr, 1 + nl);
      fmpz_mat_init(D, nr, 1 + nl);
      for (slong i = 0; i < nr; ++i) {
        const std::size_t f = resto[static_cast<std::size_t>(i)];
        for (const auto& x : filas[f]) {
          const std::size_t c = static_cast<std::size_t>(x.first);
          if (posPiv[c] >= 0)
            fmpz_set_mpz(fmpz_mat_entry(R, i, posPiv[c]), x.second.get_mpz_t());
          else
            fmpz_set_mpz(fmpz_mat_entry(D, i, 1 + posLibre[c]), x.second.get_mpz_t());
        }
        fmpz_set_mpz(fmpz_mat_entry(D, i, 0), b[f].get_mpz_t());
      }
      if (k > 0) fmpz_mat_mul(RX, R, X);
      fmpz_mat_scalar_mul_fmpz(D, D, den);
      for (slong i = 0; i < nr && fiable; ++i) {
        if (!fmpz_equal(fmpz_mat_entry(RX, i, 0), fmpz_mat_entry(D, i, 0))) compatible = false;
        for (slong j = 1; j < 1 + nl; ++j)
          if (!fmpz_equal(fmpz_mat_entry(RX, i, j), fmpz_mat_entry(D, i, j))) {
            fiable = false;
            break;
          }
      }
      fmpz_mat_clear(R);
      fmpz_mat_clear(RX);
      fmpz_mat_clear(D);
    }
  }
  if (!fiable) {
    liberar();
    fmpz_clear(den);
    return false;
  }
  r = SolucionExacta();
  r.rango = static_cast<std::int32_t>(k);
  r.incompatible = !compatible;
  if (compatible) {
    r.pivote.assign(n, 0);
    r.valor.assign(n, Racional());
    r.libres.assign(n, FilaExacta());
    Racional v;
    Entero d;
    fmpz_get_mpz(d.get_mpz_t(), den);
    // Entry (q, j) of the solution as a rational.
    auto entrada = [&](std::size_t q, std::size_t j) {
      if (conQ) {
        const fmpq* e = fmpq_mat_entry(Q, static_cast<slong>(q), static_cast<slong>(j));
        fmpz_get_mpz(v.get_num_mpz_t(), fmpq_numref(e));
        fmpz_get_mpz(v.get_den_mpz_t(), fmpq_denref(e));
      } else {
        // Not brought to lowest terms: the texts do not need it, and the
        // fraction text reduces its own copy.
        fmpz_get_mpz(v.get_num_mpz_t(), fmpz_mat_entry(X, static_cast<slong>(q), static_cast<slong>(j)));
        v.get_den() = d;
        if (sgn(d) < 0) {
          v.get_num() = -v.get_num();
          v.get_den() = -v.get_den();
        }
      }
    };
    for (std::size_t q = 0; q < k; ++q) {
      const std::size_t c = colsPiv[q];
      r.pivote[c] = 1;
      entrada(q, 0);
      r.valor[c] = v;
      for (std::size_t l = 0; l < libresCol.size(); ++l) {
        if (conQ ? fmpq_is_zero(fmpq_mat_entry(Q, static_cast<slong>(q), static_cast<slong>(1 + l)))
                 : fmpz_is_zero(fmpz_mat_entry(X, static_cast<slong>(q), static_cast<slong>(1 + l))))
          continue;
        entrada(q, 1 + l);
        r.libres[c].emplace_back(static_cast<std::int32_t>(libresCol[l]), Racional(-v));
      }
    }
  }
  liberar();
  fmpz_clear(den);
  return true;
}

SolucionExacta ResolverExacto(const SistemaExacto& s) {
  std::size_t nnz = 0;
  for (const FilaExacta& f : s.filas) nnz += f.size();
  const std::size_t celdas = s.filas.size() * static_cast<std::size_t>(s.n);
  SolucionExacta r;
  const bool grande = s.n >= 8 && celdas <= 4000000;
  // Dense, or of a moderate size and more than three non-zeros a row (where
  // the sparse method's numbers grow as fast as the dense method's
  // work): the modular method. Otherwise elimination by columns, unless it
  // fills the matrix in (then the modular method after all).
  const bool denso = nnz * 4 > celdas || (s.n <= 300 && nnz > 3 * s.filas.size());
  if (grande && denso && ResolverDenso(s, r)) return r;
  if (!grande) return ResolverDisperso(s);
  if (ResolverDisperso(s, nnz * 2 + 8 * static_cast<std::size_t>(s.n), r)) return r;
  if (ResolverDenso(s, r)) return r;
  return ResolverDisperso(s);
}

}  // namespace orvanta
