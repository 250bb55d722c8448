// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of an equation «A-(B)» into a linear form whose
// coefficients are quotients of polynomials in the parameters: the sibling
// of LectorExacto for a discussion by parameters. The grammar is the
// calculator's; a parameter is a name like any other, taken as a variable
// of the coefficients. Every quotient's divisor that depends on a parameter
// is kept: where it is 0 the equation is not defined, even when the
// quotient simplifies («(m^2-1)/(m-1)» is not defined at m = 1).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "exact/Polinomios.h"
#include "exact/PolinomiosMV.h"
#include "lexer/CAnaLex.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

// The coefficients of one parameter (FLINT's fmpz_poly_q) and of two
// (quotients of fmpz_mpoly), with what the reader needs of them.
struct CoeficientesUno {
  using F = Fraccion;
  using D = Poli;
};
struct CoeficientesDos {
  using F = FraccionDos;
  using D = PoliDos;
};

// One term: a constant (clave -1) or an unknown times its coefficient.
template <class F>
struct TerminoParametricoT {
  std::int32_t clave = -1;
  F coef;
};
// Terms by first appearance, none with coefficient 0.
template <class F>
struct FormaParametricaT {
  std::vector<TerminoParametricoT<F>> t;
};

enum class LecturaParametrica {
  Exacta,
  NoExacta,          // functions, named constants, non-integer powers
  NoLineal,          // a product or power of unknowns
  IncognitaDivisor,  // an unknown in a divisor
  DivisionCero,      // a divisor that is 0 for every value
  Enorme,            // a degree or a number past the budget
};

template <class C>
class LectorParametricoT {
 public:
  using F = typename C::F;
  using D = typename C::D;
  using Forma = FormaParametricaT<F>;
  using Lectura = LecturaParametrica;
  // Highest degree of a numerator or denominator.
  static constexpr long GRADO_MAXIMO = 200;

  // `parametros`: the parameters' names (any spelling), one per variable.
  explicit LectorParametricoT(const std::vector<std::string>& parametros);
  // Reads one prepared equation with the separator `sep`. The divisors that
  // depend on a parameter are added to `divisores`.
  Lectura Leer(const std::string& texto, char sep, Forma& forma, std::vector<D>& divisores);
  // Whether parameter `i` is a name of the text (before it is read).
  bool Aparece(const std::string& texto, std::size_t i);
  // Unknowns by key: their first spelling, in order of first appearance.
  const std::vector<std::string>& Incognitas() const { return nombres_; }
  // Parameter i's first spelling in the equations (empty if not seen).
  const std::string& NombreParametro(std::size_t i) const { return escritos_[i]; }
  // After a reading that gave NoLineal: the term at fault, as written in
  // the text read.
  const std::string& TerminoNoLineal() const { return terminoNoLineal_; }

 private:
  struct Error {
    Lectura tipo;
  };
  // Where the current token starts in the text.
  std::size_t InicioToken() const;
  // Raises NoLineal naming the term being read.
  [[noreturn]] void NoLineal();
  Forma Expresion();
  Forma Termino();
  Forma Factor();
  Forma Signo();
  Forma Primario();
  void Siguiente() { token_ = lexico_.Token(); }
  std::int32_t Clave(const std::string& nombre);
  void AnotarDivisor(const F& v);

  CAnaLex lexico_;
  CFunConst funConst_;
  std::vector<std::string> parametros_;  // upper case
  std::vector<std::string> escritos_;
  std::int32_t token_ = 0;
  char sep_ = '.';
  std::vector<D>* divisores_ = nullptr;
  std::unordered_map<std::string, std::int32_t> claves_;  // by upper-case name
  std::vector<std::string> nombres_;
  std::string texto_;
  std::size_t inicioTermino_ = 0;  // of the innermost term being read
  std::string terminoNoLineal_;
};

using LectorParametrico = LectorParametricoT<CoeficientesUno>;
using LectorDosParametros = LectorParametricoT<CoeficientesDos>;
using FormaParametrica = FormaParametricaT<Fraccion>;
using TerminoParametrico = TerminoParametricoT<Fraccion>;

}  // namespace orvanta
