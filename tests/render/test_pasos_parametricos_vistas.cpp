// SPDX-License-Identifier: GPL-3.0-or-later
// The views of Gauss's method with a parameter in the entries: the
// textbook example in comment lines, its JSON read back with FLINT's own
// parser and replayed exactly, the LaTeX and the panel's HTML.
#include <gtest/gtest.h>

#include <flint/fmpz_mpoly.h>

#include "JsonMinimo.h"
#include "methods/PasosParametricos.h"
#include "platform/Text1252.h"
#include "render/HtmlPasos.h"
#include "render/Json.h"
#include "render/Latex.h"
#include "render/TextoPasos.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using prueba::Json;
using prueba::LectorJson;

// The bytes are Windows-1252 (\xE1 is á) with CR LF line ends, as a document holds them. The first
// line declares m, so the other three are equations in x, y and z only, with polynomials in m as
// coefficients.
const char* const kLibro = "Par\xE1metro: m\r\nm*x + y + z = 1\r\nx + m*y + z = m\r\nx + y + m*z = m^2";

// The same text goes to Resolver and again to CalcularPasos, which works from the solved result
// and the typed equations together. The false is the flag that other tests vary; here it stays
// fixed.
std::vector<std::string> Lineas(const char* texto, char sep = '.') {
  Opciones o;
  o.separador = sep;
  const Resultado r = Resolver(texto, o);
  return LineasPasos(CalcularPasos(r, texto, Metodo::Gauss, false));
}

TEST(PasosParametricosVistas, ElEjemploDelLibro) {
  const std::vector<std::string> v = Lineas(kLibro);
  // Whole lines, in this order (other lines may come between them).
  const std::vector<std::string> esperadas = {
      "Pasos: " + T("Método de Gauss"),
      T("Parámetro: m (las entradas son polinomios en m)"),
      "Matriz ampliada (A|B):",
      "  [ m  1  1 |    1 ]",
      "F1 <-> F2;  F2 -> F2 - m\xB7" "F1;  F3 -> F3 - F1",
      "F2 <-> F3;  F3 -> F3 - (m+1)\xB7" "F2",
      "  [ 0       0  -(m+2)\xB7(m-1) |  -((m+1)^2\xB7(m-1)) ]",
      "El pivote -(m-1) de F2 se anula si m = 1: ese valor se estudia aparte",
      "El pivote -(m+2)\xB7(m-1) de F3 se anula si m = -2 o m = 1: esos valores se estudian aparte",
      T("Forma triangular: para un valor de m que no anula ninguno de esos polinomios, rango(A) = 3, rango(A|B) = 3"),
      T("Sustitución hacia atrás, para esos valores de m:"),
      "  F3: -(m+2)\xB7(m-1)\xB7z = -((m+1)^2\xB7(m-1))  ->  z = (m+1)^2/(m+2)",
      "  F1: x + m\xB7y + z = m  ->  x = -(m+1)/(m+2)",
      T("Discusión según m:"),
      T("Si m distinto de -2 y de 1: rango(A) = 3, rango(A|B) = 3, número de incógnitas = 3: sistema compatible "
        "determinado"),
      T("Si m = -2: rango(A) = 2, rango(A|B) = 3, número de incógnitas = 3: sistema incompatible"),
      "Con m = -2:",
      "  [ -2   1   1 |   1 ]",
      "F3: 0 = 1, ninguna " + T("solución la cumple"),
      T("Si m = 1: rango(A) = 1, rango(A|B) = 1, número de incógnitas = 3: sistema compatible indeterminado"),
      "Con m = 1:",
      "  F1: x + y + z = 1  ->  x = 1 - y - z",
  };
  // i advances only when a line equals the next expected one, so the expected lines must appear
  // whole and in order, with others allowed in between. If i stops at 4, the first four were found
  // and esperadas[4] never came after them, which is the line the failure message names.
  std::size_t i = 0;
  for (const std::string& l : v)
    if (i < esperadas.size() && l == esperadas[i]) ++i;
  std::string todo;
  for (const std::string& l : v) todo += l + "\n";
  EXPECT_EQ(i, esperadas.size()) << "missing: " << (i < esperadas.size() ? esperadas[i] : "") << "\n" << todo;
}

