// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax checker: normalised systems, error positions and messages, the
// other checks and their outputs, and the errors that are not its own.
#include "analysis/CSintaxExp.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {

// The checks of one CSintaxExp are driven through its public calls, and the normalised text or the
// error fields are read back after each one. Refused texts are rows of expected message and
// position compared in one helper, while errors that the checker lets through as exceptions go to
// another that also compares their source. Expected strings are in Windows-1252 and become UTF-8
// only in the failure output. Many tests keep a single checker for a whole run of texts, so they
// also show what a check leaves behind for the next.
struct CSintaxExpPrueba {
  static std::string GetMsgErr(CSintaxExp& s, std::int32_t codigo) { return s.GetMsgErr(codigo); }
};

namespace {

// The messages, byte for byte in Windows-1252.
const std::string kExpresion = "Se esperaba expresi\xF3n";
// A hex escape goes on for as long as hex digits follow it, so the character after each \xF3 has
// to lie outside 0-9, a-f and A-F; here it is a space.
const std::string kSignoRel = "Se esperaba = \xF3 > \xF3 < \xF3 >= \xF3 <= \xF3 <>";
const std::string kFinArchivo = "Se esperaba el final de la ecuaci\xF3n";
// The message where the text should have ended names what came instead.
std::string Fin(const std::string& encontrado) {
  // \xAB and \xBB are the angle quotes, so Fin("D5") ends in «D5».
  return kFinArchivo + " y se encontr\xF3 \xAB" + encontrado + "\xBB";
}
const std::string kFinLinea = "Se esperaba fin de l\xEDnea";
const std::string kIgual = "Se esperaba =";
const std::string kAbre = "Se esperaba (";
const std::string kCierra = "Se esperaba )";
const std::string kDesbordamiento = "Desbordamiento";
const std::string kNoImplementada = "Opci\xF3n no implementada";

// A text that must be accepted, and the system expected from it: no blanks or comments, equations
// joined by CR LF.
struct Valido {
  std::string texto;
  std::string sist;
};

// Line and column count from 1 in the text as typed. A length of 0 marks a place where the line or
// the text ended and nothing stands to be underlined.
struct Fallo {
  std::string texto;
  std::string desc;
  std::int32_t lin;
  std::int16_t col;
  std::int16_t len;
};

// The check runs while the arguments are evaluated, so the fields read from s here already belong
// to it. f.texto serves only the trace and is not compared.
void ExpectFallo(CSintaxExp& s, bool resultado, const Fallo& f) {
  SCOPED_TRACE("texto: " + ToUtf8(f.texto));
  EXPECT_FALSE(resultado);
  EXPECT_EQ(s.ErrDesc(), f.desc);
  EXPECT_EQ(s.ErrLin(), f.lin);
  EXPECT_EQ(s.ErrCol(), f.col);
  EXPECT_EQ(s.ErrLen(), f.len);
}

// The source and description must be the platform's as well, so an error of the checker's own with
// the same number would not pass.
void ExpectError(const std::function<void()>& fn, std::int32_t number) {
  try {
    fn();
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Source(), PLATFORM_SOURCE);
    EXPECT_EQ(e.Description(), PlatformDescription(number));
  }
}

