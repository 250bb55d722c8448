// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of an equation «A-(B)» into a linear form whose
// coefficients are quotients of polynomials in one parameter: the sibling
// of LectorExacto for a discussion by parameters. The grammar is the
// calculator's; the parameter is a name like any other, taken as the
// variable of the coefficients. Every quotient's divisor that depends on the
// parameter is kept: where it is 0 the equation is not defined, even when
// the quotient simplifies («(m^2-1)/(m-1)» is not defined at m = 1).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "exact/Polinomios.h"
#include "lexer/CAnaLex.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

// One term: a constant (clave -1) or an unknown times its coefficient.
struct TerminoParametrico {
  std::int32_t clave = -1;
  Fraccion coef;
};
// Terms by first appearance, none with coefficient 0.
struct FormaParametrica {
  std::vector<TerminoParametrico> t;
};

class LectorParametrico {
 public:
  enum class Lectura {
    Exacta,
    NoExacta,            // functions, named constants, non-integer powers
    NoLineal,            // a product or power of unknowns
    IncognitaDivisor,    // an unknown in a divisor
    DivisionCero,        // a divisor that is 0 for every value
    Enorme,              // a degree or a number past the budget
  };
  // Highest degree of a numerator or denominator.
  static constexpr long GRADO_MAXIMO = 200;

  // `parametro`: the parameter's name (any spelling of it).
  explicit LectorParametrico(const std::string& parametro);
  // Reads one prepared equation with the separator `sep`. The divisors that
  // depend on the parameter are added to `divisores`.
  Lectura Leer(const std::string& texto, char sep, FormaParametrica& forma, std::vector<Poli>& divisores);
  // Whether the parameter is a name of the text (before it is read).
  bool Aparece(const std::string& texto);
  // Unknowns by key: their first spelling, in order of first appearance.
  const std::vector<std::string>& Incognitas() const { return nombres_; }
  bool ParametroVisto() const { return visto_; }
  // The parameter's first spelling in the equations (empty if not seen).
  const std::string& NombreParametro() const { return escrito_; }

 private:
  struct Error {
    Lectura tipo;
  };
  FormaParametrica Expresion();
  FormaParametrica Termino();
  FormaParametrica Factor();
  FormaParametrica Signo();
  FormaParametrica Primario();
  void Siguiente() { token_ = lexico_.Token(); }
  std::int32_t Clave(const std::string& nombre);

  CAnaLex lexico_;
  CFunConst funConst_;
  std::string parametro_;  // upper case
  std::int32_t token_ = 0;
  char sep_ = '.';
  bool visto_ = false;
  std::string escrito_;
  std::vector<Poli>* divisores_ = nullptr;
  std::unordered_map<std::string, std::int32_t> claves_;  // by upper-case name
  std::vector<std::string> nombres_;
};

}  // namespace orvanta
