// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver --pasos, --formato and --comprobar: the steps as the
// engine writes them before the block, a document that stays solvable
// after --escribir, JSON that parses (errors too), and bad values refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EjecutarPrograma.h"
#include "Proceso.h"
#include "methods/Pasos.h"
#include "platform/Text1252.h"
#include "render/JsonMinimo.h"
#include "render/TextoPasos.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using prueba::Resolutor;
namespace fs = std::filesystem;

// Compares what the solver process prints with what the engine, called in this same process,
// computes for the same system. The engine's text has CRLF line ends and the Windows-1252
// character set, so it goes through Lf, which drops a CR only when an LF follows, and then ToUtf8
// before it is compared. Literal expectations back this up where both sides would otherwise share
// one source. JSON output is parsed and checked by field, LaTeX is compiled if possible, and
// documents on disk are written and solved again.
std::string Lf(std::string t) {
  std::string s;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!(t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) s += t[i];
  return s;
}

// The 0,5 makes the comma separator necessary in every run on this text. Terms stand on both sides
// and x cancels in the second equation, leaving z - y = 0,5.
const char* const kSistema = "2*x + y - z = 3\nx - y + (z - x) = 0,5\n3*x + y = 4 - z\n";

TEST(CliPasos, LosPasosDelMotorAntesDelBloque) {
  Opciones o;
  o.separador = ',';
  std::string crlf;
  // The engine gets CRLF line ends and no final one. The resize relies on kSistema ending in a
  // line end, which is two characters by then.
  for (const char* c = kSistema; *c; ++c) crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
  crlf.resize(crlf.size() - 2);
  const Resultado r = Resolver(crlf, o);
  const prueba::Salida base = Resolutor({"--separador-decimal=,"}, kSistema);
  ASSERT_EQ(base.estado, 0) << base.error;
  for (const char* m : {"gauss", "gauss-jordan", "cramer", "inversa", "discusion"}) {
    for (bool fr : {false, true}) {
      std::vector<std::string> args = {"--separador-decimal=,", std::string("--pasos=") + m};
      if (fr) args.push_back("--pasos-con-fracciones");
      const prueba::Salida s = Resolutor(args, kSistema);
      EXPECT_EQ(s.estado, 0) << s.error;
      // One solve serves every method. The dereference needs each name in the list to be known to
      // MetodoDeNombre, and fr must match the presence of --pasos-con-fracciones in args.
      const Pasos p = CalcularPasos(r, crlf, *MetodoDeNombre(m), fr);
      // Steps come first, then one empty line, then exactly the block printed without --pasos.
      EXPECT_EQ(s.salida, ToUtf8(Lf(TextoPasos(p))) + "\n\n" + base.salida) << m;
    }
  }
  // «--pasos» alone is Gauss.
  EXPECT_EQ(Resolutor({"--separador-decimal=,", "--pasos"}, kSistema).salida.rfind("// Pasos: Método de Gauss\n", 0), 0u);
}

