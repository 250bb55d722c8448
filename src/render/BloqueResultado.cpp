// SPDX-License-Identifier: GPL-3.0-or-later
// The result block: the verdict heading and one line per unknown, in the
// block's order, written from the data of a Resultado.
#include "render/BloqueResultado.h"

#include "conversions/CConverMat.h"
#include "methods/Geometria.h"
#include "render/BloqueDiscusion.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"
#include "solver/TextoSolucion.h"

namespace orvanta {

namespace {

// The geometric position as the block's last line, when the solve asked
// for it and the system has 2 or 3 unknowns.
std::string LineaGeometrica(const Resultado& r, bool fracciones) {
  if (!r.interpretacionGeometrica) return {};
  const std::optional<InterpretacionGeometrica> g = Interpretar(r, fracciones);
  return g ? "\r\n// " + g->texto : std::string();
}

}  // namespace

std::string BloqueResultado(const Resultado& r, bool fracciones) {
  if (!r.casos.empty()) return BloqueDiscusion(r);
  std::string bloque = "\r\n\r\n// Sistema ";
  if (r.tipo == Resultado::SIS_INCOMPATIBLE) {
    bloque += "incompatible";
    if (r.ecuacionIndefinida > 0) {
      bloque += (r.todasAnulan ? T("\r\n// Todas las soluciones posibles anulan el denominador ")
                               : T("\r\n// La única solución posible anula el denominador ")) +
                r.denominadorNulo + T(" de la ecuación n.º ") + std::to_string(r.ecuacionIndefinida);
    }
    return bloque + LineaGeometrica(r, fracciones);
  }
  bloque += r.tipo == Resultado::SIS_DETERMINADO ? "compatible determinado. Soluciones:\r\n"
                                                 : "compatible indeterminado. Soluciones:\r\n";
  CConverMat conversor;
  for (const std::int32_t c : r.ordenBloque) {
    CheckCancel();
    const auto columna = static_cast<std::size_t>(c);
    bloque += "\r\n// " + r.incognitas[columna] + " = " + TextoSolucion(r, columna, fracciones, conversor);
  }
  for (const Condicion& k : r.condiciones) bloque += "\r\n// con " + k.denominador + " distinto de 0";
  return bloque + LineaGeometrica(r, fracciones);
}

std::string BloqueResultado(const Resultado& r) { return BloqueResultado(r, r.fracciones); }

std::string BloqueResultado(const CSistLin& solver) {
  return BloqueResultado(solver.UltimoResultado(), solver.CvNumAFracc());
}

}  // namespace orvanta
