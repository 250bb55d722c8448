// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration of parameters: a line «Parámetros: m, k» before the first
// equation, accepted there only, with its own messages and positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/CSintaxExp.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// "\n" is the document's CR LF; texts in UTF-8.
std::string Doc(const std::string& s) {
  // Going byte by byte is sound in UTF-8, where no byte of a multibyte character equals "\n".
  // After the conversion each character is one byte, so "Parámetros:" takes 11 columns and what
  // follows starts at 12.
  std::string r;
  for (char c : s) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return T(r);
}

TEST(DeclaracionParametros, AcceptedBeforeTheFirstEquation) {
  struct Caso {
    const char* texto;
    std::vector<std::string> parametros;
    const char* sist;
    std::int32_t lineaPrimera;
  };
  const Caso casos[] = {
      {"Parámetros: m\nm*x + y = 1", {"m"}, "m*x+y=1", 2},
      {"parametro:m\nx = m", {"m"}, "x=m", 2},
      {"PARÁMETRO : a , b\nx + a*y = b", {"a", "b"}, "x+a*y=b", 2},
      {"// datos\n\n  Parámetros: k // el parámetro\n\nk*x = 1\ny = 2", {"k"}, "k*x=1\r\ny=2", 5},
      {"ParámetroS: Ñu\nñu*x = 1", {"Ñu"}, "ñu*x=1", 2},
      // Without a declaration nothing changes: every name is an unknown.
      {"m*x + y = 1", {}, "m*x+y=1", 1},
  };
  for (const Caso& c : casos) {
    CSintaxExp s;
    ASSERT_TRUE(s.SintaxSist(Doc(c.texto))) << c.texto << ": " << s.ErrDesc();
    std::vector<std::string> esperados;
    // The declared spelling is what comes back: "Ñu" stays so although the equation writes "ñu".
    for (const std::string& p : c.parametros) esperados.push_back(T(p));
    EXPECT_EQ(s.Parametros(), esperados) << c.texto;
    EXPECT_EQ(s.Sist(), T(c.sist)) << c.texto;
    EXPECT_EQ(s.LineaEcuacion(1), c.lineaPrimera) << c.texto;
  }
}

TEST(DeclaracionParametros, RefusedWithItsPlaceAndMessage) {
  struct Caso {
    const char* texto;
    const char* mensaje;
    std::int32_t lin;
    std::int16_t col, len;
  };
  const Caso casos[] = {
      {"Parámetros:\nx = 1", "Se esperaba el nombre de un parámetro", 1, 12, 0},
      {"Parámetros: 2\nx = 1", "Se esperaba el nombre de un parámetro", 1, 13, 1},
      {"Parámetros: m k\nm*x = k", "Se esperaba el nombre de un parámetro", 1, 15, 1},
      {"Parámetros: m,\nm*x = 1", "Se esperaba el nombre de un parámetro", 1, 15, 0},
      {"Parámetros: a, b, c\na*x + b*y = c", "Se pueden declarar uno o dos parámetros", 1, 19, 1},
      {"Parámetro: sin\nx = 1", "Un parámetro no puede llamarse como una función o una constante: sin", 1, 12, 3},
      {"Parámetro: PI\nx = 1", "Un parámetro no puede llamarse como una función o una constante: PI", 1, 12, 2},
      {"Parámetros: m, M\nm*x = 1", "El parámetro está declarado dos veces: M", 1, 16, 1},
      {"Parámetros: m, k\nm*x = 1", "El parámetro no aparece en ninguna ecuación: k", 1, 16, 1},
      // A function's name does not make the parameter occur.
      {"Parámetro: m\nx = sin(1)", "El parámetro no aparece en ninguna ecuación: m", 1, 12, 1},
      {"x = 1\nParámetros: m\nm*y = 2", "La declaración de parámetros va antes de la primera ecuación", 2, 11, 1},
      {"x = 1\n  parametro : m", "La declaración de parámetros va antes de la primera ecuación", 2, 13, 1},
  };
  for (const Caso& c : casos) {
    // A new checker for each row, so no message or position can come from the row before.
    CSintaxExp s;
    EXPECT_FALSE(s.SintaxSist(Doc(c.texto))) << c.texto;
    EXPECT_EQ(s.ErrDesc(), T(c.mensaje)) << c.texto;
    EXPECT_EQ(s.ErrLin(), c.lin) << c.texto;
    EXPECT_EQ(s.ErrCol(), c.col) << c.texto;
    EXPECT_EQ(s.ErrLen(), c.len) << c.texto;
  }
}

TEST(DeclaracionParametros, AnEquationNamedLikeTheWordIsNoDeclaration) {
  CSintaxExp s;
  // Without the colon the word is an ordinary name, usable on either side of an equation.
  ASSERT_TRUE(s.SintaxSist(Doc("Parametros = 3\nx = Parametros")));
  EXPECT_TRUE(s.Parametros().empty());
  // A later check starts afresh.
  ASSERT_TRUE(s.SintaxSist(Doc("Parámetro: m\nx = m")));
  ASSERT_TRUE(s.SintaxSist(Doc("x = m")));
  EXPECT_TRUE(s.Parametros().empty());
}

}  // namespace
}  // namespace orvanta
