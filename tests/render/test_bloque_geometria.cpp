// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric position as the result block's last line: only when the
// solve asked for it, and only for 2 or 3 unknowns.
#include <gtest/gtest.h>

#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

std::string Bloque(const char* sistema, bool geometria, bool fracciones = false) {
  Opciones o;
  o.separador = ',';
  o.fracciones = fracciones;
  o.interpretacionGeometrica = geometria;
  return ToUtf8(BloqueResultado(Resolver(T(sistema), o)));
}

TEST(BloqueGeometria, UnaLineaMasSoloCuandoSePide) {
  const char* sistema = "x + y = 3\r\nx - y = 2";
  const std::string sin = "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2,5\r\n// y = 0,5";
  EXPECT_EQ(Bloque(sistema, false), sin);
  EXPECT_EQ(Bloque(sistema, true), sin + "\r\n// Las dos rectas se cortan en el punto (2,5; 0,5)");
  EXPECT_EQ(Bloque(sistema, true, true),
            "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = (5/2)\r\n// y = (1/2)"
            "\r\n// Las dos rectas se cortan en el punto ((5/2); (1/2))");
  // After the conditions of the denominators, and after the verdict alone.
  EXPECT_EQ(Bloque("y/(x+y-1) = 0\r\n2*y/(x+y-1) = 0", true),
            "\r\n\r\n// Sistema compatible indeterminado. Soluciones:\r\n\r\n// x = x\r\n// y = 0"
            "\r\n// con x+y-1 distinto de 0"
            "\r\n// Las rectas coinciden: todos sus puntos son solución");
  EXPECT_EQ(Bloque("x + y + z = 1\r\nx + y + z = 2", true),
            "\r\n\r\n// Sistema incompatible\r\n// Los dos planos son paralelos: el sistema no tiene solución");
  // Other numbers of unknowns: the block as ever.
  EXPECT_EQ(Bloque("x = 1", true), "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 1");
  EXPECT_EQ(Bloque("a + b + c + d = 1\r\na = b", true).find("// La"), std::string::npos);
}

}  // namespace
}  // namespace orvanta
