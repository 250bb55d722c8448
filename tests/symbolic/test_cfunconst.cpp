// SPDX-License-Identifier: GPL-3.0-or-later
// The function and constant table: lookups, values, domain errors, messages.
#include "symbolic/CFunConst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {

// Gives MessageTable a way to call GetMsgErr. It stands outside the unnamed namespace because a
// type declared there would be local to this source file, and a friend declaration in a header
// could not name it.
struct CFunConstPrueba {
  static std::string GetMsgErr(const CFunConst& t, std::int32_t codigo) { return t.GetMsgErr(codigo); }
};

namespace {

// Runs f and compares all three parts of the Error it raises. Returning normally is a failure too,
// but not a fatal one, so the remaining checks of the calling test still run.
void ExpectError(const std::function<void()>& f, std::int32_t number, const std::string& source,
                 const std::string& description) {
  try {
    f();
    ADD_FAILURE() << "no error raised, expected " << number;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Source(), source);
    EXPECT_EQ(e.Description(), description);
  }
}

// For errors whose source is the platform, the description follows from the number, so the number
// is all a caller has to give.
void ExpectPlatform(const std::function<void()>& f, std::int32_t number) {
  ExpectError(f, number, PLATFORM_SOURCE, PlatformDescription(number));
}

// The index is the function number that IndFunc returns and ValFunc takes, so the order matters.
// The later tests also use it to name a failing row.
const char* const kNombres[26] = {
    "Log",    "Ln",      "Sin",     "Cos",     "Tg",        "Sec",     "Cosec",    "Ctg",
    "ArcSin", "ArcCos",  "ArcTg",   "ArcSec",  "ArcCosec",  "ArcCtg",  "SinH",     "CosH",
    "TgH",    "SecH",    "CosecH",  "CtgH",    "ArcSinH",   "ArcCosH", "ArcTgH",   "ArcSecH",
    "ArcCosecH", "ArcCtgH"};

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper has undefined behaviour for negative
  // values other than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(CFunConst, EveryFunctionNameInAnyCaseGivesItsNumber) {
  CFunConst t;
  for (std::int16_t i = 0; i < 26; ++i) {
    const std::string n = kNombres[i];
    for (const std::string& v : {n, Upper(n), Lower(n)}) {
      // The position is only required to be non-negative and equal for every casing; it is
      // IndFunc, below, that must give the number i.
      EXPECT_GE(t.PosFunc(v), 0) << v;
      EXPECT_EQ(t.PosFunc(v), t.PosFunc(n)) << v;
      EXPECT_EQ(t.IndFunc(v), i) << v;
      EXPECT_EQ(t.PosConst(v), -1) << v;
    }
  }
}

TEST(CFunConst, ConstantsAndOtherNames) {
  CFunConst t;
  EXPECT_EQ(t.PosFunc("Pi"), -1);
  EXPECT_GE(t.PosConst("Pi"), 0);
  for (const char* n : {"PI", "pi", "E", "e"}) EXPECT_GE(t.PosConst(n), 0) << n;
  // Constants continue the numbering of the functions: 0 to 25 are functions, 26 is Pi and 27 is
  // E.
  EXPECT_EQ(t.IndConst("pI"), 26);
  EXPECT_EQ(t.IndConst("E"), 27);
  // "Sinh2", "Pie" and "ee" begin with known names, so a lookup that accepted a prefix would fail
  // here.
  for (const char* n : {"x", "", "Sinh2", "Pie", "ee"}) {
    EXPECT_EQ(t.PosFunc(n), -1) << n;
    EXPECT_EQ(t.PosConst(n), -1) << n;
  }
  // PosFunc and PosConst answer -1 for a missing name, whereas IndFunc and IndConst raise an
  // error.
  EXPECT_EQ(t.IndFunc("arcsinh"), 20);
  // A name outside the table is the name store's error.
  ExpectError([&] { t.IndFunc("x"); }, ERROR_BASE + 514, "CAlmaNomb", "No existe el nombre");
  // "Sin" is in the table, but as a function, so asking for it as a constant is a miss.
  ExpectError([&] { t.IndConst("Sin"); }, ERROR_BASE + 514, "CAlmaNomb", "No existe el nombre");
}

