// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat: degrees-minutes-seconds both ways, Roman numerals, bases 2-36.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "conversions/CConverMat.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

using namespace orvanta;

namespace {

using SeparatorScope = orvanta::prueba::SeparadorFijo;

// Each '.' in the copied text is replaced, so the tables may use '.' for the decimal separator and
// nothing else: "-1010.01" becomes "-1010,01" when sep is ','.
std::string ConSep(std::string s, char sep) {
  for (char& ch : s)
    if (ch == '.') ch = sep;
  return s;
}

const char kSeps[] = {'.', ','};

// Passes when f throws an Error whose number, source and description all match. If f returns, a
// failure is recorded but the test goes on to its next case; an exception of another type isn't
// caught here and reaches the test framework.
void EsperarError(const std::function<void()>& f, std::int32_t numero, const std::string& source,
                  const std::string& descripcion, const std::string& caso) {
  try {
    f();
    ADD_FAILURE() << "no error for " << caso;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero) << caso;
    EXPECT_EQ(e.Source(), source) << caso;
    EXPECT_EQ(e.Description(), descripcion) << caso;
  }
}

// Errors of the class itself carry ERROR_BASE plus the code and the source "CConvert"; platform
// errors go straight to EsperarError with PLATFORM_SOURCE. T turns the UTF-8 literal into the
// Windows-1252 bytes the description is compared with.
void EsperarErrorClase(const std::function<void()>& f, std::int32_t codigo, const char* mensajeUtf8,
                       const std::string& caso = "") {
  EsperarError(f, ERROR_BASE + codigo, "CConvert", T(mensajeUtf8), caso);
}

}  // namespace

// ---------------------------------------------------------------- angles

TEST(CConverMatAngulos, CNumToGrados) {
  // Zero parts are left out and the sign goes on each part written, so -1.5 gives -1º-30' and
  // -0.25 just -15'. Truncation also shows in 359.999722222222: the fraction times 60 is
  // 59.98333333332, and its fraction times 60 is 58.9999999992, hence 58''.
  const std::pair<double, const char*> casos[] = {
      {10.5, "10º30'"},
      {0.5, "30'"},
      {0, "0º"},
      {10.2525, "10º15'8''"},  // the seconds are truncated: 8.99999...
      {2, "2º"},
      {-1.5, "-1º-30'"},
      {0.0125, "45''"},
      {1.0 / 3600, "1''"},
      {1e-300, "0''"},  // the seconds are shown whenever a fraction is left
      {-0.25, "-15'"},
      {359.999722222222, "359º59'58''"},
      {1e300, "1E+300º"},
  };
  // No expected text here contains a decimal separator, so the same table must hold under both
  // settings without going through ConSep.
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& [x, esperado] : casos) EXPECT_EQ(c.CNumToGrados(x), T(esperado)) << x;
  }
  CConverMat c;
  for (double x : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EsperarError([&] { c.CNumToGrados(x); }, ERR_DESBORDAMIENTO, PLATFORM_SOURCE,
                 PlatformDescription(ERR_DESBORDAMIENTO), "not finite");
}

TEST(CConverMatAngulos, CGradosToNum) {
  // Any of the three parts may be missing as long as the order is kept, and a part may have
  // decimals. The divisors are written 60.0 and 3600.0 because 30 / 60 in integers would be 0.
  const std::pair<const char*, double> casos[] = {
      {"10º30'", 10.5},
      {"10º 30' 36''", 10 + 30 / 60.0 + 36 / 3600.0},
      {"45''", 45 / 3600.0},
      {"30'", 0.5},
      {"10º15''", 10 + 15 / 3600.0},
      {"10º", 10},
      {"30'15''", 30 / 60.0 + 15 / 3600.0},
      {"10º5'17''", 10 + 5 / 60.0 + 17 / 3600.0},
      // A one-digit value after the minutes mark is the seconds value, not a
      // character literal.
      {"10º5'7''", 10 + 5 / 60.0 + 7 / 3600.0},
      {"0'7''", 7 / 3600.0},
      {"1.5º", 1.5},
      {"2.5'", 2.5 / 60},
      {"12º 30.5'", 12 + 30.5 / 60},
      {"  10º30'  ", 10.5},
      {"10º30' ¡ note", 10.5},
  };
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& [texto, esperado] : casos)
      EXPECT_DOUBLE_EQ(c.CGradosToNum(ConSep(T(texto), sep)), esperado) << texto << " sep " << sep;
  }
}

