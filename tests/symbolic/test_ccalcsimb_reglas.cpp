// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb simplification rules, called one at a time on already
// simplified operands: one table per rule, under both decimal separators.
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

// Pins the exact text that individual simplification rules produce, so the order of terms and the
// parentheses count as part of the result. Tables of Caso go through Comprobar, which runs each
// row under both separators with numeric calculation switched on or off. Quotients and powers have
// one table for each setting, because results such as 6/4 depend on it. The last test covers
// operands that must fail and compares the error numbers instead of texts.
struct Caso {
  const char* regla;
  const char* a;
  // Empty for the rules that take one operand, and also where a rule receives an empty rest.
  const char* b;
  const char* esperado;  // written with "," as separator
};

void Comprobar(const Caso* casos, std::size_t n, bool numerico) {
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    // With the flag off 6/4 stays "6/4"; with it on the result is "1,5". Powers of plain numbers
    // are worked out even when it is off, as 2 to the 10 giving 1024 shows.
    c.CalcExpNum(numerico);
    CCalcSimbPrueba p(c);
    for (std::size_t i = 0; i < n; ++i) {
      const Caso& k = casos[i];
      // The operands and the expected text are converted alike, so one row serves both separators.
      // EXPECT lets the remaining rows run after a mismatch.
      EXPECT_EQ(p.Regla(k.regla, ConSeparador(k.a, sep), ConSeparador(k.b, sep)),
                ConSeparador(k.esperado, sep))
          << k.regla << "(" << k.a << ", " << k.b << ") sep " << sep;
    }
  }
}

// Rows fix the order of the output as well as its value. In "1E-05-x" only the leading sign and
// the second "-" change, since the first "-" belongs to the exponent. Fractions with different
// denominators are cross-multiplied: 1/x and 1/y give y+x over x*y, while 1/x twice keeps its
// denominator and gives 2/x.
const Caso kSignosYSumas[] = {
    {"Opuesto", "x-2*y+3", "", "-x+2*y-3"},
    {"Opuesto", "-x", "", "x"},
    {"Opuesto", "0", "", "0"},
    {"Opuesto", "(a+b)/c", "", "-(a+b)/c"},
    {"Opuesto", "1E-05-x", "", "-1E-05+x"},
    {"ProductoCoeficiente", "0", "x", "0"},
    {"ProductoCoeficiente", "1", "", "1"},
    {"ProductoCoeficiente", "1", "x", "x"},
    {"ProductoCoeficiente", "-1", "", "-1"},
    {"ProductoCoeficiente", "-1", "x*y", "-x*y"},
    {"ProductoCoeficiente", "2,5", "x", "2,5*x"},
    {"ProductoCoeficiente", "3", "", "3"},
    {"PotenciaSimple", "x", "0", "1"},
    {"PotenciaSimple", "x", "1", "x"},
    {"PotenciaSimple", "x+1", "2", "x+1^2"},  // no parentheses added here
    {"SumaPolinomios", "x+y", "y+z", "2*y+x+z"},
    {"SumaPolinomios", "x", "-x", "0"},
    {"SumaPolinomios", "3", "4", "7"},
    {"SumaPolinomios", "0", "x", "x"},        // a remaining "0" of a is dropped
    {"SumaPolinomios", "x", "0", "x"},
    {"SumaPolinomios", "x+2", "x", "2*x+2"},
    {"SumaPolinomios", "1,5*x", "x", "2,5*x"},
    {"SumaPolinomios", "x*y", "y*x", "2*x*y"},  // the rest of a is written
    {"SumaPolinomios", "x+x", "x", "2*x+x"},    // one term of b per term of a
    {"SumaPolinomios", "X", "x", "2*X"},
    {"SumaPolinomios", "0,1", "0,2", "0,3"},
    {"SumaPolinomios", "1E+20*x", "1E+20*x", "2E+20*x"},
    {"Suma", "2*x+3*y-4", "-x+y", "x+4*y-4"},
    {"Suma", "1/x", "1/x", "2/x"},
    {"Suma", "1/x", "1/y", "(y+x)/(x*y)"},
    {"Suma", "1/x", "1", "(1+x)/x"},
    {"Suma", "1", "1/x", "(x+1)/x"},
    {"Suma", "(x+1)", "1", "2+x"},
    {"Suma", "x/2", "-x/2", "0"},
    {"Diferencia", "x", "y", "x-y"},
    {"Resta", "x", "x", "0"},
    {"Resta", "1/x", "1/x", "0"},             // no shortcut for equal denominators
    {"Resta", "(a+b)", "a", "b"},
    {"Resta", "x", "1/y", "(x*y-1)/y"},
};

TEST(CCalcSimbReglas, SignosYSumas) {
  // std::size takes the count from the array itself, so a new row needs no other change.
  Comprobar(kSignosYSumas, std::size(kSignosYSumas), false);
}