// A parametric document: Gauss's method in the parameter before the
// discussion's block, the same with --parametros, and JSON that parses.
TEST(CliPasos, ConParametro) {
  const std::string sistema = "m*x + y + z = 1\nx + m*y + z = m\nx + y + m*z = m^2\n";
  const std::string documento = "Par\xC3\xA1metro: m\n" + sistema;
  const prueba::Salida base = Resolutor({}, documento);
  ASSERT_EQ(base.estado, 0) << base.error;
  // The same document as the engine takes it: á is the single byte E1 here, but C3 A1 in the UTF-8
  // sent to the process.
  const std::string crlf = "Par\xE1metro: m\r\nm*x + y + z = 1\r\nx + m*y + z = m\r\nx + y + m*z = m^2";
  const Pasos p = CalcularPasos(Resolver(crlf, Opciones{}), crlf, Metodo::Gauss, false);
  // Without this, a refusal would appear alike on both sides of the comparison below and pass
  // unnoticed.
  ASSERT_TRUE(p.disponible) << p.motivo;
  const prueba::Salida s = Resolutor({"--pasos"}, documento);
  EXPECT_EQ(s.estado, 0) << s.error;
  EXPECT_EQ(s.salida, ToUtf8(Lf(TextoPasos(p))) + "\n\n" + base.salida);
  // By hand, with x + m*y + z = m as F1, the other rows become (0, 1-m^2, 1-m) and (0, 1-m, m-1).
  // Swapping them and subtracting (m+1) times the second leaves (1-m) - (m+1)(m-1) = -(m+2)(m-1),
  // zero at -2 and 1.
  EXPECT_NE(s.salida.find("// El pivote -(m+2)\xC2\xB7(m-1) de F3 se anula si m = -2 o m = 1"), std::string::npos)
      << s.salida;
  const prueba::Salida o = Resolutor({"--pasos", "--parametros", "m"}, sistema);
  EXPECT_EQ(o.estado, 0) << o.error;
  // The literal is split before F2 because F is a hexadecimal digit and would be read as part of
  // the \xB7 escape.
  EXPECT_NE(o.salida.find("// F2 <-> F3;  F3 -> F3 - (m+1)\xC2\xB7" "F2\n"), std::string::npos) << o.salida;
  const prueba::Salida j = Resolutor({"--pasos", "--formato=json"}, documento);
  ASSERT_EQ(j.estado, 0) << j.error;
  const prueba::Json q = prueba::LectorJson::Leer(j.salida)["pasos"]["parametrico"];
  // Operation 0 of this stage is the row swap, so the subtraction is operation 1, and its factor
  // carries the minus sign.
  EXPECT_EQ(q["etapas"][2]["operaciones"][1]["factor_otra"].texto, "-(m+1)");
  EXPECT_EQ(q["casos"][2]["valor"].texto, "1");
  // Another method: a clear reason, and the block.
  const prueba::Salida c = Resolutor({"--pasos=cramer"}, documento);
  EXPECT_EQ(c.estado, 0) << c.error;
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(c.salida.rfind("// Pasos: Regla de Cramer\n// Con par\xC3\xA1metros, los pasos se muestran con los "
                           "m\xC3\xA9todos de Gauss y de Gauss-Jordan o la discusi\xC3\xB3n por rangos",
                           0),
            0u)
      << c.salida;
}

// A separate suite name is needed because GoogleTest does not let TEST and TEST_F share one.
class CliPasosArchivo : public prueba::Carpeta {};

TEST_F(CliPasosArchivo, ElDocumentoConLosPasosSigueSiendoResoluble) {
  const std::string ruta = (dir_ / "sistema.txt").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // process opens it. Binary mode keeps the CRLF as written.
  std::ofstream(ruta, std::ios::binary) << "x + y = 3\r\nx - y = 1";
  const prueba::Salida s = Resolutor({"--separador-decimal=.", "--pasos=gauss-jordan", "--escribir", ruta});
  ASSERT_EQ(s.estado, 0) << s.error;
  std::stringstream contenido;
  contenido << std::ifstream(ruta, std::ios::binary).rdbuf();
  const std::string doc = contenido.str();
  // The original text stays first and untouched. In the file the accent is the single byte E9 and
  // line ends are CRLF, unlike on standard output.
  EXPECT_EQ(doc.rfind("x + y = 3\r\nx - y = 1\r\n\r\n// Pasos: M\xE9todo de Gauss-Jordan\r\n", 0), 0u) << doc;
  EXPECT_NE(doc.find("\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2\r\n// y = 1"), std::string::npos);
  // Solved again, the document gives the same block.
  const prueba::Salida otra = Resolutor({"--separador-decimal=.", ruta});
  EXPECT_EQ(otra.estado, 0) << otra.error;
  EXPECT_EQ(otra.salida, "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n");
}

