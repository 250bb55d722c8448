// SPDX-License-Identifier: GPL-3.0-or-later
// The exact checks of the dense method: a solution of the pivot block found
// from pivots chosen modulo a prime is trusted only when the free columns
// depend on the pivot columns left of them alone and every other equation
// follows from the pivot rows.
#include <flint/fmpz_mat.h>

#include <algorithm>

#include "exact/EliminacionDensa.h"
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

// Rows of the equations that are not pivot rows.
std::vector<std::size_t> Resto(const SistemaEntero& e, const Pivotes& p) {
  std::vector<char> usada(e.filas.size(), 0);
  for (std::size_t f : p.filas) usada[f] = 1;
  std::vector<std::size_t> resto;
  for (std::size_t i = 0; i < e.filas.size(); ++i)
    if (!usada[i]) resto.push_back(i);
  return resto;
}

}  // namespace

// Every other equation must follow from the pivot rows: A(i,P)·X =
// den·[b | A(i,F)], a slice of equations at a time so that the products
// stay of bounded size between two cancellation checks.
Comprobacion Comprobar(const SistemaEntero& e, const Pivotes& p, const Bloque& b) {
  Comprobacion c;
  if (!PivotesEscalonados(p, b)) return c;
  const std::vector<std::size_t> resto = Resto(e, p);
  const std::size_t n = e.n, k = p.columnas.size();
  const slong nl = static_cast<slong>(b.libres.size());
  std::vector<long> posPiv(n, -1), posLibre(n, -1);
  for (std::size_t q = 0; q < k; ++q) posPiv[p.columnas[q]] = static_cast<long>(q);
  for (std::size_t l = 0; l < b.libres.size(); ++l) posLibre[b.libres[l]] = static_cast<long>(l);
  // Work of one row: k·(1 + nl) products of the solution's size.
  const double porFila = static_cast<double>(std::max<std::size_t>(k, 1)) * static_cast<double>(1 + nl) *
                         static_cast<double>(1 + std::labs(fmpz_mat_max_bits(b.X)) / 64);
  const std::size_t rebanada = std::max<std::size_t>(1, static_cast<std::size_t>(2.0e7 / porFila));
  for (std::size_t desde = 0; desde < resto.size(); desde += rebanada) {
    CheckCancel();
    const slong nr = static_cast<slong>(std::min(rebanada, resto.size() - desde));
    FmpzMat R(nr, static_cast<slong>(k)), RX(nr, 1 + nl), D(nr, 1 + nl);
    for (slong i = 0; i < nr; ++i) {
      const std::size_t f = resto[desde + static_cast<std::size_t>(i)];
      for (const auto& x : e.filas[f]) {
        const std::size_t col = static_cast<std::size_t>(x.first);
        if (posPiv[col] >= 0)
          fmpz_set(R(i, posPiv[col]), x.second);
        else
          fmpz_set(D(i, 1 + posLibre[col]), x.second);
      }
      fmpz_set(D(i, 0), e.terminos[f]);
    }
    if (k > 0) fmpz_mat_mul(RX, R, b.X);
    fmpz_mat_scalar_mul_fmpz(D, D, b.den);
    for (slong i = 0; i < nr; ++i) {
      if (!fmpz_equal(RX(i, 0), D(i, 0))) c.compatible = false;
      for (slong j = 1; j < 1 + nl; ++j)
        if (!fmpz_equal(RX(i, j), D(i, j))) return Comprobacion{};
    }
  }
  c.fiable = true;
  return c;
}

}  // namespace orvanta