TEST(CConverMatAngulos, CGradosToNumErrors) {
  const char* const k515 = "Se esperaba  '' (doble apóstrofe)";
  const char* const k516 = "Se esperaba fin de archivo";
  const char* const k517 = "Se esperaba un número";
  // A number without its closing mark, or with a mark out of order as in 10º 20º, gives 515;
  // leftover text after a complete angle gives 516; no number at the start gives 517. A leading
  // minus falls in the last group, and so does ¡, which turns the rest into a comment.
  const std::pair<const char*, const char*> casos[] = {
      {"45", k515},         {"10º30'15", k515}, {"10º15", k515},    {"10'5", k515},
      {"10º5'7'", k515},    {"10º30'x", k516},  {"10º30'15''5", k516}, {"10º 20º", k515},
      {"30'' 1", k516},     {"º30", k517},      {"-10º", k517},     {"", k517},
      {"x", k517},          {"¡ 10º", k517},
  };
  SeparatorScope s('.');
  CConverMat c;
  for (const auto& [texto, mensaje] : casos) {
    // These comparisons are between pointers, not texts. They work because the table holds k515,
    // k516 and k517 themselves; a message typed again as a literal in the table could have another
    // address and be taken for 517.
    const std::int32_t codigo = mensaje == k515 ? 515 : mensaje == k516 ? 516 : 517;
    EsperarErrorClase([&] { c.CGradosToNum(T(texto)); }, codigo, mensaje, texto);
  }
  // A number that the platform cannot hold is its overflow.
  EsperarError([&] { c.CGradosToNum(T("1e400º")); }, ERR_DESBORDAMIENTO, PLATFORM_SOURCE,
               PlatformDescription(ERR_DESBORDAMIENTO), "1e400");
  // The same object has just thrown for each bad input, and must still read a good one.
  EXPECT_DOUBLE_EQ(c.CGradosToNum("30'"), 0.5);
}

TEST(CConverMatAngulos, RoundTrip) {
  CConverMat c;
  // Positive values with whole seconds, since others don't survive the trip: 10.2525 is written
  // 10º15'8'' and would come back as 10.25222..., and the minus that CNumToGrados writes is
  // refused by CGradosToNum.
  for (double x : {10.5, 0.5, 45.75, 123.25, 0.0125, 89.5})
    EXPECT_DOUBLE_EQ(c.CGradosToNum(c.CNumToGrados(x)), x) << x;
}

// ---------------------------------------------------------------- Roman

