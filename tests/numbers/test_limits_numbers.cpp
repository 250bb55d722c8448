// Limits of the number classes: the edges of the double range through the
// number reader and the conversions, and every byte value in names and in
// the conversions' comments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/CAlmaNomb.h"
#include "numbers/CConverMat.h"
#include "numbers/CNumero.h"
#include "numbers/CUtil.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/NumberText.h"

namespace orvanta {
namespace {

template <class F>
std::int32_t NumeroDeError(F&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

class LimitesNumeros : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('\0'); }
  std::string Num(std::string s) const {
    for (char& c : s)
      if (c == '.') c = GetParam();
    return s;
  }
};
INSTANTIATE_TEST_SUITE_P(Ambos, LimitesNumeros, ::testing::Values('.', ','));

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSub = std::numeric_limits<double>::denorm_min();

TEST_P(LimitesNumeros, ElLectorEnLosBordesDelIntervalo) {
  CNumero n;
  ASSERT_TRUE(n.EsDouble("179769313486231E+294"));
  EXPECT_LE(n.NumDouble(), CNumero::MAX_DOUBLE_());
  EXPECT_GT(n.NumDouble(), 1.7976931348623e308);
  ASSERT_TRUE(n.EsDouble("-179769313486231E+294"));
  EXPECT_LT(n.NumDouble(), -1.7976931348623e308);
  for (const char* t : {"1.8E+308", "1E+309", "179769313486232E+294", "1e2147483647"}) {
    EXPECT_FALSE(n.EsDouble(Num(t))) << t;
    EXPECT_EQ(n.CodError(), CNumero::DESBORDAMIENTO_()) << t;
  }
  // Below the range a number reads as a tiny value or 0, never as an error.
  for (const char* t : {"4.9E-324", "2.2250738585072E-308", "1E-330", "1e-2147483647"}) {
    ASSERT_TRUE(n.EsDouble(Num(t))) << t;
    EXPECT_TRUE(n.NumDouble() >= 0 && n.NumDouble() < 3e-308) << t;
  }
}

TEST_P(LimitesNumeros, LasFraccionesEnLosBordesDelIntervalo) {
  CConverMat c;
  // Integers are written as they are, the largest included.
  EXPECT_EQ(c.CNumToFrac(CNumero::MAX_DOUBLE_()), Num("1.79769313486231E+308"));
  EXPECT_EQ(c.CNumToFrac(-kMax), Num("-1.79769313486232E+308"));
  EXPECT_EQ(c.CNumToFrac(-0.0), "0");
  // Too many decimal places is the class's overflow, not a hang.
  for (double x : {kMinNormal, kMinSub, -kMinSub, 1e-309}) {
    const std::int32_t e = NumeroDeError([&] { c.CNumToFrac(x); });
    EXPECT_TRUE(e == ERROR_BASE + 514 || e == 0) << x;
  }
  // Not a number at all: the platform's overflow.
  for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(NumeroDeError([&] { c.CNumToFrac(x); }), ERR_DESBORDAMIENTO) << x;
    EXPECT_EQ(NumeroDeError([&] { c.CNumToGrados(x); }), ERR_DESBORDAMIENTO) << x;
  }
  // Every double that large is an integer: rounding leaves it.
  EXPECT_EQ(c.RoundEx(kMax, 52), kMax);
  EXPECT_EQ(c.CExprToFrac(Num("179769313486231E+294*x")), Num("1.79769313486231E+308\xB7x"));
}

TEST_P(LimitesNumeros, LosAngulosQueSalenDelIntervaloSonDesbordamiento) {
  CConverMat c;
  EXPECT_EQ(c.CGradosToNum(Num("1E+308\xBA 1E+308'")), 1e308 + 1e308 / 60);
  EXPECT_EQ(NumeroDeError([&] { c.CGradosToNum(Num("179769313486231E+294\xBA 1E+307'")); }),
            ERR_DESBORDAMIENTO);
  EXPECT_EQ(NumeroDeError([&] { c.CGradosToNum(Num("1.79E+308\xBA 1E+308' 1E+308''")); }),
            ERR_DESBORDAMIENTO);
}

// Every byte value in a name: a letter, digit or "_" makes an identifier
// that the store keeps; anything else is refused and changes nothing,
// unless the collator takes it for a name already stored («nª» is «na»),
// which is then quietly kept as it was.
TEST(LimitesBytesNumeros, CualquierByteEnUnNombre) {
  CUtil u;
  CAlmaNomb a;
  int guardados = 0;
  for (int b = 0; b < 256; ++b) {
    const std::string nombre = std::string("n") + static_cast<char>(b);
    const std::int16_t antes = a.Count();
    if (u.EsId(nombre)) {
      a.AddNom(nombre, static_cast<std::int16_t>(b));
      ++guardados;
    } else if (a.PosNom(nombre) >= 0) {
      EXPECT_EQ(NumeroDeError([&] { a.AddNom(nombre, 0); }), 0) << b;
      EXPECT_EQ(a.Count(), antes) << b;
    } else {
      EXPECT_EQ(NumeroDeError([&] { a.AddNom(nombre, 0); }), ERROR_BASE + 513) << b;
      EXPECT_EQ(a.Count(), antes) << b;
    }
  }
  // Upper and lower case of a letter are one name: fewer names than bytes.
  EXPECT_LT(a.Count(), guardados);
  for (std::int16_t i = 1; i < a.Count(); ++i)
    EXPECT_LT(CompareText(a.ListSort(static_cast<std::int16_t>(i - 1)), a.ListSort(i)), 0) << i;
}

// Any byte but a line end may stand in a comment of the conversions.
TEST(LimitesBytesNumeros, CualquierByteEnUnComentarioDeLasConversiones) {
  SetDecimalSeparator('.');
  CConverMat c;
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    const std::string t = std::string("0.5*x \xA1 ") + static_cast<char>(b);
    EXPECT_EQ(c.CExprToFrac(t), "(1/2)\xB7x") << b;
    EXPECT_EQ(c.CGradosToNum(std::string("10\xBA 30' \xA1") + static_cast<char>(b)), 10.5) << b;
  }
  SetDecimalSeparator('\0');
}

}  // namespace
}  // namespace orvanta
