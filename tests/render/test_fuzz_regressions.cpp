// SPDX-License-Identifier: GPL-3.0-or-later
// The steps' fuzz target replayed on its seeds and on the inputs of past
// findings, with all its property checks (fuzz/fuzz_pasos.cpp).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzPasos
#include "../../fuzz/fuzz_pasos.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, PasosSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("pasos");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzPasos, fuzz::Leer(p)), "") << p;
}

}  // namespace
