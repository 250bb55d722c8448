// SPDX-License-Identifier: GPL-3.0-or-later
// What CheckCancel throws, and the counting hook the tests of long
// computations use to cancel them at every check.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

TEST(Cancelacion, EsUnErrorDeInterrupcionConSuPropioTipo) {
  std::atomic<bool> flag{true};
  CancelScope scope(&flag);
  try {
    CheckCancel();
    FAIL() << "no cancellation";
  } catch (const Cancelacion& e) {
    // Seen as before by a handler of Error.
    const Error& error = e;
    EXPECT_EQ(error.Number(), ERR_INTERRUPCION);
    EXPECT_EQ(error.Source(), "Orvanta");
    EXPECT_EQ(error.Description(), T("Operación cancelada por el usuario"));
  }
}

TEST(Cancelacion, LaComprobacionNumeroKSeCancelaUnaVez) {
  for (std::uint64_t k : {1u, 2u, 5u}) {
    CancelAtCheck(k);
    std::uint64_t lanzadas = 0, primera = 0;
    for (std::uint64_t i = 1; i <= 8; ++i) {
      try {
        CheckCancel();
      } catch (const Cancelacion&) {
        ++lanzadas;
        primera = i;
      }
    }
    EXPECT_EQ(lanzadas, 1u) << k;
    EXPECT_EQ(primera, k);
    EXPECT_EQ(ChecksDone(), 8u);
  }
  CancelAtCheck(0);
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(CheckCancel());
  EXPECT_EQ(ChecksDone(), 3u);
}

}  // namespace
}  // namespace orvanta
