// SPDX-License-Identifier: GPL-3.0-or-later
// The 16-bit counters of a solve at their edges: just below, at and just
// above the limit of equations, unknowns, line length and tokens in a line,
// the solve gives the answer or the error that names the limit, never a
// bare overflow or a wrapped index.
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "solver/CSistLin.h"
#include "solver/ErrorSintaxis.h"
#include "solver/DocumentosLimite.h"

namespace orvanta {
namespace {

using limites::Eje;

struct Caso {
  Eje eje;
  int n;
  unsigned variante;
};

std::string Nombre(const Caso& c) {
  static const char* ejes[] = {"ecuaciones", "incognitas", "linea", "tokens", "ecuacion"};
  return std::string(ejes[static_cast<int>(c.eje)]) + " " + std::to_string(c.n) + " v" +
         std::to_string(c.variante);
}

void Comprobar(const Caso& c) {
  SCOPED_TRACE(Nombre(c));
  const std::string texto = limites::Documento(c.eje, c.n, c.variante);
  const limites::Esperado e = limites::Respuesta(c.eje, c.n, c.variante);
  CSistLin s;
  try {
    s.ResolverSistema(texto);
  } catch (const Error& err) {
    ASSERT_TRUE(e.excede) << err.Number() << " " << err.Description();
    EXPECT_EQ(err.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
    EXPECT_EQ(err.Source(), "CSistLin");
    EXPECT_EQ(err.Description(), e.mensaje);
    // The place that the window selects: the characters beyond the limit,
    // or the first equation beyond it.
    if (const auto* sx = dynamic_cast<const ErrorSintaxis*>(&err)) {
      EXPECT_TRUE(c.eje == Eje::Linea || c.eje == Eje::Tokens);
      EXPECT_EQ(sx->Linea(), 1);
      EXPECT_EQ(sx->Columna(), 32767);
      EXPECT_EQ(sx->Longitud(), c.n - 32766);
    } else if (const auto* ec = dynamic_cast<const ErrorEcuacion*>(&err)) {
      // Equations: the 32 769th, one to a line. Unknowns: the 33rd line
      // brings the 32 768th (1 000 to a line).
      // A continued equation: the only one, on line 1.
      const std::int32_t esperada = c.eje == Eje::Ecuaciones ? 32769 : c.eje == Eje::Incognitas ? 33 : 1;
      EXPECT_EQ(ec->Ecuacion(), esperada);
      EXPECT_EQ(ec->Linea(), esperada);
    } else {
      ADD_FAILURE() << "el error no lleva el lugar";
    }
    return;
  }
  ASSERT_FALSE(e.excede) << "se esperaba el error del l\xEDmite";
  EXPECT_EQ(s.TipoSistema(), e.tipo);
  EXPECT_EQ(s.NSols(), e.nSols);
  EXPECT_GE(s.Rango(), 1);
  if (!e.primera.empty()) {
    EXPECT_EQ(s.Sol(0), e.primera);
  }
  // Every unknown is listed, the last position too.
  EXPECT_FALSE(s.IdIncog(static_cast<std::int16_t>(s.NSols() - 1)).empty());
}

TEST(Limites16Bits, EcuacionesAlrededorDe32768) {
  // 32 768 equations once crashed both the reading and the check for an
  // incompatible system (a 16-bit loop counter that wrapped).
  for (int n : {32766, 32767, 32768, 32769}) {
    for (unsigned v : {0u, 1u, 2u}) Comprobar({Eje::Ecuaciones, n, v});
  }
}

TEST(Limites16Bits, IncognitasAlrededorDe32767) {
  // The largest count and the first that overflows (the name store's own
  // test walks 32 766 to 32 769); each one simplifies 32 767 terms.
  for (int n : {32767, 32768}) Comprobar({Eje::Incognitas, n, 0});
}

TEST(Limites16Bits, LongitudYTokensDeUnaLinea) {
  for (int n : {32765, 32766, 32767, 32768, 32769}) {
    Comprobar({Eje::Linea, n, 0});
    Comprobar({Eje::Linea, n, 1});
    Comprobar({Eje::Tokens, n, 0});
  }
}

TEST(Limites16Bits, UnaEcuacionUnidaPorContinuaciones) {
  for (int n : {32762, 32763, 32764, 32765}) {
    for (unsigned v : {0u, 1u, 2u}) Comprobar({Eje::Ecuacion, n, v});
  }
}

// The rank and the classification with the equation count at the limit and
// more than one unknown: the rows beyond the rank are checked to the last.
TEST(Limites16Bits, LaUltimaEcuacionDeLas32768Cuenta) {
  std::string t;
  for (int i = 0; i < 32767; ++i) t += "x+y=2\r\n";
  for (const char* ultima : {"x-y=0", "x+y=3", "2*x+2*y=4"}) {
    SCOPED_TRACE(ultima);
    CSistLin s;
    s.ResolverSistema(t + ultima);
    const std::string u = ultima;
    if (u == "x-y=0") {
      EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
      EXPECT_EQ(s.Rango(), 2);
      EXPECT_EQ(s.Sol(0), "1");
    } else if (u == "x+y=3") {
      EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INCOMPATIBLE);
    } else {
      EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INDETERMINADO);
      EXPECT_EQ(s.Rango(), 1);
    }
  }
}

}  // namespace
}  // namespace orvanta
