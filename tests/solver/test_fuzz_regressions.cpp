// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's fuzz target replayed on its seeds and on the inputs of past
// findings, with all its property checks (fuzz/fuzz_sistlin.cpp).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzSistLin
#include "../../fuzz/fuzz_sistlin.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "numbers/CUtil.h"
#include "symbolic/CCalcSimb.h"

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, SistLinSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("sistlin");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzSistLin, fuzz::Leer(p)), "") << p;
}

// A tiny coefficient met first must not become the pivot that the other
// equations are divided by: its huge elimination factor absorbed their
// terms («1E-20*x+y=1» with «x+y=2» gave x = 0).
TEST(FuzzRegresiones, PivotesDiminutos) {
  orvanta::SetDecimalSeparator('.');
  // Each system twice: exact, and with a function in a term, which sends it
  // to the calculator's road, where the choice of pivots matters.
  for (const char* funcion : {"", "+0*Pi"}) {
    const bool doble = *funcion != '\0';
    for (const char* pequeno : {"1E-20", "1E-12", "1E-9", "7.679931342E-26"}) {
      orvanta::CSistLin s;
      s.ResolverSistema(std::string(pequeno) + "*x+y=1" + funcion + "\r\nx+y=2");
      ASSERT_EQ(s.ResueltoExacto(), !doble) << pequeno;
      ASSERT_EQ(s.TipoSistema(), orvanta::CSistLin::SIS_DETERMINADO) << pequeno;
      ASSERT_EQ(s.IdIncog(0), "x");
      // Exact: x = 1/(1-p), y = 1-p*x, both within 2p of 1.
      EXPECT_NEAR(orvanta::value(s.Sol(0)), 1.0, 1e-8) << pequeno << funcion;
      EXPECT_NEAR(orvanta::value(s.Sol(1)), 1.0, 1e-8) << pequeno << funcion;
    }
    // Infinitely many solutions: y = 1 + z whatever the tiny coefficient.
    for (const char* pequeno : {"1E-26", "7679931342d-35", "1E-8"}) {
      orvanta::CSistLin s;
      s.ResolverSistema(std::string(pequeno) + "*y=r-1" + funcion + "\r\ny-z=1");
      ASSERT_EQ(s.ResueltoExacto(), !doble) << pequeno;
      ASSERT_EQ(s.TipoSistema(), orvanta::CSistLin::SIS_INDETERMINADO) << pequeno;
      ASSERT_EQ(s.IdIncog(1), "y");
      orvanta::CCalcSimb c;
      c.CalcExpNum(true);
      std::string y = orvanta::CUtil().Reemplazar(s.Sol(1), "z", "(5)", -1, true, 0);
      ASSERT_TRUE(c.Calc(y)) << s.Sol(1);
      EXPECT_NEAR(orvanta::value(y), 6.0, 1e-9) << pequeno << funcion << ": y = " << s.Sol(1);
    }
  }
  orvanta::SetDecimalSeparator('\0');
}

}  // namespace
