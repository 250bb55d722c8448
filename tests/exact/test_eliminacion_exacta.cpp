// SPDX-License-Identifier: GPL-3.0-or-later
// The dense exact method against the sparse one, which works by plain
// rational elimination: the same rank, kind, pivot columns and values, also
// where a modular step of the dense method meets a prime that divides a
// minor (its fallbacks must then find the right answer), and on many
// generated systems of every rank.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact/EliminacionExacta.h"
#include "exact/SistemasDePrueba.h"

namespace orvanta {
namespace {

// The primes of the modular steps: the word-size lifting, the first search
// for pivots, the test of regularity and the echelon forms.
const Entero kPrimoLifting("16777259");
const Entero kPrimoPivotes("67108879");

using prueba::Sistema;

Racional Canonico(Racional q) {
  q.canonicalize();
  return q;
}

std::string Describir(const SolucionExacta& r) {
  std::string t = "rango " + std::to_string(r.rango) + (r.incompatible ? " incompatible" : "");
  for (std::size_t c = 0; c < r.pivote.size(); ++c) {
    if (!r.pivote[c]) continue;
    t += "\nx" + std::to_string(c) + " = " + Canonico(r.valor[c]).get_str();
    for (const auto& [j, q] : r.libres[c]) t += " + " + Canonico(q).get_str() + "*x" + std::to_string(j);
  }
  return t;
}

// Both methods give the same solution; the dense one must not give up.
void Comparar(const SistemaExacto& s, const std::string& caso) {
  SolucionExacta denso;
  ASSERT_TRUE(ResolverDenso(s, denso)) << caso;
  EXPECT_EQ(Describir(denso), Describir(ResolverDisperso(s))) << caso;
}

using prueba::Regular;

using prueba::ConBloque;

TEST(EliminacionExacta, PrimosQueDividenUnMenor) {
  const int n = 12;
  // 4096^2 + 43 and 8192^2 + 15 are those primes.
  ASSERT_EQ(Entero(4096 * 4096 + 43), kPrimoLifting);
  ASSERT_EQ(Entero(8192 * 8192 + 15), kPrimoPivotes);
  struct Caso {
    const char* nombre;
    std::vector<std::vector<Entero>> m;
  };
  std::vector<Caso> casos;
  // Square, singular modulo the lifting's prime: the search by pivots.
  casos.push_back({"cuadrado, primo del lifting", ConBloque(4096, 43, n - 2)});
  // Square, entries past the lifting's words: test of regularity, FLINT's
  // solver.
  {
    auto m = Regular(n, 7);
    m[1] = m[0];
    m[1][0] -= kPrimoLifting * kPrimoPivotes;
    m[1][static_cast<std::size_t>(n)] += 5;
    casos.push_back({"cuadrado, ambos primos", m});
  }
  // Square, an entry that is 91 plus 2^32 times the lifting's prime: the
  // same as 91 modulo that prime and in the low 32 bits, but not the same
  // system (negative entries must not hide its size from the lifting).
  {
    auto m = Regular(n, 9);
    m[2][2] += kPrimoLifting * (Entero(1) << 32);
    m[3][4] = -1;
    casos.push_back({"cuadrado, entrada grande congruente", m});
  }
  // Rectangular, rank one short modulo the first search's prime: the
  // echelon forms modulo a larger prime. Small entries, then large ones.
  {
    auto m = ConBloque(8192, 15, n - 2);
    m.push_back(m[0]);
    for (std::size_t j = 0; j < m.back().size(); ++j) m.back()[j] += m[3][j];
    casos.push_back({"rectangular, primo de los pivotes", m});
    m.back().back() += 1;
    casos.push_back({"rectangular, primo de los pivotes, incompatible", m});
  }
  {
    auto m = Regular(n, 8);
    m[1] = m[0];
    m[1][0] -= kPrimoPivotes * kPrimoPivotes;
    m[1][static_cast<std::size_t>(n)] -= 1;
    m.push_back(m[2]);
    casos.push_back({"rectangular, cuadrado del primo de los pivotes", m});
  }
  for (const Caso& caso : casos) Comparar(Sistema(caso.m), caso.nombre);
  SolucionExacta r;
  ASSERT_TRUE(ResolverDenso(Sistema(casos[4].m), r));
  EXPECT_TRUE(r.incompatible);
  ASSERT_TRUE(ResolverDenso(Sistema(casos[0].m), r));
  EXPECT_EQ(r.rango, n);
}

// Square and rectangular systems of every rank, compatible and not, with
// few and many free unknowns (one right-hand side or the multimodular solve).
TEST(EliminacionExacta, DensoComoDispersoEnSistemasGenerados) {
  std::mt19937 azar(20261218);
  for (int caso = 0; caso < 150; ++caso) {
    std::uniform_int_distribution<int> tam(8, 36);
    const int n = tam(azar);
    const int m = caso % 3 == 0 ? n : tam(azar);
    std::uniform_int_distribution<int> rangoDe(1, std::min(n, m));
    const int r = caso % 5 == 0 ? std::min(n, m) : rangoDe(azar);
    std::uniform_int_distribution<int> c(-6, 6);
    // m x (n + 1) = (m x r) times (r x (n + 1)): rank r and compatible.
    std::vector<std::vector<int>> izq(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(r)));
    std::vector<std::vector<int>> der(static_cast<std::size_t>(r), std::vector<int>(static_cast<std::size_t>(n) + 1));
    for (auto& f : izq)
      for (int& x : f) x = c(azar);
    for (auto& f : der)
      for (int& x : f) x = c(azar);
    std::vector<std::vector<Entero>> a(static_cast<std::size_t>(m), std::vector<Entero>(static_cast<std::size_t>(n) + 1));
    for (int i = 0; i < m; ++i)
      for (int j = 0; j <= n; ++j)
        for (int k = 0; k < r; ++k)
          a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] +=
              izq[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] * der[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
    // Now and then a contradiction, or a column of zeros.
    if (caso % 7 == 3) a[0][static_cast<std::size_t>(n)] += 1;
    if (caso % 4 == 1)
      for (auto& f : a) f[static_cast<std::size_t>(caso % n)] = 0;
    const SistemaExacto s = Sistema(a);
    SolucionExacta denso;
    if (!ResolverDenso(s, denso)) continue;  // allowed: the caller has the sparse method
    EXPECT_EQ(Describir(denso), Describir(ResolverDisperso(s))) << "caso " << caso << " n " << n << " m " << m << " r " << r;
  }
}

// Indeterminate systems written as users write them (dependent equations
// as small combinations of others), of every rank, with 2- and 20-digit
// coefficients, more or fewer equations than unknowns; now and then a
// dependent equation whose term is one off (incompatible), or whose last
// coefficient is off by the prime of the search for pivots (which that
// search cannot see, so only the exact checks can), or a column of zeros.
TEST(EliminacionExacta, DensoComoDispersoConFilasCombinadas) {
  std::mt19937 azar(20270104);
  int resueltos = 0;
  for (int caso = 0; caso < 160; ++caso) {
    std::uniform_int_distribution<int> tam(8, 30);
    const int n = tam(azar);
    std::uniform_int_distribution<int> rangoDe(1, n), mas(1, 12);
    const int r = caso % 6 == 0 ? n : rangoDe(azar);
    const int m = r + mas(azar);
    auto a = prueba::ConCombinaciones(m, n, r, caso % 4 == 3 ? 20 : 2, static_cast<unsigned>(caso));
    const std::size_t falsa = static_cast<std::size_t>(m - 1);
    bool puedeRendirse = false;
    if (caso % 5 == 1) a[falsa][static_cast<std::size_t>(n)] += caso % 2 ? 1 : -1;
    if (caso % 7 == 2) {
      a[falsa][static_cast<std::size_t>(n - 1)] += kPrimoPivotes;
      puedeRendirse = true;  // the dense method may leave such a system to the sparse one
    }
    if (caso % 9 == 4)
      for (auto& f : a) f[static_cast<std::size_t>(caso % n)] = 0;
    const SistemaExacto s = Sistema(a);
    SolucionExacta denso;
    const bool resuelto = ResolverDenso(s, denso);
    if (!puedeRendirse) ASSERT_TRUE(resuelto) << "caso " << caso;
    if (!resuelto) continue;
    ++resueltos;
    EXPECT_EQ(Describir(denso), Describir(ResolverDisperso(s))) << "caso " << caso << " n " << n << " m " << m << " r " << r;
  }
  EXPECT_GT(resueltos, 140);
}

// A dependent equation that is wrong in its last digit only must not pass:
// its term one off makes the system incompatible, its last coefficient one
// off raises the rank, and so does an error that is a multiple of the
// primes of the modular steps (invisible to them, not to the exact checks).
TEST(EliminacionExacta, UnaFilaDependienteFalsaSeDetecta) {
  const int n = 14, r = 7, m = 12;
  const auto base = prueba::ConCombinaciones(m, n, r, 2, 5);
  const Entero primo62("4611686018427388039");  // the first prime past 2^62
  struct Caso {
    const char* nombre;
    std::size_t columna;
    Entero error;
    bool incompatible;
    int rango;
  };
  const std::vector<Caso> casos = {
      {"termino", static_cast<std::size_t>(n), Entero(1), true, r},
      {"coeficiente", static_cast<std::size_t>(n - 1), Entero(-1), false, r + 1},
      {"multiplo de los primos", static_cast<std::size_t>(n - 1), kPrimoPivotes * primo62, false, r + 1},
  };
  SolucionExacta bien;
  ASSERT_TRUE(ResolverDenso(Sistema(base), bien));
  ASSERT_EQ(bien.rango, r);
  ASSERT_FALSE(bien.incompatible);
  for (const Caso& caso : casos) {
    auto a = base;
    a.back()[caso.columna] += caso.error;
    const SistemaExacto s = Sistema(a);
    SolucionExacta denso;
    if (!ResolverDenso(s, denso)) continue;  // left to the sparse method: not a wrong answer
    EXPECT_EQ(denso.rango, caso.rango) << caso.nombre;
    EXPECT_EQ(denso.incompatible, caso.incompatible) << caso.nombre;
    EXPECT_EQ(Describir(denso), Describir(ResolverDisperso(s))) << caso.nombre;
  }
  // x = 1, y = 1 and a third equation whose coefficients are 5 and 7 plus
  // multiples of that prime: modulo it the third is 5·(first) + 7·(second),
  // whose term 12 is not the equation's own; only the coefficients checked
  // in integers show that this combination is not the equation at all.
  const Entero grande = primo62 * primo62 * 3;
  const SistemaExacto s = Sistema({{1, 0, 1}, {0, 1, 1}, {grande + 5, grande + 7, 2 * grande + 12}});
  SolucionExacta denso;
  ASSERT_TRUE(ResolverDenso(s, denso));
  EXPECT_EQ(Describir(denso), "rango 2\nx0 = 1\nx1 = 1");
}

// Whether the solution satisfies every equation identically in the free
// unknowns: the constants give the term, and each free unknown's
// coefficients cancel.
bool Satisface(const SistemaExacto& s, const SolucionExacta& r) {
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    std::vector<Racional> libre(static_cast<std::size_t>(s.n));
    Racional constante;
    for (const auto& [c, a] : s.filas[i]) {
      if (!r.pivote[static_cast<std::size_t>(c)]) {
        libre[static_cast<std::size_t>(c)] += a;
        continue;
      }
      constante += a * r.valor[static_cast<std::size_t>(c)];
      for (const auto& [f, q] : r.libres[static_cast<std::size_t>(c)]) libre[static_cast<std::size_t>(f)] += a * q;
    }
    if (constante != s.terminos[i]) return false;
    for (const Racional& q : libre)
      if (q != 0) return false;
  }
  return true;
}

// A block of 100 pivots and 10 free unknowns, the size from which the
// right-hand sides are lifted all at once: the solution satisfies every
// equation, and a term one off makes the system incompatible.
TEST(EliminacionExacta, DensoConUnBloqueGrande) {
  auto a = prueba::ConCombinaciones(103, 110, 100, 2, 41);
  SolucionExacta denso;
  ASSERT_TRUE(ResolverDenso(Sistema(a), denso));
  EXPECT_EQ(denso.rango, 100);
  EXPECT_FALSE(denso.incompatible);
  EXPECT_TRUE(Satisface(Sistema(a), denso));
  a.back().back() += 1;
  ASSERT_TRUE(ResolverDenso(Sistema(a), denso));
  EXPECT_EQ(denso.rango, 100);
  EXPECT_TRUE(denso.incompatible);
}

}  // namespace
}  // namespace orvanta
