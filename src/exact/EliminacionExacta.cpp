// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the exact elimination's method by size and density.
#include "exact/EliminacionExacta.h"
#include "exact/MemoriaGmp.h"

#include <algorithm>

namespace orvanta {

namespace {

// Non-zeros of L and U that the sparse LU modulo a prime may hold (eight
// bytes each): 256 MB.
constexpr std::size_t kEntradasDispersas = std::size_t{1} << 25;

}  // namespace

SolucionExacta ResolverExacto(const SistemaExacto& s) {
  InstalarMemoriaGmp();  // an allocation failure is an error, not an abort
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
  // Sparse with at least as many equations as unknowns: the sparse LU
  // modulo a prime and the lifting, while its fill stays below what the
  // dense method would store (or, beyond the dense method's size, below
  // the memory budget).
  if (s.n >= 8 && s.filas.size() >= static_cast<std::size_t>(s.n)) {
    const std::size_t limite = grande ? celdas / 2 : kEntradasDispersas;
    if (ResolverModularDisperso(s, r, std::max(limite, 2 * nnz + 8 * static_cast<std::size_t>(s.n)))) return r;
  }
  if (!grande) return ResolverDisperso(s);
  if (ResolverDisperso(s, nnz * 2 + 8 * static_cast<std::size_t>(s.n), r)) return r;
  if (ResolverDenso(s, r)) return r;
  return ResolverDisperso(s);
}

}  // namespace orvanta
