// SPDX-License-Identifier: GPL-3.0-or-later
// CNumero: integer and decimal recognition, error codes, separators, limits.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <bit>
#include <cstdint>
#include <string>

#include "numbers/CNumero.h"
#include "platform/NumberText.h"

using namespace orvanta;

namespace {

using SeparatorScope = orvanta::prueba::SeparadorFijo;

// CodError reports these bare values, without ERROR_BASE added.
constexpr std::int32_t SINTAXIS = 513;
constexpr std::int32_t DESBORDA = 514;

// Only one of valor and codigo is compared for each case, the one that ok selects.
struct CasoLong {
  std::string texto;
  bool ok;
  std::int32_t valor;   // when ok
  std::int32_t codigo;  // when not ok
};

}  // namespace

TEST(CNumero, EsLongGrammarAndRange) {
  // Spaces around the number are accepted but tabs are not, and the sign must touch the digits. A
  // well-formed number beyond 32 bits gives DESBORDA, any other refusal SINTAXIS. The minimum is
  // written as a subtraction because 2147483648 does not fit an int.
  const CasoLong casos[] = {
      {"  12  ", true, 12, 0},
      {"+5", true, 5, 0},
      {"-0", true, 0, 0},
      {"007", true, 7, 0},
      {"2147483647", true, 2147483647, 0},
      {"-2147483648", true, -2147483647 - 1, 0},
      {"2147483648", false, 0, DESBORDA},
      {"-2147483649", false, 0, DESBORDA},
      {"99999999999999999999", false, 0, DESBORDA},
      {"", false, 0, SINTAXIS},
      {"   ", false, 0, SINTAXIS},
      {"+", false, 0, SINTAXIS},
      {"-", false, 0, SINTAXIS},
      {"1 2", false, 0, SINTAXIS},
      {"- 5", false, 0, SINTAXIS},
      {"\t5", false, 0, SINTAXIS},
      {"5\t", false, 0, SINTAXIS},
      {"1.0", false, 0, SINTAXIS},
      {"+-1", false, 0, SINTAXIS},
      {"1e3", false, 0, SINTAXIS},
      {"\xB9", false, 0, SINTAXIS},  // superscript one is not a digit
  };
  for (const auto& c : casos) {
    // A new object for each case, since CodError keeps its value after a success and could carry a
    // code over from an earlier case.
    CNumero n;
    EXPECT_EQ(n.EsLong(c.texto), c.ok) << "«" << c.texto << "»";
    if (c.ok)
      EXPECT_EQ(n.NumLong(), c.valor) << "«" << c.texto << "»";
    else
      EXPECT_EQ(n.CodError(), c.codigo) << "«" << c.texto << "»";
  }
}

