// SPDX-License-Identifier: GPL-3.0-or-later
// The check of given values: exact substitution into every equation, the
// verdict, and the messages for values that cannot be read.
#include <gtest/gtest.h>

#include "methods/Comprobacion.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using V = Comprobacion::Veredicto;

// One row of the verdict table. The system is solved with sep as its decimal separator, the text
// in valores is then checked against the result, and cumplen holds the expected outcome for each
// equation in order.
struct Caso {
  const char* sistema;
  const char* valores;
  char sep;
  V veredicto;
  std::vector<bool> cumplen;
};

TEST(Comprobacion, Veredictos) {
  // Worked rows: x = 1/2 and y = 0,5 give 1/2 + 3/2 = 2 and 1/2 - 1/2 = 0, so fractions and
  // decimals mix exactly. For x + y = 1 and x + y = 2 the verdict is Incompatible even though the
  // first equation holds, and the value typed as Y still counts for y.
  const Caso casos[] = {
      {"2*x + 3*y = 5\r\nx - y = 0", "x=1; y=1", '.', V::Solucion, {true, true}},
      {"x + 3*y = 2\r\nx - y = 0", "x = 1/2; y = 0,5", ',', V::Solucion, {true, true}},
      {"x + 3*y = 2\r\nx - y = 0", "x = 0.5; y = 2/4", '.', V::Solucion, {true, true}},
      {"2*x + 3*y = 5\r\nx - y = 0", "x=1; y=2", '.', V::NoEsSolucion, {false, false}},
      {"2*x + 3*y = 5\r\nx - y = -1", "x=1; y=1", '.', V::NoEsSolucion, {true, false}},
      {"x + y + z = 3\r\n2*x + 2*y + 2*z = 6", "x=1; y=1; z=1", '.', V::UnaDeInfinitas, {true, true}},
      {"x + y + z = 3\r\n2*x + 2*y + 2*z = 6", "x=3; y=-1/3; z=1/3", '.', V::UnaDeInfinitas, {true, true}},
      {"x + y = 1\r\nx + y = 2", "x=1; Y=0", '.', V::Incompatible, {true, false}},
      // Exact: 1/3 is not 0.333333333333333.
      {"3*x = 1\r\ny = 0", "x=0.333333333333333; y=0", '.', V::NoEsSolucion, {false, true}},
  };
  for (const Caso& c : casos) {
    Opciones o;
    o.separador = c.sep;
    // The same separator must reach both calls: the solver reads the system with it and the check
    // reads the values with it, as in 0,5.
    const Comprobacion k = Comprobar(Resolver(c.sistema, o), c.valores, c.sep);
    EXPECT_EQ(k.veredicto, c.veredicto) << c.sistema << " " << c.valores;
    // Fatal on purpose, because the loop below indexes both vectors by the expected length.
    ASSERT_EQ(k.ecuaciones.size(), c.cumplen.size());
    for (std::size_t i = 0; i < c.cumplen.size(); ++i) EXPECT_EQ(k.ecuaciones[i].cumple, c.cumplen[i]) << c.valores;
  }
}

TEST(Comprobacion, TextosDeLosDosLados) {
  Opciones o;
  o.separador = ',';
  // Substituting gives 2 + 3 = 5, which holds, and 1 - 1 = 0 against -1, which does not, so the
  // verdict names equation 2 alone.
  const Comprobacion k = Comprobar(Resolver("2*x + 3*y = 5\r\nx - y = -1", o), "x=1; y=1", ',');
  EXPECT_EQ(ToUtf8(TextoEcuacionComprobada(k.ecuaciones[0])), "Ecuación n.º 1: 2·x + 3·y = 5 -> 5 = 5: se cumple");
  EXPECT_EQ(ToUtf8(TextoEcuacionComprobada(k.ecuaciones[1])), "Ecuación n.º 2: x - y = -1 -> 0 <> -1: no se cumple");
  EXPECT_EQ(ToUtf8(TextoVeredicto(k)), "Los valores no son solución: no cumplen la ecuación n.º 2");
}

TEST(Comprobacion, ValoresQueNoSePuedenLeer) {
  struct Mal {
    const char* valores;
    const char* mensaje;
  } const casos[] = {
      {"x=1", "Falta el valor de y"},
      {"x=1; y=2; x=3", "El valor de x está repetido"},
      {"x=1; y=dos", "El valor de y no es un número ni una fracción: «dos»"},
      {"x=1; y=1/0", "El valor de y no es un número ni una fracción: «1/0»"},
      {"x=1; z=2", "El sistema no tiene ninguna incógnita llamada «z»"},
      {"x 1; y=2", "Falta el signo = en «x 1»"},
  };
  Opciones o;
  o.separador = '.';
  // Solved once and shared by every row, since only the values text changes; the unknowns to be
  // given are x and y.
  const Resultado r = Resolver("x + y = 2\r\nx - y = 0", o);
  for (const Mal& m : casos) {
    try {
      (void)Comprobar(r, m.valores, '.');
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining rows still
      // run.
      ADD_FAILURE() << m.valores;
    } catch (const Error& e) {
      // Every row expects the same error number, so the message is what tells the cases apart.
      EXPECT_EQ(e.Number(), ERR_ARGUMENTO);
      EXPECT_EQ(ToUtf8(e.Description()), m.mensaje);
    }
  }
}

}  // namespace
}  // namespace orvanta