// Tables share what they have looked up while the collation stays the same;
// a table made before a change, one made after it and repeated lookups all
// give the same answers, and a remembered miss still raises.
TEST(CFunConst, LookupsAcrossTablesAndCollationChanges) {
  // This table answers one hit and one miss before the collation changes, so the loop below also
  // covers names that were already looked up under the earlier collation.
  const CFunConst antes;
  EXPECT_EQ(antes.IndFunc("sinh"), 14);
  ExpectError([&] { antes.IndFunc("x1"); }, ERROR_BASE + 514, "CAlmaNomb", "No existe el nombre");
  SetCollationLocale("es_ES");
  const CFunConst despues;
  for (const CFunConst* t : {&antes, &despues}) {
    // The second round repeats the same questions, when each name has already been asked for once
    // in this collation.
    for (int vez = 0; vez < 2; ++vez) {
      EXPECT_EQ(t->IndFunc("SINH"), 14);
      EXPECT_EQ(t->IndFunc("arctg"), 10);
      EXPECT_EQ(t->IndConst("PI"), 26);
      EXPECT_EQ(t->PosFunc("x1"), -1);
      EXPECT_EQ(t->PosConst("Sin"), -1);
      EXPECT_EQ(t->PosFunc("Pi"), -1);
      // PosFunc has just answered -1 for this same name; that answer must not stop IndFunc from
      // raising.
      ExpectError([&] { t->IndFunc("x1"); }, ERROR_BASE + 514, "CAlmaNomb", "No existe el nombre");
      ExpectError([&] { t->IndConst("Ln"); }, ERROR_BASE + 514, "CAlmaNomb", "No existe el nombre");
    }
  }
  SetCollationLocale("");
  const CFunConst otra;
  EXPECT_EQ(otra.IndFunc("ArcCosecH"), 24);
  EXPECT_EQ(otra.IndConst("e"), 27);
}

// The comparisons are exact on purpose: M_PI is 3.141592653589793, so it differs from the table's
// value in the last digits. Replacing the table's constants with M_PI or M_E would break this
// test.
TEST(CFunConst, ConstantValuesAreTheFifteenDigitDecimals) {
  CFunConst t;
  EXPECT_EQ(t.ValConst(26), 3.14159265358979);
  EXPECT_NE(t.ValConst(26), M_PI);
  EXPECT_EQ(t.ValConst(27), 2.71828182845905);
  EXPECT_NE(t.ValConst(27), M_E);
  // The separator is shared state that text() reads, so each expectation depends on the call
  // before it.
  SetDecimalSeparator(',');
  EXPECT_EQ(text(t.ValConst(26)), "3,14159265358979");
  EXPECT_EQ(text(t.ValConst(27)), "2,71828182845905");
  SetDecimalSeparator('.');
  EXPECT_EQ(text(t.ValConst(26)), "3.14159265358979");
  SetDecimalSeparator('\0');
}

// ValConst takes only 26 and 27, ValFunc only 0 to 25. The lists include the nearest number on
// each side, and 0, which is a valid function but not a constant.
TEST(CFunConst, NumbersOutsideTheTablesRaise513) {
  CFunConst t;
  const std::string msg = T("El índice no existe");
  for (std::int16_t n : {std::int16_t{25}, std::int16_t{28}, std::int16_t{0}, std::int16_t{-1}})
    ExpectError([&] { t.ValConst(n); }, ERROR_BASE + 513, "CFunConst", msg);
  for (std::int16_t n : {std::int16_t{26}, std::int16_t{27}, std::int16_t{-1}, std::int16_t{32767}})
    ExpectError([&] { t.ValFunc(n, 0.5); }, ERROR_BASE + 513, "CFunConst", msg);
}

TEST(CFunConst, MessageTable) {
  CFunConst t;
  EXPECT_EQ(CFunConstPrueba::GetMsgErr(t, 513), T("El índice no existe"));
  std::vector<std::string> vistos;
  // The handler captures vistos by reference, so the previous one must be put back before vistos
  // goes out of scope.
  auto previo = InstalarManejadorAvisos([&](const std::string& texto, IconoAviso icono,
                                            const std::string& titulo) {
    vistos.push_back(texto + "|" + titulo);
    EXPECT_EQ(icono, IconoAviso::Critico);
  });
  // A code without a message gives an empty text and a critical notice instead of an error.
  EXPECT_EQ(CFunConstPrueba::GetMsgErr(t, 514), "");
  InstalarManejadorAvisos(previo);
  EXPECT_EQ(vistos, std::vector<std::string>{"Falta el mensaje de error|CFunConst"});
}