namespace {

// valor is compared with exact equality, so it must be the very double that the reader's own
// arithmetic produces.
struct CasoDouble {
  std::string texto;  // "," stands for the separator under test
  bool ok;
  double valor;
  std::int32_t codigo;
};

// The grammar is wider than that of EsLong: tabs are blanks too, and blanks may stand between sign
// and digits, but not around the exponent letter. A digit must follow the separator, while none is
// needed before it. Too small a result becomes 0 and is accepted; too large a one is an overflow.
// For 1e308 the exponent splits as 256 + 32 + 16 + 4, and the expected value repeats those
// multiplications with their rounding.
const CasoDouble kCasosDouble[] = {
    {",5", true, 0.5, 0},
    {"5,", false, 0, SINTAXIS},
    {" - 2", true, -2, 0},
    {"\t+\t7\t", true, 7, 0},
    {"1e3", true, 1000, 0},
    {"1E+3", true, 1000, 0},
    {"1D3", true, 1000, 0},
    {"1d3", true, 1000, 0},
    {"25e-1", true, 2.5, 0},
    {"12,5E1", true, 125, 0},
    {"1e", false, 0, SINTAXIS},
    {"1e+", false, 0, SINTAXIS},
    {"1e- 5", false, 0, SINTAXIS},
    {"1 e5", false, 0, SINTAXIS},
    {"1e5 x", false, 0, SINTAXIS},
    {"e5", false, 0, SINTAXIS},
    {",", false, 0, SINTAXIS},
    {"-", false, 0, SINTAXIS},
    {"", false, 0, SINTAXIS},
    {" \t ", false, 0, SINTAXIS},
    {"1,,5", false, 0, SINTAXIS},
    {",e5", false, 0, SINTAXIS},
    {"1e400", false, 0, DESBORDA},
    {"1e-400", true, 0, 0},
    {"0e999999", true, 0, 0},
    {"1e2147483647", false, 0, DESBORDA},
    {"1e2147483648", false, 0, DESBORDA},
    {"1e-2147483647", true, 0, 0},
    {"1e308", true, 1e256 * 1e32 * 1e16 * 1e4, 0},  // greedy power steps
    {"2e308", false, 0, DESBORDA},
    {"1e256", true, 1e256, 0},
    {"1e512", false, 0, DESBORDA},
};

// Takes the text by value and changes that copy, so the shared table stays intact for the next
// separator.
std::string conSeparador(std::string t, char sep) {
  for (char& ch : t)
    if (ch == ',') ch = sep;
  return t;
}

}  // namespace

TEST(CNumero, EsDoubleUnderBothSeparators) {
  for (char sep : {',', '.'}) {
    SeparatorScope scope(sep);
    for (const auto& c : kCasosDouble) {
      std::string t = conSeparador(c.texto, sep);
      CNumero n;
      // A new object follows the local separator by default; the table depends on that.
      ASSERT_TRUE(n.SepDecLocal());
      EXPECT_EQ(n.EsDouble(t), c.ok) << "«" << t << "»";
      if (c.ok)
        EXPECT_EQ(n.NumDouble(), c.valor) << "«" << t << "»";
      else
        EXPECT_EQ(n.CodError(), c.codigo) << "«" << t << "»";
    }
  }
}

TEST(CNumero, SepDecLocalFalseReadsOnlyTheDot) {
  SeparatorScope scope(',');
  CNumero n;
  // With the flag off the comma of the scope is ignored, both as a separator and as an accepted
  // character.
  n.SepDecLocal(false);
  EXPECT_TRUE(n.EsDouble("1.5"));
  EXPECT_EQ(n.NumDouble(), 1.5);
  EXPECT_FALSE(n.EsDouble("1,5"));
  EXPECT_EQ(n.CodError(), SINTAXIS);

  // The same object switches back: the flag acts on later readings and needs no new instance.
  n.SepDecLocal(true);
  EXPECT_TRUE(n.EsDouble("1,5"));
  EXPECT_EQ(n.NumDouble(), 1.5);
  EXPECT_FALSE(n.EsDouble("1.5"));
  EXPECT_EQ(n.CodError(), SINTAXIS);
}

TEST(CNumero, FractionIsAccumulatedDigitByDigit) {
  // 3 × 0.1 in double arithmetic, not the double nearest to 0.3.
  CNumero n;
  // The texts use a dot, so the reading must not depend on the machine's separator.
  n.SepDecLocal(false);
  ASSERT_TRUE(n.EsDouble("0.3"));
  EXPECT_EQ(n.NumDouble(), 3 * 0.1);
  // Three times 0.1 gives 0.30000000000000004. Replacing the accumulation with a correctly rounded
  // conversion would break this pair of checks.
  EXPECT_NE(n.NumDouble(), 0.3);
  ASSERT_TRUE(n.EsDouble("-0.25"));
  EXPECT_EQ(n.NumDouble(), -0.25);
}