// n must not be negative: the cast would turn it into a huge size and reserve would throw. Zero
// gives an empty string.
std::string Repetir(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(CSintaxExp, SistNormalisesValidSystems) {
  // A run of signs between terms folds into one: "a - -b" gives "a+b" and "- +c" gives "-c". At
  // the start of a member a lone "+" is dropped, but "--c" leaves "+c". A sign after "*" or "^"
  // stays, and parentheses stop the folding, as in "-(-x)".
  const std::vector<Valido> casos = {
      {"x + 2*y = 3", "x+2*y=3"},
      {T("2·x - -3 = +y"), T("2·x+3=y")},
      {"-(-x) = 1", "-(-x)=1"},
      {"a - -b = --c", "a+b=+c"},
      {"x = 2*-3 + a^-b - +c + -d", "x=2*-3+a^-b-c-d"},
      {"// datos\r\n\r\nx=1 // primera\r\n   \r\ny = 2\r\n", "x=1\r\ny=2"},
      {"x=1\ry=2\nz=3\n\r\n", "x=1\r\ny=2\r\nz=3"},
      {"x = 1 _\r\n+ 2", "x=1+2"},
      {"x = 1 _   \n  + 2 _\r\n- 3", "x=1+2-3"},
      {"sin(x) = COS(y)", "sin(x)=COS(y)"},
      {"PI*x + E = ArcSinH(2) / (Ln(e) ^ 2)", "PI*x+E=ArcSinH(2)/(Ln(e)^2)"},
      {"x = 2d-3 + 1E+5 + 7", "x=2d-3+1E+5+7"},
      {"\tx\t=\t1\t", "x=1"},
      {T("año_1 = Ñu"), T("año_1=Ñu")},
      {"x = sin(cos(tg(1)))", "x=sin(cos(tg(1)))"},
  };
  // Shared by all rows, so a system left over from the row before would show up in the next
  // comparison.
  CSintaxExp s;
  for (const Valido& c : casos) {
    EXPECT_TRUE(s.SintaxSist(c.texto)) << ToUtf8(c.texto) << " -> " << ToUtf8(s.ErrDesc());
    EXPECT_EQ(s.Sist(), c.sist) << ToUtf8(c.texto);
  }
}

TEST(CSintaxExp, SintaxSistReportsTheFirstError) {
  // Columns point at the first piece that does not fit. "x + 1" has five characters, so the
  // missing "=" is at column 6 with length 0. In "x = 1D5" the number ends after "1" and "D5" is
  // the surplus at column 6, whereas "1F5" is refused whole at column 5 with length 3.
  const std::vector<Fallo> casos = {
      {"x + 1", kIgual, 1, 6, 0},
      {"x =\r\ny = 2", kExpresion, 1, 4, 0},
      {"x = 1 y = 2", Fin("y"), 1, 7, 1},
      {"(x + 1 = 2", kCierra, 1, 8, 1},
      {"Sin x = 1", kAbre, 1, 5, 1},
      {"Pi(2) = 1", kIgual, 1, 3, 1},
      {"x = 1e999", kDesbordamiento, 1, 5, 5},
      {"x = 1F5", kExpresion, 1, 5, 3},
      {"x = 1D5", Fin("D5"), 1, 6, 2},
      {"x = &h1F", kExpresion, 1, 5, 4},
      {"x = \"a\"", kExpresion, 1, 5, 3},
      {"/* c */ x = 1", kExpresion, 1, 1, 1},
      {"", kExpresion, 1, 1, 0},
      {"// solo\r\n\r\n", kExpresion, 3, 1, 0},
      {"   ", kExpresion, 1, 4, 0},
      {"x = 1\r\ny + 2\r\nz = 3", kIgual, 2, 6, 0},
      {"x = 1 // c\r\ny", kIgual, 2, 2, 0},
      {"x = 1\r\n\r\n  z = (3", kCierra, 3, 9, 0},
      {"x = 1\r\n= 2", kExpresion, 2, 1, 1},
      {"x = 1 = 2", Fin("="), 1, 7, 1},
      {"x == 1", kExpresion, 1, 4, 1},
      {"x = y + * 2", kExpresion, 1, 9, 1},
      {"2x = 1", kIgual, 1, 2, 1},
      {"x = sin()", kExpresion, 1, 9, 1},
      {"x = sin(1", kCierra, 1, 10, 0},
      {"x = sin(1 2)", kCierra, 1, 11, 1},
      {"x = ln(2))", Fin(")"), 1, 10, 1},
      {"x <= 1", kIgual, 1, 3, 2},
      {"x = 1 _ y", Fin("_"), 1, 7, 1},  // "_" not before a line end
      {"x = 1 _", Fin("_"), 1, 7, 1},
      {"x = 1 '", Fin("'"), 1, 7, 1},
      {T("x = ¿"), kExpresion, 1, 5, 1},
      {"x = -", kExpresion, 1, 6, 0},
      {"x = (\r\n1)", kExpresion, 1, 6, 0},
      {"x = 2 ^ ", kExpresion, 1, 9, 0},
      {"x = 'a'", kExpresion, 1, 5, 3},
      {"e(1) = 2", kIgual, 1, 2, 1},
      {"x = 1 _\r\n+ )", kExpresion, 2, 3, 1},  // positions after a continuation
      {"x = _\r\n\r\ny = 1", kExpresion, 2, 1, 0},
  };
  CSintaxExp s;
  for (const Fallo& c : casos) ExpectFallo(s, s.SintaxSist(c.texto), c);
}

TEST(CSintaxExp, NumbersFollowTheDecimalSeparator) {
  CSintaxExp s;
  // The separator is shared by the whole process, so it is set explicitly before each pair of
  // checks.
  SetDecimalSeparator(',');
  EXPECT_TRUE(s.SintaxSist("x = 2,5 + 0,5e-1"));
  EXPECT_EQ(s.Sist(), "x=2,5+0,5e-1");
  // With a comma as separator the number stops at "2", and the point at column 6 is surplus.
  ExpectFallo(s, s.SintaxSist("x = 2.5"), {"x = 2.5", Fin("."), 1, 6, 1});
  SetDecimalSeparator('.');
  EXPECT_TRUE(s.SintaxSist("x = 2.5"));
  EXPECT_EQ(s.Sist(), "x=2.5");
  ExpectFallo(s, s.SintaxSist("x = 2,5"), {"x = 2,5", Fin(","), 1, 6, 1});
  // EXPECT macros do not leave the function, so this is reached, and later tests get the setting
  // back, even after a failed comparison.
  SetDecimalSeparator('\0');
}

TEST(CSintaxExp, SintaxExp) {
  CSintaxExp s;
  EXPECT_TRUE(s.SintaxExp("(a+b)^-2"));
  EXPECT_EQ(s.MbrIz(), "(a+b)^-2");
  // Line ends around the expression are skipped; a second line with content is refused, as
  // "x\r\ny" shows below.
  EXPECT_TRUE(s.SintaxExp("\r\n x - - y \r\n\r\n"));
  EXPECT_EQ(s.MbrIz(), "x+y");
  ExpectFallo(s, s.SintaxExp("2x"), {"2x", Fin("x"), 1, 2, 1});
  ExpectFallo(s, s.SintaxExp("x = 1"), {"x = 1", Fin("="), 1, 3, 1});
  ExpectFallo(s, s.SintaxExp("x\r\ny"), {"x\r\ny", Fin("y"), 2, 1, 1});
  ExpectFallo(s, s.SintaxExp(")"), {")", kExpresion, 1, 1, 1});
}

TEST(CSintaxExp, SintaxEcuAndIguCero) {
  CSintaxExp s;
  EXPECT_TRUE(s.SintaxEcu("a+b = c-d"));
  EXPECT_EQ(s.MbrIz(), "a+b");
  EXPECT_EQ(s.MbrDr(), "c-d");
  // The parentheses keep the value: a+b-c-d would subtract d, while a+b-(c-d) adds it.
  EXPECT_EQ(s.IguCero(), "a+b-(c-d)");
  // Leaves "q" as the right member, which the failing check below must not disturb.
  EXPECT_TRUE(s.SintaxEcu("p = q\r\n"));
  // A failure in the right member has already replaced the left one.
  ExpectFallo(s, s.SintaxEcu("a = )"), {"a = )", kExpresion, 1, 5, 1});
  EXPECT_EQ(s.MbrIz(), "a");
  EXPECT_EQ(s.MbrDr(), "q");
  ExpectFallo(s, s.SintaxEcu("x < 1"), {"x < 1", kIgual, 1, 3, 1});
  // The text in the row is only a label for the trace, so it may be empty.
  ExpectFallo(s, s.SintaxEcu("x = 1\r\ny = 2"), {"", Fin("y"), 2, 1, 1});
}

TEST(CSintaxExp, SintaxDesRelationalSigns) {
  // Two-character signs are accepted in either order, and both spellings give the same number:
  // "<>" and "><" are 3.
  const std::vector<std::pair<std::string, std::int32_t>> casos = {
      {"x = 3", 0},  {"x < 3", 1},  {"x > 3", 2},  {"x <> 3", 3}, {"x >< 3", 3},
      {"x <= 3", 4}, {"x =< 3", 4}, {"x >= 3", 5}, {"x => 3", 5},
  };
  CSintaxExp s;
  for (const auto& [texto, signo] : casos) {
    EXPECT_TRUE(s.SintaxDes(texto)) << texto;
    EXPECT_EQ(s.SignoRel(), signo) << texto;
    EXPECT_EQ(s.MbrIz(), "x");
    EXPECT_EQ(s.MbrDr(), "3");
  }
  ExpectFallo(s, s.SintaxDes("x ! 3"), {"x ! 3", kSignoRel, 1, 3, 1});
  ExpectFallo(s, s.SintaxDes("x"), {"x", kSignoRel, 1, 2, 0});
  // With a blank between them the characters are two signs: "<" is taken as the relation, and "="
  // at column 5 stands where an expression should begin.
  ExpectFallo(s, s.SintaxDes("x < = 3"), {"x < = 3", kExpresion, 1, 5, 1});
  ExpectFallo(s, s.SintaxDes("x < 3 < 4"), {"x < 3 < 4", Fin("<"), 1, 7, 1});
}

TEST(CSintaxExp, OutputsAndErrorFieldsAcrossChecks) {
  CSintaxExp s;
  EXPECT_EQ(s.ErrLin(), 0);
  EXPECT_EQ(s.ErrDesc(), "");
  EXPECT_TRUE(s.SintaxSist("x = 1"));
  ExpectFallo(s, s.SintaxSist("x ="), {"x =", kExpresion, 1, 4, 0});
  EXPECT_EQ(s.Sist(), "x=1");  // a failure keeps the earlier system
  // A success starts afresh and leaves the error fields of the last failure.
  EXPECT_TRUE(s.SintaxSist("y = 2"));
  EXPECT_EQ(s.Sist(), "y=2");
  EXPECT_EQ(s.ErrDesc(), kExpresion);
  EXPECT_EQ(s.ErrCol(), 4);
}

TEST(CSintaxExp, MessageTable) {
  CSintaxExp s;
  // The codes run from 513 to 521, so 512 and 522 below are the nearest ones on either side.
  const std::vector<std::pair<std::int32_t, std::string>> tabla = {
      {513, kExpresion}, {514, kSignoRel}, {515, kFinArchivo},    {516, kFinLinea},
      {517, kIgual},     {518, kAbre},     {519, kCierra},        {520, kDesbordamiento},
      {521, kNoImplementada},
  };
  for (const auto& [codigo, texto] : tabla) EXPECT_EQ(CSintaxExpPrueba::GetMsgErr(s, codigo), texto);
  // A code without a message is itself the error "Opción no implementada".
  for (std::int32_t codigo : {0, 512, 522}) {
    try {
      CSintaxExpPrueba::GetMsgErr(s, codigo);
      ADD_FAILURE() << codigo;
    } catch (const Error& e) {
      // GetMsgErr takes the bare code, but the error raised carries it added to ERROR_BASE.
      EXPECT_EQ(e.Number(), ERROR_BASE + 521);
      EXPECT_EQ(e.Description(), kNoImplementada);
      EXPECT_EQ(s.ErrDesc(), kNoImplementada);
    }
  }
}

TEST(CSintaxExp, LexerOverflowReachesTheCaller) {
  CSintaxExp s;
  // A line past 32 766 columns overflows the lexer's column counter.
  const std::string largo = "x = " + Repetir("1+", 17000) + "1";
  // The line is 4 + 34000 + 1 = 34005 columns long.
  ExpectError([&] { s.SintaxSist(largo); }, ERR_DESBORDAMIENTO);
  ExpectError([&] { s.SintaxExp(Repetir("a+", 17000) + "a"); }, ERR_DESBORDAMIENTO);
  // The same terms over continuation lines are fine.
  EXPECT_TRUE(s.SintaxSist("x = " + Repetir("1+1+1+1+1 _\r\n+", 5000) + "1"));
}

TEST(CSintaxExp, DeepNestingRaisesOutOfStackSpace) {
  CSintaxExp s;
  const std::string abre = Repetir("(", 100000);
  // This line is also longer than the column counter allows, so the expected number shows that the
  // nesting is refused first.
  ExpectError([&] { s.SintaxSist(abre); }, ERR_PILA);
  ExpectError([&] { s.SintaxExp(abre); }, ERR_PILA);
  ExpectError([&] { s.SintaxEcu("x = " + abre); }, ERR_PILA);
  ExpectError([&] { s.SintaxDes("x < " + abre); }, ERR_PILA);
  ExpectError([&] { s.SintaxSist("x = " + Repetir("sin(", 20000)); }, ERR_PILA);

  // The deepest accepted nesting, then one level more.
  const int n = CSintaxExp::MAX_ANIDAMIENTO - 1;  // the outer expression is one level
  // n parentheses plus the outer expression make exactly MAX_ANIDAMIENTO levels; the extra pair
  // below goes one over.
  const std::string hondo = Repetir("(", n) + "x" + Repetir(")", n);
  EXPECT_TRUE(s.SintaxSist("y = " + hondo));
  EXPECT_EQ(s.Sist(), "y=" + hondo);
  ExpectError([&] { s.SintaxSist("y = (" + hondo + ")"); }, ERR_PILA);
  // The checker is usable afterwards.
  EXPECT_TRUE(s.SintaxSist("x = 1"));

  // Long runs of signs are not nesting.
  EXPECT_TRUE(s.SintaxSist("x = " + Repetir(Repetir("-", 1000) + " _\r\n", 100) + "y"));
  // 100 lines of 1000 minus signs make an even count, which folds to "+".
  EXPECT_EQ(s.Sist(), "x=+y");
}

// In a thread with a small stack the stack guard stops the recursion before
// the depth limit does.
TEST(CSintaxExp, DeepNestingOnASmallStack) {
  // Carries the outcome out of the thread. The initial -1 differs from 0, which means the text was
  // accepted without an error.
  struct Datos {
    std::int32_t numero = -1;
    bool resultado = false;
  } datos;
  // It captures nothing, so it converts to the plain function pointer that pthread_create takes.
  // The error is caught inside because an exception may not leave a thread's start function.
  auto cuerpo = [](void* p) -> void* {
    auto* d = static_cast<Datos*>(p);
    try {
      CSintaxExp s;
      const int n = CSintaxExp::MAX_ANIDAMIENTO - 1;
      // The same depth that the test above accepts, so only the stack size can change the result.
      d->resultado = s.SintaxSist("y = " + std::string(n, '(') + "x" + std::string(n, ')'));
      d->numero = 0;
    } catch (const Error& e) {
      d->numero = e.Number();
    }
    return nullptr;
  };
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 128 * 1024);
  pthread_t hilo;
  ASSERT_EQ(pthread_create(&hilo, &attr, cuerpo, &datos), 0);
  // The thread writes into datos, a local of this test, so it must have ended before the value is
  // read or the function returns.
  pthread_join(hilo, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(datos.numero, ERR_PILA);
}

}  // namespace
}  // namespace orvanta