// num is a function number, also used as an index into kNombres, so it must stay within 0 to 25.
struct Punto {
  std::int16_t num;
  double x;
  double esperado;
};

TEST(CFunConst, EachFunctionAtAPoint) {
  const double pi = M_PI;
  // The rows for negative arguments fix the branch of each inverse: ArcSec(-2) is 2*pi/3, and
  // ArcCtg(-1) is 3*pi/4, not -pi/4. ArcSinH at -1e10 rules out a direct Ln(x+Sqr(x^2+1)): x^2+1
  // rounds to 1e20, its root is 1e10 and the sum cancels to 0.
  const std::vector<Punto> casos = {
      {0, 100.0, 2.0},
      {0, 0.001, -3.0},
      {1, 1.0, 0.0},
      {1, std::exp(2.0), 2.0},
      {2, 0.5, std::sin(0.5)},
      {3, 0.5, std::cos(0.5)},
      {4, 0.5, std::tan(0.5)},
      {5, 0.5, 1.0 / std::cos(0.5)},
      {6, 0.5, 1.0 / std::sin(0.5)},
      {7, 0.5, 1.0 / std::tan(0.5)},
      {8, 0.5, std::asin(0.5)},
      {8, -0.5, -std::asin(0.5)},
      {9, 0.5, std::acos(0.5)},
      {9, -0.5, std::acos(-0.5)},
      {9, 0.0, pi / 2},
      {10, 1.0, pi / 4},
      {11, 2.0, pi / 3},
      {11, -2.0, 2 * pi / 3},
      {12, 2.0, pi / 6},
      {12, -2.0, -pi / 6},
      {13, 1.0, pi / 4},
      {13, -1.0, 3 * pi / 4},
      {13, 0.0, pi / 2},
      {14, 1.0, std::sinh(1.0)},
      {14, -700.0, std::sinh(-700.0)},
      {15, 1.0, std::cosh(1.0)},
      {16, 0.5, std::tanh(0.5)},
      {17, 0.5, 1.0 / std::cosh(0.5)},
      {18, 0.5, 1.0 / std::sinh(0.5)},
      {19, 0.5, 1.0 / std::tanh(0.5)},
      {20, 1.0, std::asinh(1.0)},
      {20, -1.0, -std::asinh(1.0)},
      {20, -1e10, std::asinh(-1e10)},
      {21, 2.0, std::acosh(2.0)},
      {21, 1.0, 0.0},
      {22, 0.0, 0.0},
      {22, 0.5, std::atanh(0.5)},
      {22, -0.5, std::atanh(-0.5)},
      {23, 0.5, std::acosh(2.0)},
      {23, 1.0, 0.0},
      {24, 0.5, std::asinh(2.0)},
      {24, -0.5, -std::asinh(2.0)},
      {24, -1e-9, -std::asinh(1e9)},
      {25, 2.0, std::atanh(0.5)},
      {25, -2.0, -std::atanh(0.5)},
  };
  CFunConst t;
  for (const Punto& c : casos) {
    double v = t.ValFunc(c.num, c.x);
    // The tolerance is relative above 1 and absolute below it. An expected 0.5 allows 1e-13, while
    // SinH(-700), about -5e303, allows about 5e290.
    EXPECT_NEAR(v, c.esperado, 1e-13 * std::max(1.0, std::fabs(c.esperado)))
        << kNombres[c.num] << "(" << c.x << ")";
  }
  // ArcCtg and ArcTg differ by a right angle computed as 2*Atn(1).
  EXPECT_EQ(t.ValFunc(13, 0.0), t.ValFunc(10, 0.0) + 2 * std::atan(1.0));
  // Exact, because the tolerance above would also accept 1.9999999999999998.
  EXPECT_EQ(t.ValFunc(0, 100.0), 2.0);
}

