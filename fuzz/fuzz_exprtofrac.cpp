// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat.CExprToFrac (and RoundExpr) on arbitrary text. Properties: an
// orvanta::Error or a text; no "*" survives (products are written "·");
// a text that is one number gives the fraction text of that number.
#include <cstdint>
#include <string>

#include "FraccionTexto.h"
#include "FuzzCommon.h"
#include "conversions/CConverMat.h"
#include "numbers/CNumero.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  const std::string q = "\"" + fuzz::Mostrar(s) + "\"";
  fuzz::ConAmbosSeparadores([&](char sep) {
    orvanta::CConverMat c;
    try {
      const std::string r = c.CExprToFrac(s);
      // (A "*" may stand inside a string or character literal.)
      const bool literales = s.find_first_of("\"'") != std::string::npos;
      fuzz::Exigir(literales || r.find('*') == std::string::npos, "queda un \"*\" en \"" +
                                                          fuzz::Mostrar(r) + "\": " + q);
      // A plain unsigned number in the lexer's form (digits, separator,
      // digits): its conversion is CNumToFrac of its value.
      bool simple = !s.empty() && s.size() < 40 && s.front() >= '0' && s.front() <= '9' &&
                    s.back() >= '0' && s.back() <= '9';
      int seps = 0;
      for (char ch : s) {
        if (ch == sep) ++seps;
        else if (ch < '0' || ch > '9') simple = false;
      }
      if (simple && seps <= 1) fuzz::ComprobarFraccion(orvanta::value(s, sep), r, sep, q);
    } catch (const orvanta::Error&) {
    }
    c.RoundExpr(s, static_cast<std::int16_t>(size % 60));
  });
  return 0;
}
