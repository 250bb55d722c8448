// Exact reading of an equation «A-(B)» into a linear form with rational
// coefficients. The reader follows the calculator's grammar and its rules of
// simplification term by term, so that the terms come out in the order of
// the calculator's normal form (which decides the columns of the unknowns)
// and vanish where the calculator's terms vanish. Whatever is not exact
// (functions, named constants, non-integer powers, non-linear products,
// quotients by expressions with unknowns, divisions by zero, numbers near
// the ends of the double range) makes the reader give up, so that the
// equation takes the calculator's road.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexer/CAnaLex.h"
#include "exact/Racional.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

// One term of a linear form: a constant (clave -1) or an unknown (clave: its
// key, the same for every spelling that the calculator takes as one name).
struct TerminoExacto {
  std::int32_t clave = -1;
  std::string nombre;  // spelling, for an unknown
  Racional coef;
  // The coefficient as the calculator holds it: a double rounded to 15
  // significant digits at every step. It decides nothing here but is
  // handed to the replay of the calculator's road (whose choices it
  // drives, such as whether a pivot is written as "1").
  double calc = 0.0;
};

// Terms in the calculator's order. The form of "0" is a single constant
// term with coefficient 0; no other term has coefficient 0.
struct FormaExacta {
  std::vector<TerminoExacto> t;
  bool EsCero() const { return t.size() == 1 && t[0].clave < 0 && sgn(t[0].coef) == 0; }
  bool Constante() const {
    for (const TerminoExacto& x : t)
      if (x.clave >= 0) return false;
    return true;
  }
  // Value of a form without unknowns, exact and as the calculator holds it.
  Racional Valor() const;
  double ValorCalc() const;
  static FormaExacta Cero();
  static FormaExacta Numero(const Racional& q, double calc = 0.0);
  // Position of each key (key + 1) in a long form, kept while terms are
  // only appended: a sum that grows term by term then costs the added terms.
  mutable std::vector<std::int32_t> indice;
  mutable bool conIndice = false;
  // Position of the term with key `clave`, or -1.
  long Buscar(std::int32_t clave) const;
};

// The calculator's rules on linear forms. Each one answers what the
// calculator answers for the texts of its operands. They raise NoExacto
// where the result would not be linear or not exact.
struct NoExacto {};
namespace reglas {
// a + y for a single term y, in place.
void SumarTermino(FormaExacta& a, TerminoExacto y);
FormaExacta Suma(FormaExacta a, const FormaExacta& b);
FormaExacta Opuesto(FormaExacta a);
FormaExacta Resta(FormaExacta a, FormaExacta b);
FormaExacta Producto(const FormaExacta& a, const FormaExacta& b);
FormaExacta Cociente(FormaExacta a, const FormaExacta& b);
FormaExacta Potencia(FormaExacta b, const FormaExacta& e);
}  // namespace reglas

class LectorExacto {
 public:
  LectorExacto();
  // Reads one prepared equation; false when it is not exact. The separator
  // is the one in force.
  bool Leer(const std::string& texto, FormaExacta& forma);
  // While one lives on a thread, the rules there take numbers of any size
  // (for reading exact results back; the solver itself never uses it).
  class SinLimites {
   public:
    SinLimites();
    ~SinLimites();
    SinLimites(const SinLimites&) = delete;
    SinLimites& operator=(const SinLimites&) = delete;

   private:
    bool antes_;
  };
  // Upper-case key of a name, as the calculator compares names.
  std::int32_t Clave(const std::string& nombre);
  void Reiniciar() {
    claves_.clear();
    incognitas_.clear();
  }

 private:
  FormaExacta Expresion();
  FormaExacta Termino();
  FormaExacta Factor();
  FormaExacta Signo();
  FormaExacta Primario();
  void Siguiente() { token_ = lexico_.Token(); }

  CAnaLex lexico_;
  CFunConst funConst_;
  std::int32_t token_ = 0;
  int profundidad_ = 0;
  std::size_t longitud_ = 0;  // of the text being read
  char sep_ = '.';
  std::unordered_map<std::string, std::int32_t> claves_;      // by upper-case name
  std::unordered_map<std::string, std::int32_t> incognitas_;  // by spelling
};

}  // namespace orvanta
