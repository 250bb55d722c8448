// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's message table.
#include "PruebaSistLin.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {

TEST_F(CSistLinPrueba, TablaDeMensajes) {
  CSistLin s;
  EXPECT_EQ(Mensaje(s, 514), T("El sistema no tiene ecuaciones: todas se reducen a 0 = 0."));
  EXPECT_EQ(Mensaje(s, 515), T("Opción no implementada"));
  EXPECT_EQ(Mensaje(s, 516), T("El sistema es demasiado grande para resolverlo"));
  // A code without a message answers with error 515.
  for (std::int32_t codigo : {513, 517, 0}) {
    try {
      Mensaje(s, codigo);
      ADD_FAILURE() << codigo;
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERROR_BASE + 515);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description(), T("Opción no implementada"));
    }
  }
}

}  // namespace orvanta
