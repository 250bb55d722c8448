// SPDX-License-Identifier: GPL-3.0-or-later
// A syntax error that falls on the decimal separator not in force, next to a
// number, says in its message which separator is in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntornoPrueba.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"

namespace orvanta {
namespace {

// The description of the error that solving `sistema` raises.
std::string Mensaje(const std::string& sistema) {
  CSistLin s;
  try {
    s.ResolverSistema(T(sistema));
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ERROR_BASE + 513);
    EXPECT_EQ(e.Source(), "CSistLin");
    return e.Description();
  }
  ADD_FAILURE() << "no error for " << sistema;
  return "";
}

TEST(CSistLin, PistaDelSeparadorDecimal) {
  struct Caso {
    char sep;  // the separator in force
    const char* sistema;
    const char* mensaje;  // "" when the system solves
  };
  const std::string coma = " El separador decimal en uso es la coma («,»).";
  const std::string punto = " El separador decimal en uso es el punto («.»).";
  const std::vector<Caso> casos = {
      // After a number.
      {',', "x + y = 1.5\r\ny = 2", "Error en línea 1, columna 10: Se esperaba el final de la ecuación y se encontró «.»."},
      {'.', "x + y = 1,5\r\ny = 2", "Error en línea 1, columna 10: Se esperaba el final de la ecuación y se encontró «,»."},
      {',', "x=2.5*y\r\ny=1", "Error en línea 1, columna 4: Se esperaba el final de la ecuación y se encontró «.»."},
      {',', "x = 1.5E3", "Error en línea 1, columna 6: Se esperaba el final de la ecuación y se encontró «.»."},
      {',', "x = 2.", "Error en línea 1, columna 6: Se esperaba el final de la ecuación y se encontró «.»."},
      {',', "x = 1E-5.3", "Error en línea 1, columna 9: Se esperaba el final de la ecuación y se encontró «.»."},
      {'.', "x = Log(2,5)", "Error en línea 1, columna 10: Se esperaba )."},
      // Opening a number.
      {',', "x = .5", "Error en línea 1, columna 5: Se esperaba expresión."},
      {'.', "x = ,5", "Error en línea 1, columna 5: Se esperaba expresión."},
      // On a later line, whatever the line ends, and after a tab.
      {',', "x = 1\r\ny = 3.25", "Error en línea 2, columna 6: Se esperaba el final de la ecuación y se encontró «.»."},
      {',', "x = 1\ny = 3.25", "Error en línea 2, columna 6: Se esperaba el final de la ecuación y se encontró «.»."},
      {'.', "x = 1\ry = 3,25", "Error en línea 2, columna 6: Se esperaba el final de la ecuación y se encontró «,»."},
      {',', "// nota\r\n\r\n\tx = 3.25 // x", "Error en línea 3, columna 7: Se esperaba el final de la ecuación y se encontró «.»."},
      {',', "x + y _\r\n = 2.5\r\ny = 1", "Error en línea 2, columna 5: Se esperaba el final de la ecuación y se encontró «.»."},
  };
  const std::vector<Caso> sinPista = {
      // The separator in force is not the fault.
      {',', "x + y = 1,5\r\ny = 2,", "Error en línea 2, columna 6: Se esperaba el final de la ecuación y se encontró «,»"},
      {'.', "x = 2..5", "Error en línea 1, columna 6: Se esperaba el final de la ecuación y se encontró «.»"},
      // The other separator after a name, not a number.
      {',', "x2.5 = 1", "Error en línea 1, columna 3: Se esperaba ="},
      {',', "x = a.5", "Error en línea 1, columna 6: Se esperaba el final de la ecuación y se encontró «.»"},
      // Another character, or the separator far from any number.
      {',', "x = 2;5", "Error en línea 1, columna 6: Se esperaba el final de la ecuación y se encontró «;»"},
      {'.', "x . 5 = 1", "Error en línea 1, columna 3: Se esperaba ="},
      {',', "x = (2).", "Error en línea 1, columna 8: Se esperaba el final de la ecuación y se encontró «.»"},
      {',', "", "Error en línea 1, columna 1: Se esperaba expresión"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sistema) + " | sep " + c.sep);
    prueba::SeparadorFijo fijo(c.sep);
    EXPECT_EQ(Mensaje(c.sistema), T(c.mensaje + (c.sep == ',' ? coma : punto)));
  }
  for (const Caso& c : sinPista) {
    SCOPED_TRACE(std::string(c.sistema) + " | sep " + c.sep);
    prueba::SeparadorFijo fijo(c.sep);
    EXPECT_EQ(Mensaje(c.sistema), T(c.mensaje));
  }
  // The same systems with the separator they are written in solve.
  for (const Caso& c : {Caso{'.', "x + y = 1.5\r\ny = 2", ""}, Caso{',', "x + y = 1,5\r\ny = 2", ""}}) {
    prueba::SeparadorFijo fijo(c.sep);
    CSistLin s;
    s.ResolverSistema(c.sistema);
    EXPECT_EQ(s.Sol(0), std::string("-0") + c.sep + "5");
  }
}

}  // namespace
}  // namespace orvanta
