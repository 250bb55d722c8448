// The solver's fuzz target replayed on its seeds and on the inputs of past
// findings, with all its property checks (fuzz/fuzz_sistlin.cpp).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzSistLin
#include "../../fuzz/fuzz_sistlin.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, SistLinSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("sistlin");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzSistLin, fuzz::Leer(p)), "") << p;
}

}  // namespace
