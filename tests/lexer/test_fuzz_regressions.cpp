// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz target of the lexer replayed on its seeds and on the inputs of
// past findings, with all its property checks (fuzz/).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzAnaLex
#include "../../fuzz/fuzz_analex.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, AnaLexSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("analex");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzAnaLex, fuzz::Leer(p)), "") << p;
}

}  // namespace
