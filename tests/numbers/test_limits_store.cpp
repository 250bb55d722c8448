// SPDX-License-Identifier: GPL-3.0-or-later
// The name store counts its names in 16 bits: 32 767 names fit, the next
// one is the overflow error and leaves the store as it was.
#include <gtest/gtest.h>

#include <string>

#include "numbers/CAlmaNomb.h"
#include "platform/Error.h"

namespace orvanta {
namespace {

TEST(LimitesAlmacen, NombresAlrededorDe32767) {
  for (int n : {32766, 32767, 32768, 32769}) {
    SCOPED_TRACE(n);
    CAlmaNomb a;
    int guardados = 0;
    bool desbordado = false;
    for (int i = 1; i <= n; ++i) {
      try {
        a.AddNom("n" + std::to_string(i), static_cast<std::int16_t>(i % 1000));
        ++guardados;
      } catch (const Error& e) {
        EXPECT_EQ(e.Number(), ERR_DESBORDAMIENTO);
        EXPECT_EQ(i, 32768);
        desbordado = true;
        break;
      }
    }
    EXPECT_EQ(desbordado, n > 32767);
    EXPECT_EQ(guardados, std::min(n, 32767));
    EXPECT_EQ(a.Count(), std::min(n, 32767));
    // The last position answers in both orders; one past it is an error.
    const auto ultimo = static_cast<std::int16_t>(a.Count() - 1);
    EXPECT_EQ(a.ListUnSort(ultimo), "n" + std::to_string(ultimo + 1));
    EXPECT_FALSE(a.ListSort(ultimo).empty());
    EXPECT_EQ(a.OrdNom("n" + std::to_string(ultimo + 1)), ultimo);
    if (a.Count() < 32767) {
      EXPECT_THROW(a.ListSort(static_cast<std::int16_t>(a.Count())), Error);
    }
    // A name already present is no new name, even when the store is full.
    a.AddNom("n1", 0);
    EXPECT_EQ(a.Count(), std::min(n, 32767));
  }
}

}  // namespace
}  // namespace orvanta
