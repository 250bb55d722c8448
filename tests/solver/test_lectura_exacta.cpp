// SPDX-License-Identifier: GPL-3.0-or-later
// The exact road reads each equation from the syntax check's tokens and
// turns it into its row at once: a later equation that is not exact still
// hands the whole system to the calculator's road with its own columns, and
// one whose number passes the budget leaves the previous results readable.
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"

namespace orvanta {
namespace {

TEST(LecturaExacta, UnaEcuacionNoExactaDespuesDeOtrasLlevaTodoAlOtroCamino) {
  CSistLin s;
  s.ResolverSistema("b + a = 3\r\nc - a = 1\r\nSin(0)*a + b - c = 0");
  EXPECT_FALSE(s.ResueltoExacto());
  ASSERT_EQ(s.NSols(), 3);
  EXPECT_EQ(s.IdIncog(0), "a");
  EXPECT_EQ(s.Sol(0), "1");
  EXPECT_EQ(s.Sol(1), "2");
  EXPECT_EQ(s.Sol(2), "2");
  // The same system, exact, in the same columns.
  s.ResolverSistema("b + a = 3\r\nc - a = 1\r\n0*a + b - c = 0");
  EXPECT_TRUE(s.ResueltoExacto());
  ASSERT_EQ(s.NSols(), 3);
  EXPECT_EQ(s.Sol(0), "1");
}

TEST(LecturaExacta, UnNumeroEnormeDejaLegiblesLosResultadosAnteriores) {
  CSistLin s;
  s.ResolverSistema("x + y = 2\r\nx - y = 0");
  ASSERT_EQ(s.NSols(), 2);
  try {
    s.ResolverSistema("u + v + w = 1\r\nu = 10^60000*10^60000");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Description(), T("La ecuación n.º 2 da un número de más de 100000 cifras"));
  }
  ASSERT_EQ(s.NSols(), 2);
  EXPECT_EQ(s.IdIncog(1), "y");
  EXPECT_EQ(s.Sol(1), "1");
}

}  // namespace
}  // namespace orvanta