// Covers values of m outside the pivots' rational roots: those that make a denominator of the
// typed equations zero, and those that are irrational.
TEST(PasosParametricosVistas, DenominadoresYValoresIrracionales) {
  std::string todo;
  for (const std::string& l : Lineas("Par\xE1metro: m\r\nx/(m-1) + y = 1\r\nx + m*y = 2/m", ','))
    todo += l + "\n";
  EXPECT_NE(todo.find(T("La ecuación n.º 1 no está definida si m = 1: ese valor se estudia aparte")),
            std::string::npos)
      << todo;
  // Row 1 is multiplied by m-1 and row 2 by m, which leaves polynomials only. The literal is split
  // after \xB7 because F is a hexadecimal digit and the escape would otherwise swallow it.
  EXPECT_NE(todo.find("Filas sin denominadores: F1 -> (m-1)\xB7" "F1;  F2 -> m\xB7" "F2"), std::string::npos) << todo;
  // Emptied so that the last search, which must find nothing, sees only the lines of the second
  // system.
  todo.clear();
  // The second pivot is m^2-2, which is zero at the two square roots of 2 and at no rational
  // value.
  for (const std::string& l : Lineas("Par\xE1metro: m\r\nx + m*y = 1\r\n(m^2-2)*y = m", ',')) todo += l + "\n";
  // An irrational value: named, without substituted steps.
  EXPECT_NE(todo.find("se anula si m = -(2^(1/2)) o m = 2^(1/2): esos valores se estudian aparte"), std::string::npos)
      << todo;
  // «Con m =» heads the numeric steps of a special value, as in the textbook example, so its
  // absence shows that none were written.
  EXPECT_EQ(todo.find("Con m ="), std::string::npos) << todo;
}

// A text of the JSON («-(m+1)*(m-1)», «1/(m-1)», «-((m+1)^2*(m-1))») read
// with FLINT's parser of polynomials.
Fraccion Leer(std::string t) {
  // A leading minus over one pair of parentheses is taken off, the inside read and the result
  // negated. A / inside that pair sits at depth 1, where the search for a division further down
  // would pass it by.
  if (t.size() > 3 && t.compare(0, 2, "-(") == 0 && t.back() == ')') {
    int nivel = 0;
    std::size_t cierre = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
      nivel += t[i] == '(' ? 1 : t[i] == ')' ? -1 : 0;
      if (nivel == 0) {
        cierre = i;
        break;
      }
    }
    // The parenthesis opened at index 1 must close at the very end. In «-(m+1)*(m-1)» it closes at
    // index 5 of 12 characters, so the text is left whole; in «-((m+1)^2*(m-1))» it closes at the
    // last one, and the text read is «(m+1)^2*(m-1)».
    if (cierre + 1 == t.size()) {
      Fraccion f = Leer(t.substr(2, t.size() - 3));
      fmpz_poly_q_neg(f.get(), f.get());
      return f;
    }
  }
  int nivel = 0;
  // Only a / outside all parentheses splits the text. «(m+1)^2/(m+2)» splits at index 7, and each
  // side is read by the same function, so either may carry its own sign.
  for (std::size_t i = 0; i < t.size(); ++i) {
    nivel += t[i] == '(' ? 1 : t[i] == ')' ? -1 : 0;
    if (nivel == 0 && t[i] == '/') {
      Fraccion a = Leer(t.substr(0, i)), b = Leer(t.substr(i + 1));
      fmpz_poly_q_div(a.get(), a.get(), b.get());
      return a;
    }
  }
  // What remains has no division at the top level. FLINT's multivariate parser reads products and
  // powers of parentheses, so the polynomial is parsed in a ring with the single variable m and
  // converted afterwards.
  fmpz_mpoly_ctx_t ctx;
  fmpz_mpoly_ctx_init(ctx, 1, ORD_LEX);
  fmpz_mpoly_t a;
  fmpz_mpoly_init(a, ctx);
  const char* nombres[] = {"m"};
  // The parser returns 0 on success. A text it rejects is reported with its contents, and the
  // reading goes on.
  EXPECT_EQ(fmpz_mpoly_set_str_pretty(a, t.c_str(), nombres, ctx), 0) << t;
  Fraccion f;
  // The numerator is written directly into the fraction, so the denominator is set to 1 by hand. A
  // polynomial over 1 is already in lowest terms, the form that fmpz_poly_q_equal needs.
  fmpz_mpoly_get_fmpz_poly(f.get()->num, a, 0, ctx);
  fmpz_poly_one(f.get()->den);
  // The polynomial is freed before the context, which its own clear still uses.
  fmpz_mpoly_clear(a, ctx);
  fmpz_mpoly_ctx_clear(ctx);
  return f;
}

