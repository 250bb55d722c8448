// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver follows the command-line conventions: several documents
// with a heading each and the worst status, messages that name the program,
// the document and the place, the kind of system as the exit status on
// request, and options as getopt_long reads them.
#include "cli/EjecutarPrograma.h"

namespace {

using namespace orvanta::prueba;
namespace fs = std::filesystem;

const std::string kDeterminado = "x+y=3\r\nx-y=1";
const std::string kIndeterminado = "x+y=1\r\n2*x+2*y=2";
const std::string kIncompatible = "x+y=1\r\nx+y=2";
const std::string kBloqueDeterminado =
    "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n";
const std::string kBloqueIndeterminado =
    "// Sistema compatible indeterminado. Soluciones:\n\n// x = 1-y\n// y = y\n";
const std::string kBloqueIncompatible = "// Sistema incompatible\n";

TEST_F(Carpeta, EstadoPorTipoDeSistema) {
  struct Caso {
    std::string documento, bloque;
    int estado;
  };
  const Caso casos[] = {
      {kDeterminado, kBloqueDeterminado, 0},
      {kIndeterminado, kBloqueIndeterminado, 4},
      {kIncompatible, kBloqueIncompatible, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    for (const char* opcion : {"--estado-por-tipo", "--estado"}) {
      const Resultado r = Ejecutar({opcion}, c.documento);
      EXPECT_EQ(r.estado, c.estado) << r.error;
      EXPECT_EQ(r.salida, c.bloque);
      EXPECT_EQ(r.error, "");
    }
    // Without the option every solved system ends with 0.
    EXPECT_EQ(Ejecutar({}, c.documento).estado, 0);
  }
}

TEST_F(Carpeta, VariosDocumentosConEncabezadoYElPeorEstado) {
  const std::string a = Crear("a.txt", kIndeterminado);
  const std::string b = Crear("b.txt", kDeterminado);
  const std::string c = Crear("c.txt", kIncompatible);
  const std::string mal = Crear("mal.txt", "x+y=3\r\nx-=1\r\n");
  const std::string falta = (dir_ / "falta.txt").string();
  struct Caso {
    std::vector<std::string> args;
    std::string salida, error;
    int estado;
  };
  const std::vector<Caso> casos = {
      // One document: no heading.
      {{b}, kBloqueDeterminado, "", 0},
      // Several: each block under its heading, a blank line between them,
      // in the order given.
      {{b, a},
       "==> " + b + " <==\n" + kBloqueDeterminado + "\n==> " + a + " <==\n" + kBloqueIndeterminado,
       "", 0},
      // The worst status: 0 < 4 < 5 < 1; a failed one does not stop the
      // others, and its message names it.
      {{"--estado-por-tipo", a, b},
       "==> " + a + " <==\n" + kBloqueIndeterminado + "\n==> " + b + " <==\n" + kBloqueDeterminado,
       "", 4},
      {{a, c, b, "--estado-por-tipo"},
       "==> " + a + " <==\n" + kBloqueIndeterminado + "\n==> " + c + " <==\n" + kBloqueIncompatible +
           "\n==> " + b + " <==\n" + kBloqueDeterminado,
       "", 5},
      {{"--estado-por-tipo", mal, c},
       "==> " + c + " <==\n" + kBloqueIncompatible,
       "orvanta-resolver: " + mal + ":2:3: Se esperaba expresión\n", 1},
      {{falta, b},
       "==> " + b + " <==\n" + kBloqueDeterminado,
       "orvanta-resolver: No se puede abrir «" + falta + "»: no existe\n", 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.size() > 1 ? caso.args[0] + " " + caso.args[1] : caso.args[0]);
    const Resultado r = Ejecutar(caso.args);
    EXPECT_EQ(r.estado, caso.estado);
    EXPECT_EQ(r.salida, caso.salida);
    EXPECT_EQ(r.error, caso.error);
  }
  // Standard input among them is named as such.
  const Resultado entrada = Ejecutar({b, "-"}, "x+y=3\r\nx-=1");
  EXPECT_EQ(entrada.estado, 1);
  EXPECT_EQ(entrada.error, "orvanta-resolver: (entrada estándar):2:3: Se esperaba expresión\n");
}

TEST_F(Carpeta, EscribirAnadeACadaDocumento) {
  const std::string a = Crear("a.txt", kDeterminado);
  const std::string b = Crear("b.txt", kIncompatible);
  const Resultado r = Ejecutar({"--escr", a, b});
  ASSERT_EQ(r.estado, 0) << r.error;
  EXPECT_EQ(Leer(a), kDeterminado +
                         "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n"
                         "// x = 2\r\n// y = 1");
  EXPECT_EQ(Leer(b), kIncompatible + "\r\n\r\n// Sistema incompatible");
}

TEST_F(Carpeta, LosMensajesNombranElDocumentoYElLugar) {
  struct Caso {
    std::string documento, error;
  };
  const std::string ruta = (dir_ / "sistema.txt").string();
  const Caso casos[] = {
      // Syntax: line and column as the checker gives them.
      {"x+y=3\r\n2*x-=7", ruta + ":2:5: Se esperaba expresión"},
      {"x+y=3\r\n\r\nx+(y=1", ruta + ":3:5: Se esperaba )"},
      // An equation that is not linear: the line where it starts.
      {"// comentario\r\nx+y=3\r\nx*y=1", ruta + ":3: La ecuación n.º 2 no tiene el formato de una ecuación lineal: el término «x*y» no es un "
                                         "número ni un número por una incógnita."},
      // The rest: the document alone.
      {"x=x", ruta + ": El sistema no tiene ecuaciones: todas se reducen a 0 = 0."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    Crear("sistema.txt", c.documento);
    const Resultado r = Ejecutar({ruta});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.error, "orvanta-resolver: " + c.error + "\n");
  }
}

TEST_F(Carpeta, OpcionesComoLasLeeGetoptLong) {
  const std::string doc = Crear("doc.txt", "2*x=1");
  struct Caso {
    std::vector<std::string> args;
    std::string salida;
  };
  const std::vector<Caso> casos = {
      // Unambiguous abbreviations, the value after "=" or apart.
      {{"--frac", "--sep=,", doc}, "// x = (1/2)\n"},
      {{"--separador", ",", doc}, "// x = 0,5\n"},
      // Options after the document.
      {{doc, "--fracciones"}, "// x = (1/2)\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args[0]);
    const Resultado r = Ejecutar(c.args);
    EXPECT_EQ(r.estado, 0) << r.error;
    EXPECT_NE(r.salida.find(c.salida), std::string::npos) << r.salida;
  }

  // After "--" everything is a document, even one named like an option
  // (a relative name, so the program runs in the test's folder).
  Crear("-x", "2*x=1");
  const fs::path antes = fs::current_path();
  fs::current_path(dir_);
  const Resultado guion = Ejecutar({"--separador-decimal=,", "--", "-x"});
  const Resultado sinGuiones = Ejecutar({"-x"});
  fs::current_path(antes);
  EXPECT_EQ(guion.estado, 0) << guion.error;
  EXPECT_EQ(guion.salida, "// Sistema compatible determinado. Soluciones:\n\n// x = 0,5\n");
  EXPECT_EQ(sinGuiones.estado, 2);
}

}  // namespace
