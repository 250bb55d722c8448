// SPDX-License-Identifier: GPL-3.0-or-later
// Errors that point at a place of the text: a syntax error carries its line,
// column and length, an equation that is not linear or cannot be simplified
// carries its number and the line where it starts, so a front end selects
// them without reading the message.
#include <gtest/gtest.h>

#include <string>

#include "analysis/CSintaxExp.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/ErrorSintaxis.h"

namespace orvanta {
namespace {

TEST(LugarDelError, LosErroresDeSintaxisLlevanSuLugar) {
  struct Caso {
    const char* sistema;
    int linea, columna, longitud;
  };
  const Caso casos[] = {
      {"x+y=3\r\nx-*y=1", 2, 3, 1},
      {"x+y=3\r\n\r\n(x-y=1", 3, 5, 1},
      {"x+y", 1, 4, 0},
      {"// nada\r\nx+y=3\r\nx-y=", 3, 5, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sistema);
    CSistLin s;
    CSintaxExp comprobador;
    ASSERT_FALSE(comprobador.SintaxSist(c.sistema));
    try {
      s.ResolverSistema(c.sistema);
      FAIL() << "sin error";
    } catch (const ErrorSintaxis& e) {
      EXPECT_EQ(e.Linea(), comprobador.ErrLin());
      EXPECT_EQ(e.Columna(), comprobador.ErrCol());
      EXPECT_EQ(e.Longitud(), comprobador.ErrLen());
      EXPECT_EQ(e.Linea(), c.linea);
      EXPECT_EQ(e.Columna(), c.columna);
      EXPECT_EQ(e.Longitud(), c.longitud);
      EXPECT_EQ(e.Number(), ERROR_BASE + 513);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description().rfind(T("Error en línea ") + std::to_string(c.linea) + ", columna " +
                                          std::to_string(c.columna) + ": ",
                                      0),
                0u)
          << e.Description();
    }
  }
}

TEST(LugarDelError, LaEcuacionQueFallaLlevaSuLinea) {
  struct Caso {
    const char* sistema;
    int ecuacion, linea;
    const char* mensaje;
  };
  const char* lineal = " no tiene el formato de una ecuación lineal: el término «x*y» no es un número ni un "
                       "número por una incógnita.";
  const char* cuadrado = " no tiene el formato de una ecuación lineal: el término «x^2» no es un número ni un "
                         "número por una incógnita.";
  const Caso casos[] = {
      {"x*y=1", 1, 1, lineal},
      {"x+y=1\r\nx*y=2", 2, 2, lineal},
      // Comments, blank lines and continuations are not equations.
      {"// datos\r\n\r\nx+y=3\r\n  // otra\r\nx*y=2\r\nx-y=1", 2, 5, lineal},
      {"x + _\r\ny = 3\r\nx^2 = 4", 2, 3, cuadrado},
      {"\r\n\r\nx+y=3\r\nx/0=1", 2, 4, " no pudo simplificarse"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sistema);
    CSistLin s;
    try {
      s.ResolverSistema(c.sistema);
      FAIL() << "sin error";
    } catch (const ErrorSintaxis&) {
      FAIL() << "tomado por un error de sintaxis";
    } catch (const ErrorEcuacion& e) {
      EXPECT_EQ(e.Ecuacion(), c.ecuacion);
      EXPECT_EQ(e.Linea(), c.linea);
      EXPECT_EQ(e.Number(), ERROR_BASE + 513);
      EXPECT_EQ(e.Description(), T("La ecuación n.º " + std::to_string(c.ecuacion) + c.mensaje));
    }
  }
}

TEST(LugarDelError, LineaDeCadaEcuacion) {
  CSintaxExp s;
  ASSERT_TRUE(s.SintaxSist("\r\n// c\r\nx+y=1\r\n\r\nx - _\r\ny=2\r\n2*x=3\r\n"));
  EXPECT_EQ(s.LineaEcuacion(1), 3);
  EXPECT_EQ(s.LineaEcuacion(2), 5);
  EXPECT_EQ(s.LineaEcuacion(3), 7);
  EXPECT_EQ(s.LineaEcuacion(0), 0);
  EXPECT_EQ(s.LineaEcuacion(4), 0);
  // Each check starts the list anew.
  ASSERT_FALSE(s.SintaxSist("x+"));
  ASSERT_TRUE(s.SintaxSist("a=1"));
  EXPECT_EQ(s.LineaEcuacion(1), 1);
  EXPECT_EQ(s.LineaEcuacion(2), 0);
}

}  // namespace
}  // namespace orvanta
