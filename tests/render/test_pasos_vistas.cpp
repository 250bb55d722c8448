// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the steps: the JSON parses and gives back the same numbers
// (its operations replayed from the JSON alone give its matrices), the
// comment lines are Windows-1252 with aligned matrices, the LaTeX uses
// amsmath only, and the size limit has its message.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "JsonMinimo.h"
#include "methods/Comprobacion.h"
#include "methods/GeneradorSistemas.h"
#include "methods/Pasos.h"
#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "render/Json.h"
#include "render/Latex.h"
#include "render/TextoPasos.h"
#include "solver/ErrorSintaxis.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using prueba::Json;
using prueba::LectorJson;

// The property tests below run every generated system through each of these, so a method added
// here is covered by all of them.
constexpr Metodo kMetodos[] = {Metodo::Gauss, Metodo::GaussJordan, Metodo::Cramer, Metodo::Inversa,
                               Metodo::Discusion};

// The numbers must come as JSON strings: a JSON number could be read as a double, and 1/3 would
// lose its exact value.
Racional Numero(const Json& j) {
  EXPECT_EQ(j.tipo, Json::Tipo::Cadena);
  // Exact numbers: «p/q» or an integer, nothing else.
  static const std::regex exacto("-?[0-9]+(/[0-9]+)?");
  EXPECT_TRUE(std::regex_match(j.texto, exacto)) << j.texto;
  Racional q(j.texto, 10);
  // Brings the fraction to lowest terms, which exact comparison relies on: 2/4 must become 1/2 to
  // equal it.
  q.canonicalize();
  return q;
}

Matriz MatrizJson(const Json& j) {
  Matriz a;
  for (const Json& f : j.lista) {
    a.emplace_back();
    for (const Json& x : f.lista) a.back().push_back(Numero(x));
  }
  return a;
}

// Rebuilds an operation from its structured fields alone. Its written form is used only for the
// check at the end, so a mistake in either one shows up.
Operacion OperacionJson(const Json& j) {
  Operacion op;
  const std::string tipo = j["tipo"].texto;
  if (tipo == "intercambio") {
    op.tipo = Operacion::Tipo::Intercambio;
    // Rows are numbered from 1 in the JSON and from 0 in the matrix.
    op.fila = std::stoi(j["filas"][0].texto) - 1;
    op.otra = std::stoi(j["filas"][1].texto) - 1;
  } else if (tipo == "escalar") {
    op.tipo = Operacion::Tipo::Escalar;
    op.fila = std::stoi(j["fila"].texto) - 1;
    op.factor = Numero(j["factor"]);
  } else {
    // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so cannot
    // be used in a function that returns one.
    EXPECT_EQ(tipo, "combinacion");
    op.tipo = Operacion::Tipo::Combinacion;
    op.fila = std::stoi(j["fila"].texto) - 1;
    op.otra = std::stoi(j["otra"].texto) - 1;
    op.factor = Numero(j["factor_fila"]);
    op.factorOtra = Numero(j["factor_otra"]);
  }
  // The text in the JSON must be the one the rebuilt operation gives with «*» as product sign. It
  // is converted first, since the JSON is UTF-8 and the program's own texts are Windows-1252.
  EXPECT_EQ(ToCp1252(j["texto"].texto), TextoOperacion(op, "*"));
  return op;
}

// The stages replayed from the JSON alone.
void RepetirJson(const Json& etapas, const std::vector<Etapa>& datos, const std::string& donde) {
  ASSERT_EQ(etapas.lista.size(), datos.size()) << donde;
  // Both lists are empty here, and there is no first stage to take the starting matrix from.
  if (datos.empty()) return;
  Matriz a = MatrizJson(etapas[0]["matriz"]);
  // Starts at stage 0, so any operations listed there must leave its own matrix as it is. Each
  // later stage continues from the matrix the previous one reached.
  for (std::size_t s = 0; s < etapas.lista.size(); ++s) {
    for (const Json& op : etapas[s]["operaciones"].lista) Aplicar(OperacionJson(op), a);
    ASSERT_EQ(a, MatrizJson(etapas[s]["matriz"])) << donde << " stage " << s;
    // The replayed matrix is also compared with the computed steps, so a JSON that agrees with
    // itself but not with them fails too.
    ASSERT_EQ(a, datos[s].matriz) << donde;
  }
}

