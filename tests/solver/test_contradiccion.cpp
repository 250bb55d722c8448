// SPDX-License-Identifier: GPL-3.0-or-later
// A system whose unknowns all cancel in an equation that leaves a false
// constant, of either sign («x - x = -1» leaves 1, «x = x + 1» leaves -1):
// incompatible on both roads, under both separators, never "no equations".
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "solver/CSistLin.h"

namespace orvanta {
namespace {

class Contradiccion : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('\0'); }
};
INSTANTIATE_TEST_SUITE_P(Ambos, Contradiccion, ::testing::Values('.', ','));

TEST_P(Contradiccion, LasIncognitasSeAnulanYQuedaUnaConstanteFalsa) {
  const char* casos[] = {
      "x - x = -1",
      "x - x = 1",
      "x - x = -0d5",
      "2*x - 2*x = -1",
      "x - x + Sin(0) = -1",        // the calculator's road
      "x - x = -1\r\ny = 2",        // another unknown is determined
      "y = 2\r\nx + y - x = y + 1", // the contradiction after a determined one
  };
  for (const char* c : casos) {
    std::string texto = c;
    for (char& ch : texto)
      if (ch == 'd') ch = GetParam();
    SCOPED_TRACE(texto);
    CSistLin s;
    ASSERT_NO_THROW(s.ResolverSistema(texto));
    EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INCOMPATIBLE);
  }
}

}  // namespace
}  // namespace orvanta