TEST(CliPasos, JsonConPasosYComprobacion) {
  // The system reduces to 2x + y = 2,5, x - y = 0,5 and z = 1,5, so x = 1, y = 0,5 and the
  // determinant is -3. The proposed values give 7/3 - 3 = -2/3 in the first equation, which fails,
  // while the third holds. Semicolons part the values, as the comma is the decimal mark.
  const prueba::Salida s =
      Resolutor({"--separador-decimal=,", "--formato=json", "--pasos=cramer", "--comprobar", "x=7/6; y=-3; z=1,5"},
                "2*x + y = 3 - 0,5\nx - y = 0,5\nz = 1,5\n");
  ASSERT_EQ(s.estado, 0) << s.error;
  const prueba::Json j = prueba::LectorJson::Leer(s.salida);
  EXPECT_EQ(j["version"].texto, "1");
  EXPECT_EQ(j["tipo"].texto, "determinado");
  EXPECT_EQ(j["soluciones"][0]["incognita"].texto, "x");
  EXPECT_EQ(j["soluciones"][0]["valor"].texto, "1");
  EXPECT_EQ(j["soluciones"][0]["texto"].texto, "1");
  EXPECT_EQ(j["soluciones"][2]["texto"].texto, "1.5");  // «.» whatever the separator
  EXPECT_EQ(j["soluciones"][2]["valor"].texto, "3/2");
  EXPECT_EQ(j["pasos"]["metodo"].texto, "cramer");
  EXPECT_EQ(j["pasos"]["determinantes"][0]["valor"].texto, "-3");
  EXPECT_EQ(j["comprobacion"]["veredicto"].texto, "no_es_solucion");
  EXPECT_FALSE(j["comprobacion"]["ecuaciones"][0]["cumple"].logico);
  EXPECT_TRUE(j["comprobacion"]["ecuaciones"][2]["cumple"].logico);
}

TEST(CliPasos, ErroresEnJsonYVariosDocumentos) {
  const prueba::Salida s = Resolutor({"--formato=json"}, "x + = 2\n");
  EXPECT_EQ(s.estado, 1);
  const prueba::Json j = prueba::LectorJson::Leer(s.salida);
  EXPECT_EQ(j["error"]["linea"].texto, "1");
  // Columns count from 1: the = found where an expression was due is the fifth character.
  EXPECT_EQ(j["error"]["columna"].texto, "5");
  EXPECT_NE(j["error"]["mensaje"].texto.find("Se esperaba expresi\xC3\xB3n"), std::string::npos);
  // A bad value of --comprobar is an error of the solve, in JSON too.
  const prueba::Salida c = Resolutor({"--formato=json", "--comprobar=x=1"}, "x + y = 2\nx - y = 0\n");
  EXPECT_EQ(c.estado, 1);
  EXPECT_EQ(prueba::LectorJson::Leer(c.salida)["error"]["mensaje"].texto, "Falta el valor de y");
  // A document that cannot be read.
  const prueba::Salida f = Resolutor({"--formato=json", "/no/existe/sistema.txt"});
  EXPECT_EQ(f.estado, 1);
  const prueba::Json jf = prueba::LectorJson::Leer(f.salida);
  EXPECT_EQ(jf["error"]["numero"].texto, "75");
  EXPECT_NE(jf["error"]["mensaje"].texto.find("/no/existe/sistema.txt"), std::string::npos) << f.salida;
  EXPECT_EQ(jf["error"]["linea"].texto, "0");
}

TEST_F(CliPasosArchivo, UnObjetoJsonPorLineaConVariosDocumentos) {
  const std::string a = (dir_ / "a.txt").string(), b = (dir_ / "b.txt").string();
  std::ofstream(a, std::ios::binary) << "x = 1";
  std::ofstream(b, std::ios::binary) << "x + y = 1\r\nx + y = 2";
  const prueba::Salida s = Resolutor({"--formato=json", "--pasos=discusion", a, b});
  EXPECT_EQ(s.estado, 0) << s.error;
  // Cutting at the first line end yields a whole object only if none is printed inside it. The
  // second document is incompatible, yet the status stays 0, since that is a result and not an
  // error.
  const std::size_t fin = s.salida.find('\n');
  ASSERT_NE(fin, std::string::npos);
  EXPECT_EQ(prueba::LectorJson::Leer(s.salida.substr(0, fin))["tipo"].texto, "determinado");
  const prueba::Json otro = prueba::LectorJson::Leer(s.salida.substr(fin + 1));
  EXPECT_EQ(otro["tipo"].texto, "incompatible");
  EXPECT_EQ(otro["pasos"]["menores"].lista.size(), 2u);
}

