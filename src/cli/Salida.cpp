// SPDX-License-Identifier: GPL-3.0-or-later
// The output of one solve in the format asked for.
#include "cli/Salida.h"

#include <optional>

#include "cli/Terminal.h"
#include "methods/Comprobacion.h"
#include "methods/Pasos.h"
#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "render/Json.h"
#include "render/Latex.h"
#include "render/TextoPasos.h"

namespace orvanta::cli {

namespace {

// CR LF text as terminal lines: "\n" line ends.
std::string Lineas(const std::string& t) {
  std::string s;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) s += t[i];
  return s;
}

}  // namespace

Salida PrepararSalida(const Opciones& o, const std::string& texto, const Resultado& r) {
  std::optional<Pasos> pasos;
  if (o.pasos) pasos = CalcularPasos(r, texto, *MetodoDeNombre(o.metodo), o.pasosFracciones);
  std::optional<Comprobacion> comprobacion;
  if (o.comprobar) comprobacion = Comprobar(r, ToCp1252(o.valores), r.separador);

  Salida s;
  const std::string bloque = BloqueResultado(r);
  // The steps just before the result block, which opens with its own
  // blank line: the document stays solvable.
  s.documento = pasos ? "\r\n\r\n" + TextoPasos(*pasos) + bloque : bloque;
  switch (o.formato) {
    case Formato::Json:
      s.pantalla = JsonResultado(r, pasos ? &*pasos : nullptr, comprobacion ? &*comprobacion : nullptr);
      break;
    case Formato::Latex:
      s.pantalla = LatexResultado(r, pasos ? &*pasos : nullptr);
      break;
    case Formato::Texto: {
      std::string t;
      // The lines that --escribir appends, each group after a blank line.
      if (pasos) t += TextoPasos(*pasos) + "\r\n\r\n";
      if (comprobacion) t += TextoComprobacion(*comprobacion) + "\r\n\r\n";
      const std::size_t inicio = bloque.find("// ");  // past the blank lines before the block
      t += bloque.substr(inicio == std::string::npos ? 0 : inicio);
      s.pantalla = ParaTerminal1252(Lineas(t) + "\n");
      break;
    }
  }
  return s;
}

std::string ErrorEnSalida(const Opciones& o, const Error& e) {
  return o.formato == Formato::Json ? JsonError(e) : std::string();
}

std::string ErrorEnSalida(const Opciones& o, const ErrorArchivo& e) {
  if (o.formato != Formato::Json) return {};
  return JsonError(Error(ERR_RUTA, "orvanta-resolver", T(e.Antes()) + T(e.Ruta()) + T(e.Despues())));
}

}  // namespace orvanta::cli
