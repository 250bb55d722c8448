// SPDX-License-Identifier: GPL-3.0-or-later
// Large sparse exact systems through the whole solve: a tridiagonal system
// of 10 000 unknowns and an arrow-shaped one of 5 000 (each equation ties
// x1 to one other unknown: envelopes as wide as the system, no fill) are
// solved on the exact road, and their answers satisfy every equation
// exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/Resolver.h"

namespace orvanta {
namespace {

TEST(SistemasDispersos, TridiagonalDeDiezMilIncognitas) {
  const int n = 10000;
  std::mt19937 azar(22);
  std::uniform_int_distribution<int> d(-9, 9);
  std::vector<int> b(n);
  std::string texto;
  for (int i = 0; i < n; ++i) {
    b[static_cast<std::size_t>(i)] = d(azar);
    if (i > 0) texto += "-x" + std::to_string(i) + " + ";
    texto += "4*x" + std::to_string(i + 1);
    if (i + 1 < n) texto += " - x" + std::to_string(i + 2);
    texto += " = " + std::to_string(b[static_cast<std::size_t>(i)]) + "\r\n";
  }
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(texto, o);
  ASSERT_EQ(r.camino, Camino::Exacto);
  ASSERT_EQ(r.tipo, Resultado::SIS_DETERMINADO);
  EXPECT_EQ(r.rangoCoeficientes, n);
  ASSERT_EQ(r.soluciones.size(), static_cast<std::size_t>(n));
  // The value of x(k + 1), 0 outside the system.
  std::vector<Racional> x(static_cast<std::size_t>(n) + 2);
  for (std::size_t c = 0; c < r.incognitas.size(); ++c) {
    const std::size_t k = std::stoul(r.incognitas[c].substr(1));
    x[k] = r.soluciones[c].constante;
    ASSERT_TRUE(r.soluciones[c].terminos.empty());
    // In lowest terms, as every exact value.
    Racional canonico = x[k];
    canonico.canonicalize();
    ASSERT_EQ(canonico.get_num(), x[k].get_num()) << r.incognitas[c];
    ASSERT_EQ(canonico.get_den(), x[k].get_den()) << r.incognitas[c];
  }
  for (int i = 1; i <= n; ++i) {
    const Racional lado = 4 * x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i) - 1] -
                          x[static_cast<std::size_t>(i) + 1];
    ASSERT_EQ(lado, Racional(b[static_cast<std::size_t>(i) - 1])) << "ecuacion " << i;
  }
}

TEST(SistemasDispersos, FlechaDeCincoMilIncognitas) {
  const int n = 5000;
  std::string texto = "x1 + 2*x" + std::to_string(n) + " = 7\r\n";
  for (int i = 2; i <= n; ++i)
    texto += std::to_string(i % 5 + 1) + "*x1 - 3*x" + std::to_string(i) + " = " + std::to_string(i % 11) + "\r\n";
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(texto, o);
  ASSERT_EQ(r.camino, Camino::Exacto);
  ASSERT_EQ(r.tipo, Resultado::SIS_DETERMINADO);
  std::vector<Racional> x(static_cast<std::size_t>(n) + 1);
  for (std::size_t c = 0; c < r.incognitas.size(); ++c)
    x[std::stoul(r.incognitas[c].substr(1))] = r.soluciones[c].constante;
  EXPECT_EQ(x[1] + 2 * x[static_cast<std::size_t>(n)], Racional(7));
  for (int i = 2; i <= n; ++i)
    ASSERT_EQ((i % 5 + 1) * x[1] - 3 * x[static_cast<std::size_t>(i)], Racional(i % 11)) << "ecuacion " << i;
}

}  // namespace
}  // namespace orvanta
