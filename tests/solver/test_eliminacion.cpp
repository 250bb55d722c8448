// SPDX-License-Identifier: GPL-3.0-or-later
// Elimination, rank and classification on augmented matrices, and the
// values of a single solution.
#include <cmath>
#include <cstdint>
#include <random>

#include "PruebaSistLin.h"
#include "EntornoPrueba.h"
#include "platform/Error.h"
#include "platform/NumberText.h"

namespace orvanta {
namespace {

using Separador = orvanta::prueba::SeparadorFijo;

}  // namespace

TEST_F(CSistLinPrueba, EliminaYClasificaLosSistemasPequenos) {
  struct Caso {
    const char* nombre;
    std::vector<Fila> filas;
    int clase;
    int rango;
  };
  const std::vector<Caso> casos = {
      {"x+y=3, x-y=1", {{1, 1, 3}, {1, -1, 1}}, CSistLin::SIS_DETERMINADO, 2},
      {"x+y=2, 2x+2y=4", {{1, 1, 2}, {2, 2, 4}}, CSistLin::SIS_INDETERMINADO, 1},
      {"x+y=1, x+y=2", {{1, 1, 1}, {1, 1, 2}}, CSistLin::SIS_INCOMPATIBLE, 1},
      {"row exchange", {{1, 1, 2}, {2, 2, 4}, {1, -1, 0}}, CSistLin::SIS_DETERMINADO, 2},
      {"x=1 three times", {{1, 1}, {1, 1}, {2, 2}}, CSistLin::SIS_DETERMINADO, 1},
      {"x=1, x=2", {{1, 1}, {1, 2}}, CSistLin::SIS_INCOMPATIBLE, 1},
      {"zero equation", {{1, 1, 3}, {0, 0, 0}, {1, -1, 1}}, CSistLin::SIS_DETERMINADO, 2},
      {"x-x=1", {{1, 1, 3}, {0, 0, 1}, {1, -1, 1}}, CSistLin::SIS_INCOMPATIBLE, 2},
      {"only zero rows", {{0, 0, 0}, {0, 0, 0}}, CSistLin::SIS_INDETERMINADO, 0},
      {"only zero rows, term", {{0, 0, 0}, {0, 0, 5}}, CSistLin::SIS_INCOMPATIBLE, 0},
      {"more unknowns", {{1, 2, 3, 6}}, CSistLin::SIS_INDETERMINADO, 1},
      // The rounding residues of this rank-2 system must not leave a pivot.
      {"-22x1+x2+4x3=-13 ...",
       {{-22, 1, 4, -13}, {4, 7, -2, 3}, {-9, 4, 1, -5}},
       CSistLin::SIS_INDETERMINADO,
       2},
  };
  for (int d : {0, 2, 10, 15, 22}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + " digits " + std::to_string(d));
      CSistLin s;
      s.CifrasRedondeo(static_cast<std::int16_t>(d));
      Cargar(s, c.filas);
      EXPECT_EQ(Clase(s), c.clase);
      EXPECT_EQ(s.Rango(), c.rango);
    }
  }
}

