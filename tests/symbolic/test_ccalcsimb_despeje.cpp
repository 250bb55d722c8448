// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb isolation of a variable: Desp_axNb on expressions of the shape
// A*x^N+B, the collected A, B and N, and the shapes it refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text1252.h"
#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

// The parts are compared as raw text, before any simplification: each collected piece is appended
// behind a "+", so -8 arrives as "+-8" and x^2+2*x^2 gives A = "+1+2", not "3". An unwritten
// coefficient appears as 1, and B is "0" when every term holds the variable. Exponents that differ
// only in the order of their terms count as one N, in the first spelling.
TEST(CCalcSimbDespeje, Descomponer) {
  SeparadorFijo fijo(',');
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  struct Caso {
    const char* texto;
    const char* var;
    const char *A, *B, *N;
  };
  const Caso casos[] = {
      {"2*x^2-8", "x", "+2", "+-8", "2"},
      {"a*x+b", "x", "+1*a", "+1*b", "1"},
      {"x*y-2", "y", "+1*x", "+-2", "1"},
      {"3*X-6", "x", "+3", "+-6", "1"},
      {"x^2+2*x^2", "x", "+1+2", "0", "2"},
      {"x^(a+b)+x^(b+a)", "x", "+1+1", "0", "(a+b)"},
  };
  for (const Caso& k : casos) {
    std::string A, B, N;
    ASSERT_TRUE(p.Descomponer(k.texto, k.var, A, B, N)) << k.texto;
    EXPECT_EQ(A, k.A) << k.texto;
    EXPECT_EQ(B, k.B) << k.texto;
    EXPECT_EQ(N, k.N) << k.texto;
  }
}

// Desp_axNb takes the expression as equal to zero and overwrites it with (-B/A)^(1/N): 2*x^2-8
// gives (8/2)^(1/2), or 2 with the numeric flag. Only that one root comes back, not -2. For a
// quotient the numerator decides, so (x-1)/(x+2) gives 1.
TEST(CCalcSimbDespeje, Despejar) {
  struct Caso {
    const char* expr;
    const char* var;
    bool numerico;
    const char* resultado;  // with "," as separator
  };
  const Caso casos[] = {
      {"2*x^2-8", "x", true, "2"},
      {"2*x^2-8", "x", false, "(8/2)^(1/2)"},
      {"3*x-6", "X", true, "2"},
      {"a*x+b", "x", false, "(-b)/a"},
      {"(x-1)/(x+2)", "x", true, "1"},
      {"x*y-2", "y", false, "2/x"},
      {"4*x-1", "x", true, "0,25"},
      {"x^3-y", "x", false, "y^(1/3)"},
  };
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    for (const Caso& k : casos) {
      // A new object for each case keeps the flag and ErrDesc of one from reaching the next.
      CCalcSimb c;
      c.CalcExpNum(k.numerico);
      std::string t = k.expr;
      ASSERT_TRUE(c.Desp_axNb(t, k.var)) << k.expr << ": " << c.ErrDesc();
      EXPECT_EQ(t, ConSeparador(k.resultado, sep)) << k.expr << " sep " << sep;
    }
  }
}

// The last two cases have an acceptable shape and fail later, in the arithmetic: x^2+8 needs
// (-8)^(1/2), and 0*x+1 divides by A = 0.
TEST(CCalcSimbDespeje, Rechazos) {
  struct Caso {
    const char* expr;
    const char* var;
    const char* mensaje;  // UTF-8
  };
  const Caso casos[] = {
      {"x^2+x", "x", "No se pudo despejar la variable"},   // exponents 2 and 1
      {"2^x-8", "x", "No se pudo despejar la variable"},   // in an exponent
      {"Sin(x)-1", "x", "No se pudo despejar la variable"}, // inside a call
      {"(x+1)*y", "x", "No se pudo despejar la variable"},  // inside a sum
      {"5", "x", "No se pudo despejar la variable"},
      {"y+2", "x", "No se pudo despejar la variable"},
      {"x^2+8", "x", "Llamada a procedimiento o argumento no válidos"},
      {"0*x+1", "x", "Intentó dividir por cero"},
  };
  for (const Caso& k : casos) {
    CCalcSimb c;
    c.CalcExpNum(true);
    std::string t = k.expr;
    EXPECT_FALSE(c.Desp_axNb(t, k.var)) << k.expr;
    // A refusal must leave the caller's text as it was.
    EXPECT_EQ(t, k.expr);
    EXPECT_EQ(c.ErrDesc(), T(k.mensaje)) << k.expr;
  }
}

}  // namespace
}  // namespace orvanta
