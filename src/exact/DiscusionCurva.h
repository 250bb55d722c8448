// SPDX-License-Identifier: GPL-3.0-or-later
// The cases of a two-parameter system on a curve f(a,b) = 0 of degree
// above 1 in both parameters, f irreducible over Q.
//
// With u the parameter in which f is simplest and t the other, the function
// field Q(t)[u]/(f) is a field: the same Gauss-Jordan elimination run in it
// (quotients reduced modulo f, zero when the reduced numerator is) gives the
// curve's general case, valid at every real point of the curve where none
// of the polynomials it met (pivots, denominators, divisors of equations)
// vanishes. Those points are finitely many: over the roots of the
// resultants of f with each such polynomial. Over a rational value of t,
// or of u, the system is a one-parameter system in the other parameter,
// examined exactly at the roots of each real factor of the curve's
// polynomial there. Points with both coordinates irrational are not
// examined: they raise CurvaNoDiscutible.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exact/DiscusionDosParametros.h"
#include "exact/GaussJordan.h"

namespace orvanta::dos {

// Shared by the discussions of the curves of each kind.
std::string Enumerar(const std::vector<std::string>& v, const std::string& enlace);
std::string ValoresDe(const Poli& q, const std::vector<Racional>& raices, const std::string& t, char sep);
CasoDos Copiar(const CasoParametro& c);
// The system with variable 1-libre replaced by g(libre): rows and divisors
// in `libre`; answers the equations that are not defined for any value.
std::vector<std::int32_t> SistemaEnCurva(const SistemaDosParametros& s, int libre, const Fraccion& g,
                                         SistemaParametrico& sub);

struct Discusion {
  const SistemaDosParametros& s;
  const std::string* parametros;  // two
  const std::vector<std::string>& nombres;
  const std::vector<std::int32_t>& orden;
  char sep;
  // The general case's reduced form over Q(a,b).
  const eliminacion::Matriz<FraccionDos>& G;
  const eliminacion::Forma& fg;
};

// Points that belong to a listed case: p vanishes (for real values) exactly
// at them; `texto` says «off them» in words.
struct Exclusion {
  PoliDos p;
  std::string texto;
};

// What a curve is: no case (no real points, or the general case over
// Q(a,b) holds on all of it), a case of its own with its points, or only
// its listed points (the general case holds on the rest).
enum class Rama { Ninguna, Curva, Puntos };

// The cases on the curve f = 0, its general case first when it is listed;
// points where the polynomials of `anteriores` vanish belong to their cases.
// `puntos`: for Rama::Puntos, the listed points.
Rama CasosEnCurva(const Discusion& d, const PoliDos& f, const std::vector<Exclusion>& anteriores,
                  std::vector<CasoDos>& rama, std::vector<Exclusion>& puntos);

}  // namespace orvanta::dos
