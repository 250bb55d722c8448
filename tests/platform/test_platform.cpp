// SPDX-License-Identifier: GPL-3.0-or-later
// Platform layer: number texts, Windows-1252, checked arithmetic, rounding,
// collation, notices and the stack guard.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <cmath>
#include <atomic>
#include <limits>
#include <random>
#include <vector>
#include <thread>

#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/StackGuard.h"
#include "platform/Text1252.h"

using namespace orvanta;

namespace {

// Runs f and passes only if it throws an Error with this number, the platform source and the
// matching description. FAIL returns from the function it stands in, so this helper has to be
// void, and after such a failure the calling test goes on.
template <typename F>
void ExpectPlatformError(F&& f, int number) {
  try {
    f();
    FAIL() << "no error raised, expected " << number;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Source(), "Orvanta");
    // The expected text is looked up from the expected number, so the wording itself is pinned
    // only by the table in DescriptionsAreSpanishWindows1252.
    EXPECT_EQ(e.Description(), PlatformDescription(number));
  }
}

using SeparatorScope = orvanta::prueba::SeparadorFijo;

}  // namespace

TEST(PlatformErrors, DescriptionsAreSpanishWindows1252) {
  struct Case { int n; const char* utf8; } cases[] = {
      {5, "Llamada a procedimiento o argumento no válidos"},
      {6, "Desbordamiento"},
      {9, "El subíndice está fuera del intervalo"},
      {11, "División por cero"},
      {13, "No coinciden los tipos"},
      {18, "Operación cancelada por el usuario"},
      {28, "Espacio de pila insuficiente"},
      {53, "No se encontró el archivo"},
      {70, "Permiso denegado"},
      {75, "Error de acceso a la ruta o el archivo"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlatformDescription(c.n), T(c.utf8)) << c.n;
  }
  // The table's expected texts all pass through T; this one is spelled with the raw byte, ó being
  // 0xF3 in Windows-1252, so it does not depend on that conversion.
  EXPECT_EQ(PlatformDescription(11), std::string("Divisi\xF3n por cero"));
}

// The flag of a scope is seen only on its own thread and only while the scope
// lives; scopes nest.
TEST(Cancel, ScopesRaiseInterruptionOnlyWhileTheirFlagIsSet) {
  std::atomic<bool> flag{false};
  EXPECT_NO_THROW(CheckCancel());
  {
    CancelScope scope(&flag);
    EXPECT_NO_THROW(CheckCancel());
    flag = true;
    EXPECT_TRUE(CancelRequested());
    try {
      CheckCancel();
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERR_INTERRUPCION);
      EXPECT_EQ(e.Source(), PLATFORM_SOURCE);
    }
    // Starts as true so that the check below can pass only if the other thread really ran and
    // wrote false; join makes the write visible before it is read.
    bool otroHilo = true;
    std::thread([&] { otroHilo = CancelRequested(); }).join();
    EXPECT_FALSE(otroHilo);
    std::atomic<bool> inner{false};
    {
      // The inner scope hides the outer one completely: the outer flag is still true, yet no
      // cancellation is seen until the inner scope ends.
      CancelScope nested(&inner);
      EXPECT_FALSE(CancelRequested());
    }
    EXPECT_TRUE(CancelRequested());
  }
  EXPECT_FALSE(CancelRequested());
}

TEST(NumberText, TextLayoutLikePercentG15) {
  // Fifteen significant digits with trailing zeros dropped, so the square root of 2,
  // 1.41421356237310, loses its last 0. Exponent form starts at 1E+15 and below 0.0001;
  // 999999999999999.9 first rounds up to 1E+15 and so takes it too. Negative zero loses its sign.
  struct Case { double v; const char* dot; } cases[] = {
      {0.0, "0"}, {-0.0, "0"}, {1.0, "1"}, {-2.5, "-2.5"},
      {6.28318530717958, "6.28318530717958"}, {1e15, "1E+15"}, {1e14, "100000000000000"},
      {0.00001, "1E-05"}, {0.0001, "0.0001"}, {std::sqrt(2.0), "1.4142135623731"},
      {1.0 / 3.0, "0.333333333333333"}, {2.0 / 3.0, "0.666666666666667"},
      {123456789012345678.0, "1.23456789012346E+17"}, {1e-300, "1E-300"},
      {1.7976931348623157e308, "1.79769313486232E+308"}, {-1.5e-7, "-1.5E-07"},
      {999999999999999.9, "1E+15"}, {0.1 + 0.2, "0.3"}, {100.0, "100"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text(c.v, '.'), c.dot) << c.dot;
    std::string comma = c.dot;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(text(c.v, ','), comma);
  }
  ExpectPlatformError([] { text(std::numeric_limits<double>::infinity()); }, 6);
  ExpectPlatformError([] { text(std::nan("")); }, 6);
}

