// SPDX-License-Identifier: GPL-3.0-or-later
// Exact elimination: a sparse rational elimination by columns in order, and
// a dense method on FLINT (rank and pivots modulo a word-size prime, then a
// Dixon p-adic solve of the pivot block, verified exactly).
#include "exact/EliminacionExacta.h"
#include "exact/SolucionRegular.h"

#include <flint/fmpz.h>
#include <flint/fmpq.h>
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

}  // namespace

bool ResolverDenso(const SistemaExacto& s, SolucionExacta& r) {
  const std::size_t n = static_cast<std::size_t>(s.n);
  const std::size_t m = s.filas.size();
  std::vector<std::vector<std::pair<std::int32_t, Entero>>> filas;
  std::vector<Entero> b;
  FilasEnteras(s, filas, b);

  // Rank and pivots modulo a prime, columns in order.
  std::vector<std::size_t> filasPiv, colsPiv;
  fmpz_mat_t A, B, X;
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
  };
  // The matrix modulo a prime.
  auto modular = [&](nmod_mat_t M, mp_limb_t primo) {
    nmod_mat_init(M, static_cast<slong>(m), static_cast<slong>(n), primo);
    for (std::size_t i = 0; i < m; ++i)
      for (const auto& x : filas[i])
        nmod_mat_entry(M, static_cast<slong>(i), x.first) = mpz_fdiv_ui(x.second.get_mpz_t(), primo);
  };
  slong nl = 0;
  bool resuelto = false;
  if (m == n) {
    // A square system is first tried whole: a regular one needs no search.
    for (std::size_t i = 0; i < n; ++i) {
      filasPiv.push_back(i);
      colsPiv.push_back(i);
    }
    nl = montar();
    CheckCancel();
    // The lifting's own decomposition modulo its prime tells a regular
    // matrix; one singular modulo that prime goes to the search by pivots.
    const Regular palabras = ResolverRegularPalabras(X, den, A, B);
    if (palabras == Regular::Resuelto) {
      resuelto = true;
    } else if (palabras == Regular::NoSabe) {
      // Regular modulo a prime, so regular: solved whole. Otherwise (singular,
      // or the rare prime that divides the determinant) by its pivots.
      nmod_mat_t M;
      modular(M, n_nextprime(UWORD(1) << 61, 1));
      const bool regular = nmod_mat_det(M) != 0;
      nmod_mat_clear(M);
      CheckCancel();
      // The whole system at once: no other equation to check, no free column.
      if (regular) resuelto = ResolverRegular(X, den, A, B);
    }
    if (!resuelto) liberar();
  }
  std::size_t k = 0;
  std::vector<std::size_t> libresCol;
  bool compatible = true;
  // Two tries at the pivots: one decomposition modulo a prime below 2^27
  // (fast single-word arithmetic), then, should its pivots fail the exact
  // checks (a prime that divides a minor), the echelon forms of the matrix
  // and of its transpose modulo a prime near 2^62.
  for (int intento = 0; intento < 2; ++intento) {
    if (!resuelto) {
      filasPiv.clear();
      colsPiv.clear();
      if (intento == 0) {
        // P·M = L·U with U in row echelon form: its pivot columns are those
        // of the echelon form, and rows P[0..r) are independent and span
        // all of them modulo the prime.
        CheckCancel();
        nmod_mat_t M;
        modular(M, n_nextprime(UWORD(1) << 26, 1));
        std::vector<slong> perm(m);
        const slong rango = nmod_mat_lu(perm.data(), M, 0);
        slong j = 0;
        for (slong i = 0; i < rango; ++i) {
          while (j < static_cast<slong>(n) && nmod_mat_entry(M, i, j) == 0) ++j;
          if (j == static_cast<slong>(n)) break;
          colsPiv.push_back(static_cast<std::size_t>(j++));
          filasPiv.push_back(static_cast<std::size_t>(perm[static_cast<std::size_t>(i)]));
        }
        nmod_mat_clear(M);
        if (static_cast<slong>(colsPiv.size()) != rango) continue;
      } else {
        // Pivot columns: those of the echelon form modulo a prime; pivot
        // rows: the pivot columns of the transposed matrix (the first
        // independent equations), which span all of them modulo the prime.
        const mp_limb_t primo = n_nextprime(UWORD(1) << 62, 1);
        nmod_mat_t M, T;
        modular(M, primo);
        nmod_mat_init(T, static_cast<slong>(n), static_cast<slong>(m), primo);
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
        if (rc != rf) break;
      }
      nl = montar();
      CheckCancel();
      if (colsPiv.empty()) {
        fmpz_set_ui(den, 1);
      } else if (nl < 8) {
        resuelto = ResolverRegular(X, den, A, B);
      } else {
        resuelto = ResolverRegularVarios(X, den, A, B);
      }
      if (colsPiv.empty()) resuelto = true;
      if (!resuelto) {
        liberar();
        continue;
      }
    }
    k = colsPiv.size();
    std::vector<char> esPivote(n, 0);
    for (std::size_t c : colsPiv) esPivote[c] = 1;
    libresCol.clear();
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
    compatible = true;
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
    if (fiable) break;
    liberar();
    resuelto = false;
  }
  if (!resuelto) {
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
      // Not brought to lowest terms: the texts do not need it, and the
      // fraction text reduces its own copy.
      fmpz_get_mpz(v.get_num_mpz_t(), fmpz_mat_entry(X, static_cast<slong>(q), static_cast<slong>(j)));
      v.get_den() = d;
      if (sgn(d) < 0) {
        v.get_num() = -v.get_num();
        v.get_den() = -v.get_den();
      }
    };
    for (std::size_t q = 0; q < k; ++q) {
      const std::size_t c = colsPiv[q];
      r.pivote[c] = 1;
      entrada(q, 0);
      r.valor[c] = v;
      for (std::size_t l = 0; l < libresCol.size(); ++l) {
        if (fmpz_is_zero(fmpz_mat_entry(X, static_cast<slong>(q), static_cast<slong>(1 + l)))) continue;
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
