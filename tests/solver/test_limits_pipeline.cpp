// SPDX-License-Identifier: GPL-3.0-or-later
// Limits of the whole solve, from the syntax check to the solution texts:
// nesting deep enough to exhaust the stack, over-long lines, a document of
// 100 000 lines, numbers at the edges of the double range and every byte
// value in identifiers and comments. Whatever the input, the outcome is a
// result or an orvanta::Error, never a crash or a wrong result.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "analysis/CSintaxExp.h"
#include "numbers/CUtil.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/ErrorSintaxis.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {
namespace {

std::string Repetir(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The text split into physical lines of about 1000 characters by line
// continuations placed after operators and parentheses (closing ones too),
// so that only the
// nesting, not the length of a line, sets the limit.
std::string Partir(const std::string& s) {
  std::string r;
  std::size_t linea = 0;
  for (char c : s) {
    r += c;
    ++linea;
    if (linea >= 1000 && (c == '(' || c == ')' || c == '-' || c == '+' || c == '*' || c == '^')) {
      r += " _\r\n";
      linea = 0;
    }
  }
  return r;
}

// Runs f and answers the error it raised; fails the test when f returns.
Error Atrapar(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e;
  }
  ADD_FAILURE() << "no se lanzó ningún error";
  return Error(0, "", "");
}

void EsperarPlataforma(const Error& e, std::int32_t numero) {
  EXPECT_EQ(e.Number(), numero);
  EXPECT_EQ(e.Source(), PLATFORM_SOURCE);
  EXPECT_EQ(e.Description(), PlatformDescription(numero));
}

class Separadores : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('\0'); }
  std::string Num(const std::string& conPunto) const {
    std::string r = conPunto;
    for (char& c : r)
      if (c == '.') c = GetParam();
    return r;
  }
};
INSTANTIATE_TEST_SUITE_P(Ambos, Separadores, ::testing::Values('.', ','));

// ------------------------------------------------------------------ nesting

// Every shape of deep nesting the grammar allows, deep enough to exhaust
// any stack: the solve ends with "out of stack space" (28).
TEST(LimitesAnidamiento, ElSistemaHondoAgotaLaPilaConElError28) {
  const int n = 100000;
  const std::string formas[] = {
      Repetir("(", n) + "x" + Repetir(")", n) + "=1",
      "x=" + Repetir("-(", n) + "1" + Repetir(")", n),
      "x=" + Repetir("sin(", n) + "1" + Repetir(")", n),
      "x=" + Repetir("2*(", n) + "1" + Repetir(")", n),
      "x=" + Repetir("(1+", n) + "1" + Repetir(")", n),
  };
  for (const std::string& t : formas) {
    SCOPED_TRACE(t.substr(0, 12));
    CSistLin s;
    EsperarPlataforma(Atrapar([&] { s.ResolverSistema(Partir(t)); }), ERR_PILA);
  }
}

// Signs in a row never nest: the checker merges them as it reads them.
TEST(LimitesAnidamiento, LosSignosSeguidosSeFundenSinAnidar) {
  for (int n : {100000, 99999}) {
    CSistLin s;
    s.ResolverSistema(Partir("x=" + Repetir("-", n) + "1"));
    EXPECT_EQ(s.Sol(0), n % 2 ? "-1" : "1");
    s.ResolverSistema(Partir("x=" + Repetir("+", n) + "1"));
    EXPECT_EQ(s.Sol(0), "1");
  }
}

// Chains the checker reads in a loop (sums, products, powers) reach the
// calculator, whose rules recurse. The chains are as long as one line
// allows; the outcome is a result, or the calculator's failure reported by
// the solver (running out of stack inside Calc makes Calc answer false).
TEST(LimitesAnidamiento, LasCadenasLargasDanResultadoOError28) {
  const int n = 16000;
  const std::string formas[] = {
      "x=" + Repetir("2^", n) + "1",
      "x^" + Repetir("1^", n) + "1=2",
      "x=" + Repetir("1*", n) + "1",
      "x=" + Repetir("1/", n) + "1",
  };
  for (const std::string& t : formas) {
    SCOPED_TRACE(t.substr(0, 12));
    CSistLin s;
    try {
      s.ResolverSistema(t);
      ASSERT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
      EXPECT_EQ(s.IdIncog(0), "x");
    } catch (const Error& e) {
      // The calculator's failure, or on the exact road a power whose result
      // would pass the budget of digits (2^2^2^2^2^2 has more than 10^19728).
      EXPECT_EQ(e.Number(), ERROR_BASE + 513);
      const std::string d = e.Description();
      EXPECT_TRUE(d == T("La ecuación n.º 1 no pudo simplificarse") ||
                  d == T("La ecuación n.º 1 da un número de más de 100000 cifras"))
          << d;
    }
  }
}