// Coefficients are multiplied and written in front, and equal bases add their exponents:
// "2*x*-3*x" becomes -6 and x^2. Exponents that add up to 0 make the factor disappear, so "x*x^-1"
// is "1". For (x+1)*(x-1) the middle terms cancel, leaving "x^2-1".
const Caso kProductos[] = {
    {"ReducirProducto", "2*x*-3*x", "", "-6*x^2"},
    {"ReducirProducto", "x^2*x", "", "x^3"},
    {"ReducirProducto", "x*x^-1", "", "1"},
    {"ReducirProducto", "0*x", "", "0"},
    {"ReducirProducto", "2*3", "", "6"},
    {"ReducirProducto", "x*y*x", "", "x^2*y"},
    {"ReducirProducto", "-1*x", "", "-x"},
    {"ReducirProducto", "x*2^x*2^y", "", "x*2^(x+y)"},
    {"ReducirProducto", "0,5*x*4", "", "2*x"},
    {"ReducirProducto", "x*1E-05*y", "", "1E-05*x*y"},
    {"AgruparPotencias", "x*y*x*x", "", "x^2*y*x"},  // one later factor merged per factor
    {"AgruparPotencias", "x*X^2", "", "x^3"},
    {"AgruparPotencias", "x^a*x^b", "", "x^(a+b)"},
    {"AgruparPotencias", "x^2*x^-2", "", "1"},
    {"AgruparPotencias", "(a+b)*(b+a)", "", "(a+b)^2"},
    {"ProductoPolinomios", "2", "x+1", "2+2*x"},
    {"ProductoPolinomios", "x+1", "x-1", "x^2-1"},
    {"ProductoPolinomios", "-(x+y)", "z", "-(x+y)*z"},
    {"ProductoPolinomios", "x-y", "x+y", "x^2-y^2"},
    {"ProductoPolinomios", "a+b", "c+d", "a*c+a*d+b*c+b*d"},
    {"Producto", "2", "x+1", "2+2*x"},
    {"Producto", "x", "0", "0"},
    {"Producto", "x", "x", "x^2"},
    {"Producto", "x^2", "x^-2", "1"},
    {"Producto", "1/x", "x", "1"},
    {"Producto", "a/b", "c/d", "a*c/(b*d)"},
    {"Producto", "x/2", "x", "x^2/2"},
    {"Producto", "x*y", "-1", "-x*y"},
};

TEST(CCalcSimbReglas, Productos) { Comprobar(kProductos, std::size(kProductos), false); }

TEST(CCalcSimbReglas, MultiplicarCoeficientes) {
  // The expected coefficients below are written with a comma, so this separator is required.
  SeparadorFijo fijo(',');
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  using Par = std::pair<std::string, std::string>;
  EXPECT_EQ(p.Coeficientes("2*x*-3*y"), (Par{"-6", "x*y"}));
  EXPECT_EQ(p.Coeficientes("x*2,5"), (Par{"2,5", "x"}));
  // Each bare minus counts as a coefficient of -1, and the two multiply to 1.
  EXPECT_EQ(p.Coeficientes("-x*-y"), (Par{"1", "x*y"}));
  // The 2 is the base of a power, not a coefficient, so only the 3 is taken out.
  EXPECT_EQ(p.Coeficientes("2^x*3"), (Par{"3", "2^x"}));
}

// With calculation off, a numeric divisor stays as a quotient, as in "x/4". Dividing by a fraction
// multiplies by its inverse, so a/b over c/d is a*d over b*c. A power of a power multiplies the
// exponents, x^2 to the 3 being x^6. Several rows fix which test wins when two apply: 0 to the 0
// is "1", and 0 to the -1 is "0" in this mode.
const Caso kCocientesYPotenciasSinCalculo[] = {
    {"Cociente", "0", "x", "0"},
    {"Cociente", "x+1", "x+1", "1"},
    {"Cociente", "x-1", "1-x", "-1"},
    {"Cociente", "6", "4", "6/4"},
    {"Cociente", "x+1", "2*y", "(x+1)/(2*y)"},
    {"Cociente", "-x", "y", "(-x)/y"},
    {"Cociente", "x", "-y", "x/-y"},
    {"Cociente", "x", "y-1", "x/(y-1)"},
    {"Cociente", "x", "-1", "-x"},
    {"Cociente", "x", "1", "x"},
    {"Cociente", "a/b", "c", "a/(b*c)"},
    {"Cociente", "a", "b/c", "a*c/b"},
    {"Cociente", "a/b", "c/d", "a*d/(b*c)"},
    {"Cociente", "x", "4", "x/4"},
    // The order of the tests of CocienteSimple and Potencia.
    {"CocienteSimple", "0", "-1", "0"},
    {"CocienteSimple", "4", "4", "1"},
    {"CocienteSimple", "x", "-x", "-1"},
    {"CocienteSimple", "-x-1", "x+1", "-1"},
    {"Potencia", "0", "1", "0"},
    {"Potencia", "0", "x", "0"},
    {"Potencia", "1", "-1", "1"},
    {"Potencia", "0", "0", "1"},
    {"Potencia", "0", "-1", "0"},
    {"Potencia", "1", "x", "1"},
    {"Potencia", "x", "1", "x"},
    {"Potencia", "2", "-1", "0,5"},
    {"Potencia", "-x", "2", "(-x)^2"},
    {"Potencia", "2", "10", "1024"},
    {"PotenciaGeneral", "x^2", "3", "x^6"},
    {"PotenciaGeneral", "x+1", "2", "(x+1)^2"},
    {"PotenciaGeneral", "2*x", "2", "(2*x)^2"},
    {"PotenciaGeneral", "x", "-1", "x^-1"},
    {"PotenciaGeneral", "x", "y+1", "x^(1+y)"},
    {"PotenciaGeneral", "x^-1", "-1", "x"},
    {"PotenciaGeneral", "x^y", "2", "x^(2*y)"},
    // A quotient is a base of its own, even when its numerator is a power.
    {"PotenciaGeneral", "x^2/2", "2", "(x^2/2)^2"},
    {"PotenciaGeneral", "x/y", "2", "(x/y)^2"},
    {"PotenciaGeneral", "2", "0,5", "1,4142135623731"},
    {"PotenciaGeneral", "1E-05", "2", "1E-10"},
};

