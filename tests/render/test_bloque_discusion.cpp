// SPDX-License-Identifier: GPL-3.0-or-later
// The result block of a discussion by parameters, byte for byte: the
// textbook example, an undefined equation, irrational values with each
// separator, and a block that the solve can read again.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

// Checks the text written for systems with a parameter by comparing whole blocks, so a changed
// space, sign or line order fails. Doc turns each "\n" into "\r\n" and passes the result through
// T; Bloque does this to the system, and the tests do it to the expected block, so both sides are
// in the same form. Text given to Bloque must be plain, because a second pass through Doc would
// double the "\r".
std::string Doc(const std::string& s) {
  std::string r;
  for (char c : s) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return T(r);
}

std::string Bloque(const std::string& texto, char sep = '.') {
  Opciones o;
  o.separador = sep;
  return BloqueResultado(Resolver(Doc(texto), o));
}

// The determinant is (m-1)^2*(m+2), hence the special values -2 and 1. At m = 1 the three
// equations become the same one, which leaves y and z free.
TEST(BloqueDiscusion, TheTextbookExample) {
  EXPECT_EQ(Bloque("Parámetros: m\n"
                   "m*x + y + z = 1\n"
                   "x + m*y + z = m\n"
                   "x + y + m*z = m^2"),
            Doc("\n\n// Discusión según m:\n"
                "// Si m distinto de -2 y de 1: rango 3, sistema compatible determinado. Soluciones:\n"
                "// x = -(m+1)/(m+2)\n"
                "// y = 1/(m+2)\n"
                "// z = (m+1)^2/(m+2)\n"
                "// Si m = -2: rango 2 y rango de la ampliada 3, sistema incompatible.\n"
                "// Si m = 1: rango 1, sistema compatible indeterminado. Soluciones:\n"
                "// x = 1-y-z\n"
                "// y = y\n"
                "// z = z"));
}

TEST(BloqueDiscusion, UndefinedEquationsAndIrrationalValues) {
  // a = 0 cancels the denominators of both equations, but a = 1 only that of the second, a^2-a.
  EXPECT_EQ(Bloque("Parámetro: a\nx/a + y/a = 1\nx - y = 1/(a^2-a)"),
            Doc("\n\n// Discusión según a:\n"
                "// Si a distinto de 0 y de 1: rango 2, sistema compatible determinado. Soluciones:\n"
                "// x = (a^3-a^2+1)/(2*a*(a-1))\n"
                "// y = (a^3-a^2-1)/(2*a*(a-1))\n"
                "// Si a = 0: las ecuaciones n.º 1 y 2 no están definidas.\n"
                "// Si a = 1: la ecuación n.º 2 no está definida."));
  for (const char sep : {'.', ','}) {
    // Fifteen significant digits with final zeros dropped: 2.41421356237310 is written
    // 2.4142135623731. The "; " between values stays clear of a decimal comma.
    const std::string d = sep == ',' ? "-0,414213562373095; 2,4142135623731" : "-0.414213562373095; 2.4142135623731";
    // The determinant 2-(m-1)^2 is zero when m^2-2*m-1 = 0. There the second equation is m-1 times
    // the first, so both roots share one case.
    EXPECT_EQ(Bloque("Parámetro: m\nx + (m-1)*y = 1\n(m-1)*x + 2*y = m-1", sep),
              Doc("\n\n// Discusión según m:\n"
                  "// Si m distinto de 1-2^(1/2) y de 1+2^(1/2): rango 2, sistema compatible determinado. "
                  "Soluciones:\n"
                  "// x = 1\n"
                  "// y = 0\n"
                  "// Si m = 1-2^(1/2) o m = 1+2^(1/2) (aproximadamente " + d +
                  "): rango 1, sistema compatible indeterminado. Soluciones (con m^2-2*m-1 = 0):\n"
                  "// x = 1-(m-1)*y\n"
                  "// y = y"));
  }
}

TEST(BloqueDiscusion, EquationsWithoutUnknowns) {
  // With no unknowns the rank is 0, and only the constant m^2-1 decides: unless it is zero, the
  // augmented rank is 1.
  EXPECT_EQ(Bloque("Parámetro: m\nm^2 = 1"),
            Doc("\n\n// Discusión según m:\n"
                "// Si m distinto de -1 y de 1: rango 0 y rango de la ampliada 1, sistema incompatible.\n"
                "// Si m = -1: rango 0, sistema compatible: todas las ecuaciones se cumplen.\n"
                "// Si m = 1: rango 0, sistema compatible: todas las ecuaciones se cumplen."));
}

TEST(BloqueDiscusion, TheDocumentStaysSolvable) {
  const std::string doc = Doc("Parámetro: m\nm*x + y = 1\nx + m*y = 1");
  Opciones o;
  o.separador = '.';
  const std::string bloque = BloqueResultado(Resolver(doc, o));
  // The block is appended as it came, already with "\r\n"; its leading line breaks keep it off the
  // last equation's line. Solving again must give the same block, so its lines may not count as
  // equations.
  EXPECT_EQ(BloqueResultado(Resolver(doc + bloque, o)), bloque);
}

}  // namespace
}  // namespace orvanta
