// SPDX-License-Identifier: GPL-3.0-or-later
// The solve as data: Resolver returns the kind, the ranks, the unknowns in
// their three orders, the augmented matrix and every solution, and reads
// no global state (two threads with two separators at once).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "solver/CSistLin.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

std::vector<std::string> Nombres(const Resultado& r, const std::vector<std::int32_t>& orden) {
  std::vector<std::string> v;
  for (std::int32_t c : orden) v.push_back(r.incognitas[static_cast<std::size_t>(c)]);
  return v;
}

TEST(Resultado, DatosDeUnSistemaIndeterminado) {
  Opciones o;
  o.separador = ',';
  // «y» comes first in the text; the calculator's normal form of the first
  // equation puts x first (the combined term comes first).
  const Resultado r = Resolver("y + x + 2*x = 3\r\nz - x = 1\r\n2*z - 2*x = 2", o);
  ASSERT_TRUE(r.Exacto());
  EXPECT_EQ(r.tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(r.rangoCoeficientes, 2);
  EXPECT_EQ(r.rangoAmpliada, 2);
  EXPECT_EQ(r.separador, ',');
  EXPECT_EQ(Nombres(r, r.ordenAparicion), (std::vector<std::string>{"y", "x", "z"}));
  EXPECT_EQ(Nombres(r, r.ordenBloque), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(Nombres(r, r.ordenAlfabetico), (std::vector<std::string>{"x", "y", "z"}));
  // The matrix, row by row, in the solver's columns.
  ASSERT_EQ(r.matrizExacta.size(), 3u);
  std::vector<std::vector<Racional>> densa;
  for (const FilaExactaAmpliada& f : r.matrizExacta) {
    std::vector<Racional> fila(r.NumIncognitas() + 1);
    for (const auto& [c, q] : f.coef) fila[static_cast<std::size_t>(c)] = q;
    fila.back() = f.termino;
    densa.push_back(fila);
  }
  auto col = [&](const char* n) {
    for (std::size_t c = 0; c < r.incognitas.size(); ++c)
      if (r.incognitas[c] == n) return c;
    return r.incognitas.size();
  };
  EXPECT_EQ(densa[0][col("x")], 3);
  EXPECT_EQ(densa[0][col("y")], 1);
  EXPECT_EQ(densa[0].back(), 3);
  EXPECT_EQ(densa[2][col("z")], 2);
  EXPECT_EQ(densa[2][col("x")], -2);
  // One free unknown; every other one an exact form in it.
  int libres = 0;
  for (const SolucionIncognita& s : r.soluciones) libres += s.libre ? 1 : 0;
  EXPECT_EQ(libres, 1);
  EXPECT_TRUE(r.matrizDoble.empty());
}

TEST(Resultado, RangosDeUnSistemaIncompatibleYDelCaminoDeLosDobles) {
  Opciones o;
  o.separador = '.';
  const Resultado a = Resolver("x+y=1\r\nx+y=2", o);
  EXPECT_EQ(a.tipo, Resultado::SIS_INCOMPATIBLE);
  EXPECT_EQ(a.rangoCoeficientes, 1);
  EXPECT_EQ(a.rangoAmpliada, 2);
  EXPECT_TRUE(a.soluciones.empty());
  const Resultado b = Resolver("x+y=1+0*Pi\r\nx-y=0", o);
  EXPECT_FALSE(b.Exacto());
  EXPECT_EQ(b.tipo, Resultado::SIS_DETERMINADO);
  EXPECT_EQ(b.rangoAmpliada, 2);
  ASSERT_EQ(b.matrizDoble.size(), 2u);
  EXPECT_EQ(b.soluciones[0].texto, "0.5");
  // Digits outside 0..22 are an invalid argument, not a warning.
  o.cifrasRedondeo = 23;
  try {
    Resolver("x=1", o);
    ADD_FAILURE() << "sin error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ERR_ARGUMENTO);
  }
}

// Two solves at once on two threads, each with its separator, never see
// each other's, and the process-wide separator stays as it was.
TEST(Resultado, CadaResolucionConSuSeparador) {
  SetDecimalSeparator('\0');
  const char antes = DecimalSeparator();
  auto trabajo = [](char sep, std::string& fallo) {
    Opciones o;
    o.separador = sep;
    const std::string texto = std::string("2*x = 1") + sep + "5+0*Pi\r\ny = 0" + sep + "25";
    for (int i = 0; i < 300 && fallo.empty(); ++i) {
      const Resultado r = Resolver(texto, o);
      const std::string esperado = std::string("0") + sep + "75";
      if (r.separador != sep || r.soluciones[0].texto != esperado) fallo = r.soluciones[0].texto;
    }
  };
  std::string f1, f2;
  std::thread a(trabajo, ',', std::ref(f1)), b(trabajo, '.', std::ref(f2));
  a.join();
  b.join();
  EXPECT_EQ(f1, "");
  EXPECT_EQ(f2, "");
  EXPECT_EQ(DecimalSeparator(), antes);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// The exact road keeps only what elimination can fill (each row's
// envelope): a tridiagonal system beyond the dense matrix's budget is
// solved, and its answer satisfies every equation exactly; a dense one of
// the same size is still refused.
TEST(Resultado, UnSistemaTridiagonalGrandeCabe) {
  const int n = 3400;
  std::string t;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) t += "x" + std::to_string(i - 1) + "+";
    t += "4*x" + std::to_string(i);
    if (i < n) t += "+x" + std::to_string(i + 1);
    t += "=" + std::to_string(i % 3) + "\r\n";
  }
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(t, o);
  ASSERT_EQ(r.tipo, Resultado::SIS_DETERMINADO);
  for (const FilaExactaAmpliada& f : r.matrizExacta) {
    Racional suma;
    for (const auto& [c, q] : f.coef) suma += q * r.soluciones[static_cast<std::size_t>(c)].constante;
    ASSERT_EQ(suma, f.termino);
  }
  // Every equation holds x1 and the last unknown: envelopes as wide as the
  // system, but the elimination (the shortest equation as pivot) fills
  // nothing in, so it fits too.
  std::string ancho;
  for (int i = 1; i <= n; ++i) ancho += "x1+x" + std::to_string(n) + "+x" + std::to_string(i) + "=1\r\n";
  const Resultado a = Resolver(ancho, o);
  ASSERT_EQ(a.tipo, Resultado::SIS_DETERMINADO);
  for (const SolucionIncognita& s : a.soluciones) ASSERT_EQ(s.constante, Racional(1, 3));
  // Three unknowns at random in each of 8 000 equations: the elimination
  // fills them in far past the budget.
  std::mt19937 azar(3);
  const int m = 8000;
  std::uniform_int_distribution<int> col(1, m);
  std::string lleno;
  for (int i = 1; i <= m; ++i)
    lleno += "x" + std::to_string(i) + "+x" + std::to_string(col(azar)) + "+x" + std::to_string(col(azar)) + "=1\r\n";
  try {
    Resolver(lleno, o);
    ADD_FAILURE() << "sin error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
  }
}

}  // namespace
}  // namespace orvanta
