// SPDX-License-Identifier: GPL-3.0-or-later
// «--geometria»: the block's last line tells the position of the lines or
// planes, for generated systems of every case and with both separators;
// without the option the block is as ever.
#include <gtest/gtest.h>

#include <string>

#include "Proceso.h"
#include "methods/CasosPosicion.h"

namespace orvanta {
namespace {

std::string UltimaLinea(const std::string& salida) {
  const std::size_t fin = salida.empty() ? 0 : salida.size() - 1;
  const std::size_t inicio = salida.rfind('\n', fin == 0 ? 0 : fin - 1);
  return salida.substr(inicio == std::string::npos ? 0 : inicio + 1, fin - (inicio == std::string::npos ? 0 : inicio + 1));
}

TEST(CliGeometria, LaPosicionDeCadaCaso) {
  for (const char* sep : {".", ","}) {
    for (const prueba::Caso& c : prueba::Casos()) {
      prueba::GeneradorPosiciones generador(static_cast<unsigned>(c.filas.size()) * 31u + 5u, sep[0]);
      const std::string sistema = generador.Sistema(c.n, c.filas, prueba::Punto(c.n), false);
      SCOPED_TRACE(sistema);
      const prueba::Salida s = prueba::Resolutor({"--geometria", "--separador-decimal", sep}, sistema);
      EXPECT_EQ(s.estado, 0) << s.error;
      EXPECT_EQ(UltimaLinea(s.salida), "// " + prueba::Esperado(c, sep[0]));
    }
  }
}

TEST(CliGeometria, SoloConLaOpcionYParaDosOTresIncognitas) {
  const std::string sistema = "x + y = 3\nx - y = 1\n";
  const std::string bloque = "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n";
  EXPECT_EQ(prueba::Resolutor({}, sistema).salida, bloque);
  EXPECT_EQ(prueba::Resolutor({"--geom", "--fracciones"}, sistema).salida,
            bloque + "// Las dos rectas se cortan en el punto (2, 1)\n");
  EXPECT_EQ(prueba::Resolutor({"--geometria"}, "x = 1\n").salida,
            "// Sistema compatible determinado. Soluciones:\n\n// x = 1\n");
}

}  // namespace
}  // namespace orvanta