MatrizParametrica LeerMatriz(const Json& j) {
  MatrizParametrica a;
  for (const Json& f : j.lista) {
    a.emplace_back();
    for (const Json& x : f.lista) a.back().push_back(Leer(x.texto));
  }
  return a;
}

// Entries are compared as reduced fractions, not as texts: «(m+1)*(m-1)» and «m^2-1» count as
// equal.
bool Iguales(const MatrizParametrica& a, const MatrizParametrica& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (j >= b[i].size() || !fmpz_poly_q_equal(a[i][j].get(), b[i][j].get())) return false;
  return true;
}

TEST(PasosParametricosVistas, ElJsonSeLeeYSeRepite) {
  // The second system adds denominators in m and has more equations than unknowns.
  for (const char* texto : {kLibro, "Par\xE1metro: m\r\nx/(m-1) + y = 1\r\nx + m*y = 2/m\r\nx - y = m"}) {
    for (const char sep : {',', '.'}) {
      Opciones o;
      o.separador = sep;
      const Resultado r = Resolver(texto, o);
      const Pasos p = CalcularPasos(r, texto, Metodo::Gauss, false);
      const Json j = LectorJson::Leer(JsonResultado(r, &p, nullptr));
      const Json& q = j["pasos"]["parametrico"];
      ASSERT_EQ(q["parametro"].texto, "m");
      const Json& etapas = q["etapas"];
      // With a single stage the loop below would have nothing to replay and the test would pass
      // without checking an operation.
      ASSERT_GE(etapas.lista.size(), 2u);
      // Only the first matrix is loaded from the JSON. From here on a changes through the
      // operations alone, so an error in one stage cannot be hidden by reloading the next.
      MatrizParametrica a = LeerMatriz(etapas[0]["matriz"]);
      for (std::size_t s = 1; s < etapas.lista.size(); ++s) {
        for (const Json& op : etapas[s]["operaciones"].lista) {
          OperacionParametrica x;
          if (op["tipo"].texto == "intercambio") {
            x.tipo = Operacion::Tipo::Intercambio;
            // The JSON counts rows from 1, as in F1, and the matrix from 0. An exchange gives both
            // rows in «filas»; the other kinds name the row they change in «fila».
            x.fila = std::stoi(op["filas"][0].texto) - 1;
            x.otra = std::stoi(op["filas"][1].texto) - 1;
          } else if (op["tipo"].texto == "escalar") {
            x.tipo = Operacion::Tipo::Escalar;
            x.fila = std::stoi(op["fila"].texto) - 1;
            x.factor = Leer(op["factor"].texto);
          } else {
            // The last branch takes whatever is neither of the other kinds, so an unknown kind
            // stops the test here instead of being replayed as a combination.
            ASSERT_EQ(op["tipo"].texto, "combinacion");
            x.tipo = Operacion::Tipo::Combinacion;
            x.fila = std::stoi(op["fila"].texto) - 1;
            x.otra = std::stoi(op["otra"].texto) - 1;
            x.factor = Leer(op["factor_fila"].texto);
            x.factorOtra = Leer(op["factor_otra"].texto);
          }
          Aplicar(x, a);
        }
        // Compared once all the operations of the stage are done, since a stage may hold several,
        // such as an exchange followed by two combinations.
        ASSERT_TRUE(Iguales(a, LeerMatriz(etapas[s]["matriz"]))) << texto << " stage " << s;
      }
      // Each condition's polynomial is a pivot's, and the cases are the block's.
      for (const Json& c : q["condiciones"].lista) EXPECT_FALSE(c["polinomio"].texto.empty());
      ASSERT_EQ(q["casos"].lista.size(), j["casos"].lista.size());
      EXPECT_TRUE(q["casos"][0]["generico"].logico);
    }
  }
  // The textbook example: its special values and their numeric steps.
  const Resultado r = Resolver(kLibro, Opciones{});
  const Pasos p = CalcularPasos(r, kLibro, Metodo::Gauss, false);
  const Json q = LectorJson::Leer(JsonResultado(r, &p, nullptr))["pasos"]["parametrico"];
  // The second condition belongs to the pivot of F3, which the comment lines print factored as
  // -(m+2)·(m-1). Here it is expanded and without its sign: m^2+m-2.
  EXPECT_EQ(q["condiciones"][1]["polinomio"].texto, "m^2+m-2");
  EXPECT_EQ(q["condiciones"][1]["columna"].texto, "z");
  // Case 0 is the generic one, so the special values follow from index 1 in increasing order: -2,
  // then 1.
  EXPECT_EQ(q["casos"][1]["valor"].texto, "-2");
  EXPECT_EQ(q["casos"][1]["pasos"]["rango"]["ampliada"].texto, "3");
  // With m = 1 the three equations become x + y + z = 1. The rank is 1, yet there is an entry for
  // each of the three unknowns, the free ones included.
  EXPECT_EQ(q["casos"][2]["pasos"]["despejes"].lista.size(), 3u);
  EXPECT_EQ(q["despejes"][0]["incognita"].texto, "z");
  // Back substitution runs from the last unknown to the first, so z is entry 0 and x entry 2. With
  // m = 2 these give z = 9/4 and x = -3/4, and with y = 1/4 the first equation holds: -3/2 + 1/4 +
  // 9/4 = 1.
  EXPECT_EQ(q["despejes"][0]["constante"].texto, "(m+1)^2/(m+2)");
  EXPECT_EQ(q["despejes"][2]["texto"].texto, "x = -(m+1)/(m+2)");
}

