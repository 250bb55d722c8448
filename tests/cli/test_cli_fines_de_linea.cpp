// SPDX-License-Identifier: GPL-3.0-or-later
// --escribir keeps the document's own line ends, byte for byte; the edge
// of --cifras.
#include "cli/EjecutarPrograma.h"

namespace {

using namespace orvanta::prueba;

TEST_F(Carpeta, EscribirConservaLosFinesDeLinea) {
  const std::string crlf = "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2\r\n// y = 1";
  const std::string lf = "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1";
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"x+y=3\r\nx-y=1", "x+y=3\r\nx-y=1" + crlf},
      {"x+y=3\r\nx-y=1\r\n", "x+y=3\r\nx-y=1\r\n" + crlf + "\r\n"},
      {"x+y=3\nx-y=1", "x+y=3\nx-y=1" + lf},
      {"x+y=3\nx-y=1\n", "x+y=3\nx-y=1\n" + lf + "\n"},
      {"// a\r\nx+y=3\nx-y=1\n", "// a\r\nx+y=3\nx-y=1\n" + lf + "\n"},
      {"// a\nx+y=3\r\nx-y=1\r\n", "// a\nx+y=3\r\nx-y=1\r\n" + crlf + "\r\n"},
  };
  for (const auto& [documento, esperado] : casos) {
    SCOPED_TRACE(documento);
    const std::string ruta = Crear("doc.txt", documento);
    const Resultado r = Ejecutar({"--escribir", ruta});
    ASSERT_EQ(r.estado, 0) << r.error;
    EXPECT_EQ(Leer(ruta), esperado);
  }
  // A UTF-8 document with LF line ends keeps both.
  const std::string utf8 = Crear("u.txt", "\xC3\xB1+b=3\n\xC3\xB1-b=1\n");
  ASSERT_EQ(Ejecutar({"--escribir", utf8}).estado, 0);
  EXPECT_EQ(Leer(utf8), "\xC3\xB1+b=3\n\xC3\xB1-b=1\n\n\n// Sistema compatible determinado. Soluciones:\n\n"
                        "// b = 1\n// \xC3\xB1 = 2\n");
}

TEST(Cli, CifrasEnSuBorde) {
  // 22, the largest, is a value like any other.
  const Resultado r = Ejecutar({"--cifras", "22"}, "x+y=3\r\nx-y=1");
  EXPECT_EQ(r.estado, 0) << r.error;
  EXPECT_EQ(r.salida, "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n");
}

}  // namespace
