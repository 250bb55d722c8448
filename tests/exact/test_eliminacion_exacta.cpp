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

}  // namespace
}  // namespace orvanta
