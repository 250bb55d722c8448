// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets of the conversions replayed on their seeds and on the
// inputs of past findings, with all their property checks (fuzz/).
#define ORVANTA_FUZZ_EN_PRUEBAS
#define LLVMFuzzerTestOneInput FuzzNumToFrac
#include "../../fuzz/fuzz_numtofrac.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzGradosToNum
#include "../../fuzz/fuzz_gradostonum.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzExprToFrac
#include "../../fuzz/fuzz_exprtofrac.cpp"
#undef LLVMFuzzerTestOneInput

#include <gtest/gtest.h>

#include "../../fuzz/Repeticion.h"

namespace {

struct Objetivo {
  const char* nombre;
  fuzz::Objetivo f;
};

TEST(FuzzRegresiones, ConversionesSobreSemillasYHallazgos) {
  for (const Objetivo& o : {Objetivo{"numtofrac", FuzzNumToFrac}, Objetivo{"gradostonum", FuzzGradosToNum},
                            Objetivo{"exprtofrac", FuzzExprToFrac}}) {
    const auto entradas = fuzz::Entradas(o.nombre);
    EXPECT_FALSE(entradas.empty()) << o.nombre;
    for (const auto& p : entradas) EXPECT_EQ(fuzz::Repetir(o.f, fuzz::Leer(p)), "") << p;
  }
}

}  // namespace
