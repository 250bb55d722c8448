// CCalcSimb.Calc on arbitrary text, with the numeric flag off and on (and
// Desp_axNb on what Calc accepts). Properties: Calc answers true or false
// and never lets any error out; after false the argument is unchanged; what
// Calc writes is accepted by Calc again.
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzCommon.h"
#include "symbolic/CCalcSimb.h"

namespace {

bool Calcular(orvanta::CCalcSimb& c, std::string& e, const std::string& q) {
  try {
    return c.Calc(e);
  } catch (const orvanta::Error& err) {
    fuzz::Fallo("Calc dejó escapar el error " + std::to_string(err.Number()) + " (" +
                fuzz::Mostrar(err.Description()) + "): " + q);
  } catch (const std::exception& err) {
    fuzz::Fallo(std::string("Calc dejó escapar una excepción: ") + err.what() + ": " + q);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  fuzz::ConAmbosSeparadores([&](char sep) {
    for (bool numerico : {false, true}) {
      const std::string q = std::string(numerico ? "CalcExpNum, " : "") + "sep '" + sep +
                            "', \"" + fuzz::Mostrar(s) + "\"";
      orvanta::CCalcSimb c;
      c.CalcExpNum(numerico);
      std::string e = s;
      if (!Calcular(c, e, q)) {
        fuzz::Exigir(e == s, "Calc falló y cambió su argumento: " + q);
        continue;
      }
      std::string otra = e;
      fuzz::Exigir(Calcular(c, otra, q), "Calc no acepta su propio resultado \"" +
                                             fuzz::Mostrar(e) + "\" (" +
                                             fuzz::Mostrar(c.ErrDesc()) + "): " + q);
      try {
        std::string d = e;
        c.Desp_axNb(d, "x");
      } catch (const std::exception& err) {
        fuzz::Fallo(std::string("Desp_axNb dejó escapar una excepción: ") + err.what() + ": " + q);
      }
    }
  });
  return 0;
}