TEST(CConverMatRomano, DecimalToRomano) {
  // Each pair of brackets multiplies by 1000, and plain numerals reach 3999. 2147483647 splits
  // into 2000 and 147 millions in double brackets, 483 thousands in single ones and a plain 647.
  // The thousands of 3001 stay as MMM, while those of 5003 need [V].
  const std::pair<std::int32_t, const char*> casos[] = {
      {1, "I"},
      {4, "IV"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {90, "XC"},
      {400, "CD"},
      {1994, "MCMXCIV"},
      {3999, "MMMCMXCIX"},
      {4000, "[IV]"},
      {1000000, "[M]"},
      {1000004, "[M]IV"},
      {2500000, "[MM][D]"},
      {3001, "MMMI"},
      {5003, "[V]III"},
      {999999, "[CMXCIX]CMXCIX"},
      {1000000000, "[[M]]"},
      {2147483647, "[[MM]][[CXLVII]][CDLXXXIII]DCXLVII"},
      {0, ""},
      {-7, ""},
      {-2147483647 - 1, ""},
  };
  CConverMat c;
  for (const auto& [n, esperado] : casos) EXPECT_EQ(c.DecimalToRomano(n), esperado) << n;
}

// ---------------------------------------------------------------- bases

TEST(CConverMatBases, DecimalABase2_36) {
  struct Caso {
    std::int32_t n, base;
    const char* esperado;
  };
  // Digits above 9 are the letters A to Z, so 35 in base 36 is Z. A negative number is a minus
  // followed by its magnitude, not a two's complement pattern: -255 in base 16 is -FF.
  const Caso casos[] = {
      {255, 16, "FF"},   {-255, 16, "-FF"}, {35, 36, "Z"},      {36, 36, "10"},
      {0, 2, "0"},       {0, 36, "0"},      {1, 2, "1"},        {5, 2, "101"},
      {-1, 10, "-1"},    {100, 10, "100"},  {2147483647, 2, "1111111111111111111111111111111"},
      {2147483647, 36, "ZIK0ZJ"}, {-2147483647, 16, "-7FFFFFFF"},
  };
  CConverMat c;
  for (const auto& k : casos) EXPECT_EQ(c.DecimalABase2_36(k.n, k.base), k.esperado) << k.n << " " << k.base;

  // 1 and 37 are the nearest values outside the range of 2 to 36, and -16 must not be taken as 16.
  for (std::int32_t b : {1, 37, 0, -16, 2147483647})
    EsperarErrorClase([&] { c.DecimalABase2_36(10, b); }, 513, "El argumento no es válido",
                      std::to_string(b));
  // Its magnitude does not fit in 32 bits.
  EsperarError([&] { c.DecimalABase2_36(-2147483647 - 1, 16); }, ERR_DESBORDAMIENTO, PLATFORM_SOURCE,
               PlatformDescription(ERR_DESBORDAMIENTO), "min");
}

TEST(CConverMatBases, DecABase2_36) {
  struct Caso {
    double x;
    std::int32_t base;
    // Upper limit on the digits after the separator, not a fixed width: 0.75 with 255 stops after
    // two digits, while 0.1 in base 2 with 10 fills all ten, final zero included.
    std::uint8_t k;
    const char* esperado;  // "." stands for the separator
  };
  // Fraction digits come from repeated multiplication by the base: 0.5 times 36 is 18, the digit
  // I. With k at 0 the separator goes too, so 10.5 in base 2 is 1010.
  const Caso casos[] = {
      {-10.25, 2, 8, "-1010.01"},
      {255, 16, 2, "FF"},
      {10.5, 2, 0, "1010"},
      {0.1, 2, 10, "0.0001100110"},
      {0.5, 36, 3, "0.I"},
      {-0.25, 16, 5, "-0.4"},
      {1.0 / 3, 3, 5, "0.1"},
      {0, 10, 5, "0"},
      {0.75, 10, 255, "0.75"},
      {1152921504606846976.0, 16, 0, "1000000000000000"},  // 2^60
      {18014398509481988.0, 10, 0, "18014398509481988"},  // beyond 2^53, exact digits
      {1e300, 10, 0,
       "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864"
       "0437044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689"
       "53234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
  };
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& k : casos) {
      EXPECT_EQ(c.DecABase2_36(k.x, k.base, k.k), ConSep(k.esperado, sep)) << k.x << " " << k.base;
    }
  }
  CConverMat c;
  // The largest double has 1024 binary digits.
  EXPECT_EQ(c.DecABase2_36(std::numeric_limits<double>::max(), 2, 0),
            std::string(53, '1') + std::string(971, '0'));
  // The largest double is 53 one bits followed by 971 zero bits. At five bits per base 32 digit,
  // 970 of those zeros make 194 digits; the 54 bits left are 1111 (F), nine groups of 11111 (V)
  // and 11110 (U).
  EXPECT_EQ(c.DecABase2_36(-std::numeric_limits<double>::max(), 32, 0),
            "-FVVVVVVVVVU" + std::string(194, '0'));
  for (std::int32_t b : {1, 37})
    EsperarErrorClase([&] { c.DecABase2_36(1.5, b, 2); }, 513, "El argumento no es válido");
  EsperarError([&] { c.DecABase2_36(std::numeric_limits<double>::infinity(), 10, 2); },
               ERR_DESBORDAMIENTO, PLATFORM_SOURCE, PlatformDescription(ERR_DESBORDAMIENTO), "inf");
}
