// SPDX-License-Identifier: GPL-3.0-or-later
// Limits of the calculator: deep nesting in the grammar and in the rules
// that compare and combine nested operands (equality, products, sums). A
// depth the stack can hold gives the simplified text; a deeper one makes
// Calc answer false with the platform's "out of stack space" description.
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {
namespace {

std::string Repetir(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Line ends after operators keep every line short (the calculator skips
// them), so only the depth matters.
std::string Partir(const std::string& s) {
  std::string r;
  int linea = 0;
  for (char c : s) {
    r += c;
    if (++linea > 900 && (c == '(' || c == '+' || c == '*' || c == '-')) {
      r += "\r\n";
      linea = 0;
    }
  }
  return r;
}

struct Forma {
  std::string (*texto)(int n);
  const char* resultado500;  // the simplified text at depth 500
};

const Forma kFormas[] = {
    {[](int n) {  // equal nested calls cancel
       const std::string s = Repetir("Sin(", n) + "x" + Repetir(")", n);
       return s + "-" + s;
     },
     "0"},
    {[](int n) {
       const std::string s = Repetir("Sin(", n) + "x" + Repetir(")", n);
       return "(" + s + ")/(" + s + ")";
     },
     "1"},
    {[](int n) {
       const std::string s = Repetir("(x+", n) + "1" + Repetir(")", n);
       return s + "-" + s;
     },
     "0"},
    {[](int n) { return Repetir("(x*", n) + "2" + Repetir(")", n) + "*" + Repetir("(y+", n) + "1" + Repetir(")", n); },
     "1000*x^500*y+2*x^500"},
};

TEST(LimitesCalc, AnidamientoEnLasReglas) {
  SetDecimalSeparator('.');
  for (const Forma& f : kFormas) {
    for (bool numerico : {false, true}) {
      CCalcSimb c;
      c.CalcExpNum(numerico);
      std::string e = Partir(f.texto(500));
      ASSERT_TRUE(c.Calc(e)) << c.ErrDesc();
      EXPECT_EQ(e, f.resultado500);

      const std::string hondo = Partir(f.texto(20000));
      e = hondo;
      EXPECT_FALSE(c.Calc(e));
      EXPECT_EQ(e, hondo);
      EXPECT_EQ(c.ErrDesc(), PlatformDescription(ERR_PILA));
    }
  }
  SetDecimalSeparator('\0');
}

}  // namespace
}  // namespace orvanta