// The matrices of the comment lines, in order: each run of rows «//   [ … ]».
std::vector<Matriz> MatricesDelTexto(const std::string& t) {
  std::vector<Matriz> v;
  // Tells whether the previous line was a row. Any other line ends the run, and the next row then
  // starts a new matrix.
  bool dentro = false;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) {
    // getline cuts at the line feed and leaves the carriage return, which would otherwise be the
    // last character in place of the bracket.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("//   [", 0) != 0) {
      dentro = false;
      continue;
    }
    if (!dentro) v.emplace_back();
    dentro = true;
    // Cuts the six characters of «//   [» and the closing bracket. From «//   [ 1  -1 |  1/2 ]»
    // the words left are 1, -1, | and 1/2; the bar is skipped, so the independent term ends up as
    // the row's last number.
    std::istringstream celdas(l.substr(6, l.size() - 7));
    v.back().emplace_back();
    for (std::string x; celdas >> x;)
      if (x != "|") {
        Racional q(x, 10);
        q.canonicalize();
        v.back().back().push_back(q);
      }
  }
  return v;
}

TEST(PasosVistas, ElJsonEsValidoYDevuelveLosMismosNumeros) {
  prueba::GeneradorSistemas generador(4242);
  for (int k = 0; k < 300; ++k) {
    // The three switches have different periods and so combine in several ways: k = 0 gives a
    // comma with both others on, k = 3 a point with o.fracciones only, and k = 4 a comma with fr
    // only.
    const char sep = k % 2 == 0 ? ',' : '.';
    const prueba::SistemaGenerado s = generador.Siguiente(sep);
    Opciones o;
    o.separador = sep;
    o.fracciones = k % 3 == 0;
    const Resultado r = Resolver(s.texto, o);
    for (Metodo m : kMetodos) {
      const bool fr = k % 4 == 0;
      const Pasos p = CalcularPasos(r, s.texto, m, fr);
      const std::string donde = std::string(NombreMetodo(m)) + "\n" + s.texto;
      Json j;
      // The reader signals malformed JSON by throwing, which is reported here with the method and
      // the system that caused it.
      ASSERT_NO_THROW(j = LectorJson::Leer(JsonResultado(r, &p, nullptr))) << donde;
      EXPECT_EQ(j["version"].texto, "1");
      EXPECT_TRUE(j["exacto"].logico);
      ASSERT_EQ(j["incognitas"].lista.size(), p.nombres.size());
      for (std::size_t c = 0; c < p.nombres.size(); ++c) EXPECT_EQ(ToCp1252(j["incognitas"][c].texto), p.nombres[c]);
      EXPECT_EQ(j["tipo"].texto, r.tipo == Resultado::SIS_DETERMINADO     ? "determinado"
                                 : r.tipo == Resultado::SIS_INDETERMINADO ? "indeterminado"
                                                                          : "incompatible");
      EXPECT_EQ(std::stoi(j["rango"]["coeficientes"].texto), r.rangoCoeficientes);
      EXPECT_EQ(std::stoi(j["rango"]["ampliada"].texto), r.rangoAmpliada);
      // Each solution's value, and its text as the block writes it.
      const std::string bloque = BloqueResultado(r);
      for (const Json& sol : j["soluciones"].lista) {
        const std::string x = ToCp1252(sol["incognita"].texto);
        // The position is looked up by name, so the order of the JSON's solutions does not matter.
        // The search has no end test: it counts on each name being one of r.incognitas.
        std::size_t c = 0;
        while (r.incognitas[c] != x) ++c;
        // Only a determinate system has one number for each unknown. In an indeterminate one the
        // solution may depend on free unknowns, and just its text is checked.
        if (r.tipo == Resultado::SIS_DETERMINADO) {
          Racional q = r.soluciones[c].constante;
          q.canonicalize();
          EXPECT_EQ(Numero(sol["valor"]), q) << donde;
        }
        std::string texto = ToCp1252(sol["texto"].texto);
        // The block writes products with a middle dot when fractions are on, while the JSON keeps
        // «*», so the text is brought to the block's form before the search.
        if (o.fracciones) texto = std::regex_replace(texto, std::regex("\\*"), "\xB7");
        // The JSON writes decimals with a point whatever the separator; the block uses the one
        // chosen for the system.
        if (sep == ',') std::replace(texto.begin(), texto.end(), '.', ',');
        const std::string linea = "\r\n// " + x + " = " + texto;
        // The line ends on both sides make the match a whole line: «x = 1» is not found inside «x
        // = 12». The block gets one more at its end so that its last line can match too.
        const std::size_t en = (bloque + "\r\n").find(linea + "\r\n");
        EXPECT_NE(en, std::string::npos)
            << donde << "\n" << texto << "\n" << bloque;
      }
      const Json& pj = j["pasos"];
      EXPECT_EQ(pj["metodo"].texto, NombreMetodo(m));
      RepetirJson(pj["etapas"], p.etapas, donde);
      // The comment lines print the same matrices as the JSON holds.
      std::vector<Matriz> json;
      for (const Json& e : pj["etapas"].lista) json.push_back(MatrizJson(e["matriz"]));
      // The inverse goes after the stages because the text prints it there, and the two lists are
      // compared in order. The determinants' matrices are not added: MatricesDelTexto collects
      // rows in brackets only.
      if (pj.Tiene("inversa")) json.push_back(MatrizJson(pj["inversa"]));
      EXPECT_EQ(MatricesDelTexto(TextoPasos(p)), json) << donde;
      if (pj.Tiene("determinantes")) {
        ASSERT_EQ(pj["determinantes"].lista.size(), p.determinantes.size());
        for (std::size_t d = 0; d < p.determinantes.size(); ++d) {
          EXPECT_EQ(Numero(pj["determinantes"][d]["valor"]), p.determinantes[d].valor);
          EXPECT_EQ(MatrizJson(pj["determinantes"][d]["matriz"]), p.determinantes[d].matriz);
          // A determinant without stages is checked by its value and matrix alone.
          if (!p.determinantes[d].etapas.empty())
            RepetirJson(pj["determinantes"][d]["etapas"], p.determinantes[d].etapas, donde);
        }
      }
      // A fatal failure inside RepetirJson returns only from that function. This ends the test at
      // the first bad system instead of repeating the failure for hundreds more.
      if (HasFatalFailure()) return;
    }
  }
}

