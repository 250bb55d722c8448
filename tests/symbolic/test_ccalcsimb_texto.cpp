// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb text primitives: outer operators (depth, signs after operators,
// exponent signs), enclosing parentheses, the splitters, the sign routines
// and the bracket routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Error.h"
#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

using Lista = std::vector<std::string>;
using Par = std::pair<std::string, std::string>;

// Positions count from 1 and 0 means that no operator was found. In "a*(b+c)-d" the "+" at 5 lies
// inside parentheses, so the search goes on to the "-" at 8.
TEST(CCalcSimbTexto, PosOperadorExterno) {
  struct Caso {
    const char* expr;
    const char* ops;
    // The search includes the starting position itself: "-x" gives 1 from 1, but 0 from 2.
    std::int16_t inicio;
    std::int16_t esperado;
  };
  // The middle dot, \xB7, is an operator character of one byte, distinct from "*". Two rows split
  // the literal after \xD1 and \xFC because a hex escape takes every hex digit that follows, so
  // "2e" would become part of it. In "2E-05+x" the "-" at 3 belongs to the number and the answer
  // is 6; in "x2E-05" the name is x2E, so the "-" at 4 counts.
  const Caso casos[] = {
      {"a*(b+c)-d", "+-", 1, 8},
      {"a*(b+c)-d", "+-", 9, 0},
      {"a-b+c", "+-", 1, 2},
      {"-x", "-", 1, 1},
      {"-x", "-", 2, 0},
      {"a^-b", "+-", 1, 0},       // a sign after an operator is no operator
      {"a\xB7-b", "+-", 1, 0},
      {"a/+b", "+-", 1, 0},
      {"2E-05+x", "+-", 1, 6},    // exponent sign skipped
      {"x2E-05", "+-", 1, 4},     // digits after a letter belong to the name
      {"e-1", "-", 1, 2},
      {"1.5e-3", "-", 1, 0},
      {"12d+3", "+", 1, 0},
      {"2D-3", "-", 1, 0},
      {"x_1e-y", "-", 1, 5},      // digits after "_" belong to the name too
      {"\xD1" "2e-1", "-", 1, 4}, // Ñ is a letter
      {"\xFC" "2e-1", "-", 1, 0}, // ü is not
      {"a)+(b", "+", 1, 0},       // depth -1 is not outer
      {"a(b)", "(", 1, 0},        // parentheses are never reported
      {"x*y", "\xB7", 1, 0},      // exact comparison of operator characters
      {"x\xB7y", "\xB7*", 1, 2},
      {"x*y/z^2", "^/", 1, 4},
      {"(a+b)*c", "*", 1, 6},
      {"x+y", "a+", 1, 2},        // other characters of the set are ignored
      {"", "+-", 1, 0},
  };
  CCalcSimb c;
  for (const Caso& k : casos)
    EXPECT_EQ(c.PosOperadorExterno(k.expr, k.ops, k.inicio), k.esperado)
        << k.expr << " / " << k.ops << " / " << k.inicio;
}

// Positions are std::int16_t, so 32767 is the last one that can be returned.
TEST(CCalcSimbTexto, PosOperadorExternoDesbordaPasada32767) {
  CCalcSimb c;
  // With 32766 characters, whatever is appended lands exactly on position 32767.
  const std::string largo(32766, 'x');
  EXPECT_EQ(c.PosOperadorExterno(largo, "+", 1), 0);
  EXPECT_EQ(c.PosOperadorExterno(largo + "+", "+", 1), 32767);
  // A match before the limit is found even in a longer text.
  EXPECT_EQ(c.PosOperadorExterno("x+" + std::string(40000, 'y'), "+", 1), 2);
  try {
    // One character more than the text that gave 0 above, and still no match: the search raises an
    // error instead of answering 0.
    c.PosOperadorExterno(largo + "x", "+", 1);
    FAIL() << "no overflow";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ERR_DESBORDAMIENTO);
    EXPECT_EQ(e.Description(), PlatformDescription(ERR_DESBORDAMIENTO));
  }
}

