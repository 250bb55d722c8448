// SPDX-License-Identifier: GPL-3.0-or-later
// Exact elimination of a linear system with rational coefficients: rank,
// compatibility, pivot columns (those of the row-echelon form with the
// columns taken in order, which is unique) and every pivot unknown as an
// exact expression in the free ones.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "exact/Racional.h"

namespace orvanta {

using FilaExacta = std::vector<std::pair<std::int32_t, Racional>>;  // (column, value), by column

struct SistemaExacto {
  std::int32_t n = 0;               // unknowns
  std::vector<FilaExacta> filas;    // one per equation
  std::vector<Racional> terminos;   // right-hand sides
};

struct SolucionExacta {
  std::int32_t rango = 0;
  bool incompatible = false;
  // For a compatible system, per column: whether it is a pivot, and then
  // x(c) = valor(c) + sum of coef * x(f) over its free columns f. Every
  // rational is in lowest terms with a positive denominator.
  std::vector<char> pivote;
  std::vector<Racional> valor;
  std::vector<FilaExacta> libres;
};

// Chooses the method by size and density: a sparse elimination whose cost
// follows the non-zeros, or for dense systems the rank and pivots modulo a
// prime and a p-adic solve of the pivot block for all right-hand sides at
// once, checked exactly against every equation.
SolucionExacta ResolverExacto(const SistemaExacto& s);

// The sparse method alone (also the fallback of the dense one).
SolucionExacta ResolverDisperso(const SistemaExacto& s);
// The same, giving up (false) once the rows to reduce hold more than
// `limite` non-zeros (0: no limit).
bool ResolverDisperso(const SistemaExacto& s, std::size_t limite, SolucionExacta& r);

// The dense method alone; false when its modular steps cannot be trusted.
bool ResolverDenso(const SistemaExacto& s, SolucionExacta& r);

// Whether the sparse eliminations (by columns in order, the shortest row
// as pivot) keep at most `maxEntradas` non-zeros and row operations,
// predicted from the structure of the rows alone.
bool RellenoCabe(const SistemaExacto& s, std::size_t maxEntradas);

// The modular sparse method alone, for a system of full column rank: a
// sparse LU modulo a prime, Dixon's lifting and an exact check of every
// equation. False when it cannot tell (the matrix singular modulo its
// primes, entries past machine words, or L and U past `limite` non-zeros;
// 0: no limit): the other methods decide then. `primero` is the first
// prime to try (0: the method's own), for the tests.
bool ResolverModularDisperso(const SistemaExacto& s, SolucionExacta& r, std::size_t limite = 0,
                             std::uint32_t primero = 0);

}  // namespace orvanta