TEST_F(CSistLinPrueba, LasFilasReducidasSiguenElOrdenDeLosPivotes) {
  CSistLin s;
  // x+y+z=3, x+y+2z=4, x+2y+z=4: the second pivot is in column z.
  Cargar(s, {{1, 1, 1, 3}, {1, 1, 2, 4}, {1, 2, 1, 4}});
  ASSERT_EQ(Clase(s), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(FilaReducida(s, 1), (Fila{0, 0, 1, 1}));
  EXPECT_EQ(FilaReducida(s, 2), (Fila{0, 1, 0, 1}));
  EXPECT_EQ(PrimeraColumna(s, 1), 2);
  EXPECT_EQ(PrimeraColumna(s, 2), 1);
  EXPECT_EQ(SolucionesDeterminado(s), (std::vector<std::string>{"1", "1", "1"}));

  // A row exchange moves coefficients and terms together.
  CSistLin t;
  Cargar(t, {{1, 1, 2}, {2, 2, 4}, {1, -1, 0}});
  ASSERT_EQ(Clase(t), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(FilaReducida(t, 1), (Fila{0, -2, -2}));
  EXPECT_EQ(FilaReducida(t, 2), (Fila{0, 0, 0}));
  EXPECT_EQ(SolucionesDeterminado(t), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(PrimeraColumna(t, 2), 0);  // a zero row answers column 0

  // A small pivot stays where it was found; only one a million times smaller
  // than a coefficient below it gives way to the largest of them.
  CSistLin u;
  Cargar(u, {{1e-3, 1, 1}, {1, 1, 2}});
  ASSERT_EQ(Clase(u), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(FilaReducida(u, 0), (Fila{1e-3, 1, 1}));
  CSistLin v;
  Cargar(v, {{1e-20, 1, 1}, {0, 3, 3}, {2, 1, 3}, {-4, 1, 5}});
  ASSERT_EQ(Clase(v), CSistLin::SIS_INCOMPATIBLE);
  EXPECT_EQ(FilaReducida(v, 0), (Fila{-4, 1, 5}));
}

TEST_F(CSistLinPrueba, LasCifrasDecidenQueEsCero) {
  // x+y=1 and x+1.001y=1.002: 0.001 and 0.002 vanish at two digits only.
  const std::vector<Fila> filas = {{1, 1, 1}, {1, 1.001, 1.002}};
  CSistLin dos;
  dos.CifrasRedondeo(2);
  Cargar(dos, filas);
  EXPECT_EQ(Clase(dos), CSistLin::SIS_INDETERMINADO);
  EXPECT_EQ(dos.Rango(), 1);
  EXPECT_EQ(FilaReducida(dos, 1), (Fila{0, 0, 0}));
  CSistLin diez;
  Cargar(diez, filas);
  EXPECT_EQ(Clase(diez), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(diez.Rango(), 2);

  // An exact half rounds to the even digit: 0.5 is zero at 0 digits.
  CSistLin cero;
  cero.CifrasRedondeo(0);
  Cargar(cero, {{2, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(Clase(cero), CSistLin::SIS_INDETERMINADO);
  CSistLin uno;
  uno.CifrasRedondeo(1);
  Cargar(uno, {{2, 1, 1}, {1, 1, 1}});
  EXPECT_EQ(Clase(uno), CSistLin::SIS_DETERMINADO);
  // A value that does not round to zero keeps its full precision.
  CSistLin medio;
  medio.CifrasRedondeo(0);
  Cargar(medio, {{3, 1, 1}, {1, 2, 1}});
  EXPECT_EQ(Clase(medio), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(FilaReducida(medio, 1)[1], -1.0 / 3.0 + 2.0);
}

TEST_F(CSistLinPrueba, LaSolucionUnicaNoArrastraRuido) {
  struct Caso {
    std::vector<Fila> filas;
    std::vector<std::string> punto, coma;
  };
  const std::vector<Caso> casos = {
      {{{1, 1, 1, 6}, {2, -1, 3, 9}, {-1, 4, -1, 2}}, {"2.6", "1.6", "1.8"}, {"2,6", "1,6", "1,8"}},
      {{{3, 1, 1}, {1, 2, 1}}, {"0.2", "0.4"}, {"0,2", "0,4"}},
      {{{3, 1}}, {"0.333333333333333"}, {"0,333333333333333"}},
      {{{2, 1}}, {"0.5"}, {"0,5"}},
      {{{1, 0, 1e20}, {0, 1, 0.125}}, {"1E+20", "0.125"}, {"1E+20", "0,125"}},
  };
  for (char sep : {'.', ','}) {
    Separador fijo(sep);
    for (const Caso& c : casos) {
      for (int d : {2, 10, 22}) {
        CSistLin s;
        s.CifrasRedondeo(static_cast<std::int16_t>(d));
        Cargar(s, c.filas);
        ASSERT_EQ(Clase(s), CSistLin::SIS_DETERMINADO);
        EXPECT_EQ(SolucionesDeterminado(s), sep == '.' ? c.punto : c.coma) << "digits " << d;
      }
    }
  }
}

TEST_F(CSistLinPrueba, ElDesbordamientoEsUnError) {
  const std::vector<std::vector<Fila>> casos = {
      {{1e-5, 1e305, 1}, {1, 1, 1}},       // a large factor makes the product overflow
      {{1, 1e305, 1}, {-1e5, 1, 1}},       // the product overflows
      {{1, 1e308, 1}, {1, 1e308, 1}, {1, -1e308, 1}},
      {{1, 1, 1e308}, {-1, 1, 1e308}},     // the term overflows
  };
  for (const auto& filas : casos) {
    CSistLin s;
    Cargar(s, filas);
    try {
      Triangular(s);
      SolucionesDeterminado(s);
      FAIL() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERR_DESBORDAMIENTO);
      EXPECT_EQ(e.Description(), PlatformDescription(ERR_DESBORDAMIENTO));
    }
  }
}

}  // namespace orvanta