// Pairs are removed repeatedly, but only while the first and last characters close each other.
// "(a)+(b)" starts and ends with parentheses of different pairs and stays whole, as do unbalanced
// texts; "()" leaves an empty text.
TEST(CCalcSimbTexto, QuitarParentesisExternos) {
  const std::pair<const char*, const char*> casos[] = {
      {"((a+b))", "a+b"}, {"(a)+(b)", "(a)+(b)"}, {"-(a)", "-(a)"}, {"", ""},
      {"()", ""},         {"(a)*(b)", "(a)*(b)"}, {"(a+b)^2", "(a+b)^2"}, {"((x))", "x"},
      {"(", "("},         {")(", ")("},
  };
  CCalcSimb c;
  for (const auto& [e, r] : casos) EXPECT_EQ(c.QuitarParentesisExternos(e), r) << e;
}

// Terms keep their sign, so joining them gives the text back, while factors lose the "*" or middle
// dot between them. An empty text still gives one empty element, never an empty list.
TEST(CCalcSimbTexto, SepararTerminosYFactores) {
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  EXPECT_EQ(p.Terminos("2*x-y+3"), (Lista{"2*x", "-y", "+3"}));
  EXPECT_EQ(p.Terminos("-a+b"), (Lista{"-a", "+b"}));
  EXPECT_EQ(p.Terminos("a*(b-c)"), (Lista{"a*(b-c)"}));
  EXPECT_EQ(p.Terminos("1E-05-x"), (Lista{"1E-05", "-x"}));
  EXPECT_EQ(p.Terminos("x^-2+1"), (Lista{"x^-2", "+1"}));
  EXPECT_EQ(p.Terminos(""), (Lista{""}));
  EXPECT_EQ(p.Terminos("+"), (Lista{"+"}));
  // A trailing sign forms a term of its own, unlike a trailing "*", which leaves an empty last
  // factor.
  EXPECT_EQ(p.Terminos("x+"), (Lista{"x", "+"}));

  EXPECT_EQ(p.Factores("2*x\xB7y^2"), (Lista{"2", "x", "y^2"}));
  EXPECT_EQ(p.Factores("-3*x"), (Lista{"-3", "x"}));
  // Division does not cut: "a/b" remains one factor.
  EXPECT_EQ(p.Factores("a/b*c"), (Lista{"a/b", "c"}));
  EXPECT_EQ(p.Factores("(a*b)*c"), (Lista{"(a*b)", "c"}));
  EXPECT_EQ(p.Factores(""), (Lista{""}));
  EXPECT_EQ(p.Factores("x*"), (Lista{"x", ""}));
  // The next cut is looked for from the second character of a factor.
  EXPECT_EQ(p.Factores("x**y"), (Lista{"x", "*y"}));
}

// The result is the numeric coefficient and the rest. Without a leading number the coefficient is
// 1 or -1, and a leading "+" is dropped. In "2^x*3" the 2 is the base of a power, so the
// coefficient is 1 and the text stays whole; "2/3" is all coefficient and leaves an empty rest.
TEST(CCalcSimbTexto, SepararCoeficienteConAmbosSeparadores) {
  const std::pair<const char*, Par> casos[] = {
      {"-3*x*y", {"-3", "x*y"}}, {"+2,5", {"2,5", ""}},     {"x", {"1", "x"}},
      {"-x^2", {"-1", "x^2"}},   {"2^x*3", {"1", "2^x*3"}}, {"+a", {"1", "a"}},
      {"2/3", {"2/3", ""}},      {"", {"1", ""}},           {",5*x", {",5", "x"}},
      {"2*x^2", {"2", "x^2"}},   {"1E-05*x", {"1E-05", "x"}}, {"-", {"-1", ""}},
  };
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    CCalcSimbPrueba p(c);
    for (const auto& [t, r] : casos) {
      // The table is written with commas; input and expected pair both go through ConSeparador, so
      // the same rows serve both separators.
      const Par esperado{ConSeparador(r.first, sep), ConSeparador(r.second, sep)};
      EXPECT_EQ(p.Coeficiente(ConSeparador(t, sep)), esperado) << t << " sep " << sep;
    }
  }
  // A separator that is not the one in use does not start a number.
  SeparadorFijo punto('.');
  CCalcSimb c;
  EXPECT_EQ(CCalcSimbPrueba(c).Coeficiente(",5*x"), (Par{"1", ",5*x"}));
}

