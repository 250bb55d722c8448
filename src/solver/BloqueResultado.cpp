// The result block: the verdict heading and one line per unknown.
#include "solver/BloqueResultado.h"

namespace orvanta {

std::string BloqueResultado(CSistLin& solver) {
  std::string bloque = "\r\n\r\n// Sistema ";
  const std::int32_t tipo = solver.TipoSistema();
  if (tipo == CSistLin::SIS_INCOMPATIBLE) return bloque + "incompatible";
  if (tipo == CSistLin::SIS_DETERMINADO) {
    bloque += "compatible determinado. Soluciones:\r\n";
  } else {
    bloque += "compatible indeterminado. Soluciones:\r\n";
  }
  const std::int16_t n = solver.NSols();
  for (std::int16_t i = 0; i < n; ++i) {
    bloque += "\r\n// " + solver.IdIncog(i) + " = " + solver.Sol(i);
  }
  return bloque;
}

}  // namespace orvanta
