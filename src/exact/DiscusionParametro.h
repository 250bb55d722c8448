// SPDX-License-Identifier: GPL-3.0-or-later
// Discussion of a linear system whose coefficients are quotients of
// polynomials in one parameter, for every real value of the parameter.
//
// The generic case comes from Gauss-Jordan elimination over Q(m). Every
// value at which that elimination does not carry over (a pivot that
// vanishes, an entry whose denominator vanishes, a divisor of an equation
// that vanishes) is a root of one of the polynomials it met; each
// irreducible factor of those with real roots is examined exactly, by the
// same elimination in the field Q[m]/(q), in which all the factor's roots
// behave alike. A factor whose examination gives the generic kind, ranks
// and solutions is no case of its own; every other one is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exact/Polinomios.h"

namespace orvanta {

struct SistemaParametrico {
  std::int32_t n = 0;                        // unknowns
  std::vector<std::vector<Fraccion>> filas;  // per equation: n coefficients, then the right-hand side
  std::vector<std::vector<Poli>> divisores;  // per equation: divisors with the parameter
};

struct CasoParametro {
  bool generico = false;
  // A special case: the irreducible polynomial whose real roots it covers,
  // and those roots (exact for degree 1, otherwise approximations).
  Poli factor;
  std::vector<Racional> raices;
  // The generic case: the factors of all the special cases.
  std::vector<Poli> excluidos;
  // Equations (from 0) that are not defined there; then nothing else holds.
  std::vector<std::int32_t> indefinidas;
  bool incompatible = false;
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;
  // For a compatible case, by column: pivot or free, and the text of each
  // pivot unknown in the parameter and the free unknowns (a special case of
  // degree above 1 writes it in the parameter, reduced modulo the factor).
  std::vector<char> pivote;
  std::vector<std::string> solucion;
};

// The cases, generic first, then the special ones by their smallest root.
// `nombres`: the unknowns by column; `orden`: the columns in the order in
// which the free unknowns are written. Raises the cancellation error when
// asked to stop.
std::vector<CasoParametro> Discutir(const SistemaParametrico& s, const std::string& parametro,
                                    const std::vector<std::string>& nombres, const std::vector<std::int32_t>& orden);

}  // namespace orvanta
