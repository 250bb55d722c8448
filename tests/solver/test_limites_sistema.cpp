// SPDX-License-Identifier: GPL-3.0-or-later
// The document's limits named in their own words through CSistLin: each
// limit with its exact message and the place the window selects, under
// both decimal separators; unknowns counted as the name store counts them;
// the counts written as the messages write them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/DocumentosLimite.h"
#include "solver/ErrorSintaxis.h"
#include "solver/LimitesSistema.h"

namespace orvanta {
namespace {

std::string Repetir(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// 32 767 unknowns x1 … x32767 in lines of 1 000, each equal to 1, and the
// first line again equal to 2: incompatible and cheap to solve.
std::string TodasLasIncognitas() { return limites::Documento(limites::Eje::Incognitas, 32767); }

class LimitesConSeparador : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('\0'); }
  // `d` stands for the decimal separator in force.
  std::string ConSeparador(std::string t) const {
    for (char& c : t)
      if (c == 'd') c = GetParam();
    return t;
  }
};
INSTANTIATE_TEST_SUITE_P(Ambos, LimitesConSeparador, ::testing::Values('.', ','));

// Where the error points: a line and a column (ErrorSintaxis), or an
// equation and the line where it starts (ErrorEcuacion).
struct Lugar {
  bool sintaxis;
  std::int32_t linea, columnaOEcuacion, longitud;
};

TEST_P(LimitesConSeparador, CadaLimiteConSuMensajeYSuLugar) {
  struct Caso {
    std::string documento;
    const char* mensaje;
    Lugar lugar;
  };
  const Caso casos[] = {
      {"x = 0d5\r\ny = 1\r\nx + y = 1d5" + std::string(40000 - 11, ' '),
       "La línea 3 tiene 40 000 caracteres; el máximo es 32 766", {true, 3, 32767, 40000 - 32766}},
      // LF and CR alone end lines as CR LF does; a comment is a line too.
      {"x = 2d5\ny = 1\r// " + Repetir("c", 32764), "La línea 3 tiene 32 767 caracteres; el máximo es 32 766",
       {true, 3, 32767, 1}},
      {Repetir("x = 1d5\r\n", 32769), "El sistema tiene 32 769 ecuaciones; el máximo es 32 768",
       {false, 32769, 32769, 0}},
      {"// largas\r\nx = 0d5 + " + Repetir("1 + _\r\n", 16380) + "1",
       "La ecuación n.º 1 tiene 32 767 caracteres sin contar espacios ni comentarios; el máximo es 32 763",
       {false, 2, 1, 0}},
      // The 32 768th unknown comes with the last equation.
      {TodasLasIncognitas() + "\r\ny = 0d5", "El sistema tiene 32 768 incógnitas; el máximo es 32 767",
       {false, 35, 35, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    CSistLin s;
    try {
      s.ResolverSistema(ConSeparador(c.documento));
      ADD_FAILURE() << "no se lanzó ningún error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description(), T(c.mensaje));
      if (c.lugar.sintaxis) {
        const auto* sx = dynamic_cast<const ErrorSintaxis*>(&e);
        ASSERT_NE(sx, nullptr);
        EXPECT_EQ(sx->Linea(), c.lugar.linea);
        EXPECT_EQ(sx->Columna(), c.lugar.columnaOEcuacion);
        EXPECT_EQ(sx->Longitud(), c.lugar.longitud);
      } else {
        const auto* ec = dynamic_cast<const ErrorEcuacion*>(&e);
        ASSERT_NE(ec, nullptr);
        EXPECT_EQ(ec->Linea(), c.lugar.linea);
        EXPECT_EQ(ec->Ecuacion(), c.lugar.columnaOEcuacion);
      }
    }
  }
}

// Just inside every limit the document is solved: long documents with
// short lines, whatever their line ends, a line and an equation at their
// limits, 32 768 equations.
TEST_P(LimitesConSeparador, JustoEnElLimiteSeResuelve) {
  struct Caso {
    std::string documento;
    const char* primera;  // Sol(0)
  };
  const Caso casos[] = {
      {Repetir("x = 0d5\n", 20000), "0d5"},
      {Repetir("x = 0d5\r", 20000), "0d5"},
      {"x = 0d5" + std::string(32766 - 7, ' ') + "\r\nx = 0d5", "0d5"},
      {"x = 0d5 + " + Repetir("1 + _\r\n", 16377) + "1d5", "16379"},  // 32 763 characters
      {Repetir("x = 0d5\r\n", 32768), "0d5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento.substr(0, 20));
    CSistLin s;
    s.ResolverSistema(ConSeparador(c.documento));
    EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
    EXPECT_EQ(s.Sol(0), ConSeparador(c.primera));
  }
}

// Unknowns are counted as the name store tells them apart: upper and lower
// case alike, names of functions and constants left out. 32 767 unknowns
// with such names added are solved; one name more is refused.
TEST(LimitesIncognitas, SeCuentanComoLasCuentaElAlmacenDeNombres) {
  const std::string todas = TodasLasIncognitas();
  for (const char* extra : {"X1 + X32767 = 1", "x1 + SIN(0)*X2 + PI*0 + E*0 + Ln(1)*x3 = 1"}) {
    SCOPED_TRACE(extra);
    CSistLin s;
    s.ResolverSistema(todas + "\r\n" + extra);
    EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INCOMPATIBLE);
    EXPECT_EQ(s.NSols(), 32767);
  }
  for (const char* extra : {"x1 + x32768 = 1", "SIN(0)*x_1 = 1"}) {
    SCOPED_TRACE(extra);
    CSistLin s;
    try {
      s.ResolverSistema(todas + "\r\n" + extra);
      ADD_FAILURE() << "no se lanzó ningún error";
    } catch (const ErrorEcuacion& e) {
      EXPECT_EQ(e.Description(), T("El sistema tiene 32 768 incógnitas; el máximo es 32 767"));
      EXPECT_EQ(e.Ecuacion(), 35);
    }
  }
}

TEST(LimitesSistema, LasCantidadesSeAgrupanDeTresEnTresDesdeDiezMil) {
  const std::pair<std::int64_t, const char*> casos[] = {
      {0, "0"},           {9999, "9999"},           {10000, "10 000"},          {32767, "32 767"},
      {100000, "100 000"}, {1234567, "1 234 567"}, {-40000, "-40 000"},
  };
  for (const auto& [n, texto] : casos) EXPECT_EQ(ConMiles(n), texto) << n;
}

}  // namespace
}  // namespace orvanta