TEST(PasosVistas, UnEjemploEnLineasDeComentario) {
  Opciones o;
  o.separador = ',';
  // The comma is the decimal separator, so 0,5 becomes 1/2. Doubling F2 gives 2, -2 | 1, and
  // subtracting F1 gives 0, -3 | -2; hence y = 2/3 and x = (3 - 2/3)/2 = 7/6.
  const std::string texto = "2*x + y = 3\r\nx - y = 0,5";
  const Pasos p = CalcularPasos(Resolver(texto, o), texto, Metodo::Gauss, false);
  EXPECT_EQ(ToUtf8(TextoPasos(p)),
            "// Pasos: Método de Gauss\r\n"
            "// Columnas: x, y | términos independientes\r\n"
            "//\r\n"
            "// Las ecuaciones en la forma a·x + b·y + ... = c:\r\n"
            "//   1: 2*x + y = 3   ->   2·x + y = 3\r\n"
            "//   2: x - y = 0,5   ->   x - y = 1/2\r\n"
            "// Los decimales como fracciones: 0,5 = 1/2\r\n"
            "//\r\n"
            "// Matriz ampliada (A|B):\r\n"
            "//   [ 2   1 |    3 ]\r\n"
            "//   [ 1  -1 |  1/2 ]\r\n"
            "//\r\n"
            "// Filas con números enteros: F2 -> 2·F2\r\n"
            "//   [ 2   1 |  3 ]\r\n"
            "//   [ 2  -2 |  1 ]\r\n"
            "//\r\n"
            "// F2 -> F2 - F1\r\n"
            "//   [ 2   1 |   3 ]\r\n"
            "//   [ 0  -3 |  -2 ]\r\n"
            "//\r\n"
            "// rango(A) = 2, rango(A|B) = 2, número de incógnitas = 2\r\n"
            "// rango(A) = rango(A|B) = 2 = número de incógnitas: sistema compatible determinado\r\n"
            "//\r\n"
            "// Sustitución hacia atrás, desde el último pivote:\r\n"
            "//   F2: -3·y = -2  ->  y = 2/3\r\n"
            "//   F1: 2·x + y = 3  ->  2·x + (2/3) = 3  ->  x = 7/6");
}

