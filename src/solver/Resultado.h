// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome of a solve as data: the options it ran with, the kind of the
// system, its ranks, its unknowns in the orders the views need, its
// augmented matrix and every solution, exact where the system was exact.
// A Resultado is immutable once Resolver has returned it: views (the result
// block, the command line, the window) only read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exact/Racional.h"

namespace orvanta {

struct SistemaParametrico;

// What a solve needs besides the text. Nothing else is read: no process-wide
// separator, digits or fraction setting.
struct Opciones {
  // The decimal separator of every number read and written; '\0' takes the
  // user's locale (or the process-wide override, for tests).
  char separador = '\0';
  // Decimal places of the double road's zero rules (0..22).
  std::int16_t cifrasRedondeo = 10;
  // Numbers of the solution texts written as fractions.
  bool fracciones = false;
  // Off: every system takes the double road (for tests and comparisons).
  bool rutaExacta = true;
  // The double road's reference mode (slow, for differential tests).
  bool modoReferencia = false;
  // The result block ends with the geometric position of the equations
  // (systems of 2 or 3 unknowns).
  bool interpretacionGeometrica = false;
  // Parameters given from outside (the command line, the window), besides
  // those that the document declares: the system is then discussed for
  // every real value of them.
  std::vector<std::string> parametros;
};

enum class Camino { Exacto, Doble };

// A free unknown's column and its coefficient in a solution.
using TerminoLibre = std::pair<std::int32_t, Racional>;

// The solution of one unknown.
struct SolucionIncognita {
  // A free unknown: its value is itself.
  bool libre = false;
  // Exact road: x = constante + sum of coef * x(columna) over `terminos`,
  // whose columns are free unknowns, listed in the block's order.
  Racional constante;
  std::vector<TerminoLibre> terminos;
  // Double road: the calculator's text (numbers as decimals).
  std::string texto;
};

// One row of the augmented matrix: sum of coef * x(columna) = termino.
struct FilaExactaAmpliada {
  std::vector<std::pair<std::int32_t, Racional>> coef;  // by column, no zeros
  Racional termino;
};
struct FilaDobleAmpliada {
  std::vector<double> coef;  // one per column
  double termino = 0.0;
};

// An equation whose unknowns stood in a denominator that the solve
// multiplied through: the answer holds only where it is not 0.
struct Condicion {
  std::int32_t ecuacion = 0;     // from 1
  std::string denominador;       // as the calculator simplified it
};

// One atom of a case's condition: the polynomial in the parameters (in the
// program's syntax, integer coefficients) is 0 (`igual`) or is not.
struct AtomoCondicion {
  std::string polinomio;
  bool igual = true;
};

// One case of a discussion by parameters: the values of the parameters
// where it holds and what the system is there.
struct CasoDiscusion {
  std::vector<AtomoCondicion> condicion;  // all of them hold
  std::string texto;                      // as printed: «Si m = 1», «Para todo valor de m»
  // The values of a special case: exact texts («1», «1+2^(1/2)»; none for
  // roots of higher degree) and the decimal approximations of irrational ones.
  std::vector<std::string> valores;
  std::vector<std::string> aproximaciones;
  // Equations (from 1) that are not defined there: then nothing else holds.
  std::vector<std::int32_t> ecuacionesIndefinidas;
  // Resultado::SIS_*, or NO_DEFINIDO where an equation is not defined.
  static constexpr std::int16_t NO_DEFINIDO = -1;
  std::int16_t tipo = 0;
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;
  // Free unknowns (columns, in the block's order) and, for a compatible
  // case, every unknown's expression in the parameters and the free
  // unknowns, in the block's order (a free unknown's is its own name).
  std::vector<std::int32_t> libres;
  std::vector<std::pair<std::int32_t, std::string>> soluciones;
  // A polynomial that is 0 at the case's values, modulo which the
  // expressions are written (irrational values), or empty.
  std::string modulo;
};

struct Resultado {
  static constexpr std::int16_t SIS_INCOMPATIBLE = 0;
  static constexpr std::int16_t SIS_DETERMINADO = 1;
  static constexpr std::int16_t SIS_INDETERMINADO = 2;

  Camino camino = Camino::Exacto;
  std::int16_t tipo = SIS_INCOMPATIBLE;
  // Ranks of the coefficient matrix and of the augmented matrix (they
  // differ exactly when the system is incompatible).
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;

  // The separator and fraction setting the texts are written with.
  char separador = '.';
  bool fracciones = false;
  // The decimal places of the zero rules and whether the block tells the
  // geometric position, as the solve was asked.
  std::int16_t cifrasRedondeo = 10;
  bool interpretacionGeometrica = false;

  // Names by column (the solver's columns, in which the matrix is given).
  std::vector<std::string> incognitas;
  // Columns in the block's order (alphabetical, numbered names by value),
  // in alphabetical order, and in order of first appearance in the text.
  std::vector<std::int32_t> ordenBloque;
  std::vector<std::int32_t> ordenAlfabetico;
  std::vector<std::int32_t> ordenAparicion;

  // The augmented matrix, one row per equation of the system after
  // simplification (an identity is a row without coefficients): exact on
  // the exact road, doubles on the double road.
  std::vector<FilaExactaAmpliada> matrizExacta;
  std::vector<FilaDobleAmpliada> matrizDoble;
  // The text of each equation, one per row of the matrix, as the syntax
  // check wrote it (blanks and comments gone).
  std::vector<std::string> ecuaciones;

  // For a compatible system, one per column.
  std::vector<SolucionIncognita> soluciones;

  // Denominators with unknowns of a compatible answer: it holds where none
  // of them is 0.
  std::vector<Condicion> condiciones;
  // When a denominator vanishes at the only solution, or at every solution
  // (the system is then incompatible): the equation, from 1, and that
  // denominator.
  std::int32_t ecuacionIndefinida = 0;
  std::string denominadorNulo;
  bool todasAnulan = false;

  // A discussion by parameters: their names and the cases, the most general
  // first (then the kind and ranks above are those of the general case).
  std::vector<std::string> parametros;
  std::vector<CasoDiscusion> casos;
  // One parameter: the system as read, quotients of polynomials in it, by
  // the solver's columns (for the steps of Gauss's method in the parameter).
  std::shared_ptr<const SistemaParametrico> sistemaParametrico;

  std::size_t NumIncognitas() const { return incognitas.size(); }
  bool Exacto() const { return camino == Camino::Exacto; }
};

}  // namespace orvanta
