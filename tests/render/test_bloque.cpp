// SPDX-License-Identifier: GPL-3.0-or-later
// The result block written from a solve's data: order of the lines, the
// canonical order of the terms of indeterminate answers, fractions.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"
#include "render/BloqueResultado.h"
#include "solver/CSistLin.h"

namespace orvanta {
namespace {

TEST(BloqueResultado, OrdenNaturalDeLasLineas) {
  prueba::ColacionFija colacion;
  prueba::SeparadorFijo sep(',');
  CSistLin s;
  s.ResolverSistema("x10 + x2 + x1 = 6\r\nx1 = 1\r\nx2 = 2\r\nX01 = 7");
  ASSERT_EQ(s.NSols(), 4);
  EXPECT_EQ(s.IdIncog(0), "X01");
  EXPECT_EQ(s.IdIncog(1), "x1");
  EXPECT_EQ(s.IdIncog(2), "x10");
  EXPECT_EQ(s.IdIncog(3), "x2");
  EXPECT_EQ(s.Sol(2), "3");
  EXPECT_EQ(BloqueResultado(s),
            "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n"
            "\r\n// X01 = 7\r\n// x1 = 1\r\n// x2 = 2\r\n// x10 = 3");

  // Indeterminate, and with fractions: each line keeps its own value.
  s.CvNumAFracc(true);
  s.ResolverSistema("x10 + x9 = 1\r\n2*x9 - x8 = 1");
  EXPECT_EQ(BloqueResultado(s),
            "\r\n\r\n// Sistema compatible indeterminado. Soluciones:\r\n"
            "\r\n// x8 = x8\r\n// x9 = (1/2)+(1/2)\xB7x8\r\n// x10 = (1/2)-(1/2)\xB7x8");
}

}  // namespace
}  // namespace orvanta
