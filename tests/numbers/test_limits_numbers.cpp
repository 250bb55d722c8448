// SPDX-License-Identifier: GPL-3.0-or-later
// Limits of the number classes: the edges of the double range through the
// number reader, and every byte value in names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numbers/CAlmaNomb.h"
#include "numbers/CNumero.h"
#include "numbers/CUtil.h"
#include "EntornoPrueba.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/NumberText.h"

namespace orvanta {
namespace {

using prueba::NumeroDeError;
class LimitesNumeros : public prueba::ConCadaSeparador {};
INSTANTIATE_TEST_SUITE_P(Ambos, LimitesNumeros, ::testing::Values('.', ','));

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

}  // namespace
}  // namespace orvanta