TEST(CNumero, CodErrorSurvivesLaterSuccess) {
  CNumero n;
  // The code starts at 0 and changes on a failure only, so it says something about a text only
  // right after a reading that returned false.
  EXPECT_EQ(n.CodError(), 0);
  EXPECT_FALSE(n.EsDouble("1e400"));
  EXPECT_EQ(n.CodError(), DESBORDA);
  EXPECT_TRUE(n.EsLong("3"));
  EXPECT_EQ(n.NumLong(), 3);
  EXPECT_EQ(n.CodError(), DESBORDA);
  EXPECT_FALSE(n.EsLong("x"));
  EXPECT_EQ(n.CodError(), SINTAXIS);
}

TEST(CNumero, HostileTextsAnswerFalseWithTheRightCode) {
  CNumero n;
  n.SepDecLocal(false);
  // Every single byte: only the ten digits are numbers.
  for (int b = 0; b < 256; ++b) {
    std::string t(1, static_cast<char>(b));
    // The range is written out rather than taken from a library classifier, whose answer could
    // vary with the locale.
    bool digito = b >= '0' && b <= '9';
    EXPECT_EQ(n.EsLong(t), digito) << b;
    // The code is checked only for refused bytes, since an accepted one leaves the earlier code in
    // place.
    if (!digito) {
      EXPECT_EQ(n.CodError(), SINTAXIS) << b;
    }
    EXPECT_EQ(n.EsDouble(t), digito) << b;
    if (!digito) {
      EXPECT_EQ(n.CodError(), SINTAXIS) << b;
    }
  }
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_FALSE(n.EsLong(todos));
  EXPECT_EQ(n.CodError(), SINTAXIS);
  EXPECT_FALSE(n.EsDouble(todos));
  EXPECT_EQ(n.CodError(), SINTAXIS);

  // NUL bytes inside a text end nothing: the text is not a number.
  for (const std::string& t : {std::string("1\0", 2), std::string("1\0" "2", 3),
                               std::string("\0" "1", 2), std::string(3, '\0')}) {
    // A reader that stopped at the first NUL would take the first of these texts as the number 1.
    EXPECT_FALSE(n.EsLong(t));
    EXPECT_EQ(n.CodError(), SINTAXIS);
    EXPECT_FALSE(n.EsDouble(t));
    EXPECT_EQ(n.CodError(), SINTAXIS);
  }

  // 100 000 digits.
  std::string digitos(100000, '7');
  // The text is well formed, so its sheer length must end in an overflow and not in a syntax
  // error.
  EXPECT_FALSE(n.EsLong(digitos));
  EXPECT_EQ(n.CodError(), DESBORDA);
  EXPECT_FALSE(n.EsDouble(digitos));
  EXPECT_EQ(n.CodError(), DESBORDA);
  ASSERT_TRUE(n.EsDouble("0." + digitos));
  // The sum of 7/10 + 7/100 + ... tends to 7/9. Adding digit by digit rounds at each step, hence a
  // tolerance instead of equality.
  EXPECT_NEAR(n.NumDouble(), 7.0 / 9.0, 1e-15);
  // One bad character after 100 000 good digits still makes the whole text a syntax error.
  EXPECT_FALSE(n.EsDouble("0." + digitos + "x"));
  EXPECT_EQ(n.CodError(), SINTAXIS);
  EXPECT_FALSE(n.EsDouble("1e" + digitos));
  EXPECT_EQ(n.CodError(), DESBORDA);
  // Here the exponent itself is too large to be held, which is an overflow even with a minus sign.
  // An exponent that fits, as in "1e-2147483647", gives 0 instead.
  EXPECT_FALSE(n.EsDouble("1e-" + digitos));
  EXPECT_EQ(n.CodError(), DESBORDA);
  std::string ceros(100000, '0');
  // Leading zeros, however many, add nothing to the value and do not bring on an overflow, here or
  // in the EsLong call below.
  ASSERT_TRUE(n.EsDouble(ceros + "1e-99999"));
  EXPECT_EQ(n.NumDouble(), 0.0);
  ASSERT_TRUE(n.EsLong(ceros + "42"));
  EXPECT_EQ(n.NumLong(), 42);
}