TEST(CCalcSimbReglas, CocientesYPotenciasSinCalculo) {
  Comprobar(kCocientesYPotenciasSinCalculo, std::size(kCocientesYPotenciasSinCalculo), false);
}

// With calculation on, a numeric divisor turns into a coefficient spread over the terms: (x+1)/2
// gives "0,5+0,5*x". Raising x^2 to 0,5 makes the exponent 1, which leaves plain "x".
const Caso kCocientesYPotenciasConCalculo[] = {
    {"Cociente", "6", "4", "1,5"},
    {"Cociente", "x", "4", "0,25*x"},
    {"Cociente", "x+1", "2", "0,5+0,5*x"},
    {"Cociente", "1", "3", "0,333333333333333"},
    {"Cociente", "a/2", "b", "a/(2*b)"},  // the divisor is a product, not a number
    {"Cociente", "x", "-1", "-x"},
    {"CocienteSimple", "2*x", "2", "x"},  // a number divides before the equality tests
    {"CocienteSimple", "4", "-4", "-1"},
    {"PotenciaGeneral", "x^2/y", "2", "(x^2/y)^2"},
    {"PotenciaGeneral", "x^2", "0,5", "x"},
};

TEST(CCalcSimbReglas, CocientesYPotenciasConCalculo) {
  Comprobar(kCocientesYPotenciasConCalculo, std::size(kCocientesYPotenciasConCalculo), true);
}

TEST(CCalcSimbReglas, FallosNumericos) {
  CCalcSimb c;
  // Needed for the power rows: with calculation off, 0 to the -1 returns "0" instead of failing.
  c.CalcExpNum(true);
  CCalcSimbPrueba p(c);
  struct Fallo {
    const char* regla;
    const char* a;
    const char* b;
    // The complete number carried by Error: the class's own codes are offset by ERROR_BASE, while
    // the argument and overflow codes are used as they are.
    std::int32_t numero;
  };
  // The overflow rows exceed the largest double, about 1.8E+308: 1E+300 squared would be 1E+600,
  // and 1E+308 added to itself 2E+308. The argument row asks for the square root of a negative
  // number.
  const Fallo fallos[] = {
      {"Cociente", "x", "0", ERROR_BASE + CCalcSimb::ERR_DIVISION_CERO},
      {"Cociente", "0", "0", ERROR_BASE + CCalcSimb::ERR_DIVISION_CERO},
      {"Potencia", "-8", "0.5", ERR_ARGUMENTO},
      // 0 to a negative power divides by 0, like a divisor "0".
      {"Potencia", "0", "-1", ERROR_BASE + CCalcSimb::ERR_DIVISION_CERO},
      {"Potencia", "0", "-0.5", ERROR_BASE + CCalcSimb::ERR_DIVISION_CERO},
      {"Potencia", "1E+300", "2", ERR_DESBORDAMIENTO},
      {"ReducirProducto", "1E+300*1E+300", "", ERR_DESBORDAMIENTO},
      {"SumaPolinomios", "1E+308", "1E+308", ERR_DESBORDAMIENTO},
      {"Cociente", "1E+300", "1E-300", ERR_DESBORDAMIENTO},
  };
  // The operands go to Regla unconverted and use a point, as in "0.5". Fixing the separator after
  // creating c is enough, because Regla reads it on each call.
  SeparadorFijo fijo('.');
  for (const Fallo& f : fallos) {
    try {
      p.Regla(f.regla, f.a, f.b);
      // Reached when the rule returns a text instead of throwing. ADD_FAILURE records that and
      // lets the loop go on with the next row.
      ADD_FAILURE() << f.regla << "(" << f.a << ", " << f.b << ") did not fail";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), f.numero) << f.regla << "(" << f.a << ", " << f.b << ")";
    }
  }
}

}  // namespace
}  // namespace orvanta