// Every line a comment of Windows-1252 characters that the document can
// hold; the rows of each matrix the same width with the bar in one column.
TEST(PasosVistas, LineasDeComentarioAlineadas) {
  prueba::GeneradorSistemas generador(77);
  for (int k = 0; k < 200; ++k) {
    const prueba::SistemaGenerado s = generador.Siguiente('.');
    Opciones o;
    o.separador = '.';
    const Resultado r = Resolver(s.texto, o);
    for (Metodo m : kMetodos) {
      const std::string t = TextoPasos(CalcularPasos(r, s.texto, m, k % 2 == 0));
      std::vector<std::string> lineas;
      std::size_t i = 0;
      // Splits at CR LF only and keeps the last piece, which has no line end. A lone CR or LF
      // stays inside its line and fails the character check below.
      while (true) {
        const std::size_t f = t.find("\r\n", i);
        lineas.push_back(t.substr(i, f == std::string::npos ? std::string::npos : f - i));
        if (f == std::string::npos) break;
        i = f + 2;
      }
      const std::string permitidos = "\xE1\xE9\xED\xF3\xFA\xF1\xB7";  // á é í ó ú ñ ·
      for (std::size_t n = 0; n < lineas.size(); ++n) {
        const std::string& l = lineas[n];
        ASSERT_EQ(l.rfind("//", 0), 0u) << l;
        for (char c : l)
          ASSERT_TRUE((c >= ' ' && c <= '~') || permitidos.find(c) != std::string::npos) << l;
        // Rows open with a bracket or with a vertical bar; both kinds must be aligned.
        const bool fila = l.rfind("//   [", 0) == 0 || l.rfind("//   |", 0) == 0;
        const bool anterior = n > 0 && (lineas[n - 1].rfind("//   [", 0) == 0 || lineas[n - 1].rfind("//   |", 0) == 0);
        // Character 5 is the opening sign, so a bracketed row is never measured against a barred
        // one. Two matrices of the same kind need some other line between them, or their rows
        // would be held to one width.
        if (fila && anterior && l[5] == lineas[n - 1][5]) {
          ASSERT_EQ(l.size(), lineas[n - 1].size()) << l;
          // Rows without an inner bar pass as well when both searches find nothing and return
          // npos.
          ASSERT_EQ(l.find(" | "), lineas[n - 1].find(" | ")) << l;
        }
      }
    }
  }
}

TEST(PasosVistas, LatexSoloConAmsmath) {
  // The commands and environments the output may use, amsmath's included. A new one in the LaTeX
  // view fails this test until it is listed here.
  const std::set<std::string> ordenes = {"left", "right", "begin", "end", "frac", "text", "xrightarrow",
                                         "substack", "to", "leftrightarrow", "cdot", "det", "quad"};
  const std::set<std::string> entornos = {"aligned", "array", "vmatrix"};
  prueba::GeneradorSistemas generador(99);
  for (int k = 0; k < 100; ++k) {
    const prueba::SistemaGenerado s = generador.Siguiente(',');
    Opciones o;
    o.separador = ',';
    const Resultado r = Resolver(s.texto, o);
    for (Metodo m : kMetodos) {
      const Pasos p = CalcularPasos(r, s.texto, m, false);
      const std::string t = LatexResultado(r, &p);
      const std::regex orden("\\\\([A-Za-z]+)");
      for (auto it = std::sregex_iterator(t.begin(), t.end(), orden); it != std::sregex_iterator(); ++it)
        ASSERT_TRUE(ordenes.count((*it)[1])) << (*it)[1] << "\n" << t;
      const std::regex entorno("\\\\(begin|end)\\{([a-z]+)\\}");
      // The depth of open environments: it may not go below 0, which would be an \end before its
      // \begin, and must finish at 0.
      int abiertos = 0;
      for (auto it = std::sregex_iterator(t.begin(), t.end(), entorno); it != std::sregex_iterator(); ++it) {
        ASSERT_TRUE(entornos.count((*it)[2])) << (*it)[2];
        abiertos += (*it)[1] == "begin" ? 1 : -1;
        ASSERT_GE(abiertos, 0);
      }
      EXPECT_EQ(abiertos, 0);
      int llaves = 0;
      for (std::size_t i = 0; i < t.size(); ++i) {
        // \{ and \} are printed braces and open no group, so both characters are skipped. The
        // other braces must balance without the count ever going negative.
        if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == '{' || t[i + 1] == '}')) { ++i; continue; }
        llaves += t[i] == '{' ? 1 : t[i] == '}' ? -1 : 0;
        ASSERT_GE(llaves, 0);
      }
      EXPECT_EQ(llaves, 0);
      EXPECT_EQ(std::count(t.begin(), t.end(), '['), std::count(t.begin(), t.end(), ']'));
    }
  }
}

