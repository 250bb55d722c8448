// SPDX-License-Identifier: GPL-3.0-or-later
// Differential comparison of the normal and the reference mode of the
// calculator and the solver on generated inputs: the answers (text, or the
// failure and its description; the whole result block, or the error) must
// be byte-identical. Each function answers "" or a description of the first
// difference.
#pragma once

#include <string>

#include "platform/Error.h"
#include "render/BloqueResultado.h"
#include "solver/CSistLin.h"
#include "symbolic/CCalcSimb.h"
#include "symbolic/GeneradorExpresiones.h"

namespace orvanta::prueba {

inline std::string Mostrar(const std::string& t) {
  std::string r;
  for (char c : t) r += (c == '\r') ? std::string("\\r") : (c == '\n') ? std::string("\\n") : std::string(1, c);
  return r;
}

// Calc of one generated expression, with the numeric flag on and off.
inline std::string DiferenciaCalc(unsigned semilla, char sep) {
  GeneradorExpresiones g(semilla, sep);
  const std::string e = g.Expresion();
  for (bool numerico : {true, false}) {
    CCalcSimb normal, referencia;
    normal.CalcExpNum(numerico);
    referencia.CalcExpNum(numerico);
    referencia.SumasIncrementales(false);
    std::string a = e, b = e;
    const bool oka = normal.Calc(a), okb = referencia.Calc(b);
    if (oka != okb || a != b || (!oka && normal.ErrDesc() != referencia.ErrDesc()))
      return "Calc(\"" + Mostrar(e) + "\") numerico " + std::to_string(numerico) + ": \"" + a + "\" / \"" +
             b + "\" (" + normal.ErrDesc() + " / " + referencia.ErrDesc() + ")";
  }
  return "";
}

// What a solve shows: the block, or the error's number and description.
inline std::string Resolver(CSistLin& s, const std::string& texto) {
  try {
    s.ResolverSistema(texto);
    return BloqueResultado(s);
  } catch (const Error& e) {
    return "error " + std::to_string(e.Number()) + ": " + e.Description();
  }
}

// One generated system (linear with functions, or of arbitrary terms),
// at random rounding digits, fractions off and on.
inline std::string DiferenciaSistema(unsigned semilla, char sep) {
  GeneradorExpresiones g(semilla, sep);
  const std::string texto = (semilla % 4 == 0) ? g.Sistema() : g.SistemaLineal();
  const int cifras = g.Entre(0, 3) == 0 ? g.Entre(0, 22) : 10;
  for (bool fracciones : {false, true}) {
    CSistLin normal, referencia;
    referencia.ModoReferencia(true);
    for (CSistLin* s : {&normal, &referencia}) {
      s->CifrasRedondeo(static_cast<std::int16_t>(cifras));
      s->CvNumAFracc(fracciones);
    }
    const std::string a = Resolver(normal, texto), b = Resolver(referencia, texto);
    if (a != b)
      return "sistema \"" + Mostrar(texto) + "\" cifras " + std::to_string(cifras) + " fracciones " +
             std::to_string(fracciones) + ":\n" + Mostrar(a) + "\n" + Mostrar(b);
  }
  return "";
}

}  // namespace orvanta::prueba
