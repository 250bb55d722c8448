// SPDX-License-Identifier: GPL-3.0-or-later
// CNumero.EsLong / EsDouble on arbitrary text, with SepDecLocal on and off.
// Properties: they never raise; EsLong agrees with a plain 64-bit reading of
// its grammar (value and reason of a refusal); whatever EsLong accepts,
// EsDouble accepts with the same value; an accepted double is finite and
// within MAX_DOUBLE_, and close to what value() reads from the same text.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "numbers/CNumero.h"

namespace {

// Reference reading of EsLong's grammar: spaces, sign, digits, spaces.
// Returns 0 (accepted, value in v), 513 or 514; an overflow among the digits
// is 514 whatever follows them.
int LeerLong(const std::string& s, long long& v) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  if (i >= n || s[i] < '0' || s[i] > '9') return 513;
  v = 0;
  const long long limite = neg ? 2147483648LL : 2147483647LL;
  for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > limite) return 514;
  }
  while (i < n && s[i] == ' ') ++i;
  if (i != n) return 513;
  if (neg) v = -v;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  const std::string q = "\"" + fuzz::Mostrar(s) + "\"";
  fuzz::ConAmbosSeparadores([&](char sep) {
    for (bool local : {true, false}) {
      orvanta::CNumero n;
      n.SepDecLocal(local);

      long long ref = 0;
      const int codigo = LeerLong(s, ref);
      const bool esLong = n.EsLong(s);
      if (esLong) {
        fuzz::Exigir(codigo == 0 && ref == n.NumLong(),
                     "EsLong aceptó " + q + " con " + std::to_string(n.NumLong()));
      } else {
        fuzz::Exigir(codigo != 0, "EsLong rechazó " + q);
        fuzz::Exigir(n.CodError() == codigo, "EsLong: CodError " + std::to_string(n.CodError()) +
                                                 " (se esperaba " + std::to_string(codigo) +
                                                 ") para " + q);
      }

      if (n.EsDouble(s)) {
        const double d = n.NumDouble();
        fuzz::Exigir(std::isfinite(d) && std::fabs(d) <= orvanta::CNumero::MAX_DOUBLE_(),
                     "EsDouble aceptó un valor fuera de rango para " + q);
        if (esLong) {
          fuzz::Exigir(d == static_cast<double>(n.NumLong()),
                       "EsDouble y EsLong dan valores distintos para " + q);
        }
        // value() reads the same numbers correctly rounded; the digit by
        // digit reading of EsDouble may differ only in the last places, as
        // long as the fraction's weights stay normal doubles (beyond some
        // 300 places they underflow: the reading is digit by digit by design).
        const char usado = local ? sep : '.';
        const std::size_t coma = s.find(usado);
        const std::size_t finFraccion = s.find_first_not_of("0123456789", coma + 1);
        const bool fraccionLarga =
            coma != std::string::npos &&
            (finFraccion == std::string::npos ? s.size() : finFraccion) - coma > 290;
        double r = 0;
        bool leido = true;
        try {
          r = orvanta::value(s, usado);
        } catch (const orvanta::Error&) {
          leido = false;
        }
        if (leido && !fraccionLarga) {
          const double dif = std::fabs(d - r);
          fuzz::Exigir(dif <= 1e-9 * std::fabs(r) || dif < 1e-290,
                       "EsDouble y value() discrepan para " + q);
        }
      } else {
        fuzz::Exigir(n.CodError() == 513 || n.CodError() == 514,
                     "EsDouble: CodError " + std::to_string(n.CodError()) + " para " + q);
        fuzz::Exigir(!esLong, "EsLong aceptó " + q + " pero EsDouble no");
      }
    }
  });
  return 0;
}
