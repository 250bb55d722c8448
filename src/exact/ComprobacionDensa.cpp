// SPDX-License-Identifier: GPL-3.0-or-later
// The exact checks of the dense method: a solution of the pivot block found
// from pivots chosen modulo a prime is trusted only when the free columns
// depend on the pivot columns left of them alone and every other equation
// follows from the pivot rows.
//
// That every other equation follows is shown, where it can be, by the
// equation itself as a combination of the pivot rows: coefficients C with
// C·A = R (R the other rows at the pivot columns) are found modulo a few
// primes and reconstructed as small fractions, and the identity of every
// whole row (coefficients, and the term for compatibility) is then checked
// in integers, which costs products of small numbers. Where the
// coefficients are not small, the solution is substituted into every other
// equation instead.
#include <flint/fmpq.h>
#include <flint/fmpz_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <optional>

#include "exact/EliminacionDensa.h"
#include "exact/LuModular.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Each free column must be a combination of the pivot columns left of it
// only: then these pivots are those of the echelon form by columns.
bool PivotesEscalonados(const Pivotes& p, const Bloque& b) {
  for (std::size_t q = 0; q < p.columnas.size(); ++q)
    for (std::size_t l = 0; l < b.libres.size() && b.libres[l] < p.columnas[q]; ++l)
      if (!fmpz_is_zero(b.X(static_cast<slong>(q), static_cast<slong>(1 + l)))) return false;
  return true;
}

// The equations that are not pivot rows: R their coefficients at the pivot
// columns, D their terms and then their coefficients at the free columns
// (the layout of the block's B).
struct Restantes {
  FmpzMat R, D;
};

Restantes MontarRestantes(const SistemaEntero& e, const Pivotes& p, const Bloque& b) {
  std::vector<char> usada(e.filas.size(), 0);
  for (std::size_t f : p.filas) usada[f] = 1;
  std::vector<std::size_t> resto;
  for (std::size_t i = 0; i < e.filas.size(); ++i)
    if (!usada[i]) resto.push_back(i);
  const std::size_t n = e.n, k = p.columnas.size();
  std::vector<long> posPiv(n, -1), posLibre(n, -1);
  for (std::size_t q = 0; q < k; ++q) posPiv[p.columnas[q]] = static_cast<long>(q);
  for (std::size_t l = 0; l < b.libres.size(); ++l) posLibre[b.libres[l]] = static_cast<long>(l);
  const slong nr = static_cast<slong>(resto.size());
  Restantes r{FmpzMat(nr, static_cast<slong>(k)), FmpzMat(nr, 1 + static_cast<slong>(b.libres.size()))};
  for (slong i = 0; i < nr; ++i) {
    if (i % 64 == 0) CheckCancel();
    const std::size_t f = resto[static_cast<std::size_t>(i)];
    for (const auto& x : e.filas[f]) {
      const std::size_t col = static_cast<std::size_t>(x.first);
      if (posPiv[col] >= 0)
        fmpz_set(r.R(i, posPiv[col]), x.second);
      else
        fmpz_set(r.D(i, 1 + posLibre[col]), x.second);
    }
    fmpz_set(r.D(i, 0), e.terminos[f]);
  }
  return r;
}

// Rows per product so that one stays near `trabajo` limb products.
slong Rebanada(double porFila, double trabajo = 2.0e7) {
  return std::max<slong>(1, static_cast<slong>(trabajo / std::max(porFila, 1.0)));
}

// C^T modulo p, from A^T·C^T = R^T; false when A is singular modulo p.
bool CombinacionModular(NmodMat& Ct, const Bloque& b, const fmpz_mat_struct* R, mp_limb_t p) {
  const slong k = b.A.Filas(), nr = fmpz_mat_nrows(R);
  NmodMat T(k, k, p);
  for (slong i = 0; i < k; ++i)
    for (slong j = 0; j < k; ++j) T(j, i) = fmpz_fdiv_ui(b.A(i, j), p);
  const LuModular d = DescomponerLu(T, true);
  if (d.rango < k) return false;
  Ct = NmodMat(k, nr, p);
  for (slong i = 0; i < k; ++i)
    for (slong j = 0; j < nr; ++j) Ct(i, j) = fmpz_fdiv_ui(fmpz_mat_entry(R, j, d.perm[static_cast<std::size_t>(i)]), p);
  const slong tira = Rebanada(static_cast<double>(k) * static_cast<double>(k), 3.0e7);
  for (slong j = 0; j < nr; j += tira) {
    CheckCancel();
    NmodVentana y(Ct, 0, j, k, std::min(nr, j + tira));
    nmod_mat_solve_tril(y, T, y, 1);
    nmod_mat_solve_triu(y, T, y, 0);
  }
  return true;
}

// Row j of C as integers over one denominator each, from C^T modulo M:
// false when an entry is no fraction of half M's size.
bool Fracciones(FmpzMat& C, FmpzMat& den, const fmpz_mat_struct* Ct, const fmpz_t M) {
  const slong k = fmpz_mat_nrows(Ct), nr = fmpz_mat_ncols(Ct);
  FmpqMat Q(nr, k);
  Fmpz l;
  for (slong j = 0; j < nr; ++j) {
    CheckCancel();
    fmpz_one(l);
    for (slong i = 0; i < k; ++i) {
      if (!fmpq_reconstruct_fmpz(Q(j, i), fmpz_mat_entry(Ct, i, j), M)) return false;
      fmpz_lcm(l, l, fmpq_denref(Q(j, i)));
    }
    fmpz_set(den(j, 0), l);
    for (slong i = 0; i < k; ++i) {
      fmpz_divexact(C(j, i), l, fmpq_denref(Q(j, i)));
      fmpz_mul(C(j, i), C(j, i), fmpq_numref(Q(j, i)));
    }
  }
  return true;
}