// Texts are compared, not doubles: 1/3 is written as 0.333333333333333, which reads back as a
// slightly different double but must give the same text again.
TEST(NumberText, ValueReadsBackWhatTextWrites) {
  for (char sep : {',', '.'}) {
    SeparatorScope scope(sep);
    for (double v : {0.0, 1.0, -2.5, 1.0 / 3.0, 1e15, 1e-5, 123.456, -9.87654321e-200, 7e307}) {
      std::string t = text(v);
      double back = value(t);
      EXPECT_EQ(text(back), t);
    }
  }
}

TEST(NumberText, ValueAcceptsAndRejects) {
  SeparatorScope scope(',');
  // With the comma as separator, "1.5" is a type mismatch. Blanks may surround the number or
  // follow its sign but not split the digits, D works as an exponent letter like E, and ",5" is a
  // number while "5," is not. Too small an exponent gives 0; too large a one is error 6.
  struct Case { const char* t; double v; } ok[] = {
      {"1,5", 1.5}, {" -2 ", -2}, {"+3", 3}, {",5", 0.5}, {"1E+15", 1e15}, {"1e-5", 1e-5},
      {"2D3", 2000}, {"2d-1", 0.2}, {"1E-500", 0.0}, {"0,000", 0.0}, {"- 4", -4},
  };
  for (const auto& c : ok) EXPECT_DOUBLE_EQ(value(c.t), c.v) << c.t;
  for (const char* bad : {"", " ", "1.5", "abc", "1E", "1E+", "5,", "1,2,3", "--1", "1 2", "x1"}) {
    ExpectPlatformError([&] { value(bad); }, 13);
  }
  ExpectPlatformError([] { value("1E+400"); }, 6);
  ExpectPlatformError([] { value("-9E+308"); }, 6);
}

// The text holds byte 0 as well, so the conversions must go by length and not stop at a
// terminator. The bytes to which Windows-1252 assigns no character must survive too.
TEST(Text1252, EveryByteRoundTripsThroughUtf8AndUtf16) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(T(ToUtf8(all)), all);
  EXPECT_EQ(FromUtf16(ToUtf16(all)), all);
  EXPECT_EQ(ToUtf8("\xB7\xF1\x80"), "·ñ€");
  EXPECT_EQ(T("€ñ·"), "\x80\xF1\xB7");
  EXPECT_EQ(T("中x"), "?x");     // not in the code page
  // Each invalid byte becomes its own question mark, whereas the surrogate pair below, two UTF-16
  // units, becomes a single one.
  EXPECT_EQ(T("\xFF\xFEz"), "??z");  // invalid UTF-8
  EXPECT_EQ(FromUtf16(u"\U0001F600"), "?");
}

TEST(Text1252, DetectsUtf8) {
  EXPECT_TRUE(LooksLikeUtf8("año"));
  // Plain ASCII is valid UTF-8 but answers false: a multibyte sequence has to be present. In the
  // next case 0xF1 would open such a sequence, but the letter o cannot continue it.
  EXPECT_FALSE(LooksLikeUtf8("plain"));
  EXPECT_FALSE(LooksLikeUtf8("a\xF1o"));
}

TEST(Checked, ArithmeticRaisesInsteadOfInfOrNaN) {
  const double big = 1e308;
  ExpectPlatformError([&] { checked::add(big, big); }, 6);
  ExpectPlatformError([&] { checked::sub(-big, big); }, 6);
  ExpectPlatformError([&] { checked::mul(big, 10); }, 6);
  ExpectPlatformError([] { checked::div(1, 0); }, 11);
  // Zero over zero is an overflow, not a division by zero; only a nonzero dividend gives 11. A
  // negative base fails with 5 for a fractional exponent, while a whole one works, as in (-2)^3 =
  // -8.
  ExpectPlatformError([] { checked::div(0, 0); }, 6);
  ExpectPlatformError([&] { checked::div(big, 1e-10); }, 6);
  ExpectPlatformError([] { checked::pow(-8, 1.0 / 3.0); }, 5);
  ExpectPlatformError([] { checked::pow(0, -1); }, 11);
  ExpectPlatformError([] { checked::pow(10, 400); }, 6);
  ExpectPlatformError([] { checked::exp(1000); }, 6);
  ExpectPlatformError([] { checked::log(0); }, 5);
  ExpectPlatformError([] { checked::log(-1); }, 5);
  ExpectPlatformError([] { checked::sqrt(-1); }, 5);
  ExpectPlatformError([] { checked::to16(32768); }, 6);
  ExpectPlatformError([] { checked::to16(-32769); }, 6);
  EXPECT_EQ(checked::to16(-32768), -32768);
  EXPECT_EQ(checked::pow(-2, 3), -8);
  EXPECT_EQ(checked::div(1, 4), 0.25);
}

