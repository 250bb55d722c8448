// SPDX-License-Identifier: GPL-3.0-or-later
// The limits fuzz target replayed on its seeds and reproducers: documents
// at the 16-bit edges, with comment lines and foreign lines put in
// (fuzz/fuzz_limites.cpp).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzLimites
#include "../../fuzz/fuzz_limites.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include <random>

#include "../../fuzz/Repeticion.h"

namespace {

TEST(FuzzRegresiones, LimitesSobreSemillasYHallazgos) {
  const auto entradas = fuzz::Entradas("limites");
  ASSERT_FALSE(entradas.empty());
  for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(FuzzLimites, fuzz::Leer(p)), "") << p;
}

// Inputs drawn at random with a fixed seed, along the fast axes (every
// count, variant and change but the 32 767 unknowns, which the seeds cover).
TEST(FuzzRegresiones, LimitesAlAzar) {
  std::mt19937 azar(32768);
  for (int i = 0; i < 40; ++i) {
    std::string datos(5 + azar() % 12, '\0');
    for (char& c : datos) c = static_cast<char>(azar());
    if (static_cast<unsigned char>(datos[0]) % 5 == 1) datos[0] = 0;
    EXPECT_EQ(fuzz::Repetir(FuzzLimites, datos), "") << i;
  }
}

}  // namespace
