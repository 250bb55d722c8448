// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target of the syntax checker replayed on its seeds and on the
// inputs of past findings, with all its property checks (fuzz/).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzSintaxSist
#include "../../fuzz/fuzz_sintaxsist.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, SintaxSistSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("sintaxsist");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzSintaxSist, fuzz::Leer(p)), "") << p;
}

}  // namespace
