// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's fuzz target replayed on its seeds and on the inputs of
// past findings, with all its property checks (fuzz/fuzz_calc.cpp). It lives
// with the syntax checker's tests because the target feeds the calculator
// only what the checker accepts.
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzCalc
#include "../../fuzz/fuzz_calc.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, CalcSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("calc");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzCalc, fuzz::Leer(p)), "") << p;
}

}  // namespace
