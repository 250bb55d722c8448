// SPDX-License-Identifier: GPL-3.0-or-later
// The LU decomposition modulo a prime by column panels: each panel is
// decomposed by FLINT, its row exchanges applied to the whole matrix, and
// the rows below it updated (L21·U12) in slices of rows of bounded work.
#include "exact/LuModular.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "exact/Flint.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Work (multiplications) that one uninterrupted FLINT call may do: a few
// tens of milliseconds.
constexpr double kTrabajo = 3.0e7;

// Pivot columns of rows [0, rango) of an echelon form, from column 0.
void Escalones(const nmod_mat_struct* U, long rango, long desplazamiento, std::vector<std::size_t>& cols) {
  long j = 0;
  for (long i = 0; i < rango; ++i) {
    while (j < U->c && nmod_mat_entry(U, i, j) == 0) ++j;
    if (j == U->c) return;
    cols.push_back(static_cast<std::size_t>(desplazamiento + j++));
  }
}

// Rows [desde, m) of M take the order `p` (local to them), and so does perm.
void Permutar(nmod_mat_struct* M, std::vector<long>& perm, long desde, const std::vector<long>& p) {
  const std::size_t k = p.size();
  std::vector<mp_limb_t*> filas(k);
  std::vector<long> orden(k);
  for (std::size_t i = 0; i < k; ++i) {
    filas[i] = M->rows[desde + p[i]];
    orden[i] = perm[static_cast<std::size_t>(desde + p[i])];
  }
  for (std::size_t i = 0; i < k; ++i) {
    M->rows[desde + static_cast<long>(i)] = filas[i];
    perm[static_cast<std::size_t>(desde) + i] = orden[i];
  }
}

}  // namespace

LuModular DescomponerLu(nmod_mat_struct* M, bool comprobarRango, long ancho) {
  const long m = M->r, n = M->c;
  LuModular r;
  r.perm.resize(static_cast<std::size_t>(m));
  for (long i = 0; i < m; ++i) r.perm[static_cast<std::size_t>(i)] = i;
  CheckCancel();
  const bool barata = static_cast<double>(m) * static_cast<double>(n) * static_cast<double>(std::min(m, n)) <= 3 * kTrabajo;
  if (ancho <= 0 ? barata : std::min(m, n) <= ancho) {
    // Cheap enough whole.
    r.rango = nmod_mat_lu(r.perm.data(), M, comprobarRango ? 1 : 0);
    if (comprobarRango && r.rango == 0 && std::min(m, n) > 0) return r;
    Escalones(M, r.rango, 0, r.columnas);
    return r;
  }
  // The widest panel (up to 256) whose own decomposition stays within
  // about twice the work of a slice.
  if (ancho <= 0) ancho = std::clamp(static_cast<long>(std::sqrt(2 * kTrabajo / static_cast<double>(m))), 32L, 256L);
  long fila = 0;  // rows [0, fila) hold the pivots found so far
  for (long c0 = 0; c0 < n && fila < m; c0 += ancho) {
    const long w = std::min(ancho, n - c0);
    std::vector<long> p(static_cast<std::size_t>(m - fila));
    long rs;
    {
      NmodVentana panel(M, fila, c0, m, c0 + w);
      rs = nmod_mat_lu(p.data(), panel, comprobarRango ? 1 : 0);
      if (comprobarRango && rs < std::min(w, m - fila)) {
        r.rango = fila;  // a column without a pivot: singular
        return r;
      }
      Escalones(panel, rs, c0, r.columnas);
    }
    Permutar(M, r.perm, fila, p);
    CheckCancel();
    if (rs > 0 && c0 + w < n) {
      // U12 = L11^-1 · A12, then A22 -= L21 · U12, a slice of rows at a time.
      NmodVentana l11(M, fila, c0, fila + rs, c0 + rs);
      const double porColumna = static_cast<double>(rs) * static_cast<double>(rs);
      const long tira = std::max(1L, static_cast<long>(kTrabajo / porColumna));
      for (long j = c0 + w; j < n; j += tira) {
        NmodVentana a12(M, fila, j, fila + rs, std::min(n, j + tira));
        nmod_mat_solve_tril(a12, l11, a12, 1);
        CheckCancel();
      }
      NmodVentana u12(M, fila, c0 + w, fila + rs, n);
      const double porFila = static_cast<double>(rs) * static_cast<double>(n - c0 - w);
      const long rebanada = std::max(1L, static_cast<long>(kTrabajo / porFila));
      for (long i = fila + rs; i < m; i += rebanada) {
        const long hasta = std::min(m, i + rebanada);
        NmodVentana l21(M, i, c0, hasta, c0 + rs);
        NmodVentana a22(M, i, c0 + w, hasta, n);
        nmod_mat_submul(a22, a22, l21, u12);
        CheckCancel();
      }
    }
    fila += rs;
  }
  r.rango = fila;
  return r;
}

}  // namespace orvanta
