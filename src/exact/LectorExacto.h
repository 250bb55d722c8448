// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of an equation «A-(B)» into a linear form with rational
// coefficients. The reader follows the calculator's grammar and its rules of
// simplification term by term, so that the terms come out in the order of
// the calculator's normal form (which decides the columns of the unknowns)
// and vanish where they vanish exactly. Whatever is not exact (functions,
// named constants, non-integer powers) or not linear (products of unknowns,
// quotients by expressions with unknowns), and a division by zero, makes the
// reader give up, so that the equation takes the calculator's road (which
// has its own words for the last three). Numbers of any magnitude are kept
// exactly, up to a budget of digits that bounds the work of a power or a
// product before it is done.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/CSintaxExp.h"
#include "exact/Racional.h"
#include "lexer/CAnaLex.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

// One term of a linear form: a constant (clave -1) or an unknown (clave: its
// key, the same for every spelling that the calculator takes as one name).
struct TerminoExacto {
  std::int32_t clave = -1;
  std::int32_t grafia = -1;  // spelling, for an unknown: see LectorExacto::Nombre
  Racional coef;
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
  // Value of a form without unknowns.
  Racional Valor() const;
  static FormaExacta Cero();
  static FormaExacta Numero(const Racional& q);
  // Position of each key (key + 1) in a long form, kept while terms are
  // only appended: a sum that grows term by term then costs the added terms.
  mutable std::vector<std::int32_t> indice;
  mutable bool conIndice = false;
  // Position of the term with key `clave` among the first n terms, or -1.
  long Buscar(std::int32_t clave, std::size_t n) const;
  long Buscar(std::int32_t clave) const { return Buscar(clave, t.size()); }
};

// The calculator's rules on linear forms, in the calculator's term order.
// They raise NoExacto where the result would not be linear or not exact, and
// NumeroEnorme where a number would pass the budget.
struct NoExacto {};
struct NumeroEnorme {};
namespace reglas {
// Most decimal digits that a numerator or denominator may have.
constexpr long CIFRAS_MAXIMAS = 100000;
// a + y for a single term y, in place.
void SumarTermino(FormaExacta& a, TerminoExacto y);
// The same for the last term of a (y) and the terms before it.
void SumarUltimo(FormaExacta& a);
FormaExacta Suma(FormaExacta a, const FormaExacta& b);
FormaExacta Suma(FormaExacta a, FormaExacta&& b);
FormaExacta Opuesto(FormaExacta a);
FormaExacta Resta(FormaExacta a, FormaExacta b);
FormaExacta Producto(const FormaExacta& a, const FormaExacta& b);
// Producto of the number c and the form f of several terms (c first or
// second), in place in f; false, with f unchanged, where c or a term of f
// is 0 (the general rule then applies).
bool PorNumeroEnSitio(FormaExacta& f, const Racional& c, bool numeroPrimero);
FormaExacta Cociente(FormaExacta a, const FormaExacta& b);
FormaExacta Potencia(FormaExacta b, const FormaExacta& e);
// x * y in place, after checking that the product fits the budget.
void Multiplicar(Racional& x, const Racional& y);
// Raises NumeroEnorme when q passes the budget.
void ComprobarTamano(const Racional& q);
}  // namespace reglas

class LectorExacto {
 public:
  enum class Lectura { Exacta, NoExacta, Enorme };

  LectorExacto();
  // Reads one prepared equation «A-(B)» with the separator `sep`.
  Lectura Leer(const std::string& texto, char sep, FormaExacta& forma);
  // Reads the equation «A=B» of a checked system as «A-(B)» from its
  // pieces (those of one line of CSintaxExp::Piezas, without its line end)
  // over the text they were taken from: the same form as Leer gives for the
  // prepared text, without lexing it again.
  Lectura LeerEcuacion(std::string_view texto, const CSintaxExp::Pieza* desde, const CSintaxExp::Pieza* hasta,
                       char sep, FormaExacta& forma);
  // The spelling of an unknown's term, as written.
  const std::string& Nombre(std::int32_t grafia) const { return grafias_[static_cast<std::size_t>(grafia)].texto; }
  // Upper-case key of a name, as the calculator compares names.
  std::int32_t Clave(const std::string& nombre);
  // The keys in the order their names first appeared in the texts read.
  const std::vector<std::int32_t>& Aparicion() const { return aparicion_; }

 private:
  // A token to read: its kind (an operator's index, or CAnaLex's token
  // kinds) and its place in the text being read.
  struct Pieza {
    std::uint32_t inicio;
    std::uint32_t largo;
    std::int32_t tipo;
  };
  // A spelling of an unknown met before: its key and the spelling that
  // followed it the last time, which the next lookup tries first (the terms
  // of a large system mostly come in the same order in every equation).
  struct Grafia {
    std::string texto;
    std::int32_t clave;
    std::int32_t siguiente = -1;
  };
  struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Lectura LeerPiezas(char sep, FormaExacta& forma);
  FormaExacta Expresion();
  // One term of a sum: true when it is a single term (a number, an unknown
  // or a number times an unknown, with its signs), read into `y`; false with
  // the term's whole form in `d` otherwise.
  bool TerminoSimple(TerminoExacto& y, FormaExacta& d);
  FormaExacta Termino();
  // The products and quotients that follow the first factor `r` of a term.
  FormaExacta RestoTermino(FormaExacta r);
  // One more factor of a single term after «*», read in place: false with
  // the term's whole form in `d` where it is not a number or a known
  // unknown not raised to a power.
  bool FactorSimple(TerminoExacto& y, FormaExacta& d);
  // One product or quotient `op` by the factor at the current token.
  void Paso(FormaExacta& r, std::int32_t op);
  // r = r op d.
  void Producto(FormaExacta& r, std::int32_t op, FormaExacta d);
  FormaExacta Factor();
  // The power that may follow the base `r`.
  FormaExacta Potencia(FormaExacta r);
  FormaExacta Signo();
  FormaExacta Primario();
  FormaExacta Incognita(std::int32_t grafia);
  static FormaExacta Unica(TerminoExacto&& y);
  // The spelling at the current token: its index, or -1 for a name not met.
  std::int32_t BuscarGrafia();
  // The index of a spelling not met before (false: a function or a constant).
  std::int32_t NuevaGrafia();
  void Siguiente() {
    if (siguiente_ < piezas_.size()) {
      const Pieza& p = piezas_[siguiente_++];
      token_ = p.tipo;
      lex_ = std::string_view(texto_.data() + p.inicio, p.largo);
    } else {
      token_ = CAnaLex::TOK_FA_;
      lex_ = std::string_view();
    }
  }

  CAnaLex lexico_;
  CFunConst funConst_;
  std::vector<Pieza> piezas_;  // of the text being read
  std::size_t siguiente_ = 0;
  std::string_view texto_;
  std::int32_t token_ = 0;
  std::string_view lex_;
  Racional factor_;  // a number read in place
  int nivel_ = 0;  // of the sums being read
  char sep_ = '.';
  std::unordered_map<std::string, std::int32_t> claves_;  // by upper-case name
  std::vector<Grafia> grafias_;
  std::unordered_map<std::string, std::int32_t, HashTexto, std::equal_to<>> indiceGrafias_;
  std::int32_t anterior_ = -1;  // the spelling looked up last
  std::int32_t primera_ = -1;   // the one looked up first
  std::vector<std::int32_t> aparicion_;
};

}  // namespace orvanta