// Whether C·[A | B] = den·[R | D] row by row in integers: none when a
// coefficient differs (no proof), else whether every term agrees too.
std::optional<bool> Identidad(const FmpzMat& C, const FmpzMat& den, const Bloque& b, const Restantes& r) {
  const slong k = b.A.Filas(), nr = C.Filas(), nd = b.B.Columnas();
  const double porFila = static_cast<double>(k) * static_cast<double>(k + nd) *
                         static_cast<double>(1 + std::labs(fmpz_mat_max_bits(C)) / 64);
  const slong rebanada = Rebanada(porFila);
  bool compatible = true;
  Fmpz v;
  for (slong desde = 0; desde < nr; desde += rebanada) {
    CheckCancel();
    const slong hasta = std::min(nr, desde + rebanada);
    FmpzVentana c(C, desde, 0, hasta, k);
    FmpzMat CA(hasta - desde, k), CB(hasta - desde, nd);
    fmpz_mat_mul(CA, c, b.A);
    fmpz_mat_mul(CB, c, b.B);
    for (slong i = desde; i < hasta; ++i) {
      for (slong j = 0; j < k; ++j) {
        fmpz_mul(v, r.R(i, j), den(i, 0));
        if (!fmpz_equal(v, CA(i - desde, j))) return std::nullopt;
      }
      for (slong j = 0; j < nd; ++j) {
        fmpz_mul(v, r.D(i, j), den(i, 0));
        if (fmpz_equal(v, CB(i - desde, j))) continue;
        if (j > 0) return std::nullopt;
        compatible = false;
      }
    }
  }
  return compatible;
}

// The other equations as combinations of the pivot rows, modulo up to
// three primes near 2^62: whether they hold, or none when no such
// combination of small fractions was found and proved.
std::optional<bool> PorCombinaciones(const Bloque& b, const Restantes& r) {
  const slong k = b.A.Filas(), nr = r.R.Filas();
  FmpzMat Ct(k, nr), C(nr, k), den(nr, 1);
  Fmpz M;
  mp_limb_t p = UWORD(1) << 62;
  // (A is regular: few primes divide its determinant.)
  for (int primos = 0, intentos = 0; primos < 3 && intentos < 6; ++intentos) {
    p = n_nextprime(p, 1);
    NmodMat Cp(0, 0, p);
    if (!CombinacionModular(Cp, b, r.R, p)) continue;
    if (primos++ == 0) {
      fmpz_mat_set_nmod_mat_unsigned(Ct, Cp);
      fmpz_set_ui(M, p);
    } else {
      fmpz_mat_CRT_ui(Ct, Ct, M, Cp, 0);
      fmpz_mul_ui(M, M, p);
    }
    if (!Fracciones(C, den, Ct, M)) continue;
    if (std::optional<bool> compatible = Identidad(C, den, b, r)) return compatible;
  }
  return std::nullopt;
}

// The solution substituted into every other equation: A(i,P)·X =
// den·[b | A(i,F)], a slice of equations at a time so that the products
// stay of bounded size between two cancellation checks.
Comprobacion PorSustitucion(const Bloque& b, const Restantes& r) {
  Comprobacion c;
  const slong k = b.A.Filas(), nr = r.R.Filas(), nd = b.X.Columnas();
  // Work of one row: k·nd products of the solution's size.
  const double porFila = static_cast<double>(std::max<slong>(k, 1)) * static_cast<double>(nd) *
                         static_cast<double>(1 + std::labs(fmpz_mat_max_bits(b.X)) / 64);
  const slong rebanada = Rebanada(porFila);
  for (slong desde = 0; desde < nr; desde += rebanada) {
    CheckCancel();
    const slong hasta = std::min(nr, desde + rebanada);
    FmpzVentana R(r.R, desde, 0, hasta, k), D(r.D, desde, 0, hasta, nd);
    FmpzMat RX(hasta - desde, nd), Dd(hasta - desde, nd);
    if (k > 0) fmpz_mat_mul(RX, R, b.X);
    fmpz_mat_scalar_mul_fmpz(Dd, D, b.den);
    for (slong i = 0; i < hasta - desde; ++i) {
      if (!fmpz_equal(RX(i, 0), Dd(i, 0))) c.compatible = false;
      for (slong j = 1; j < nd; ++j)
        if (!fmpz_equal(RX(i, j), Dd(i, j))) return Comprobacion{};
    }
  }
  c.fiable = true;
  return c;
}

}  // namespace

Comprobacion Comprobar(const SistemaEntero& e, const Pivotes& p, const Bloque& b) {
  if (!PivotesEscalonados(p, b)) return Comprobacion{};
  const Restantes r = MontarRestantes(e, p, b);
  // (Below 16 pivots the substitution costs less than the search for the
  // combinations.)
  if (r.R.Filas() > 0 && b.A.Filas() >= 16) {
    if (std::optional<bool> compatible = PorCombinaciones(b, r)) return Comprobacion{true, *compatible};
  }
  return PorSustitucion(b, r);
}

}  // namespace orvanta
