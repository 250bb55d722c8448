// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb structural equality: order of terms and factors, case of names,
// coefficients compared as text, the counting rule, fractions, parentheses
// and function calls; and the signatures that let the rules skip
// comparisons, which must never reject a pair that is equal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

struct Caso {
  const char* a;
  const char* b;
  bool iguales;
};

const Caso kSumas[] = {
    {"2*x*y", "y*x*2", false},  // coefficient 2 against 1
    {"2*x*y", "2*y*x", true},
    {"x^2", "x^2,0", false},    // exponents compared as text
    {"(a+b)/c", "(b+a)/c", true},
    {"a/b", "a", false},
    {"x+x", "x+y", true},       // a term of b may match several terms of a
    {"x+y", "x+x", false},
    {"x+y", "x", false},
    {"", "", true},
    {"3", "+3", true},
    {"3", "3,0", false},
    {"x", "X", true},
    {"\xF1", "\xD1", true},     // ñ and Ñ
    {"Sin(x)", "SIN(x)", true},
    {"Sin(x*y)", "sin(y*x)", true},
    {"Sin(x)", "Cos(x)", false},
    {"Sin(a+b)", "Sin(b+a)", true},
    {"x", "x^1", true},
    {"x", "1*x", true},
    {"1", "", true},            // both: coefficient 1, empty rest
    {"x*y", "x*y*z", false},
    {"x*x", "x*y", true},       // the counting rule among factors too
    {"(a+b)", "(b+a)", true},
    {"(a+b)^2", "(b+a)^2", true},
    {"(x+1)/(x-1)", "(1+x)/(-1+x)", true},
    {"-x", "x", false},
    {"2*x+3*y", "3*y+2*x", true},
    {"x-y", "-y+x", true},
    {"x1", "x2", false},
};

TEST(CCalcSimbIgualdad, SumasIguales) {
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    CCalcSimbPrueba p(c);
    for (const Caso& k : kSumas)
      EXPECT_EQ(p.SumasIguales(ConSeparador(k.a, sep), ConSeparador(k.b, sep)), k.iguales)
          << k.a << " / " << k.b << " sep " << sep;
  }
}

TEST(CCalcSimbIgualdad, TerminosFactoresAtomos) {
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  EXPECT_TRUE(p.TerminosIguales("3", "+3"));
  EXPECT_FALSE(p.TerminosIguales("-x", "x"));
  EXPECT_TRUE(p.TerminosIguales("-x*y", "-y*x"));
  EXPECT_TRUE(p.FactoresIguales("x^2", "X^2"));
  EXPECT_FALSE(p.FactoresIguales("x^2", "x^3"));
  EXPECT_FALSE(p.AtomosIguales("(a+b)/c", "(a+b)"));
  EXPECT_TRUE(p.AtomosIguales("(a+b)", "(b+a)"));
  EXPECT_TRUE(p.AtomosIguales("f(x*y)", "F(y*x)"));
  EXPECT_FALSE(p.AtomosIguales("(x", "x"));
  // Unbalanced or truncated texts are compared without failing.
  EXPECT_TRUE(p.AtomosIguales("f(", "F("));
  EXPECT_TRUE(p.AtomosIguales("(", "()"));
  EXPECT_FALSE(p.AtomosIguales("f(", "g("));
}

// Texts of every shape the rules hand to the comparison; every pair that is
// equal must have compatible signatures.
TEST(CCalcSimbIgualdad, FirmasNuncaRechazanIguales) {
  const std::vector<std::string> textos = {
      "", "1", "x", "X", "x^1", "1*x", "2*x", "x*y", "y*x", "x*x", "x*y*z", "x^2", "X^2",
      "x^2,0", "(a+b)", "(b+a)", "(a+b)/c", "(b+a)/c", "a/b", "Sin(x)", "SIN(x)", "sin(y*x)",
      "Sin(x*y)", "x+x", "x+y", "y+x", "-x", "+x", "3", "+3", "3,0", "2*x*y", "2*y*x",
      "y*x*2", "x^(a+b)", "x^(b+a)", "(x+1)^2", "(1+x)^2", "f(", "F(", "(", "()", "x_1e-y",
      "x2E-05", "1E-05*x", "x*(a/b)", "x*(b/a)", "a*b*c*d*e*f*g*h*i", "i*h*g*f*e*d*c*b*a",
      "\xF1", "\xD1", "x\xB7y", "y\xB7x", "(a)/(b)", "a/(b)",
  };
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  for (const std::string& a : textos)
    for (const std::string& b : textos)
      if (p.SumasIguales(a, b)) {
        EXPECT_TRUE(p.Compatibles(a, b)) << a << " / " << b;
      }
  // And they do tell different simple products apart.
  EXPECT_FALSE(p.Compatibles("x*y", "x*z*w"));
  EXPECT_FALSE(p.Compatibles("2*x", "3*x"));
  EXPECT_FALSE(p.Compatibles("x+y", "x"));
}

}  // namespace
}  // namespace orvanta
