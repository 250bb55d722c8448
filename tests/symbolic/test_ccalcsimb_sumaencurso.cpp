// SPDX-License-Identifier: GPL-3.0-or-later
// The sum in progress of the grammar against the general rules on texts
// that exercise its table of keys: many names, terms that cancel, names
// added again after they cancelled, names in other case and with accents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntornoPrueba.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {
namespace {

std::string Cadena(const std::vector<std::string>& nombres, const std::string& signo,
                   const std::string& coef = "") {
  std::string t;
  for (const std::string& n : nombres) t += signo + coef + n;
  return t;
}

TEST(SumaEnCurso, DaLoMismoQueLasReglasGenerales) {
  std::vector<std::string> nombres, mayusculas;
  for (int i = 1; i <= 60; ++i) {
    nombres.push_back("v" + std::to_string(i));
    mayusculas.push_back("V" + std::to_string(i));
  }
  const std::vector<std::string> primeros(nombres.begin(), nombres.begin() + 30);
  const std::vector<std::string> casos = {
      // All cancel, then come back twice: 2*v1+2*v2+...
      "0" + Cadena(primeros, "+") + Cadena(primeros, "-") + Cadena(primeros, "+") + Cadena(primeros, "+"),
      // Cancel to "0" in the middle of the chain, then numbers and names.
      "v1-v1+3-3+v2-V2+0" + Cadena(nombres, "+", "2*") + Cadena(mayusculas, "-", "2*") + "+5",
      // Every other name cancels, the rest combine in another case.
      Cadena(nombres, "+") + Cadena(std::vector<std::string>(nombres.begin(), nombres.begin() + 60), "-") +
          Cadena(mayusculas, "+", "0,5*") + Cadena(nombres, "+", "0,25*"),
      // Constants combine with the first constant term, wherever it stands.
      "x+1+y-1+z+2-x+0-y" + Cadena(nombres, "-") + "+7" + Cadena(nombres, "+"),
      // Accented names: Á and á are one name, A another.
      "\xC1rea+\xE1rea-A+a" + Cadena(nombres, "+") + "-\xC1REA",
  };
  // A key whose terms all cancelled keeps its place in the table: names
  // found beyond it must still be found (the constant cancels, "0" is added,
  // then every name comes again). Many spellings, so that some share the
  // constant's slot.
  std::vector<std::string> casosTodos = casos;
  for (char letra = 'a'; letra <= 'z'; ++letra) {
    std::vector<std::string> otros;
    for (int i = 1; i <= 60; ++i) otros.push_back(std::string(1, letra) + std::to_string(i));
    casosTodos.push_back("7" + Cadena(otros, "+") + "-7+0" + Cadena(otros, "+"));
  }
  for (char sep : {',', '.'}) {
    prueba::SeparadorFijo fijo(sep);
    for (std::string caso : casosTodos) {
      if (sep == '.')
        for (char& c : caso) c = c == ',' ? '.' : c;
      CCalcSimb normal, referencia;
      normal.CalcExpNum(true);
      referencia.CalcExpNum(true);
      referencia.SumasIncrementales(false);
      std::string a = caso, b = caso;
      ASSERT_TRUE(normal.Calc(a)) << caso;
      ASSERT_TRUE(referencia.Calc(b)) << caso;
      EXPECT_EQ(a, b) << caso;
    }
  }
}

}  // namespace
}  // namespace orvanta
