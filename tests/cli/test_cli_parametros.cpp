// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver --parametros: the discussion by a parameter given on the
// command line, the same as the document's declaration, and its bad usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Proceso.h"

namespace orvanta {
namespace {

using prueba::Resolutor;

// Runs the solver as a separate process through Resolutor and compares its exit status and both
// output streams with fixed text. One discussion must come out whether the parameter is named by
// the option or by the document's first line. The determinant of this shared system is
// (m+2)(m-1)^2, so m = -2 and m = 1 are the values discussed apart.
const char* const kSistema = "m*x + y + z = 1\nx + m*y + z = m\nx + y + m*z = m^2\n";
const char* const kDiscusion =
    "// Discusión según m:\n"
    "// Si m distinto de -2 y de 1: rango 3, sistema compatible determinado. Soluciones:\n"
    "// x = -(m+1)/(m+2)\n"
    "// y = 1/(m+2)\n"
    "// z = (m+1)^2/(m+2)\n"
    "// Si m = -2: rango 2 y rango de la ampliada 3, sistema incompatible.\n"
    "// Si m = 1: rango 1, sistema compatible indeterminado. Soluciones:\n"
    "// x = 1-y-z\n"
    "// y = y\n"
    "// z = z\n";

TEST(CliParametros, TheOptionAndTheDeclarationGiveOneDiscussion) {
  // The first element spells out its type because bare braces alone would not let the list's
  // element type be deduced. The last one covers a shortened option and blanks around the name.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--parametros", "m"}, {"--parametros=m"}, {"--param", " m "}}) {
    const prueba::Salida s = Resolutor(args, kSistema);
    EXPECT_EQ(s.estado, 0) << s.error;
    EXPECT_EQ(s.salida, kDiscusion);
  }
  const prueba::Salida d = Resolutor({}, std::string("Parámetros: m\n") + kSistema);
  EXPECT_EQ(d.estado, 0) << d.error;
  EXPECT_EQ(d.salida, kDiscusion);
  // With a UTF-8 name.
  const prueba::Salida n = Resolutor({"--parametros", "ñ"}, "ñ*x = 1\n");
  EXPECT_EQ(n.estado, 0) << n.error;
  // With ñ = 0 the equation reads 0 = 1, so only the augmented matrix has rank 1.
  EXPECT_NE(n.salida.find("// Si ñ = 0: rango 0 y rango de la ampliada 1, sistema incompatible.\n"),
            std::string::npos)
      << n.salida;
}

TEST(CliParametros, BadUsageAndRefusedNames) {
  struct Caso {
    std::vector<std::string> args;
    int estado;
    const char* error;
  };
  // Status 2 marks a malformed option, 1 a well-formed name that fails against the system. A null
  // error leaves the message unchecked.
  const Caso casos[] = {
      {{"--parametros", "m,,k"}, 2, "orvanta-resolver: falta el nombre de un parámetro en «--parametros m,,k»\n"},
      {{"--parametros", "a,b,c"}, 2, "orvanta-resolver: «--parametros» admite uno o dos parámetros\n"},
      {{"--parametros"}, 2, nullptr},
      {{"--parametros", "k"}, 1, "orvanta-resolver: (entrada estándar): El parámetro no aparece en ninguna ecuación: k\n"},
      {{"--parametros", "sin"}, 1,
       "orvanta-resolver: (entrada estándar): Un parámetro no puede llamarse como una función o una constante: sin\n"},
  };
  for (const Caso& c : casos) {
    const prueba::Salida s = Resolutor(c.args, kSistema);
    EXPECT_EQ(s.estado, c.estado) << c.args[0];
    EXPECT_EQ(s.salida, "");
    // Only the first line counts. If no line end is printed, npos + 1 wraps to 0 and the
    // comparison is with an empty string, which fails.
    if (c.error != nullptr) EXPECT_EQ(s.error.substr(0, s.error.find('\n') + 1), c.error);
  }
}

}  // namespace
}  // namespace orvanta