TEST(PasosParametricosVistas, LatexYHtml) {
  const Resultado r = Resolver(kLibro, Opciones{});
  const Pasos p = CalcularPasos(r, kLibro, Metodo::Gauss, false);
  const std::string latex = LatexResultado(r, &p);
  EXPECT_NE(latex.find("F_{3} \\to F_{3} - (m+1) \\cdot F_{2}"), std::string::npos) << latex;
  EXPECT_NE(latex.find("0 & 0 & -(m+2)\\cdot (m-1) & -((m+1)^{2}\\cdot (m-1))"), std::string::npos) << latex;
  EXPECT_NE(latex.find("\\text{Con m = 1:}"), std::string::npos) << latex;
  EXPECT_NE(latex.find("z &= (m+1)^{2}/(m+2)"), std::string::npos) << latex;
  // The LaTeX is a fragment to paste into a document, so it carries no preamble of its own.
  EXPECT_EQ(latex.find("\\usepackage"), std::string::npos);
  const std::string html = HtmlPasos(p, r);
  // Sentences keep the plain hyphen as minus sign, unlike the matrix entries checked next.
  EXPECT_NE(html.find("<p style=\"margin:2px\">El pivote -(m-1) de F2 se anula si m = 1"), std::string::npos) << html;
  // Entries in UTF-8, every minus sign U+2212.
  EXPECT_NE(html.find("<td align=\"right\">&nbsp;\xE2\x88\x92(m+2)\xC2\xB7(m\xE2\x88\x92" "1)</td>"), std::string::npos)
      << html;
}

}  // namespace
}  // namespace orvanta
