// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat.CGradosToNum on arbitrary text. Properties: an orvanta::Error
// or a finite angle that is not negative (the grammar takes no signs).
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "conversions/CConverMat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  const std::string q = "\"" + fuzz::Mostrar(s) + "\"";
  fuzz::ConAmbosSeparadores([&](char) {
    orvanta::CConverMat c;
    const double v = c.CGradosToNum(s);
    fuzz::Exigir(std::isfinite(v) && v >= 0, "CGradosToNum dio un valor no válido para " + q);
  });
  return 0;
}