std::string Sistema(std::size_t n) {
  // A dense n×n system with the solution 1, 2, …, n.
  std::string t;
  for (std::size_t i = 0; i < n; ++i) {
    // b adds up a·(j+1), the left side at x1 = 1, x2 = 2 and so on, which makes that the solution
    // by construction. For n = 2 the first row is (8)*x1 + (-2)*x2 = 4, since 8·1 - 2·2 = 4.
    long b = 0;
    for (std::size_t j = 0; j < n; ++j) {
      // Coefficients lie between -5 and 5, with 13 more on the diagonal, which puts those between
      // 8 and 18.
      const long a = static_cast<long>((i * 7 + j * 3) % 11) - 5 + (i == j ? 13 : 0);
      b += a * static_cast<long>(j + 1);
      // The parentheses let a negative coefficient follow « + » without two signs in a row.
      t += (j == 0 ? "" : " + ") + std::string("(") + std::to_string(a) + ")*x" + std::to_string(j + 1);
    }
    t += " = " + std::to_string(b) + (i + 1 < n ? "\r\n" : "");
  }
  return t;
}

TEST(PasosVistas, HastaDoceIncognitasYDoceEcuaciones) {
  Opciones o;
  o.separador = '.';
  // Twelve is the largest size with steps, so each method must offer them; thirteen equations and
  // unknowns go just past the limit.
  const std::string doce = Sistema(12);
  const Resultado r12 = Resolver(doce, o);
  for (Metodo m : kMetodos) EXPECT_TRUE(CalcularPasos(r12, doce, m, false).disponible);
  const std::string trece = Sistema(13);
  const Pasos p = CalcularPasos(Resolver(trece, o), trece, Metodo::Gauss, false);
  EXPECT_FALSE(p.disponible);
  EXPECT_EQ(ToUtf8(p.motivo),
            "Los pasos se muestran para sistemas de hasta 12 ecuaciones y 12 incógnitas; este tiene 13 ecuaciones y "
            "13 incógnitas");
  // Without steps the text is only the heading and the reason, each as a comment line.
  EXPECT_EQ(ToUtf8(TextoPasos(p)), "// Pasos: Método de Gauss\r\n// " + ToUtf8(p.motivo));
}

TEST(PasosVistas, ElCaminoDobleDaDecimalesConPunto) {
  Opciones o;
  o.separador = ',';
  // sin(1) has no exact fraction, so the solve leaves exact arithmetic. The assertion on Exacto()
  // confirms this first, since the rest would mean nothing for an exact result.
  const std::string texto = "x + y = sin(1)\r\nx - y = 0,5";
  const Resultado r = Resolver(texto, o);
  ASSERT_FALSE(r.Exacto());
  const Pasos p = CalcularPasos(r, texto, Metodo::Gauss, false);
  EXPECT_FALSE(p.disponible);
  const Json j = LectorJson::Leer(JsonResultado(r, &p, nullptr));
  EXPECT_FALSE(j["exacto"].logico);
  EXPECT_FALSE(j["pasos"]["disponible"].logico);
  for (const Json& s : j["soluciones"].lista) {
    // Digits with a point and an optional exponent, such as 0.5 or 1.5E-7, even though this system
    // is typed with a decimal comma.
    EXPECT_TRUE(std::regex_match(s["valor"].texto, std::regex("-?[0-9]+(\\.[0-9]+)?(E[-+][0-9]+)?"))) << s["valor"].texto;
    EXPECT_EQ(s["valor"].texto, s["texto"].texto);
  }
}

TEST(PasosVistas, ErroresEnJson) {
  Opciones o;
  o.separador = '.';
  try {
    (void)Resolver("x + = 2", o);
    // Reached only if the incomplete sum was accepted without an error.
    FAIL();
  } catch (const Error& e) {
    const Json j = LectorJson::Leer(JsonError(e));
    EXPECT_EQ(j["version"].texto, "1");
    EXPECT_EQ(j["error"]["numero"].texto, std::to_string(e.Number()));
    EXPECT_EQ(ToCp1252(j["error"]["mensaje"].texto), e.Description());
    // The handler catches the base type, while the line and column belong to ErrorSintaxis. The
    // pointer form of the cast gives null for another kind of error, which the next assertion
    // reports before s is used.
    const auto* s = dynamic_cast<const ErrorSintaxis*>(&e);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(j["error"]["linea"].texto, std::to_string(s->Linea()));
    EXPECT_EQ(j["error"]["columna"].texto, std::to_string(s->Columna()));
  }
}

}  // namespace
}  // namespace orvanta
