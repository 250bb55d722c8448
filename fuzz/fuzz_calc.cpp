// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb.Calc on arbitrary text, with the numeric flag off and on (and
// Desp_axNb on what Calc accepts). Properties: Calc answers true or false
// and never lets any error out; after false the argument is unchanged; what
// Calc writes is accepted by Calc again; and it has the value of what was
// simplified, for positive values of the names (read by an evaluator of
// its own, Evaluador.h). And what the syntax checker accepts as an
// expression the calculator reads: it may fail only for a numeric reason,
// never with one of its syntax errors.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "Evaluador.h"
#include "FuzzCommon.h"
#include "analysis/CSintaxExp.h"
#include "numbers/CNumero.h"
#include "platform/Text1252.h"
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

// Whether the number reader takes every number written in the text. Near
// the top of the double range it may not: read digit by digit,
// «1.79769313486231E+308» (the text of the largest values) overflows.
bool LeeSusNumeros(const std::string& t) {
  orvanta::CNumero n;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] < '0' || t[i] > '9') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || t[j] == '.' || t[j] == ',')) ++j;
    if (j < t.size() && t[j] == 'E') {
      j += 2;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
    }
    if (!n.EsDouble(t.substr(i, j - i))) return false;
    i = j;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  fuzz::ConAmbosSeparadores([&](char sep) {
    bool aceptada = false;
    try {
      orvanta::CSintaxExp sx;
      aceptada = sx.SintaxExp(s);
    } catch (const orvanta::Error&) {
    }
    for (bool numerico : {false, true}) {
      const std::string q = std::string(numerico ? "CalcExpNum, " : "") + "sep '" + sep +
                            "', \"" + fuzz::Mostrar(s) + "\"";
      orvanta::CCalcSimb c;
      c.CalcExpNum(numerico);
      std::string e = s;
      if (!Calcular(c, e, q)) {
        fuzz::Exigir(e == s, "Calc falló y cambió su argumento: " + q);
        if (aceptada) {
          for (const char* m : {"Se esperaba '('.", "Se esperaba ')'", "Se esperaba expresión.",
                                "Se esperaba el fin de la expresión."})
            fuzz::Exigir(c.ErrDesc() != orvanta::T(m),
                         "Calc rechaza con \"" + fuzz::Mostrar(c.ErrDesc()) +
                             "\" una expresión que el comprobador acepta: " + q);
        }
        continue;
      }
      for (unsigned semilla : {1u, 7u}) {
        fuzz::Evaluador antes(s, sep, semilla, fuzz::Evaluador::Lectura::Gramatica);
        fuzz::Evaluador despues(e, sep, semilla, fuzz::Evaluador::Lectura::Resultado);
        const auto a = antes.Valor();
        const auto b = despues.Valor();
        if (!a || !b) continue;
        const long double escala =
            std::max({1.0L, antes.Escala(), despues.Escala(), std::fabs(*a), std::fabs(*b)});
        fuzz::Exigir(std::fabs(*a - *b) <= 1e-9L * escala,
                     "el resultado \"" + fuzz::Mostrar(e) + "\" no vale lo mismo (" +
                         std::to_string(static_cast<double>(*a)) + " frente a " +
                         std::to_string(static_cast<double>(*b)) + "): " + q);
      }
      std::string otra = e;
      fuzz::Exigir(!LeeSusNumeros(e) || Calcular(c, otra, q), "Calc no acepta su propio resultado \"" +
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
