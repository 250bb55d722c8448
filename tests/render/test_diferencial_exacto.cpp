// SPDX-License-Identifier: GPL-3.0-or-later
// A fast sample of the differential check of the two roads of the solver
// (the long run is bench/diferencial_solver).
#include <gtest/gtest.h>

#include "DiferencialExacto.h"

namespace orvanta::diferencial {
namespace {

// Under the sanitizers every solve is many times slower: a smaller sample
// there keeps the CI run short (the full sample runs in the plain build).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSistemas = 600;
#else
constexpr int kSistemas = 3000;
#endif

TEST(Diferencial, RutaExactaYRutaDeLaCalculadora) {
  Generador g(20261218);
  Resumen r;
  for (int i = 0; i < kSistemas; ++i) {
    const char sep = i % 2 ? ',' : '.';
    const int cifras = (i / 2) % 3 == 0 ? 10 : ((i / 2) % 3 == 1 ? 15 : 2);
    Comparar(g.Sistema(sep), sep, cifras, (i / 6) % 2 == 1, r);
  }
  for (const std::string& f : r.fallos) ADD_FAILURE() << f;
  EXPECT_GT(r.iguales, r.sistemas / 2);
  EXPECT_GT(r.exactos, r.sistemas * 9 / 10);
}

// Magnitudes from 1E-400 to 1E+400, decimals of 20+ digits, powers of
// numbers near 1, deep nesting: every answer exact, whatever the numbers.
TEST(Diferencial, SistemasRarosExactosPorSustitucion) {
  Generador g(20270104);
  Resumen r;
  // Each is slower than a plain one (numbers of hundreds of digits): a
  // tenth of the sample; bench/diferencial_solver runs the long one.
  for (int i = 0; i < kSistemas / 10; ++i) ComprobarExacto(g.SistemaRaro(i % 2 ? ',' : '.'), i % 2 ? ',' : '.', i % 3 == 0, r);
  for (const std::string& f : r.fallos) ADD_FAILURE() << f;
  EXPECT_EQ(r.exactos + r.errores, r.sistemas);
  EXPECT_GT(r.exactos, r.sistemas * 9 / 10);
}

}  // namespace
}  // namespace orvanta::diferencial
