// SPDX-License-Identifier: GPL-3.0-or-later
// Discussion of a linear system whose coefficients are quotients of
// polynomials in two parameters, as a finite tree of cases.
//
// The general case comes from Gauss-Jordan elimination over Q(a,b). Each
// irreducible factor f of the polynomials it met is a curve f = 0 where the
// elimination may not carry over. A factor of degree 1 in one parameter
// gives it as a quotient in the other on the curve (a = g(b)); the system
// with a = g(b) is then discussed exactly by the other parameter, as with
// one parameter. Any other factor is discussed in its function field, and
// its exceptional points over rational coordinates (see DiscusionCurva.h).
// Points of a curve that lie on an earlier curve belong to the earlier one;
// a curve whose discussion is the general case throughout, or that has no
// real points, is no case of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exact/DiscusionParametro.h"
#include "exact/PolinomiosMV.h"

namespace orvanta {

struct SistemaDosParametros {
  std::int32_t n = 0;
  std::vector<std::vector<FraccionDos>> filas;  // n coefficients, then the right-hand side
  std::vector<std::vector<PoliDos>> divisores;  // per equation
};

struct AtomoDos {
  std::string polinomio;  // in the two parameters
  bool igual = true;      // = 0, or not
};

struct CasoDos {
  std::vector<AtomoDos> condicion;
  std::string texto;  // «Si a = 1/b y b distinto de 1»
  std::vector<std::int32_t> indefinidas;
  bool incompatible = false;
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;
  std::vector<char> pivote;
  std::vector<std::string> solucion;
  std::string modulo;
};

// A curve of degree above 1 in both parameters with points to examine
// whose two coordinates may both be irrational (isolated, or in too large a
// number field): its polynomial's text.
struct CurvaNoDiscutible {
  std::string polinomio;
  // Or: too many values of a parameter where the curve meets the others.
  bool demasiados = false;
};

// The cases, general first. `sep`: the separator of the approximations.
// Raises CurvaNoDiscutible, and the cancellation error when asked to stop.
std::vector<CasoDos> DiscutirDos(const SistemaDosParametros& s, const std::string parametros[2],
                                 const std::vector<std::string>& nombres, const std::vector<std::int32_t>& orden,
                                 char sep);

}  // namespace orvanta