TEST(CNumero, SeparatorFollowsTheOverride) {
  // Built before any scope is set: the object must look up the separator at each call and not keep
  // the one it met at construction.
  CNumero n;
  for (char sep : {',', '.'}) {
    SeparatorScope scope(sep);
    EXPECT_EQ(n.GetLocaleSDecimal(), std::string(1, sep));
    EXPECT_EQ(n.GetSepDecimal(), std::string(1, sep));
    n.SepDecLocal(false);
    EXPECT_EQ(n.GetSepDecimal(), ".");
    // The flag changes the separator in use, while GetLocaleSDecimal goes on reporting the local
    // one.
    EXPECT_EQ(n.GetLocaleSDecimal(), std::string(1, sep));
    // Puts the flag back so that the second pass starts from the same state as the first.
    n.SepDecLocal(true);
  }
  // Outside the scopes the character depends on the machine, so only its length can be checked.
  EXPECT_EQ(n.GetLocaleSDecimal().size(), 1u);
}

TEST(CNumero, Limits) {
  EXPECT_EQ(CNumero::DESBORDAMIENTO_(), 514);
  EXPECT_EQ(CNumero::ERROR_DE_SINTAXIS_(), 513);
  EXPECT_EQ(CNumero::MIN_BYTE_(), 0);
  EXPECT_EQ(CNumero::MAX_BYTE_(), 255);
  EXPECT_EQ(CNumero::MIN_INTEGER_(), -32768);
  EXPECT_EQ(CNumero::MAX_INTEGER_(), 32767);
  EXPECT_EQ(CNumero::MAX_LONG_(), 2147483647);
  EXPECT_EQ(CNumero::MIN_LONG_(), -2147483647 - 1);
  // The bit patterns pin the exact values, which lie slightly below the largest finite ones: the
  // double ends in E2 where the largest ends in FF, the float in FD.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(CNumero::MAX_DOUBLE_()), 0x7FEFFFFFFFFFFFE2ull);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(CNumero::MAX_SINGLE_()), 0x7F7FFFFDu);
  // They are the values nearest to the decimal texts they stand for.
  EXPECT_EQ(CNumero::MAX_DOUBLE_(), 1.79769313486231E+308);
  EXPECT_EQ(CNumero::MAX_SINGLE_(), 3.402823E+38f);
}

TEST(CNumero, SetByteInLong) {
  // Position 0 is the lowest byte, so 0xAB at position 2 turns 0x11223344 into 0x11AB3344.
  // Positions outside 0 to 3, here 7 and -1, act on the highest byte as 3 does. Setting that byte
  // to 0x80 or more makes the result negative: 255 at 3 gives 0xFF000000, which is -16777216.
  struct Caso {
    std::int32_t antes;
    std::uint8_t byte;
    std::int32_t posicion;
    std::int32_t despues;
  } casos[] = {
      {0, 255, 3, -16777216},
      {0, 1, 1, 256},
      {0, 0x7F, 0, 0x7F},
      {0x11223344, 0xAB, 0, 0x112233AB},
      {0x11223344, 0xAB, 2, 0x11AB3344},
      {0x11223344, 0x80, 3, static_cast<std::int32_t>(0x80223344u)},
      {0x11223344, 0x80, 7, static_cast<std::int32_t>(0x80223344u)},
      {0x11223344, 0x80, -1, static_cast<std::int32_t>(0x80223344u)},
      {-1, 0x00, 3, 0x00FFFFFF},
      {-1, 0x00, 1, static_cast<std::int32_t>(0xFFFF00FFu)},
  };
  CNumero n;
  for (const auto& c : casos) {
    // SetByteInLong changes its first argument in place, so it works on a copy of the table's
    // value.
    std::int32_t v = c.antes;
    n.SetByteInLong(v, c.byte, c.posicion);
    // The byte is converted to int for the message, because a stream would print it as a
    // character.
    EXPECT_EQ(v, c.despues) << c.antes << " " << int(c.byte) << " " << c.posicion;
  }
}
