// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of Gauss's method with a parameter in the entries, as data: a
// fraction-free elimination over the integer polynomials in the parameter
// (no quotient of polynomials past the first stage), every pivot that is
// not a constant named with the values where it vanishes, the ranks of the
// triangular form for a value that cancels no named polynomial, and for
// each special case of the discussion its value and, where the value is
// rational, the numeric steps of the system with the value substituted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exact/Polinomios.h"
#include "methods/Pasos.h"

namespace orvanta {

struct SistemaParametrico;

using MatrizParametrica = std::vector<std::vector<Fraccion>>;

// One row operation whose factors are quotients of polynomials in the
// parameter (after the first stage, polynomials):
//   Intercambio:  F(fila) <-> F(otra)
//   Escalar:      F(fila) -> factor * F(fila)
//   Combinacion:  F(fila) -> factor * F(fila) + factorOtra * F(otra)
struct OperacionParametrica {
  Operacion::Tipo tipo = Operacion::Tipo::Intercambio;
  std::int32_t fila = 0;
  std::int32_t otra = 0;
  Fraccion factor;
  Fraccion factorOtra;
};

// Applies one operation to `a` exactly (FLINT's arithmetic in Q(m)).
void Aplicar(const OperacionParametrica& op, MatrizParametrica& a);

// Why a polynomial is named: where it vanishes the elimination written for
// a general value does not carry over, and that value is studied aside.
enum class ClaseCondicion {
  Pivote,       // a pivot of the triangular form
  Denominador,  // a divisor of an equation as written (not defined there)
};

struct CondicionParametrica {
  ClaseCondicion clase = ClaseCondicion::Pivote;
  std::int32_t etapa = 0;    // the stage after which it is named
  std::int32_t fila = 0;     // from 0: the pivot's row, or the equation's
  std::int32_t columna = 0;  // the pivot's column (nombres.size(): the constants')
  Poli polinomio;            // primitive, positive leading coefficient
  std::string texto;         // «El pivote 1-m se anula si m = 1: ese caso se estudia aparte»
};

struct EtapaParametrica {
  ClaseEtapa clase = ClaseEtapa::Eliminacion;
  std::vector<OperacionParametrica> operaciones;
  MatrizParametrica matriz;
  std::int32_t barra = 0;
  std::vector<std::string> notas;  // rows that became 0, or 0 = a constant
};

// A case of the discussion as the steps tell it: its sentence, its kind and
// ranks, and for a rational value the steps of the substituted system.
struct CasoPasos {
  std::string texto;       // «Si m = 1: rango(A) = 1, rango(A|B) = 1: sistema compatible indeterminado»
  bool generico = false;
  std::string valor;       // a rational special value («1», «-1/2»), or empty
  std::shared_ptr<const Pasos> pasos;  // the numeric steps at that value, or null
};

// Back substitution for a value that cancels no condition: the unknown of
// column `columna` as constant + sum of coefficient * free unknown, with
// quotients of polynomials in the parameter.
struct DespejeParametrico {
  std::int32_t columna = 0;
  bool libre = false;
  std::int32_t fila = 0;           // the row of the triangular form it comes from
  std::vector<Fraccion> forma;     // by column (free ones only), then the constant
};

struct PasosParametricos {
  Metodo metodo = Metodo::Gauss;  // Gauss, GaussJordan or Discusion
  std::string parametro;
  std::vector<EtapaParametrica> etapas;
  std::vector<CondicionParametrica> condiciones;
  std::vector<std::int32_t> pivotes;  // pivot column of each row of the last matrix
  // The ranks of the last matrix for a value that cancels no condition.
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;
  // Gauss (Gauss-Jordan): the generic solution, from the last pivot up
  // (free unknowns first), by back substitution (read from the reduced
  // form); empty for an incompatible generic case or the discussion.
  std::vector<DespejeParametrico> despejes;
  std::vector<CasoPasos> casos;  // the Resultado's cases, in its order
};

// The parametric steps of `r` (a discussion by one parameter), with the
// columns `columnas` of the Resultado in that order. `metodo` and
// `fracciones` are those of the numeric steps of the special values.
// Raises the cancellation error when asked to stop.
std::shared_ptr<const PasosParametricos> CalcularPasosParametricos(const Resultado& r,
                                                                   const std::vector<std::int32_t>& columnas,
                                                                   Metodo metodo, bool fracciones);

// Texts in the program's syntax with `producto` for products: a polynomial
// with more than one factor as their product («-(m-1)*(m+2)»), else
// expanded («m^2-1»); a quotient in lowest terms («1/(m-1)»).
std::string TextoEntrada(const Fraccion& f, const std::string& m, const std::string& producto = "\xB7");
// «F2 <-> F3», «F3 -> F3 - (m+1)·F2», «F2 -> (m-1)·F2».
std::string TextoOperacion(const OperacionParametrica& op, const std::string& m,
                           const std::string& producto = "\xB7");
// A row of the last matrix as an equation: «-(m-1)·y + (m-1)·z = m·(m-1)».
std::string TextoFila(const std::vector<Fraccion>& fila, const std::vector<std::string>& nombres,
                      const std::string& m, const std::string& producto = "\xB7");
// «z = (m+1)^2/(m+2)», «x = 1 - y - z», «y = y (incógnita libre)».
std::string TextoDespeje(const DespejeParametrico& d, const std::vector<std::string>& nombres, const std::string& m,
                         const std::string& producto = "\xB7");
// «m = 1», «m = 1 o m = -2», «m = 1+2^(1/2) o m = 1-2^(1/2)», «m es una
// raíz real de m^3-m-1»; empty when p has no real root.
std::string TextoAnulacion(const fmpz_poly_struct* p, const std::string& m);

}  // namespace orvanta
