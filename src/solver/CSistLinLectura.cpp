// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: reading of every simplified equation into its coefficient row
// and independent term, numbering the unknowns by first appearance.
#include "platform/Cancel.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

namespace {
constexpr std::int32_t OPR_MAS = 0;
constexpr std::int32_t OPR_MENOS = 1;
constexpr std::int32_t OPR_POR = 2;
}  // namespace

void CSistLin::SiguienteToken() { tokenActual_ = comp_->lexico.Token(); }

void CSistLin::LeerEcuaciones() {
  comp_->incognitas.EraseNom();
  comp_->columnas.clear();
  numIncog_ = 0;
  for (Ecuacion& e : ecuaciones_) e.coef.clear();
  comp_->entradas.clear();
  for (int i = 0; i <= ultEcuacion_; ++i) {
    CheckCancel();
    comp_->lexico.Buffer(ecuaciones_[static_cast<std::size_t>(i)].texto);
    SiguienteToken();
    LeerEcuacion(static_cast<std::int16_t>(i));
  }
  // Without unknowns a contradiction is an incompatible system; only a
  // system of identities has nothing to solve.
  if (comp_->incognitas.Count() == 0 && !HayContradiccion()) RaiseErr(514);
  ComprobarTamano(static_cast<std::int64_t>(ultEcuacion_) + 1, numIncog_);
  for (Ecuacion& e : ecuaciones_) e.coef.assign(static_cast<std::size_t>(numIncog_), 0.0);
  for (const Componentes::Entrada& d : comp_->entradas)
    ecuaciones_[static_cast<std::size_t>(d.fila)].coef[static_cast<std::size_t>(d.columna)] = d.valor;
  comp_->entradas.clear();
}

void CSistLin::LeerEcuacion(std::int16_t i) {
  bool negativo = false;
  if (tokenActual_ == OPR_MENOS) {
    negativo = true;
    SiguienteToken();
  }
  while (true) {
    if (tokenActual_ == CAnaLex::TOK_NUM_) {
      const double n = value(comp_->lexico.Lex());
      SiguienteToken();
      if (tokenActual_ == OPR_POR) {
        SiguienteToken();
        AsignarCoeficiente(i, negativo ? -n : n);
      } else {
        ecuaciones_[static_cast<std::size_t>(i)].termino = negativo ? n : -n;
      }
    } else {
      AsignarCoeficiente(i, negativo ? -1.0 : 1.0);
    }
    if (tokenActual_ == OPR_MAS || tokenActual_ == OPR_MENOS) {
      negativo = tokenActual_ == OPR_MENOS;
      SiguienteToken();
      continue;
    }
    if (tokenActual_ == CAnaLex::TOK_FA_) return;
    RaiseEcuacion(static_cast<std::size_t>(i), T("La ecuación n.º ") + std::to_string(i + 1) +
             T(" no tiene el formato de una ecuación lineal"));
  }
}

void CSistLin::AsignarCoeficiente(std::int16_t i, double valor) {
  if (tokenActual_ != CAnaLex::TOK_ID_) {
    RaiseEcuacion(static_cast<std::size_t>(i), T("La ecuación n.º ") + std::to_string(i + 1) +
             T(" no tiene el formato de una ecuación lineal"));
  }
  CAlmaNomb& incognitas = comp_->incognitas;
  const std::string& nombre = comp_->lexico.Lex();
  std::int16_t columna;
  const auto conocida = comp_->columnas.find(nombre);
  if (conocida != comp_->columnas.end()) {
    columna = conocida->second;
  } else {
    columna = incognitas.OrdNom(nombre);
    if (columna == -1) {
      incognitas.AddNom(nombre, 0);
      columna = static_cast<std::int16_t>(incognitas.Count() - 1);
      numIncog_ = incognitas.Count();
    }
    comp_->columnas.emplace(nombre, columna);
  }
  comp_->entradas.push_back({i, columna, valor});
  SiguienteToken();
}

}  // namespace orvanta
