// SPDX-License-Identifier: GPL-3.0-or-later
// CUtil: character classes, identifiers, whole-identifier search and
// replacement, scientific formatting, byte masks, calendar and messages.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numbers/CUtil.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
// Gives MessageTable a way to ask GetMsgErr for a text directly, including numbers that the
// class's methods are not seen to raise here.
struct CUtilPrueba {
  static std::string GetMsgErr(const CUtil& u, std::int32_t numero) { return u.GetMsgErr(numero); }
};
}  // namespace orvanta

using namespace orvanta;

namespace {

using SeparatorScope = orvanta::prueba::SeparadorFijo;

using CollationScope = orvanta::prueba::ColacionFija;

// The third argument of the handler is not kept, so no test can check it.
struct Aviso {
  std::string texto;
  IconoAviso icono;
};

// Records the notices shown while it lives.
struct AvisosScope {
  std::vector<Aviso> vistos;
  ManejadorAvisos previo;
  AvisosScope() {
    // The handler holds a pointer to this object. A copy of the scope would leave it recording
    // into the first one and would restore the previous handler twice, so use the scope as a plain
    // local.
    previo = InstalarManejadorAvisos(
        [this](const std::string& t, IconoAviso i, const std::string&) { vistos.push_back({t, i}); });
  }
  // Restoring in the destructor also covers a test that leaves early through an ASSERT.
  ~AvisosScope() { InstalarManejadorAvisos(previo); }
};

// All three fields are compared because errors come from two sources here: the class's own, with
// source "CUtil", and the general overflow, number 6 from "Orvanta". Returning without an
// exception counts as a failure.
template <typename F>
void ExpectError(F&& f, std::int32_t numero, const std::string& fuente,
                 const std::string& descripcion) {
  try {
    f();
    ADD_FAILURE() << "no error raised, expected " << numero;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero);
    EXPECT_EQ(e.Source(), fuente);
    EXPECT_EQ(e.Description(), descripcion);
  }
}

const std::string kDesbordamiento = "Desbordamiento";
const std::string kArgumento = "El argumento no es v\xE1lido";

// States the expected letters independently of the class: the ASCII ones and a short list of
// Windows-1252 codes. 209 (Ñ) is on the list, while 220 (Ü) is not and must be refused.
bool letraEsperada(int c) {
  static const int extra[] = {193, 201, 205, 211, 218, 209, 225, 233, 237, 243, 250, 241};
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  for (int e : extra)
    if (c == e) return true;
  return false;
}

}  // namespace

TEST(CUtil, CharacterClassesOverEveryByte) {
  CUtil u;
  for (int c = 0; c < 256; ++c) {
    bool letra = letraEsperada(c), digito = c >= '0' && c <= '9';
    std::string s(1, static_cast<char>(c));
    // The codes go in as 0 to 255, not as the negative values that a signed char would give above
    // 127.
    auto code = static_cast<std::int16_t>(c);
    EXPECT_EQ(u.EsAlfa_Char(code), letra) << c;
    EXPECT_EQ(u.EsAlfaNum_Char(code), letra || digito) << c;
    // The extra character shows that only the first one decides: "a1" passes as a letter and "1a"
    // as a digit.
    EXPECT_EQ(u.EsAlfa_String(s + "1"), letra) << c;
    EXPECT_EQ(u.EsAlfaNum_String(s + "_"), letra || digito) << c;
    EXPECT_EQ(u.EsDigito(s + "a"), digito) << c;
    EXPECT_EQ(u.EsId(s), letra) << c;
    // Behind a first letter, digits and "_" are accepted too, which the one-character test above
    // refuses.
    EXPECT_EQ(u.EsId("a" + s), letra || digito || c == '_') << c;
  }
  // Codes outside a byte must not be cut down to one: the low byte of -63 is 193, which is a
  // letter code.
  for (std::int16_t code : {std::int16_t{-1}, std::int16_t{-63}, std::int16_t{256},
                            std::int16_t{32767}, std::int16_t{-32768}}) {
    EXPECT_FALSE(u.EsAlfa_Char(code)) << code;
    EXPECT_FALSE(u.EsAlfaNum_Char(code)) << code;
  }
  EXPECT_TRUE(u.EsAlfa_Char(209));       // Ñ
  EXPECT_FALSE(u.EsAlfa_Char(220));      // Ü
  EXPECT_FALSE(u.EsAlfaNum_Char(95));    // _
  for (const std::string& vacio : {std::string()}) {
    EXPECT_FALSE(u.EsAlfa_String(vacio));
    EXPECT_FALSE(u.EsAlfaNum_String(vacio));
    EXPECT_FALSE(u.EsDigito(vacio));
    EXPECT_FALSE(u.EsId(vacio));
  }
}

