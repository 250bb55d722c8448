// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration line as the window's command reads and writes it: the
// document's names, the declared parameters, and the line inserted,
// replaced or removed, after which the document still solves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text1252.h"
#include "solver/DeclaracionParametros.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

std::string Doc(const std::string& s) {
  std::string r;
  for (char c : s) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return T(r);
}

using Nombres = std::vector<std::string>;

TEST(DeclaracionDocumento, NamesOfTheDocument) {
  EXPECT_EQ(NombresDelDocumento(Doc("// datos\nm*x + sin(y) = Pi*M\nX = e\n\n// Sistema incompatible")),
            (Nombres{"m", "x", "y"}));
  EXPECT_EQ(NombresDelDocumento(Doc("Parámetros: k\nk*x = 1")), (Nombres{"k", "x"}));
  EXPECT_EQ(ParametrosDeclarados(Doc("\n// a\nParámetros: a , b // dos\na*x = b")), (Nombres{"a", "b"}));
  EXPECT_EQ(ParametrosDeclarados(Doc("x = 1\nParámetros: a")), Nombres{});
}

TEST(DeclaracionDocumento, TheLineInsertedReplacedOrRemoved) {
  struct Caso {
    const char* antes;
    Nombres parametros;
    const char* despues;
  };
  const Caso casos[] = {
      {"m*x = 1", {"m"}, "Parámetro: m\nm*x = 1"},
      {"// ej. 3\nParámetro: m\nm*x + k*y = 1", {"m", "k"}, "// ej. 3\nParámetros: m, k\nm*x + k*y = 1"},
      {"Parámetro: m\nm*x = 1", {}, "m*x = 1"},
      {"m*x = 1", {}, "m*x = 1"},
  };
  for (const Caso& c : casos) {
    const std::string d = ConDeclaracion(Doc(c.antes), c.parametros);
    EXPECT_EQ(d, Doc(c.despues)) << c.antes;
    EXPECT_EQ(ParametrosDeclarados(d), c.parametros) << c.antes;
  }
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(ConDeclaracion(Doc("m*x + y = 1\nx + m*y = 1"), {"m"}), o);
  EXPECT_EQ(r.casos.size(), 3u);
}

}  // namespace
}  // namespace orvanta
