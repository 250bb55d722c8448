// SPDX-License-Identifier: GPL-3.0-or-later
// What orvanta-resolver prints for the result block's order, for a system
// whose unknowns cancel into a contradiction and for a syntax error on the
// decimal separator not in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Proceso.h"

namespace orvanta {
namespace {

using prueba::Resolutor;

TEST(Cli, IncognitasEnOrdenNatural) {
  std::string sistema;
  std::string esperado = "// Sistema compatible determinado. Soluciones:\n\n";
  for (int i = 1; i <= 12; ++i) sistema += "x" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  for (int i = 1; i <= 12; ++i) esperado += "// x" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  const prueba::Salida s = Resolutor({}, sistema);
  EXPECT_EQ(s.estado, 0) << s.error;
  EXPECT_EQ(s.salida, esperado);
}

// «x - x = -1» leaves a false constant: the block says incompatible and the
// solve succeeds (status 0), under both separators.
TEST(Cli, LasIncognitasQueSeAnulanDejanUnSistemaIncompatible) {
  for (const char* sep : {".", ","}) {
    for (std::string sistema : {"x - x = -1\n", "x - x = -0d5\n", "x - x + Sin(0) = -1\ny = 2\n"}) {
      for (char& c : sistema)
        if (c == 'd') c = sep[0];
      SCOPED_TRACE(sistema);
      const prueba::Salida s = Resolutor({"--separador-decimal", sep}, sistema);
      EXPECT_EQ(s.estado, 0) << s.error;
      EXPECT_EQ(s.salida, "// Sistema incompatible\n");
      EXPECT_EQ(s.error, "");
    }
  }
}

TEST(Cli, ErrorEnElOtroSeparadorDecimal) {
  struct Caso {
    std::vector<std::string> args;
    std::string locale, sistema, error;
  };
  const std::string linea = "orvanta-resolver: (entrada estándar):1:10: Se esperaba el final de la ecuación";
  const std::string coma = linea + " y se encontró «.». El separador decimal en uso es la coma («,»).\n";
  const std::string punto = linea + " y se encontró «,». El separador decimal en uso es el punto («.»).\n";
  const std::vector<Caso> casos = {
      {{"--separador-decimal", ","}, "C.UTF-8", "x + y = 1.5\ny = 2\n", coma},
      {{"--separador-decimal", "."}, "C.UTF-8", "x + y = 1,5\ny = 2\n", punto},
      // The separator of the locale (LC_NUMERIC; the terminal stays UTF-8).
      {{}, "es_ES.UTF-8", "x + y = 1.5\ny = 2\n", coma},
      {{}, "en_US.UTF-8", "x + y = 1,5\ny = 2\n", punto},
      {{"--separador-decimal", ","}, "en_US.UTF-8", "x + y = 1.5\ny = 2\n", coma},
      // In a terminal that is not UTF-8, the same text in its character set.
      {{"--separador-decimal", ","}, "C", "x + y = 1.5\ny = 2\n",
       "orvanta-resolver: (entrada est?ndar):1:10: Se esperaba el final de la ecuaci?n y se encontr? ?.?. El "
       "separador decimal en uso es la coma (?,?).\n"},
      // A locale the C library lacks still names the terminal's set.
      {{"--separador-decimal", ","}, "xx_YY.UTF-8", "x + y = 1.5\ny = 2\n",
       "orvanta-resolver: (entrada estándar):1:10: Se esperaba el final de la ecuación y se encontró «.». El "
       "separador decimal en uso es la coma («,»).\n"},
      {{"--separador-decimal", ","}, "xx_YY.ISO-8859-1", "x + y = 1.5\ny = 2\n",
       "orvanta-resolver: (entrada est\xE1ndar):1:10: Se esperaba el final de la ecuaci\xF3n y se encontr\xF3 "
       "\xAB.\xBB. El separador decimal en uso es la coma (\xAB,\xBB).\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.locale + " " + c.sistema);
    const bool numerico = c.locale != "C" && c.locale != "C.UTF-8" && c.locale.rfind("xx_", 0) != 0;
    const prueba::Salida s =
        numerico ? prueba::EjecutarPrograma((prueba::CarpetaProgramas() / "orvanta-resolver").string(),
                                            c.args, c.sistema,
                                            {{"LC_ALL", std::nullopt},
                                             {"LANG", std::nullopt},
                                             {"LC_CTYPE", "C.UTF-8"},
                                             {"LC_NUMERIC", c.locale}})
                 : Resolutor(c.args, c.sistema, c.locale);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.salida, "");
    EXPECT_EQ(s.error, c.error);
  }
}

}  // namespace
}  // namespace orvanta
