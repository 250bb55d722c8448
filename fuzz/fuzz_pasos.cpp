// SPDX-License-Identifier: GPL-3.0-or-later
// The steps on arbitrary text: the first byte chooses the method and the
// setting «Pasos con fracciones», the rest is the system, under both
// decimal separators. Properties, for a system the solve accepts:
//  - the steps are shown exactly when the system is exact and at most 12×12;
//  - replaying every stage's operations gives its matrix, each operation's
//    factor is not 0, and integer rows stay integer (without fractions);
//  - the ranks and the kind agree with the solve;
//  - the comment lines are «//» lines of printable Windows-1252, the JSON
//    parses (tests/render/JsonMinimo.h) and the LaTeX's braces balance.
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "methods/Pasos.h"
#include "render/Json.h"
#include "render/JsonMinimo.h"
#include "render/Latex.h"
#include "render/TextoPasos.h"
#include "solver/Resolver.h"

namespace {

void Repetir(const std::vector<orvanta::Etapa>& etapas, bool enteros) {
  if (etapas.empty()) return;
  fuzz::Exigir(etapas[0].operaciones.empty(), "la primera etapa tiene operaciones");
  orvanta::Matriz a = etapas[0].matriz;
  for (std::size_t s = 1; s < etapas.size(); ++s) {
    for (const orvanta::Operacion& op : etapas[s].operaciones) {
      if (op.tipo != orvanta::Operacion::Tipo::Intercambio) fuzz::Exigir(sgn(op.factor) != 0, "factor 0");
      orvanta::Aplicar(op, a);
    }
    fuzz::Exigir(a == etapas[s].matriz, "la etapa " + std::to_string(s) + " no es lo que dan sus operaciones");
    if (enteros && etapas[s].clase != orvanta::ClaseEtapa::Normalizacion)
      for (const auto& f : a)
        for (const auto& q : f) fuzz::Exigir(q.get_den() == 1, "una fracción en una etapa de enteros");
  }
}

void Comprobar(const std::string& texto, char sep, std::uint8_t eleccion) {
  using namespace orvanta;
  Opciones o;
  o.separador = sep;
  const Resultado r = Resolver(texto, o);
  const auto metodo = static_cast<Metodo>(eleccion % 5);
  const bool fracciones = (eleccion / 5) % 2 != 0;
  const Pasos p = CalcularPasos(r, texto, metodo, fracciones);
  const bool mostrables = r.Exacto() && r.NumIncognitas() > 0 && r.NumIncognitas() <= MAX_PASOS &&
                          r.matrizExacta.size() <= MAX_PASOS;
  fuzz::Exigir(p.disponible == mostrables, "pasos disponibles: " + p.motivo);
  if (p.disponible) {
    fuzz::Exigir(p.rangoCoeficientes == r.rangoCoeficientes && p.rangoAmpliada == r.rangoAmpliada &&
                     p.tipo == r.tipo,
                 "rangos o tipo distintos de los de la resolución");
    Repetir(p.etapas, !fracciones);
    for (const Determinante& d : p.determinantes) Repetir(d.etapas, !fracciones);
  }
  const std::string lineas = TextoPasos(p);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const auto c = static_cast<unsigned char>(lineas[i]);
    fuzz::Exigir(c >= 0x20 || c == '\r' || c == '\n', "un carácter de control en las líneas");
    if (i == 0 || lineas[i - 1] == '\n') fuzz::Exigir(lineas.compare(i, 2, "//") == 0, "una línea sin «//»");
  }
  try {
    (void)prueba::LectorJson::Leer(JsonResultado(r, &p, nullptr));
  } catch (const std::runtime_error& e) {
    fuzz::Fallo(std::string("JSON no válido: ") + e.what());
  }
  int llaves = 0;
  const std::string latex = LatexResultado(r, &p);
  for (std::size_t i = 0; i < latex.size(); ++i) {
    if (latex[i] == '\\' && i + 1 < latex.size()) {
      ++i;
      continue;
    }
    llaves += latex[i] == '{' ? 1 : latex[i] == '}' ? -1 : 0;
    fuzz::Exigir(llaves >= 0, "LaTeX: una llave cerrada de más");
  }
  fuzz::Exigir(llaves == 0, "LaTeX: llaves sin cerrar");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  if (size < 1 || size > 4096) return 0;
  const std::string texto = fuzz::Texto(data + 1, size - 1);
  fuzz::ConAmbosSeparadores([&](char sep) { Comprobar(texto, sep, data[0]); });
  return 0;
}
