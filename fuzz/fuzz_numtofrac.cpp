// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat.CNumToFrac of any double (8 raw bytes), with RoundEx and
// CNumToGrados of the same value for company. Properties: the result is an
// orvanta::Error (not finite, too many decimals, overflow) or the text of an
// integer or of a convergent "(P/Q)" of the number.
#include <cstdint>
#include <cstring>
#include <string>

#include "FraccionTexto.h"
#include "FuzzCommon.h"
#include "conversions/CConverMat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  std::uint8_t b[10] = {};
  std::memcpy(b, data, size < sizeof b ? size : sizeof b);
  double x;
  std::memcpy(&x, b, sizeof x);
  const std::int16_t decimales = static_cast<std::int16_t>(static_cast<std::int8_t>(b[8]));
  char hex[24];
  std::snprintf(hex, sizeof hex, "%a", x);
  const std::string q = std::string("x = ") + hex;
  fuzz::ConAmbosSeparadores([&](char sep) {
    orvanta::CConverMat c;
    try {
      const std::string f = c.CNumToFrac(x);
      fuzz::ComprobarFraccion(x, f, sep, q);
    } catch (const orvanta::Error&) {
    }
    try {
      const double r = c.RoundEx(x, decimales);
      fuzz::Exigir(decimales >= 0 && decimales <= 52, "RoundEx aceptó decimales fuera de 0..52");
      fuzz::Exigir(std::isfinite(r), "RoundEx dio un valor no finito: " + q);
    } catch (const orvanta::Error&) {
    }
    c.CNumToGrados(x);
  });
  return 0;
}