// A fraction is cut at its first outer "/" and each side loses its enclosing parentheses; "-(x+y)"
// keeps them because the sign is outside. With nothing to cut, the denominator or exponent is "1".
TEST(CCalcSimbTexto, SepararFraccionYPotencia) {
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  EXPECT_EQ(p.Fraccion("(x+1)/(2*y)"), (Par{"x+1", "2*y"}));
  EXPECT_EQ(p.Fraccion("-(x+y)/z"), (Par{"-(x+y)", "z"}));
  EXPECT_EQ(p.Fraccion("x"), (Par{"x", "1"}));
  EXPECT_EQ(p.Fraccion("a/b/c"), (Par{"a", "b/c"}));

  EXPECT_EQ(p.Potencia("x^2"), (Par{"x", "2"}));
  // The cut is at the first "^", and the rest stays together as the exponent.
  EXPECT_EQ(p.Potencia("a^b^c"), (Par{"a", "b^c"}));
  EXPECT_EQ(p.Potencia("(a+b)^2"), (Par{"(a+b)", "2"}));
  // Only a text that is a power as a whole is split. Here the "^" belongs to one factor, and in
  // "-x^2" the sign is outside the power, so both come back whole with exponent 1.
  EXPECT_EQ(p.Potencia("2*x^2"), (Par{"2*x^2", "1"}));
  EXPECT_EQ(p.Potencia("x"), (Par{"x", "1"}));
  EXPECT_EQ(p.Potencia("a/b"), (Par{"a/b", "1"}));
  EXPECT_EQ(p.Potencia("-x^2"), (Par{"-x^2", "1"}));
  EXPECT_EQ(p.Potencia("x^-2"), (Par{"x", "-2"}));
  EXPECT_EQ(p.Potencia("1E-05^2"), (Par{"1E-05", "2"}));
}

// Each row of signos holds the sign, the term and the result. The result carries an explicit sign,
// even "+", which LimpiarSigno then removes; it also turns "-0" into "0".
TEST(CCalcSimbTexto, SignosYParentesis) {
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  const char* signos[][3] = {{"-", "+x", "-x"}, {"-", "-x", "+x"}, {"-", "x", "-x"},
                             {"+", "x", "+x"},  {"+", "-x", "-x"}, {"+", "+x", "+x"},
                             {"-", "", "-"},    {"+", "", "+"}};
  for (auto& s : signos) EXPECT_EQ(p.AplicarSigno(s[0], s[1]), s[2]) << s[0] << s[1];
  const char* limpiar[][2] = {{"+x", "x"}, {"-0", "0"}, {"-x", "-x"}, {"-", "-"}, {"+", ""},
                              {"0", "0"}};
  for (auto& s : limpiar) EXPECT_EQ(p.LimpiarSigno(s[0]), s[1]) << s[0];

  // A leading minus counts as a sum here, but the minus after "^" in "x^-1" does not.
  EXPECT_EQ(p.EncerrarSuma("-x"), "(-x)");
  EXPECT_EQ(p.EncerrarSuma("a+b"), "(a+b)");
  EXPECT_EQ(p.EncerrarSuma("x*y"), "x*y");
  EXPECT_EQ(p.EncerrarSuma("x^-1"), "x^-1");
  for (const char* t : {"-x", "2*x", "x^2", "a/b", "a+b"})
    EXPECT_EQ(p.EncerrarBase(t), "(" + std::string(t) + ")") << t;
  // A product with the middle dot stays bare as a base, although one with "*" is enclosed.
  for (const char* t : {"x", "x\xB7y", "Sin(x+1)", "1E-05"}) EXPECT_EQ(p.EncerrarBase(t), t);
  for (const char* t : {"x-1", "2*x", "1/2", "x^2", "-x-1", "a+b"})
    EXPECT_EQ(p.EncerrarExponente(t), "(" + std::string(t) + ")") << t;
  // One leading minus needs no parentheses in an exponent, since a sign after "^" is not read as
  // an operator. "-x-1" above has a second outer sign and does need them.
  for (const char* t : {"-1", "-x", "x", "x\xB7y", "1E-05", "-(a+b)"})
    EXPECT_EQ(p.EncerrarExponente(t), t);
}

}  // namespace
}  // namespace orvanta
