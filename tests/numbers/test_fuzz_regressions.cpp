// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets of the number classes replayed on their seeds and on the
// inputs of past findings, with all their property checks (fuzz/).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzNumero
#include "../../fuzz/fuzz_numero.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzUtil
#include "../../fuzz/fuzz_util.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzAlmaNomb
#include "../../fuzz/fuzz_almanomb.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

struct Objetivo {
  const char* nombre;
  fuzz::Objetivo f;
};

TEST(FuzzRegresiones, NumerosSobreSemillasYHallazgos) {
  for (const Objetivo& o : {Objetivo{"numero", FuzzNumero}, Objetivo{"util", FuzzUtil},
                            Objetivo{"almanomb", FuzzAlmaNomb}}) {
    const auto entradas = fuzz::Entradas(o.nombre);
    EXPECT_FALSE(entradas.empty()) << o.nombre;
    for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(o.f, fuzz::Leer(p)), "") << p;
  }
}

}  // namespace