// At ±1 the inverse sine, cosine, secant and cosecant give the platform's
// values instead of dividing by zero; just inside and outside the domain
// nothing changes.
TEST(CFunConst, InverseFunctionsAtTheEndsOfTheirDomains) {
  const std::vector<Punto> casos = {
      {8, 1.0, std::asin(1.0)},   {8, -1.0, std::asin(-1.0)},  {9, 1.0, 0.0},
      {9, -1.0, std::acos(-1.0)}, {11, 1.0, 0.0},              {11, -1.0, std::acos(-1.0)},
      {12, 1.0, std::asin(1.0)},  {12, -1.0, std::asin(-1.0)},
  };
  CFunConst t;
  for (const Punto& c : casos) {
    SCOPED_TRACE(std::string(kNombres[c.num]) + "(" + std::to_string(c.x) + ")");
    // No tolerance here: the ends must give the very same double as the standard library.
    EXPECT_EQ(t.ValFunc(c.num, c.x), c.esperado);
  }
  EXPECT_EQ(t.ValFunc(8, 1.0), 2 * std::atan(1.0));
  // Next to the ends the formulas still answer, continuous with the ends.
  EXPECT_NEAR(t.ValFunc(8, 0.9999999999999999), std::asin(1.0), 1e-7);
  // The inverse cosine is steep here. A step of d from the end moves the result by about the
  // square root of 2*d, so 1.1e-16 already gives 1.5e-8; hence 1e-7 and not a tighter tolerance.
  EXPECT_NEAR(t.ValFunc(9, -0.9999999999999999), std::acos(-1.0), 1e-7);
  EXPECT_NEAR(t.ValFunc(11, 1.0000000000000002), 0.0, 1e-7);
  EXPECT_NEAR(t.ValFunc(12, -1.0000000000000002), -std::asin(1.0), 1e-7);
}

TEST(CFunConst, DomainErrorsRaiseThePlatformError) {
  // The number can depend on the side: ArcTgH gives 11 at 1 but 5 at -1. Large arguments raise 6
  // even where the mathematical result is finite: TgH(1000) does not settle at 1, and SinH(710),
  // about 1.1e308, would fit in a double although e^710 does not. The product 1e308 * 10 is a way
  // to pass infinity.
  const std::vector<Punto> casos = {
      // esperado holds the platform error number here.
      {0, 0.0, 5},     {0, -1.0, 5},    {1, 0.0, 5},       {1, -2.0, 5},
      {6, 0.0, 11},    {7, 0.0, 11},    {8, 2.0, 5},       {8, -1.0000000000000002, 5},
      {9, -3.0, 5},    {9, 1.0000000000000002, 5},            {11, 0.5, 5},
      {11, 0.0, 5},    {11, 0.9999999999999999, 5},           {12, -0.9999999999999999, 5},
      {12, 0.0, 5},    {14, 710.0, 6},  {14, -710.0, 6},   {15, 1000.0, 6},
      {16, 1000.0, 6}, {17, -1000.0, 6}, {18, 0.0, 11},    {18, 1000.0, 6},
      {19, 0.0, 11},   {20, 1e200, 6},  {21, 0.5, 5},      {21, -2.0, 5},
      {22, 1.0, 11},   {22, -1.0, 5},   {22, 2.0, 5},      {23, 0.0, 11},
      {23, -0.5, 5},   {23, 2.0, 5},    {24, 0.0, 11},     {25, 1.0, 11},
      {25, -1.0, 5},   {25, 0.5, 5},    {5, 1e308 * 10, 6},
  };
  CFunConst t;
  for (const Punto& c : casos) {
    SCOPED_TRACE(std::string(kNombres[c.num]) + "(" + std::to_string(c.x) + ")");
    // The error numbers are small whole values, so storing them as double and casting back is
    // exact.
    ExpectPlatform([&] { t.ValFunc(c.num, c.x); }, static_cast<std::int32_t>(c.esperado));
  }
  // NaN is not passed through as a result; it raises an error as well.
  ExpectPlatform([&] { t.ValFunc(2, std::nan("")); }, 6);
}

}  // namespace
}  // namespace orvanta
