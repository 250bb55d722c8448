// SPDX-License-Identifier: GPL-3.0-or-later
// The modular sparse method against the rational elimination by columns:
// the same rank, kind and values on generated sparse systems (banded,
// scattered, singular, overdetermined, with fractions and with big
// coefficients), also when the first prime makes pivots vanish.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "exact/EliminacionExacta.h"

namespace orvanta {
namespace {

std::string Describir(const SolucionExacta& r) {
  std::string t = "rango " + std::to_string(r.rango) + (r.incompatible ? " incompatible" : "");
  for (std::size_t c = 0; c < r.pivote.size(); ++c) {
    if (!r.pivote[c]) continue;
    // Not canonicalised: the values must come in lowest terms already.
    t += "\nx" + std::to_string(c) + " = " + r.valor[c].get_num().get_str() + "/" + r.valor[c].get_den().get_str();
    for (const auto& [j, q] : r.libres[c]) t += " + " + q.get_str() + "*x" + std::to_string(j);
  }
  return t;
}

// A generated sparse system of one of several families.
SistemaExacto Generar(int caso, std::mt19937& azar) {
  std::uniform_int_distribution<int> tam(8, 70), ancho(1, 4), c(-5, 5), t(-999, 999);
  const int n = tam(azar);
  const int familia = caso % 6;
  SistemaExacto s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    FilaExacta f;
    if (familia == 1) {
      // Scattered: a diagonal entry and two random columns.
      std::uniform_int_distribution<int> col(0, n - 1);
      std::vector<int> cols{i, col(azar), col(azar)};
      std::sort(cols.begin(), cols.end());
      cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
      for (int j : cols) f.emplace_back(j, Racional(j == i ? 2 + std::abs(c(azar)) : c(azar) + 6));
    } else {
      const int w = ancho(azar);
      for (int j = std::max(0, i - w); j <= std::min(n - 1, i + w); ++j) {
        int v = j == i ? 3 * w + std::abs(c(azar)) : c(azar);
        if (familia == 2 && j == i && i % 5 == 0) v = 0;  // pivots found off the diagonal
        if (v != 0) f.emplace_back(j, Racional(v));
      }
    }
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(t(azar));
  }
  if (familia == 3) {
    // Fractions and a coefficient past machine words.
    s.filas[0][0].second = Racional(7, 3);
    s.terminos[1] = Racional(-5, 11);
    if (caso % 12 == 3) s.filas[2].back().second = Racional(Entero("123456789012345678901"));
  }
  if (familia == 4) {
    // Overdetermined: combinations of rows, now and then contradicted.
    for (int k = 0; k < 3; ++k) {
      const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(n - 1 - k);
      FilaExacta f = s.filas[a];
      for (const auto& x : s.filas[b]) f.push_back(x);
      std::sort(f.begin(), f.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
      FilaExacta unida;
      for (auto& x : f) {
        if (!unida.empty() && unida.back().first == x.first) {
          unida.back().second += x.second;
          if (sgn(unida.back().second) == 0) unida.pop_back();
        } else {
          unida.push_back(x);
        }
      }
      s.filas.push_back(unida);
      s.terminos.push_back(s.terminos[a] + s.terminos[b] + (caso % 4 == 0 && k == 1 ? 1 : 0));
    }
  }
  if (familia == 5) {
    // Singular: one row a multiple of another (or a column emptied).
    if (caso % 2) {
      s.filas[static_cast<std::size_t>(n / 2)] = s.filas[1];
      for (auto& x : s.filas[static_cast<std::size_t>(n / 2)]) x.second *= 3;
    } else {
      for (auto& f : s.filas)
        for (std::size_t k = 0; k < f.size(); ++k)
          if (f[k].first == n / 3) f.erase(f.begin() + static_cast<long>(k));
    }
  }
  return s;
}

TEST(DixonDisperso, ComoLaEliminacionRacionalEnSistemasGenerados) {
  std::mt19937 azar(20270104);
  int resueltos = 0;
  for (int caso = 0; caso < 600; ++caso) {
    const SistemaExacto s = Generar(caso, azar);
    const SolucionExacta racional = ResolverDisperso(s);
    const std::string esperado = Describir(racional);
    // The whole choice of methods, and the modular one alone with its own
    // primes and with a small first prime that makes pivots vanish.
    EXPECT_EQ(Describir(ResolverExacto(s)), esperado) << "caso " << caso;
    // Of full column rank and within machine words: the modular method's.
    const bool suyo = racional.rango == s.n && caso % 12 != 3;
    for (std::uint32_t primero : {0u, 3u, 7u}) {
      SolucionExacta r;
      const bool resuelto = ResolverModularDisperso(s, r, 0, primero);
      EXPECT_EQ(resuelto, suyo) << "caso " << caso << " primo " << primero;
      if (!resuelto) continue;
      ++resueltos;
      EXPECT_EQ(Describir(r), esperado) << "caso " << caso << " primo " << primero;
    }
  }
  RecordProperty("resueltos", resueltos);
}

// Singular modulo the first prime but regular: the method turns to its
// own primes and still answers; singular over the rationals: it declines.
TEST(DixonDisperso, UnPrimoQueAnulaUnPivote) {
  // Tridiagonal with 2 on the diagonal and 1 beside it: det = n + 1, so
  // singular modulo 7 for n = 6 + 7k, regular over the rationals.
  SistemaExacto s;
  s.n = 13;
  for (int i = 0; i < s.n; ++i) {
    FilaExacta f;
    if (i > 0) f.emplace_back(i - 1, Racional(1));
    f.emplace_back(i, Racional(2));
    if (i + 1 < s.n) f.emplace_back(i + 1, Racional(1));
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(i * i - 5);
  }
  SolucionExacta r;
  ASSERT_TRUE(ResolverModularDisperso(s, r, 0, 7));
  EXPECT_EQ(Describir(r), Describir(ResolverDisperso(s)));
  // The rows and L keep 3n - 2 = 37 entries throughout the elimination: a
  // limit below that declines.
  EXPECT_TRUE(ResolverModularDisperso(s, r, 37));
  EXPECT_FALSE(ResolverModularDisperso(s, r, 36));
  s.filas[5] = s.filas[4];
  EXPECT_FALSE(ResolverModularDisperso(s, r, 0, 7));
  EXPECT_FALSE(ResolverModularDisperso(s, r));
}

}  // namespace
}  // namespace orvanta