TEST(CUtil, EsId) {
  CUtil u;
  struct Caso {
    std::string texto;
    bool id;
  } casos[] = {
      {"x1", true},     {T("Año"), true}, {"n_2", true},  {"x__", true},  {T("ÑÚ9"), true},
      {"_x", false},    {"2x", false},    {"x-1", false}, {"", false},    {"x y", false},
      {"x\xFC", false},  // ü
      {std::string("x\0", 2), false},
  };
  for (const auto& c : casos) EXPECT_EQ(u.EsId(c.texto), c.id) << ToUtf8(c.texto);
}

TEST(CUtil, PosCad) {
  CollationScope collation;
  CUtil u;
  // Positions count from 1 and 0 means not found. With ids on, a match must be a whole identifier:
  // in "2x+ax" the x at 2 counts, since only a digit stands before it, but the x at 5 belongs to
  // "ax". Looking back goes on over digits and "_" until a letter decides, so "a2x" has no match
  // and "2_x" has one at 3. Mode 0 compares exactly and mode 1 ignores case.
  struct Caso {
    std::string texto, buscado;
    std::int32_t inicio;
    bool ids;
    std::int32_t modo;
    std::int32_t esperado;
  } casos[] = {
      {"2x+ax", "x", 1, true, 1, 2},
      {"2x+ax", "x", 3, true, 1, 0},   // "ax" is one identifier
      {"2x+ax", "x", 3, false, 1, 5},
      {"X+x1", "x", 1, true, 1, 1},    // case ignored
      {"X+x1", "x", 1, true, 0, 0},    // the x of "x1" is rejected
      {"X+x1", "x", 1, false, 0, 3},
      {"a+b+", "+", 1, true, 0, 2},    // not an identifier: test off
      {"a+b+", "+", 3, true, 0, 4},
      {"(x)", "x", 1, true, 0, 2},
      {"a2x", "x", 1, true, 0, 0},
      {"2_x", "x", 1, true, 0, 3},     // digits and "_" back to the start
      {"a_x+x", "x", 1, true, 0, 5},
      {"x_1", "x", 1, true, 0, 0},
      {"xx", "x", 1, true, 0, 0},
      {"xy+xy", "xy", 1, true, 0, 1},
      {"xyz+xy", "xy", 1, true, 0, 5},
      {T("Año+año"), T("AÑO"), 1, true, 1, 1},
      {T("Año+año"), T("AÑO"), 1, true, 0, 0},
      {T("a+á"), T("á"), 1, true, 1, 3},   // accents count
      {T("á"), "a", 1, false, 1, 0},
      {"abc", "x", 1, true, 1, 0},
      {"x", "xx", 1, true, 1, 0},
      {"", "x", 1, true, 1, 0},
      {"x+x", "x", 4, true, 0, 0},      // start past the end
      {"x+x", "x", 0, true, 0, 1},      // start below 1 reads as 1
      {"x+x", "x", -5, true, 1, 1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(u.PosCad(c.texto, c.buscado, c.inicio, c.ids, c.modo), c.esperado)
        << ToUtf8(c.texto) << " / " << ToUtf8(c.buscado) << " from " << c.inicio << " ids "
        << c.ids << " mode " << c.modo;
}

TEST(CUtil, Reemplazar) {
  CollationScope collation;
  CUtil u;
  // A count of -1 replaces every match, 0 none, and a positive one the first so many: 2 turns
  // "x+xx+x" into "y+yx+x" when ids is off. An empty search text changes nothing, except that an
  // empty text searched for an empty one becomes the replacement.
  struct Caso {
    std::string texto, buscado, reemplazo;
    std::int32_t cuenta;
    bool ids;
    std::int32_t modo;
    std::string esperado;
  } casos[] = {
      {"x+xx+x", "x", "y", -1, true, 0, "y+xx+y"},
      {"x+xx+x", "x", "y", 1, true, 0, "y+xx+x"},
      {"x+xx+x", "x", "y", -1, false, 0, "y+yy+y"},
      {"x+xx+x", "x", "y", 0, false, 0, "x+xx+x"},
      {"x+xx+x", "x", "y", 2, false, 0, "y+yx+x"},
      {"x+x", "x", "xx", -1, true, 0, "xx+xx"},    // the replacement is not searched again
      {"x+x", "x", "(x+1)", -1, true, 0, "(x+1)+(x+1)"},
      {"X+x", "x", "y", -1, true, 1, "y+y"},
      {"X+x", "x", "y", -1, true, 0, "X+y"},
      {"a*b", "*", "\xB7", -1, true, 0, "a\xB7" "b"},
      {"abc", "x", "y", -1, true, 0, "abc"},
      {"", "", "z", -1, true, 0, "z"},
      {"abc", "", "z", -1, true, 0, "abc"},
      {"", "x", "z", -1, true, 0, ""},
      {"x+x", "x", "", -1, true, 0, "+"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(u.Reemplazar(c.texto, c.buscado, c.reemplazo, c.cuenta, c.ids, c.modo), c.esperado)
        << c.texto << " / " << c.buscado << " -> " << c.reemplazo;
}

TEST(CUtil, ReemplazarPositionsAre16Bit) {
  CUtil u;
  // A match at position 32 768 or later overflows.
  std::string lejos = std::string(32767, '+') + "x";
  // The x stands at position 32768, one more than a signed 16-bit integer can hold.
  ExpectError([&] { u.Reemplazar(lejos, "x", "y", -1, true, 0); }, 6, "Orvanta", kDesbordamiento);
  std::string justo = std::string(32765, '+') + "x";
  // The x stands at 32766 and the search goes on at 32767, the last position that fits.
  EXPECT_EQ(u.Reemplazar(justo, "x", "y", -1, true, 0), std::string(32765, '+') + "y");
  // A long text whose matches all stand early is fine.
  std::string cerca = "x" + std::string(40000, '+');
  EXPECT_EQ(u.Reemplazar(cerca, "x", "y", -1, true, 0), "y" + std::string(40000, '+'));
  // A replacement that pushes the next search start past 32 767 overflows.
  ExpectError([&] { u.Reemplazar("x+x", "x", std::string(32767, 'y'), -1, true, 0); }, 6,
              "Orvanta", kDesbordamiento);
}

TEST(CUtil, FloatToStrUnderBothSeparators) {
  // n is the largest number of digits after the first one. An exact half is rounded away from
  // zero: 1234.5 with n = 3 is 1,2345E+3 and gives 1,235E+3, and -2.5 with n = 0 gives -3. The
  // exponent is left out when it is 0, and negative zero loses its sign.
  struct Caso {
    double x;
    std::int16_t n;
    const char* esperado;  // "," stands for the separator
  } casos[] = {
      {1234.5, 3, "1,235E+3"},
      {0.001, 5, "1E-3"},
      {-2.5, 5, "-2,5"},
      {5, 5, "5"},
      {0, 5, "0"},
      {-0.0, 5, "0"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {9.6, 0, "1E+1"},
      {9.6, 2, "9,60"},          // rounding keeps the digits it carried through
      {1000, 5, "1E+3"},
      {1.0 / 3, 3, "3,333E-1"},
      {-0.000123, 2, "-1,23E-4"},
      {123456789, 2, "1,23E+8"},
      {9.996, 2, "1,00E+1"},     // carry out of the first digit
      {0.125, 52, "1,25E-1"},
      {std::numeric_limits<double>::max(), 14, "1,79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), 2, "4,94E-324"},
      {999.99999999999989, 20, "9,99999999999999822364E+2"},
  };
  for (char sep : {',', '.'}) {
    SeparatorScope scope(sep);
    CUtil u;
    for (const auto& c : casos) {
      std::string esperado = c.esperado;
      // The table is written with commas, so the expected text is converted to the separator under
      // test. The exponent part has none and stays as it is.
      for (char& ch : esperado)
        if (ch == ',') ch = sep;
      EXPECT_EQ(u.FloatToStr(c.x, c.n), esperado) << c.x << " n=" << c.n;
    }
  }
  SeparatorScope scope(',');
  CUtil u;
  // With the flag off the output has a dot although the scope above still sets a comma.
  u.SepDecLocal(false);
  EXPECT_EQ(u.FloatToStr(1234.5, 3), "1.235E+3");
}

TEST(CUtil, FloatToStrFirstDigitIsSignificantAndValueReadsBack) {
  CUtil u;
  u.SepDecLocal(false);
  // The exponents run from the subnormal range, where doubles lose precision, up to the largest
  // power of ten that a double can hold.
  for (int k = -320; k <= 308; ++k) {
    for (double f : {1.0, 1.5, 2.0, 9.999999999, 3.14159}) {
      double x = f * std::pow(10.0, k);
      // Factors such as 9.999999999 pass the largest double at k = 308. The infinity is skipped
      // because FloatToStr raises an error for it.
      if (!std::isfinite(x) || x == 0) continue;
      std::string s = u.FloatToStr(x, 14);
      // The values are positive, so the first character is a digit and not a sign. A 0 there would
      // mean that the decimal exponent was one too high.
      ASSERT_GE(s[0], '1') << s;
      ASSERT_LE(s[0], '9') << s;
      double back = std::strtod(s.c_str(), nullptr);
      // The check uses the ratio, so one tolerance serves for all magnitudes. It is looser near
      // the bottom of the range, where subnormal doubles carry fewer significant bits.
      double tolerancia = x < 1e-300 ? 1e-8 : 1e-13;
      ASSERT_NEAR(back / x, 1.0, tolerancia) << s;
    }
  }
}

TEST(CUtil, FloatToStrErrors) {
  CUtil u;
  const std::int32_t n513 = ERROR_BASE + 513;
  // The accepted range is 0 to 54. Its two outer neighbours and the ends of the 16-bit type must
  // be refused.
  for (std::int16_t n : {std::int16_t{-1}, std::int16_t{55}, std::int16_t{-32768},
                         std::int16_t{32767}})
    ExpectError([&] { u.FloatToStr(1.5, n); }, n513, "CUtil", kArgumento);
  // Zero has a fixed text, yet the digit count is still checked before it is given.
  ExpectError([&] { u.FloatToStr(0, 55); }, n513, "CUtil", kArgumento);
  EXPECT_EQ(u.FloatToStr(0, 54), "0");
  // No infinity or NaN reaches a text.
  for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()})
    ExpectError([&] { u.FloatToStr(x, 3); }, 6, "Orvanta", kDesbordamiento);
}

// With 53 or 54 digits asked for, the rounding digit would lie past the
// 54-position buffer; the digits of a double run out by position 52, so the
// whole expansion is written, the same as with 52, and nothing is rounded.
TEST(CUtil, FloatToStrWithTheLargestDigitCountsWritesEveryDigit) {
  CUtil u;
  u.SepDecLocal(false);
  EXPECT_EQ(u.FloatToStr(2.5, 53), "2.5");
  EXPECT_EQ(u.FloatToStr(-2.5, 54), "-2.5");
  EXPECT_EQ(u.FloatToStr(1.0 / 3, 54), "3.33333333333333303727386009995825588703155517578125E-1");
  EXPECT_EQ(u.FloatToStr(9.9999999999999982, 53),
            "9.9999999999999982236431605997495353221893310546875");
  // A fixed seed and a wrapping 64-bit generator make each run test the same 20000 patterns.
  std::uint64_t s = 99;
  for (int i = 0; i < 20000; ++i) {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // Any finite double: random sign, exponent and 52-bit fraction.
    std::uint64_t bits = s & 0xFFEFFFFFFFFFFFFFull;
    // The mask clears bit 52, the lowest bit of the exponent field. That field can then never be
    // all ones, so the pattern is neither an infinity nor a NaN.
    double x = std::bit_cast<double>(bits);
    if (x == 0 || !std::isfinite(x)) continue;
    const std::string t52 = u.FloatToStr(x, 52);
    ASSERT_EQ(u.FloatToStr(x, 53), t52) << x;
    ASSERT_EQ(u.FloatToStr(x, 54), t52) << x;
    // At most 53 digits: the first one, the point and 52 more.
    const std::size_t fin = t52.find('E');
    // Leaves the exponent and the minus sign out of the length. There is no "E" when the exponent
    // is 0, and then the whole text is the mantissa.
    const std::size_t mantisa = (fin == std::string::npos ? t52.size() : fin) - (x < 0 ? 1 : 0);
    ASSERT_LE(mantisa, 54u) << t52;
  }
}

TEST(CUtil, MascaraByte) {
  CUtil u;
  // The byte is moved up by 8 bits per position: 2 at position 2 is 2 * 65536 = 131072. At
  // position 3 a byte of 0x80 or more reaches the sign bit, so the result is negative. Positions
  // below 0 or above 3 give 0.
  struct Caso {
    std::uint8_t b;
    std::int32_t posicion, esperado;
  } casos[] = {
      {255, 3, -16777216}, {1, 4, 0},          {1, 0, 1},
      {1, 1, 256},         {2, 2, 131072},     {0x80, 3, std::numeric_limits<std::int32_t>::min()},
      {0x7F, 3, 0x7F000000}, {5, -1, 0},       {0xFF, 2, 0x00FF0000},
  };
  for (const auto& c : casos)
    EXPECT_EQ(u.MascaraByte(c.b, c.posicion), c.esperado) << int(c.b) << " at " << c.posicion;
}

TEST(CUtil, CalendarCases) {
  CUtil u;
  EXPECT_TRUE(u.AnoBisiesto(2000));
  EXPECT_FALSE(u.AnoBisiesto(1900));
  EXPECT_TRUE(u.AnoBisiesto(2004));
  EXPECT_FALSE(u.AnoBisiesto(2003));
  // The rule of 4, 100 and 400 also holds for zero and negative years: -4 and 0 are leap years,
  // -100 is not.
  EXPECT_TRUE(u.AnoBisiesto(-4));
  EXPECT_TRUE(u.AnoBisiesto(0));
  EXPECT_FALSE(u.AnoBisiesto(-100));

  EXPECT_FALSE(u.FechaValida(29, 2, 2003));
  EXPECT_TRUE(u.FechaValida(29, 2, 2004));
  EXPECT_FALSE(u.FechaValida(31, 4, 2004));
  EXPECT_TRUE(u.FechaValida(31, 5, 2004));
  EXPECT_FALSE(u.FechaValida(0, 1, 2004));
  EXPECT_FALSE(u.FechaValida(1, 13, 2004));
  EXPECT_FALSE(u.FechaValida(1, 0, 2004));
  EXPECT_FALSE(u.FechaValida(-1, 1, 2004));
  // The smallest 32-bit year must pass as well, so the check may not do arithmetic that overflows
  // on it.
  EXPECT_TRUE(u.FechaValida(31, 12, -2147483647 - 1));

  // The count is of days already gone by, so 1 January is 0. For 1 March 2004 it is 31 + 29 = 60,
  // and the last day of a year gives 364 or 365.
  EXPECT_EQ(u.DiasTranscurridos(1, 1, 1999), 0);
  EXPECT_EQ(u.DiasTranscurridos(1, 3, 2004), 60);
  EXPECT_EQ(u.DiasTranscurridos(1, 3, 2003), 59);
  EXPECT_EQ(u.DiasTranscurridos(31, 12, 2003), 364);
  EXPECT_EQ(u.DiasTranscurridos(31, 12, 2004), 365);
  // -1 marks an invalid date, since 0 is a valid answer.
  EXPECT_EQ(u.DiasTranscurridos(30, 2, 2004), -1);

  EXPECT_EQ(u.DiaSemana(1, 1, 2003), T("miércoles"));
  EXPECT_EQ(u.DiaSemana(1, 1, 2000), T("sábado"));
  EXPECT_EQ(u.DiaSemana(25, 12, 2004), T("sábado"));
  EXPECT_EQ(u.DiaSemana(18, 12, 2026), "viernes");
  // An invalid date gives an empty text and raises no error.
  EXPECT_EQ(u.DiaSemana(30, 2, 2004), "");
  EXPECT_EQ(u.DiaSemana(1, 13, 2004), "");
}

TEST(CUtil, DiaSemanaMatchesTheGregorianCalendarFarFromTheOrigin) {
  CUtil u;
  // Monday comes first to match the ISO numbering, where Monday is 1; the lookup below subtracts
  // 1.
  const char* nombres[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
  using namespace std::chrono;
  // A step of 7 shares no factor with 400, so these years reach every place in the 400-year leap
  // cycle without testing each year.
  for (int y = -3000; y <= 5000; y += 7) {
    for (auto [d, m] : {std::pair{1, 1}, std::pair{29, 2}, std::pair{31, 12}, std::pair{15, 7}}) {
      year_month_day f{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
      // Only 29 February can be invalid among these dates. In a common year it must give the empty
      // text.
      if (!f.ok()) {
        EXPECT_EQ(u.DiaSemana(d, m, y), "") << d << "/" << m << "/" << y;
        continue;
      }
      unsigned iso = weekday{sys_days{f}}.iso_encoding();  // 1 = Monday
      ASSERT_EQ(u.DiaSemana(d, m, y), T(nombres[iso - 1])) << d << "/" << m << "/" << y;
    }
  }
  // Extreme years answer at once and follow the 400-year cycle.
  const std::int32_t maxY = std::numeric_limits<std::int32_t>::max();
  const std::int32_t minY = std::numeric_limits<std::int32_t>::min();
  // 400 years are 146097 days, exactly 20871 weeks, so the weekday repeats. The shift of
  // 2000000000 years still fits in 32 bits and brings the year down to 147483647.
  EXPECT_EQ(u.DiaSemana(1, 1, maxY), u.DiaSemana(1, 1, maxY - 400 * 5000000));
  EXPECT_EQ(u.DiaSemana(31, 12, minY), u.DiaSemana(31, 12, minY + 400 * 5000000));
  // Without this check the comparison above would also pass if both calls gave an empty text.
  EXPECT_NE(u.DiaSemana(1, 1, maxY), "");
}

TEST(CUtil, MessageTable) {
  CUtil u;
  AvisosScope avisos;
  EXPECT_EQ(CUtilPrueba::GetMsgErr(u, ERROR_BASE + 513), kArgumento);
  EXPECT_TRUE(avisos.vistos.empty());
  // Number 6 gets the notice too: in this class any number without a text does, also one below
  // ERROR_BASE + 513.
  for (std::int32_t numero : {ERROR_BASE + 514, ERROR_BASE + 65535, std::int32_t{6}}) {
    // Cleared each time so that the size checked below counts the notices of this number alone.
    avisos.vistos.clear();
    EXPECT_EQ(CUtilPrueba::GetMsgErr(u, numero), "") << numero;
    // Must be an ASSERT, because the next lines read the first element.
    ASSERT_EQ(avisos.vistos.size(), 1u) << numero;
    EXPECT_EQ(avisos.vistos[0].texto, "Falta el mensaje de error");
    EXPECT_EQ(avisos.vistos[0].icono, IconoAviso::Critico);
  }
}
