// The fuzz targets of the lexer and the syntax checker replayed on their
// seeds and on the inputs of past findings, with all their property checks
// (fuzz/).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzAnaLex
#include "../../fuzz/fuzz_analex.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzSintaxSist
#include "../../fuzz/fuzz_sintaxsist.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, AnaLexSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("analex");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzAnaLex, fuzz::Leer(p)), "") << p;
}

TEST(FuzzRegresiones, SintaxSistSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("sintaxsist");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzSintaxSist, fuzz::Leer(p)), "") << p;
}

}  // namespace
