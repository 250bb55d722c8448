// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin.ResolverSistema on documents built around the 16-bit limits: the
// input chooses an axis (equations, unknowns, line length, tokens in a
// line, length of a continued equation), a count within four of its limit, a variant of the document and
// an optional change: a comment line put somewhere (which must not change
// the answer, nor the message that names a limit beyond which the document
// goes) or a line of arbitrary bytes (after which any orvanta::Error or
// consistent results will do). Byte-level targets never reach these
// sizes: -max_len keeps their inputs to a few kilobytes.
//
// Input: [axis] [offset] [variant] [change] [where] [bytes of the change...]
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "platform/Error.h"
#include "solver/CSistLin.h"
#include "solver/DocumentosLimite.h"

using orvanta::CSistLin;
using orvanta::limites::Eje;

namespace {

int Limite(Eje eje) {
  switch (eje) {
    case Eje::Ecuaciones: return 32768;
    case Eje::Incognitas: return 32767;
    case Eje::Ecuacion: return 32763;
    default: return 32766;
  }
}

// Puts `linea` as a line of its own before line number `donde` (modulo the
// number of lines + 1).
std::string Insertar(const std::string& texto, const std::string& linea, unsigned donde) {
  std::size_t lineas = 1;
  for (std::size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p + 2)) ++lineas;
  std::size_t objetivo = donde % (lineas + 1);
  if (objetivo == lineas) return texto + "\r\n" + linea;
  std::size_t pos = 0;
  for (; objetivo > 0; --objetivo) pos = texto.find("\r\n", pos) + 2;
  return texto.substr(0, pos) + linea + "\r\n" + texto.substr(pos);
}

// `esperado`: the exact answer, or nullptr when only consistency is asked.
void Comprobar(const std::string& texto, const orvanta::limites::Esperado* esperado) {
  CSistLin s;
  try {
    s.ResolverSistema(texto);
  } catch (const orvanta::Error& e) {
    if (esperado == nullptr) return;
    fuzz::Exigir(esperado->excede, "error inesperado: " + fuzz::Mostrar(e.Description()));
    fuzz::Exigir(e.Number() == orvanta::ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE &&
                     e.Description() == esperado->mensaje,
                 "se esperaba " + fuzz::Mostrar(esperado->mensaje) + ": " + fuzz::Mostrar(e.Description()));
    return;
  }
  // Consistent results, whatever the document.
  const int tipo = s.TipoSistema();
  fuzz::Exigir(tipo >= 0 && tipo <= 2, "tipo fuera de rango");
  fuzz::Exigir(s.Rango() >= 0 && s.Rango() <= s.NSols(), "rango fuera de rango");
  fuzz::Exigir(tipo != CSistLin::SIS_DETERMINADO || s.Rango() == s.NSols(), "determinado sin rango pleno");
  const auto ultimo = static_cast<std::int16_t>(s.NSols() - 1);
  if (ultimo >= 0) fuzz::Exigir(!s.IdIncog(ultimo).empty(), "incógnita sin nombre");
  if (tipo != CSistLin::SIS_INCOMPATIBLE && ultimo >= 0) (void)s.Sol(ultimo);
  if (esperado == nullptr) return;
  fuzz::Exigir(!esperado->excede, "se esperaba " + fuzz::Mostrar(esperado->mensaje));
  fuzz::Exigir(tipo == esperado->tipo, "tipo " + std::to_string(tipo));
  fuzz::Exigir(s.NSols() == esperado->nSols, "NSols " + std::to_string(s.NSols()));
  if (!esperado->primera.empty()) {
    fuzz::Exigir(s.Sol(0) == esperado->primera, "Sol(0) = " + fuzz::Mostrar(s.Sol(0)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  if (size < 5) return 0;
  const Eje eje = static_cast<Eje>(data[0] % 5);
  const int n = Limite(eje) + static_cast<int>(data[1] % 9) - 4;
  const unsigned variante = data[2];
  const unsigned cambio = data[3] % 3;
  unsigned donde = data[4];
  std::string extra = fuzz::Texto(data + 5, size - 5);
  // The change stays one line.
  for (char& c : extra)
    if (c == '\r' || c == '\n') c = ' ';

  std::string texto = orvanta::limites::Documento(eje, n, variante);
  // A Linea or Tokens document is one line: a line put before it (the
  // first of its two places) makes it the second.
  const bool unaLinea = eje == Eje::Linea || eje == Eje::Tokens;
  const int lineaLarga = unaLinea && cambio == 1 && donde % 2 == 0 ? 2 : 1;
  // Between two lines of a continued equation a line would change the
  // equation: it goes before or after it.
  const unsigned lineas = static_cast<unsigned>(std::count(texto.begin(), texto.end(), '\n')) + 1;
  if (eje == Eje::Ecuacion) donde = donde % 2 ? lineas : 0;
  const orvanta::limites::Esperado esperado = orvanta::limites::Respuesta(eje, n, variante, lineaLarga);
  const char sep = (variante & 4) ? ',' : '.';
  orvanta::SetDecimalSeparator(sep);
  try {
    if (cambio == 0) {
      Comprobar(texto, &esperado);
    } else if (cambio == 1) {
      // A comment or a blank line is no equation.
      Comprobar(Insertar(texto, extra.size() % 2 ? "// " + extra : "", donde), &esperado);
    } else {
      Comprobar(Insertar(texto, extra, donde), nullptr);
    }
  } catch (const orvanta::Error&) {
    // Reading a result of a consistent solve failed: only Sol of an
    // incompatible system may, and that is not read.
    orvanta::SetDecimalSeparator('\0');
    fuzz::Fallo("un resultado ilegible");
  } catch (const std::exception& e) {
    orvanta::SetDecimalSeparator('\0');
    fuzz::Fallo(std::string("excepción ajena a orvanta::Error: ") + e.what());
  }
  orvanta::SetDecimalSeparator('\0');
  return 0;
}