// Just inside the checker's limit the later stages still cope: the solve
// gives its answer or runs out of stack cleanly.
TEST(LimitesAnidamiento, JustoBajoElLimiteDelComprobador) {
  const int n = CSintaxExp::MAX_ANIDAMIENTO - 8;
  const std::string formas[] = {
      Repetir("(", n) + "x" + Repetir(")", n) + "=1",
      "x=" + Repetir("-(", n / 2) + "1" + Repetir(")", n / 2),
      "x=" + Repetir("(1+", n) + "1" + Repetir(")", n),
      "x+" + Repetir("(y-", n) + "y" + Repetir(")", n) + "=3",
  };
  for (const std::string& t : formas) {
    SCOPED_TRACE(t.substr(0, 12));
    CSistLin s;
    try {
      s.ResolverSistema(t);
      EXPECT_GE(s.NSols(), 1);
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERR_PILA) << e.Description();
    }
  }
}

// The calculator turns running out of stack into a false answer whose
// description is the platform's.
TEST(LimitesAnidamiento, CalcDevuelveFalsoConLaDescripcionDelError28) {
  const int n = 100000;
  for (const std::string& forma :
       {Repetir("(", n) + "x" + Repetir(")", n), Repetir("-", n) + "x", Repetir("x^", n) + "x",
        Repetir("Sin(", n) + "x" + Repetir(")", n)}) {
    const std::string t = Partir(forma);
    for (bool numerico : {false, true}) {
      CCalcSimb c;
      c.CalcExpNum(numerico);
      std::string e = t;
      EXPECT_FALSE(c.Calc(e));
      EXPECT_EQ(e, t);
      EXPECT_EQ(c.ErrDesc(), PlatformDescription(ERR_PILA));
      std::string d = t;
      EXPECT_FALSE(c.Desp_axNb(d, "x"));
    }
  }
}

// ---------------------------------------------------------- long lines

