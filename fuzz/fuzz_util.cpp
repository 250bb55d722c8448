// SPDX-License-Identifier: GPL-3.0-or-later
// CUtil's text and number helpers on arbitrary input: FloatToStr of any
// double (8 raw bytes, then the digit count), PosCad and Reemplazar on texts
// cut from the rest of the input at NUL bytes. Properties: orvanta::Error or
// an answer; FloatToStr reads back as its number to the digits asked for;
// with exact comparison and no identifier test, PosCad is the plain search
// and Reemplazar the plain left-to-right replacement.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCommon.h"
#include "numbers/CUtil.h"

namespace {

std::string ReemplazarTodo(std::string t, const std::string& a, const std::string& b) {
  if (a.empty()) return t.empty() ? b : t;
  for (std::size_t p = t.find(a); p != std::string::npos; p = t.find(a, p + b.size()))
    t.replace(p, a.size(), b);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  std::uint8_t b[10] = {};
  std::memcpy(b, data, size < sizeof b ? size : sizeof b);
  double x;
  std::memcpy(&x, b, sizeof x);
  const auto n = static_cast<std::int16_t>(b[8] % 56);
  const int opciones = b[9];
  const std::string resto = size > 10 ? fuzz::Texto(data + 10, size - 10) : std::string();
  std::string partes[3];
  {
    std::size_t i = 0, k = 0;
    for (; k < 3 && i <= resto.size(); ++k) {
      const std::size_t f = std::min(resto.find('\0', i), resto.size());
      partes[k] = resto.substr(i, f - i);
      i = f + 1;
    }
  }
  char hex[32];
  std::snprintf(hex, sizeof hex, "%a", x);
  fuzz::ConAmbosSeparadores([&](char sep) {
    orvanta::CUtil u;
    try {
      const std::string f = u.FloatToStr(x, n);
      fuzz::Exigir(n <= 54, "FloatToStr aceptó n > 54");
      const double v = orvanta::value(f, sep);
      const double tol = std::max(std::pow(10.0, 1 - n), 1e-14);
      fuzz::Exigir(std::fabs(v - x) <= tol * std::fabs(x),
                   "FloatToStr(" + std::string(hex) + ", " + std::to_string(n) + ") = \"" +
                       fuzz::Mostrar(f) + "\"");
    } catch (const orvanta::Error&) {
    }
    const std::string q = "\"" + fuzz::Mostrar(partes[0]) + "\", \"" + fuzz::Mostrar(partes[1]) +
                          "\", \"" + fuzz::Mostrar(partes[2]) + "\"";
    const bool ids = opciones & 1;
    const int comp = (opciones >> 1) & 1;
    const auto inicio = static_cast<std::int32_t>(opciones >> 2);  // 0..63
    try {
      const std::int32_t p = u.PosCad(partes[0], partes[1], inicio, ids, comp);
      if (!ids && comp == 0 && inicio >= 1 && !partes[1].empty()) {
        const std::size_t r = partes[0].find(partes[1], static_cast<std::size_t>(inicio - 1));
        fuzz::Exigir(p == (r == std::string::npos ? 0 : static_cast<std::int32_t>(r) + 1),
                     "PosCad desde " + std::to_string(inicio) + " = " + std::to_string(p) + ": " + q);
      }
    } catch (const orvanta::Error&) {
    }
    try {
      const std::string r = u.Reemplazar(partes[0], partes[1], partes[2], -1, ids, comp);
      if (!ids && comp == 0)
        fuzz::Exigir(r == ReemplazarTodo(partes[0], partes[1], partes[2]),
                     "Reemplazar = \"" + fuzz::Mostrar(r) + "\": " + q);
    } catch (const orvanta::Error&) {
    }
  });
  return 0;
}
