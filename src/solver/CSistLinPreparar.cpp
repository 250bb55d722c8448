// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: preparation of the equations (division of the checked system
// into lines, moving the right member to the left, simplification).
#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

void CSistLin::DividirSistema(const std::string& texto) {
  ecuaciones_.clear();
  ultEcuacion_ = -1;
  std::vector<Ecuacion> tabla;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = texto.find("\r\n", inicio);
    Ecuacion e;
    e.texto = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    tabla.push_back(std::move(e));
    if (fin == std::string::npos) break;
    inicio = fin + 2;
  }
  ultEcuacion_ = checked::to16(static_cast<long long>(tabla.size()) - 1);
  ecuaciones_ = std::move(tabla);
  numIncog_ = 0;
}

void CSistLin::TrasponerMiembros() {
  for (Ecuacion& e : ecuaciones_) {
    const std::size_t p = e.texto.find('=');
    if (p == std::string::npos) continue;
    e.texto = e.texto.substr(0, p) + "-(" + e.texto.substr(p + 1) + ")";
  }
}

void CSistLin::SimplificarEcuaciones() {
  CCalcSimb& calculadora = comp_->calculadora;
  denominadores_.assign(ecuaciones_.size(), std::string());
  for (std::size_t i = 0; i < ecuaciones_.size(); ++i) {
    CheckCancel();
    std::string& texto = ecuaciones_[i].texto;
    if (!calculadora.Calc(texto)) {
      RaiseEcuacion(static_cast<std::size_t>(i), T("La ecuación n.º ") + std::to_string(i + 1) + " no pudo simplificarse");
    }
    // The expression equals 0, so an outer denominator can be dropped; one
    // with unknowns is kept, to be checked against the answer.
    const std::int16_t q = calculadora.PosOperadorExterno(texto, "/", 1);
    if (q >= 1) {
      std::string denominador = calculadora.QuitarParentesisExternos(texto.substr(static_cast<std::size_t>(q)));
      if (TieneIncognitas(denominador)) denominadores_[i] = std::move(denominador);
      texto = calculadora.QuitarParentesisExternos(texto.substr(0, static_cast<std::size_t>(q - 1)));
    }
  }
}

}  // namespace orvanta