// A line of more than 32 766 characters cannot be analysed (the lexer's
// column is 16-bit): the solve refuses it before the syntax check, naming
// the line, its length and the limit, wherever the line is and whatever it
// holds, and points at the characters beyond the limit.
TEST(LimitesLineas, UnaLineaDeMasDe32766CaracteresTieneSuMensaje) {
  const std::string larga = "x=" + Repetir("1+", 17000) + "1";  // 34 003 characters
  struct Caso {
    std::string texto;
    std::int32_t linea;
    const char* mensaje;
  };
  const Caso casos[] = {
      {larga, 1, "La línea 1 tiene 34 003 caracteres; el máximo es 32 766"},
      {"y=2\r\n" + larga, 2, "La línea 2 tiene 34 003 caracteres; el máximo es 32 766"},
      // A comment, after lines ended by LF and by CR alone; an error of
      // syntax before it does not hide it.
      {"x+y=1\ny=\r// " + Repetir("c", 40000) + "\r\nx-y=1", 3,
       "La línea 3 tiene 40 003 caracteres; el máximo es 32 766"},
      {"x=1\r\n" + Repetir(" ", 32767), 2, "La línea 2 tiene 32 767 caracteres; el máximo es 32 766"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    CSistLin s;
    try {
      s.ResolverSistema(c.texto);
      ADD_FAILURE() << "no se lanzó ningún error";
    } catch (const ErrorSintaxis& e) {
      EXPECT_EQ(e.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description(), T(c.mensaje));
      EXPECT_EQ(e.Linea(), c.linea);
      EXPECT_EQ(e.Columna(), 32767);
    }
  }
  // The calculator on its own keeps its overflow for a text it cannot scan.
  CCalcSimb c;
  std::string e = Repetir("x+", 17000) + "x";
  EXPECT_FALSE(c.Calc(e));
  EXPECT_EQ(c.ErrDesc(), PlatformDescription(ERR_DESBORDAMIENTO));
}

// A line just below the limit is solved.
TEST(LimitesLineas, UnaLineaDe32766CaracteresSeResuelve) {
  std::string t = "x=1";
  t += std::string(32766 - t.size(), ' ');
  ASSERT_EQ(t.size(), 32766u);
  CSistLin s;
  s.ResolverSistema(t + "\r\n");
  EXPECT_EQ(s.Sol(0), "1");
}

// Continuations join short physical lines into one equation longer than
// both roads can read again as «A-(B)»: the solve names the equation, its
// length without spaces and the limit; at the limit it is solved.
TEST(LimitesLineas, LasContinuacionesQueFormanUnaEcuacionLarga) {
  const std::string t = "x=" + Repetir("1+ _\r\n", 17000) + "1";
  CSintaxExp sx;
  ASSERT_TRUE(sx.SintaxSist(t));
  EXPECT_GT(sx.Sist().size(), 32767u);
  struct Caso {
    std::string texto;
    const char* mensaje;  // "" when it is solved
  };
  // «x=1+…+1» of 2 * k + 3 characters, the k-th equation of its document.
  const auto cadena = [](int k) { return "x=" + Repetir("1+ _\r\n", k) + "1"; };
  const Caso casos[] = {
      {t, "La ecuación n.º 1 tiene 34 003 caracteres sin contar espacios ni comentarios; el máximo es 32 763"},
      {"y = 1 // dos\r\n\r\n" + cadena(16381),
       "La ecuación n.º 2 tiene 32 765 caracteres sin contar espacios ni comentarios; el máximo es 32 763"},
      // One line without continuations, shorter than a line's limit.
      {"x=" + Repetir("1+", 16381) + "1",
       "La ecuación n.º 1 tiene 32 765 caracteres sin contar espacios ni comentarios; el máximo es 32 763"},
      {cadena(16380), ""},  // 32 763 characters
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    CSistLin s;
    try {
      s.ResolverSistema(c.texto);
      EXPECT_STREQ(c.mensaje, "");
      EXPECT_EQ(s.Sol(0), "16381");
    } catch (const ErrorEcuacion& e) {
      EXPECT_EQ(e.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description(), T(c.mensaje));
      EXPECT_EQ(e.Linea(), e.Ecuacion() == 1 ? 1 : 3);
    }
  }
}

// ------------------------------------------------------- 100 000 lines

TEST(LimitesDocumento, CienMilLineasConDosEcuaciones) {
  std::string t;
  for (int i = 0; i < 100000; ++i) {
    if (i == 500) t += "x + y = 3";
    else if (i == 99998) t += "x - y = 1 // casi al final";
    else if (i % 3 == 0) t += "// comentario " + std::to_string(i);
    t += "\r\n";
  }
  CSistLin s;
  s.ResolverSistema(t);
  ASSERT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(s.Sol(0), "2");
  EXPECT_EQ(s.Sol(1), "1");
}

// The line of an error is counted in 32 bits.
TEST(LimitesDocumento, ElErrorEnLaLinea100000) {
  std::string t = Repetir("\r\n", 99999) + "x = 1 +";
  CSistLin s;
  const Error e = Atrapar([&] { s.ResolverSistema(t); });
  EXPECT_EQ(e.Number(), ERROR_BASE + 513);
  EXPECT_EQ(e.Source(), "CSistLin");
  EXPECT_EQ(e.Description(), T("Error en línea 100000, columna 8: Se esperaba expresión"));
}

// More equations than a 16-bit index holds: the count and the limit, never
// a wrapped index; the window selects the first equation too many.
TEST(LimitesDocumento, CienMilEcuacionesSuperanElMaximo) {
  std::string t = "// cien mil\r\n";
  for (int i = 0; i < 100000; ++i) t += "x=1\r\n";
  CSistLin s;
  try {
    s.ResolverSistema(t);
    ADD_FAILURE() << "no se lanzó ningún error";
  } catch (const ErrorEcuacion& e) {
    EXPECT_EQ(e.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
    EXPECT_EQ(e.Source(), "CSistLin");
    EXPECT_EQ(e.Description(), T("El sistema tiene 100 000 ecuaciones; el máximo es 32 768"));
    EXPECT_EQ(e.Ecuacion(), 32769);
    EXPECT_EQ(e.Linea(), 32770);
  }
}

// ------------------------------------------------ edges of the double range

TEST_P(Separadores, NumerosEnLosBordesDelIntervaloDeLosDouble) {
  struct Caso {
    const char* sistema;
    const char* solucion;  // "" when the solve must fail
  };
  const Caso casos[] = {
      // The largest literal the number reader takes in this spelling; read
      // digit by digit, «1.79769313486231E+308» itself overflows (below).
      {"x = 179769313486231E+294", "1.79769313486231E+308"},
      {"x = -179769313486231E+294", "-1.79769313486231E+308"},
      {"x = 1E-300", "1E-300"},     // read, not computed: not rounded
      // Exact systems are exact past the double range, both ways.
      {"x = 1E-400", "1E-400"},
      {"x*1E+300 = 1E+300", "1"},
      {"2*x = 179769313486231E+294*2", "1.79769313486231E+308"},
      {"x = 179769313486231E+294 + 179769313486231E+294", "3.59538626972462E+308"},
      {"x = 1E+308*10", "1E+309"},
      {"x = 2^1024", "1.79769313486232E+308"},
      {"1E-300*x = 2.5E+300", "2.5E+600"},
      // On the calculator's road (a function) the product overflows.
      {"2*x = 179769313486231E+294*2*Cos(0)", ""},
      {"x = 1E+308*10*Cos(0)", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sistema);
    CSistLin s;
    if (*c.solucion == '\0') {
      const Error e = Atrapar([&] { s.ResolverSistema(Num(c.sistema)); });
      EXPECT_NE(e.Number(), 0);
      continue;
    }
    s.ResolverSistema(Num(c.sistema));
    ASSERT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
    EXPECT_EQ(s.Sol(0), Num(c.solucion));
    s.CvNumAFracc(true);
    EXPECT_FALSE(s.Sol(0).empty());
  }
  // A literal past the double range is a syntax error at its column.
  for (const char* t : {"x = 1.8E+308", "x = 1.79769313486231E+308", "x = 1e400"}) {
    CSistLin s;
    const Error e = Atrapar([&] { s.ResolverSistema(Num(t)); });
    EXPECT_EQ(e.Number(), ERROR_BASE + 513);
    EXPECT_EQ(e.Description(), T("Error en línea 1, columna 5: Desbordamiento"));
  }
}

// Elimination on the calculator's road that leaves the double range is the
// overflow error, not an infinity in a solution text.
TEST_P(Separadores, LaEliminacionQueDesbordaEsUnError) {
  CSistLin s;
  const Error e = Atrapar([&] {
    s.ResolverSistema(Num("x + y = 1.5E+308*Cos(0)\r\nx - y = -1.5E+308\r\nx + 2*y = 1"));
  });
  EXPECT_NE(e.Number(), 0) << e.Description();
}

// --------------------------------------------------- every byte value

// Any byte but a line end may stand in a comment.
TEST(LimitesBytes, CualquierByteEnUnComentario) {
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    SCOPED_TRACE(b);
    const std::string t = std::string("x + y = 3 // ") + static_cast<char>(b) + "\r\nx - y = 1";
    CSistLin s;
    s.ResolverSistema(t);
    ASSERT_EQ(s.NSols(), 2);
    EXPECT_EQ(s.Sol(0), "2");
  }
}

// In a name: a letter, digit or "_" is part of the identifier; any other
// byte is read as whatever it is, and every unknown the solve reports is
// an identifier.
TEST(LimitesBytes, CualquierByteEnUnNombre) {
  CUtil u;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string nombre = std::string("a") + static_cast<char>(b) + "b";
    CSistLin s;
    try {
      s.ResolverSistema(nombre + " = 1");
    } catch (const Error&) {
      EXPECT_FALSE(u.EsId(nombre));
      continue;
    }
    if (u.EsId(nombre)) {
      ASSERT_EQ(s.NSols(), 1);
      EXPECT_EQ(s.IdIncog(0), nombre);
      EXPECT_EQ(s.Sol(0), "1");
    }
    for (int i = 0; i < s.NSols(); ++i) EXPECT_TRUE(u.EsId(s.IdIncog(static_cast<std::int16_t>(i))));
  }
}

}  // namespace
}  // namespace orvanta
