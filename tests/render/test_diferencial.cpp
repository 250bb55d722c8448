// SPDX-License-Identifier: GPL-3.0-or-later
// A fast sample of the differential comparison of the normal and reference
// modes (the full run is bench/diferencial): generated expressions through
// the calculator and generated systems through the solver, under both
// decimal separators.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"
#include "render/Diferencial.h"

namespace orvanta {
namespace {

TEST(Diferencial, LasSumasIncrementalesDanLosMismosTextos) {
  for (char sep : {',', '.'}) {
    prueba::SeparadorFijo fijo(sep);
    for (unsigned semilla = 1; semilla <= 1000; ++semilla) {
      const std::string d = prueba::DiferenciaCalc(semilla, sep);
      ASSERT_EQ(d, "") << "semilla " << semilla;
    }
  }
}

TEST(Diferencial, LaEliminacionSinFilasNulasDaLosMismosBloques) {
  for (char sep : {',', '.'}) {
    prueba::SeparadorFijo fijo(sep);
    for (unsigned semilla = 1; semilla <= 500; ++semilla) {
      const std::string d = prueba::DiferenciaSistema(semilla, sep);
      ASSERT_EQ(d, "") << "semilla " << semilla;
    }
  }
}

}  // namespace
}  // namespace orvanta
