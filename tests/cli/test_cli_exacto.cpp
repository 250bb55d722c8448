// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver on exact systems that the double arithmetic gets wrong:
// magnitudes past its range, powers of numbers near 1, deep nesting; and
// the bounded work of powers and products, under a memory limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Proceso.h"

namespace orvanta {
namespace {

using prueba::Resolutor;

// "@" stands for the decimal separator, in the system and in the answer.
std::string Con(std::string t, char sep) {
  for (char& c : t)
    if (c == '@') c = sep;
  return t;
}

TEST(CliExacto, RespuestasExactasConAmbosSeparadores) {
  const std::string det = "// Sistema compatible determinado. Soluciones:\n\n";
  const std::string ind = "// Sistema compatible indeterminado. Soluciones:\n\n";
  const std::string anidada = std::string(100, '(') + "x+y" + std::string(100, ')');
  struct Caso {
    std::string sistema, decimal, fraccion;  // fraccion "": as decimal
  };
  const std::vector<Caso> casos = {
      {"y+1E299=1E299+1\n", det + "// y = 1\n", ""},
      {"1E299*x+y=1\n1E299*x+1@00000000001*y=2\n", det + "// x = -9@9999999999E-289\n// y = 100000000000\n",
       det + "// x = -(99999999999/1E+299)\n// y = 100000000000\n"},
      {"x+1E-299*y=1\nx=1\n", det + "// x = 1\n// y = 0\n", ""},
      {"x=1E-400\n", det + "// x = 1E-400\n", det + "// x = (1/1E+400)\n"},
      {"x=1E-310\n", det + "// x = 1E-310\n", det + "// x = (1/1E+310)\n"},
      {"1E-300*x=2@5E+300\n", det + "// x = 2@5E+600\n", ""},
      {"1@000000000000009^2*x=1\n", det + "// x = 0@999999999999982\n",
       det + "// x = (1E+30/1000000000000018000000000000081)\n"},
      {"1@0000000000000001^2*x-y=0\nx-y=1\n", det + "// x = -5E+15\n// y = -5E+15\n", "-"},
      {anidada + "=1\nx+1@00000000001*y=2\n", det + "// x = -99999999999\n// y = 100000000000\n", ""},
      {"x+y+z=1\nx+1@00000000000000001*y+z=2\n", ind + "// x = -1E+17-z\n// y = 1E+17\n// z = z\n",
       ind + "// x = -99999999999999999-z\n// y = 1E+17\n// z = z\n"},
      {"x+y+z=1\nx+1@00000000000000001*y=2\n", ind + "// x = -1E+17-1E+17*z\n// y = 1E+17+1E+17*z\n// z = z\n", "-"},
      {"x - x = -1\n", "// Sistema incompatible\n", ""},
      {"x/(y-1) = 0\ny = 1\n",
       "// Sistema incompatible\n// La única solución posible anula el denominador y-1 de la ecuación n.º 1\n", ""},
      {"x/(x+y) = 1\n", ind + "// x = x\n// y = 0\n// con x+y distinto de 0\n", ""},
  };
  for (const char sep : {'.', ','}) {
    for (const Caso& c : casos) {
      for (const bool fr : {false, true}) {
        if (fr && c.fraccion == "-") continue;
        SCOPED_TRACE(c.sistema + " sep " + sep + (fr ? " fracciones" : ""));
        std::vector<std::string> args = {"--separador-decimal", std::string(1, sep)};
        if (fr) args.push_back("--fracciones");
        const prueba::Salida s = Resolutor(args, Con(c.sistema, sep));
        EXPECT_EQ(s.estado, 0) << s.error;
        EXPECT_EQ(s.salida, Con(fr && !c.fraccion.empty() ? c.fraccion : c.decimal, sep));
      }
    }
  }
}

// A power or a product whose result would pass the budget of digits is
// refused before it is computed, with the equation's number: under a 4 GB
// limit of address space the program answers at once, never with GMP's
// abort.
TEST(CliExacto, TrabajoAcotadoBajoUnLimiteDeMemoria) {
  const std::vector<std::string> documentos = {
      "x + (((1.0000000001^990)^990)^990)*y = 1\nx - y = 2\n",
      "x = 7^(9^9)\n",
      "x = 2^400000*y\ny = 1\n",
      "x = (2^65536)^8\n",
      "x = 10^90000*10^90000\n",
      "y = 1\nx = (((((((((((2^2)^2)^2)^2)^2)^2)^2)^2)^2)^2)^2)^2^2^2^2^2^2^2^2\n",
  };
  // AddressSanitizer reserves terabytes of shadow memory at start, which no
  // limit of address space allows: there the program runs without it.
#if defined(__SANITIZE_ADDRESS__)
  const std::string limite = "true";
#else
  const std::string limite = "ulimit -v 4194304";
#endif
  for (std::size_t i = 0; i < documentos.size(); ++i) {
    SCOPED_TRACE(documentos[i]);
    const prueba::Salida s = prueba::EjecutarPrograma(
        "/bin/sh", {"-c", limite + " && exec \"$0\" \"$@\"", (prueba::CarpetaProgramas() / "orvanta-resolver").string()},
        documentos[i]);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.salida, "");
    const std::string ecuacion = i == 5 ? "2" : "1";
    EXPECT_EQ(s.error, "orvanta-resolver: (entrada estándar):" + ecuacion + ": La ecuación n.º " + ecuacion +
                           " da un número de más de 100000 cifras\n");
  }
}

}  // namespace
}  // namespace orvanta
