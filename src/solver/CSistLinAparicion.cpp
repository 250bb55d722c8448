// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin on the calculator's road: the order in which the unknowns first
// appear in the text, and the denominators with unknowns that preparation
// multiplied through, checked against the answer.
#include <unordered_map>

#include "lexer/CAnaLex.h"
#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"
#include "solver/NombresDelSistema.h"
#include "symbolic/CFunConst.h"

namespace orvanta {


std::vector<std::int32_t> CSistLin::OrdenDeAparicion(const std::string& sistema) const {
  const std::size_t n = static_cast<std::size_t>(numIncog_);
  std::vector<std::int32_t> orden;
  if (n == 0) return orden;
  std::vector<char> visto(n, 0);
  // The columns by the upper case of their names, as the calculator
  // compares names; a spelling not found so (which the store's collation may
  // still take as one of them) is looked up once in the store.
  std::unordered_map<std::string, std::int16_t> columnas;
  for (std::size_t c = 0; c < n; ++c)
    columnas.emplace(CCalcSimb::Mayusculas(comp_->incognitas.ListUnSort(static_cast<std::int16_t>(c))), static_cast<std::int16_t>(c));
  std::unordered_map<std::string, std::int16_t> otras;
  std::size_t leidos = 0;
  // The checked text's names are scanned, not lexed: the same identifiers
  // in the same order.
  RecorrerNombres(sistema, [&](std::string_view palabra, std::int64_t) {
    if ((++leidos & 4095) == 0) CheckCancel();
    std::int16_t c;
    const auto it = columnas.find(CCalcSimb::Mayusculas(palabra));
    if (it != columnas.end()) {
      c = it->second;
    } else {
      std::string nombre(palabra);
      auto ot = otras.find(nombre);
      if (ot == otras.end()) {
        const std::int16_t columna = comp_->incognitas.OrdNom(nombre);
        ot = otras.emplace(std::move(nombre), columna).first;
      }
      c = ot->second;
    }
    if (c >= 0 && static_cast<std::size_t>(c) < n && !visto[static_cast<std::size_t>(c)]) {
      visto[static_cast<std::size_t>(c)] = 1;
      orden.push_back(c);
    }
    return orden.size() < n;
  });
  for (std::size_t c = 0; c < n; ++c)
    if (!visto[c]) orden.push_back(static_cast<std::int32_t>(c));
  return orden;
}

CFunConst& CSistLin::Funciones() {
  if (!funciones_) funciones_ = std::make_unique<CFunConst>();
  return *funciones_;
}

bool CSistLin::TieneIncognitas(const std::string& expresion) {
  CAnaLex lexico;
  CCalcSimb::ConfigurarLexico(lexico);
  lexico.Buffer(expresion);
  for (std::int32_t t = lexico.Token(); t != CAnaLex::TOK_FA_; t = lexico.Token()) {
    if (t != CAnaLex::TOK_ID_) continue;
    if (Funciones().PosFunc(lexico.Lex()) < 0 && Funciones().PosConst(lexico.Lex()) < 0) return true;
  }
  return false;
}

bool CSistLin::Sustituir(const std::string& expresion, const Resultado& r, std::string& valor) {
  CAnaLex lexico;
  CCalcSimb::ConfigurarLexico(lexico);
  lexico.Buffer(expresion);
  // The text again token by token (the calculator writes no spaces); an
  // unknown with a solution becomes it, between parentheses.
  valor.clear();
  for (std::int32_t t = lexico.Token(); t != CAnaLex::TOK_FA_; t = lexico.Token()) {
    const std::string& lex = lexico.Lex();
    const std::int16_t c = t == CAnaLex::TOK_ID_ ? comp_->incognitas.OrdNom(lex) : -1;
    if (c < 0 || static_cast<std::size_t>(c) >= r.soluciones.size() || r.soluciones[static_cast<std::size_t>(c)].libre) {
      valor += lex;
      continue;
    }
    valor += "(" + r.soluciones[static_cast<std::size_t>(c)].texto + ")";
  }
  return Simplificar(valor);
}

// An equation multiplied by a denominator with unknowns holds only where
// that denominator is not 0. A single solution that makes it 0 is none: the
// system is incompatible. For infinitely many, a denominator that does not
// reduce to a number is a condition on the free unknowns, which then must
// include every unknown it names (one that cancelled is listed as free).
void CSistLin::ComprobarDenominadores(Resultado& r) {
  if (r.tipo == SIS_INCOMPATIBLE) return;
  for (std::size_t i = 0; i < denominadores_.size(); ++i) {
    CheckCancel();
    const std::string& den = denominadores_[i];
    if (den.empty()) continue;
    std::string valor;
    if (!Sustituir(den, r, valor)) RaiseMsg(T("Imposible resolver el sistema"));
    if (!TieneIncognitas(valor)) {
      double v = 0.0;
      try {
        v = orvanta::value(valor);
      } catch (const Error&) {
        continue;  // a value the calculator keeps as an expression (Pi...)
      }
      if (!RoundsToZero(v, cifrasRedondeo_)) continue;
      r.ecuacionIndefinida = static_cast<std::int32_t>(i + 1);
      r.denominadorNulo = den;
      r.todasAnulan = r.tipo == SIS_INDETERMINADO;
      r.tipo = SIS_INCOMPATIBLE;
      r.soluciones.clear();
      r.condiciones.clear();
      return;
    }
    // Two equations over one denominator give one condition.
    bool repetida = false;
    for (const Condicion& k : r.condiciones) repetida = repetida || k.denominador == den;
    if (!repetida) r.condiciones.push_back(Condicion{static_cast<std::int32_t>(i + 1), den});
  }
  // Unknowns named only by a condition become free unknowns.
  bool nuevas = false;
  for (const Condicion& k : r.condiciones) {
    CAnaLex lexico;
    CCalcSimb::ConfigurarLexico(lexico);
    lexico.Buffer(k.denominador);
    for (std::int32_t t = lexico.Token(); t != CAnaLex::TOK_FA_; t = lexico.Token()) {
      if (t != CAnaLex::TOK_ID_) continue;
      const std::string nombre = lexico.Lex();
      if (Funciones().PosFunc(nombre) >= 0 || Funciones().PosConst(nombre) >= 0) continue;
      if (comp_->incognitas.OrdNom(nombre) >= 0) continue;
      comp_->incognitas.AddNom(nombre, 0);
      SolucionIncognita libre;
      libre.libre = true;
      r.soluciones.push_back(std::move(libre));
      for (FilaDobleAmpliada& f : r.matrizDoble) f.coef.push_back(0.0);
      r.ordenAparicion.push_back(static_cast<std::int32_t>(r.soluciones.size() - 1));
      nuevas = true;
    }
  }
  if (nuevas) {
    numIncog_ = comp_->incognitas.Count();
    NombrarColumnas(r);
    r.tipo = SIS_INDETERMINADO;
  }
}

}  // namespace orvanta