TEST(CliPasos, LatexYLimite) {
  const prueba::Salida l = Resolutor({"--formato=latex", "--pasos"}, "x + y = 2\nx - y = 0\n");
  EXPECT_EQ(l.estado, 0);
  EXPECT_EQ(l.salida.rfind("% Orvanta: amsmath\n\\[\n\\left\\{\\begin{aligned}\nx + y &= 2", 0), 0u) << l.salida;
  std::string grande;
  // Thirteen equations in thirteen unknowns, one past the limit of 12: the steps give way to a
  // reason, but the system is still solved.
  for (int i = 1; i <= 13; ++i) grande += "x" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  const prueba::Salida g = Resolutor({"--pasos"}, grande);
  EXPECT_EQ(g.estado, 0);
  EXPECT_EQ(g.salida.rfind("// Pasos: Método de Gauss\n// Los pasos se muestran para sistemas de hasta 12 ecuaciones y "
                           "12 incógnitas; este tiene 13 ecuaciones y 13 incógnitas\n\n// Sistema compatible "
                           "determinado. Soluciones:\n",
                           0),
            0u)
      << g.salida;
}

// Where a LaTeX system is installed (it is not needed to build or test),
// every method's fragment compiles in a document that loads amsmath alone.
class CliPasosLatex : public prueba::Carpeta {};

TEST_F(CliPasosLatex, CompilaConAmsmath) {
  if (!fs::exists("/usr/bin/pdflatex")) GTEST_SKIP() << "sin pdflatex";
  // Besides systems with one solution there are an incompatible one, one with fewer equations than
  // unknowns and a parametric one, so Cramer and the inverse are also asked for where they do not
  // apply. Their output must still compile.
  const char* const sistemas[] = {"x + y + z = 6\n2*x - y + z = 3\nx + 2*y - z = 2\n",
                                  "x + 2*y - z + t = 3\n2*x - y + z = 1\n3*x + y + 2*z - t = 4\nx - y + z + 2*t = 0,5\n",
                                  "x + y = 1\n2*x + 2*y = 3\n", "x + 2*y = 3 + z\n2*x + 4*y - 2*z = 6\n",
                                  "Par\xC3\xA1metro: m\nm*x + y + z = 1\nx + m*y + z = m\nx + y + m*z = m^2\n"};
  int n = 0;
  for (const char* m : {"gauss", "gauss-jordan", "cramer", "inversa", "discusion"}) {
    for (const char* sistema : sistemas) {
      const prueba::Salida s =
          Resolutor({"--separador-decimal=,", "--formato=latex", std::string("--pasos=") + m}, sistema);
      ASSERT_EQ(s.estado, 0) << s.error;
      const std::string nombre = "t" + std::to_string(++n);
      std::ofstream((dir_ / (nombre + ".tex")).string())
          << "\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n"
          << s.salida << "\\end{document}\n";
      // The cd affects only the shell that std::system starts. Nonstop mode keeps pdflatex from
      // waiting for input, and halting on the first error gives the nonzero status tested below.
      const std::string orden = "cd '" + dir_.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error " +
                                nombre + ".tex > " + nombre + ".registro 2>&1";
      EXPECT_EQ(std::system(orden.c_str()), 0) << m << "\n" << sistema << s.salida;
    }
  }
}

TEST(CliPasos, ValoresQueNoSeAdmiten) {
  const struct {
    std::vector<std::string> args;
    std::string error;
  } casos[] = {
      {{"--pasos=lu"}, "orvanta-resolver: método desconocido «lu» (use gauss, gauss-jordan, cramer, inversa o discusion)"},
      {{"--formato=xml"}, "orvanta-resolver: formato desconocido «xml» (use texto, json o latex)"},
      {{"--comprobar"}, "orvanta-resolver: la opción «--comprobar» necesita un valor"},
  };
  for (const auto& c : casos) {
    const prueba::Salida s = Resolutor(c.args, "x = 1\n");
    EXPECT_EQ(s.estado, 2);
    // The expected text has no line end, so the cut stops just before it. Lines after the first
    // are not compared.
    EXPECT_EQ(s.error.substr(0, s.error.find('\n')), c.error);
  }
}

}  // namespace
}  // namespace orvanta