TEST(Rounding, HalfEvenToDigits) {
  // 0.125 and 0.375 are exact in binary, so they are true ties at two digits: 12.5 goes to 12 and
  // 37.5 to 38. For 1e300 at 10 digits, scaling by 10^10 would leave the double range, yet the
  // value must come back unchanged.
  struct Case { double v; int d; double r; } cases[] = {
      {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
      {0.001, 2, 0}, {-0.001, 2, 0}, {1.23456789, 4, 1.2346}, {1e300, 10, 1e300},
      {0.1, 22, 0.1}, {2.6000000000481, 10, 2.6},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v, c.d), c.r) << c.v << " " << c.d;
  // The table cannot see this, because -0.0 == 0.0 holds; the sign bit has to be checked apart.
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.001, 2)));
}

// RoundsToZero answers what |v| < 1 && RoundHalfEven(v, d) == 0 answers:
// at the ties (±0.5·10^-d and their neighbours), for tiny, subnormal and
// random values, at every number of digits.
TEST(Rounding, RoundsToZeroAsRoundHalfEven) {
  std::mt19937_64 azar(11);
  for (int d = 0; d <= 22; ++d) {
    const double mitad = 0.5 / std::pow(10.0, d);
    std::vector<double> valores = {0.0, -0.0, 1.0, -1.0, 0.9999999999999999, 5e-324, -5e-324,
                                   std::numeric_limits<double>::max()};
    // Both start on the tie and move one representable double per step, away from zero and towards
    // it. For d = 0 the tie 0.5 rounds to 0, but its next neighbour upwards rounds to 1.
    double arriba = mitad, abajo = mitad;
    for (int k = 0; k < 50; ++k) {
      valores.insert(valores.end(), {arriba, -arriba, abajo, -abajo});
      arriba = std::nextafter(arriba, 1.0);
      abajo = std::nextafter(abajo, 0.0);
    }
    for (int k = 0; k < 20000; ++k) {
      // Exponents down to -1099 pass the smallest subnormal, 2^-1074, so some of these values
      // become zero. The fixed seed makes each run draw the same sequence.
      valores.push_back(std::ldexp(std::uniform_real_distribution<double>(-1, 1)(azar),
                                   -static_cast<int>(azar() % 1100)));
      valores.push_back(mitad * std::uniform_real_distribution<double>(0.99, 1.01)(azar));
    }
    for (double v : valores) {
      EXPECT_EQ(RoundsToZero(v, d), std::fabs(v) < 1.0 && RoundHalfEven(v, d) == 0.0) << v << " " << d;
    }
  }
}

TEST(Collation, CaseInsensitiveAccentSensitiveSpanishOrder) {
  SetCollationLocale("es_ES");
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_NE(CompareText("a", T("á")), 0);
  // By byte value ñ (0xF1) would sort after o, and Y before x; these checks hold only with real
  // collation.
  EXPECT_LT(CompareText("n", T("ñ")), 0);
  EXPECT_LT(CompareText(T("ñ"), "o"), 0);
  EXPECT_LT(CompareText("x1", "x2"), 0);
  EXPECT_LT(CompareText("x", "Y"), 0);
  SetCollationLocale("");
}

TEST(Notices, HandlerReceivesTexts) {
  std::string got;
  IconoAviso icon = IconoAviso::Ninguno;
  // The handler captures locals by reference, so the previous one must be reinstalled before this
  // test returns.
  auto old = InstalarManejadorAvisos([&](const std::string& t, IconoAviso i, const std::string&) {
    got = t;
    icon = i;
  });
  MostrarAviso("hola", IconoAviso::Exclamacion);
  InstalarManejadorAvisos(old);
  EXPECT_EQ(got, "hola");
  EXPECT_EQ(icon, IconoAviso::Exclamacion);
}

namespace {
// Each level must use real stack: noinline and the volatile pad keep a frame of at least 256
// bytes, and the addition after the call prevents a tail call. The pad terms cancel out, so the
// result is the depth n.
__attribute__((noinline)) int Recurse(int n) {
  CheckStack();
  volatile char pad[256];
  pad[0] = static_cast<char>(n);
  int below = n == 0 ? 0 : Recurse(n - 1) + 1;
  return below + pad[0] - static_cast<char>(n);
}
}  // namespace

TEST(StackGuard, DeepRecursionRaisesOutOfStackSpace) {
  EXPECT_GT(StackRemaining(), 0);
  EXPECT_EQ(Recurse(100), 100);
  // At 256 bytes or more a level this would need over 25 GB, so the guard has to raise error 28
  // long before the recursion ends.
  ExpectPlatformError([] { Recurse(100000000); }, 28);
}
