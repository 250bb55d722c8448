// SPDX-License-Identifier: GPL-3.0-or-later
// The result block of a discussion by parameters, written from the cases
// of a Resultado.
#include "render/BloqueDiscusion.h"

#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

// Writes a discussion as comment lines: a heading with the parameters, then for each case its
// condition and outcome. The main function picks the wording from the case's kind and leaves the
// ranks and the undefined equations to two helpers. Text is built in Windows-1252, so literals
// with accents go through T while ASCII ones are appended as they are.
std::string Rangos(const CasoDiscusion& c) {
  if (c.rangoCoeficientes == c.rangoAmpliada) return "rango " + std::to_string(c.rangoCoeficientes);
  return "rango " + std::to_string(c.rangoCoeficientes) + " y rango de la ampliada " +
         std::to_string(c.rangoAmpliada);
}

std::string Indefinidas(const std::vector<std::int32_t>& e) {
  if (e.size() == 1) return T("la ecuación n.º ") + std::to_string(e[0]) + T(" no está definida");
  std::string t = T("las ecuaciones n.º ");
  for (std::size_t i = 0; i < e.size(); ++i) {
    // The last number is joined with " y " and the others with commas: 1, 3 and 4 give "1, 3 y 4".
    if (i > 0) t += i + 1 == e.size() ? " y " : ", ";
    t += std::to_string(e[i]);
  }
  return t + T(" no están definidas");
}

}  // namespace

std::string BloqueDiscusion(const Resultado& r) {
  std::string nombres;
  for (const std::string& p : r.parametros) nombres += (nombres.empty() ? "" : " y ") + p;
  std::string b = T("\r\n\r\n// Discusión según ") + nombres + ":";
  for (const CasoDiscusion& c : r.casos) {
    CheckCancel();
    b += "\r\n// " + c.texto + ": ";
    // This kind is tested before the ranks are written, so an undefined case shows only its
    // equations.
    if (c.tipo == CasoDiscusion::NO_DEFINIDO) {
      b += Indefinidas(c.ecuacionesIndefinidas) + ".";
      continue;
    }
    b += Rangos(c) + ", sistema ";
    if (c.tipo == Resultado::SIS_INCOMPATIBLE) {
      b += "incompatible.";
      continue;
    }
    if (r.incognitas.empty()) {  // equations without unknowns, all of them true
      b += "compatible: todas las ecuaciones se cumplen.";
      continue;
    }
    b += c.tipo == Resultado::SIS_DETERMINADO ? "compatible determinado. Soluciones"
                                               : "compatible indeterminado. Soluciones";
    // A non-empty modulo is a further relation under which the solutions are to be read, so it
    // goes before their colon.
    if (!c.modulo.empty()) b += " (con " + c.modulo + " = 0)";
    b += ":";
    for (const auto& [columna, expresion] : c.soluciones)
      b += "\r\n// " + r.incognitas[static_cast<std::size_t>(columna)] + " = " + expresion;
  }
  return b;
}

}  // namespace orvanta
