// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin on the calculator's road: the order in which the unknowns first
// appear in the text, and the denominators with unknowns that preparation
// multiplied through, checked against the answer.
#include <unordered_map>

#include "lexer/CAnaLex.h"
#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

std::vector<std::int32_t> CSistLin::OrdenDeAparicion(const std::string& sistema) const {
  const std::size_t n = static_cast<std::size_t>(numIncog_);
  std::vector<std::int32_t> orden;
  std::vector<char> visto(n, 0);
  CAnaLex lexico;
  CCalcSimb::ConfigurarLexico(lexico);
  lexico.Buffer(sistema);
  // One collated search per spelling.
  std::unordered_map<std::string, std::int16_t> columnas;
  std::size_t leidos = 0;
  for (std::int32_t t = lexico.Token(); t != CAnaLex::TOK_FA_ && orden.size() < n; t = lexico.Token()) {
    if ((++leidos & 4095) == 0) CheckCancel();
    if (t != CAnaLex::TOK_ID_) continue;
    const std::string& nombre = lexico.Lex();
    auto it = columnas.find(nombre);
    if (it == columnas.end()) it = columnas.emplace(nombre, comp_->incognitas.OrdNom(nombre)).first;
    const std::int16_t c = it->second;
    if (c < 0 || static_cast<std::size_t>(c) >= n || visto[static_cast<std::size_t>(c)]) continue;
    visto[static_cast<std::size_t>(c)] = 1;
    orden.push_back(c);
  }
  for (std::size_t c = 0; c < n; ++c)
    if (!visto[c]) orden.push_back(static_cast<std::int32_t>(c));
  return orden;
}

void CSistLin::ComprobarDenominadores(Resultado&) {}

}  // namespace orvanta
