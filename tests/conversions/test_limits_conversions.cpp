// SPDX-License-Identifier: GPL-3.0-or-later
// Limits of the conversions: the edges of the double range through the
// fractions and the angles, and every byte value in their comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "conversions/CConverMat.h"
#include "numbers/CNumero.h"
#include "EntornoPrueba.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/NumberText.h"

namespace orvanta {
namespace {

using prueba::NumeroDeError;
class LimitesConversiones : public prueba::ConCadaSeparador {};
INSTANTIATE_TEST_SUITE_P(Ambos, LimitesConversiones, ::testing::Values('.', ','));

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSub = std::numeric_limits<double>::denorm_min();

TEST_P(LimitesConversiones, LasFraccionesEnLosBordesDelIntervalo) {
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

TEST_P(LimitesConversiones, LosAngulosQueSalenDelIntervaloSonDesbordamiento) {
  CConverMat c;
  EXPECT_EQ(c.CGradosToNum(Num("1E+308\xBA 1E+308'")), 1e308 + 1e308 / 60);
  EXPECT_EQ(NumeroDeError([&] { c.CGradosToNum(Num("179769313486231E+294\xBA 1E+307'")); }),
            ERR_DESBORDAMIENTO);
  EXPECT_EQ(NumeroDeError([&] { c.CGradosToNum(Num("1.79E+308\xBA 1E+308' 1E+308''")); }),
            ERR_DESBORDAMIENTO);
}

// Any byte but a line end may stand in a comment of the conversions.
TEST(LimitesBytesConversiones, CualquierByteEnUnComentarioDeLasConversiones) {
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
