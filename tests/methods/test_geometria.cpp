// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric position of generated systems of every case, through the
// whole solve, on both roads and with both separators: the code and the
// sentence exactly; and the numbers of the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "EntornoPrueba.h"
#include "methods/CasosPosicion.h"
#include "methods/Geometria.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using prueba::Caso;
using prueba::Casos;
using prueba::Esperado;
using prueba::Punto;
using prueba::SinIncognitas;

class PosicionGenerada : public ::testing::TestWithParam<char> {};

TEST_P(PosicionGenerada, CadaCasoDaSuCodigoYSuFrase) {
  const char sep = GetParam();
  for (const Caso& c : Casos()) {
    for (unsigned semilla = 1; semilla <= 10; ++semilla) {
      for (const bool conPi : {false, true}) {
        if (conPi && SinIncognitas(c)) continue;
        prueba::GeneradorPosiciones generador(semilla * 7919u + static_cast<unsigned>(c.filas.size()), sep);
        const std::string sistema = generador.Sistema(c.n, c.filas, Punto(c.n), conPi);
        Opciones o;
        o.separador = sep;
        const Resultado r = Resolver(T(sistema), o);
        ASSERT_EQ(r.Exacto(), !conPi) << sistema;
        const std::optional<InterpretacionGeometrica> g = Interpretar(r);
        ASSERT_TRUE(g.has_value()) << sistema;
        EXPECT_EQ(g->codigo, c.codigo) << sistema;
        EXPECT_EQ(ToUtf8(g->texto), Esperado(c, sep, &r)) << sistema;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, PosicionGenerada, ::testing::Values('.', ','));

TEST(Posicion, SoloParaDosYTresIncognitas) {
  Opciones o;
  o.separador = '.';
  for (const char* sistema : {"x = 1", "x + y + z + t = 1\r\nx - y = 2", "a + b + c + d = 0"})
    EXPECT_FALSE(Interpretar(Resolver(sistema, o)).has_value()) << sistema;
  EXPECT_EQ(Figura(Resolver("x = 1", o)).dimension, 0);
}

TEST(Posicion, ElPuntoComoLoEscribeElBloque) {
  Opciones o;
  o.separador = ',';
  o.fracciones = true;
  const Resultado r = Resolver("b + a = 1\r\na - b = -2", o);
  // The block's order of the unknowns (a before b) and its fractions.
  EXPECT_EQ(ToUtf8(Interpretar(r)->texto), "Las dos rectas se cortan en el punto (-(1/2); (3/2))");
  EXPECT_EQ(ToUtf8(Interpretar(r, false)->texto), "Las dos rectas se cortan en el punto (-0,5; 1,5)");
}

TEST(Posicion, UnDenominadorQueAnulaElPunto) {
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver("y/(x-1) = 0\r\nx + y = 1", o);
  const auto g = Interpretar(r);
  ASSERT_TRUE(g.has_value());
  EXPECT_EQ(g->codigo, "punto");
  EXPECT_EQ(ToUtf8(g->texto),
            "Las dos rectas se cortan en el punto (1, 0), pero ese punto anula el denominador x-1 de la ecuación n.º 1");
}

// The numbers of the picture, the axes in the block's order.
TEST(Figura, RectasPuntoYRectaDeSoluciones) {
  Opciones o;
  o.separador = '.';
  const FiguraGeometrica plano = Figura(Resolver("y - x = 1\r\n2*x + y = 4\r\n0 = 0", o));
  ASSERT_EQ(plano.dimension, 2);
  EXPECT_EQ(plano.ejes, (std::vector<std::string>{"x", "y"}));
  ASSERT_EQ(plano.elementos.size(), 2u);
  EXPECT_EQ(plano.elementos[0].normal, (std::array<double, 3>{-1, 1, 0}));
  EXPECT_EQ(plano.elementos[1].ecuacion, 2);
  ASSERT_TRUE(plano.hayPunto);
  EXPECT_DOUBLE_EQ(plano.punto[0], 1.0);
  EXPECT_DOUBLE_EQ(plano.punto[1], 2.0);

  // A sheaf on both roads: the line of solutions lies on every plane.
  for (const char* sistema : {"x + y + z = 3\r\nx - y = 0\r\n2*x + z = 3", "Pi*x + Pi*y + Pi*z = 3*Pi\r\nx - y = 0\r\n2*x + z = 3"}) {
    const FiguraGeometrica f = Figura(Resolver(sistema, o));
    ASSERT_TRUE(f.hayRecta) << sistema;
    EXPECT_FALSE(f.hayPunto);
    for (const auto& e : f.elementos)
      for (const double t : {0.0, 1.0, -2.5}) {
        double valor = 0.0;
        for (int k = 0; k < 3; ++k) valor += e.normal[k] * (f.origen[k] + t * f.direccion[k]);
        EXPECT_NEAR(valor, e.termino, 1e-9 * (1 + std::fabs(e.termino))) << sistema;
      }
  }

  // Three planes through one point on the calculator's road.
  const FiguraGeometrica espacio = Figura(Resolver("Pi*x = Pi\r\ny + z = 1\r\ny - z = 3", o));
  ASSERT_TRUE(espacio.hayPunto);
  EXPECT_NEAR(espacio.punto[0], 1.0, 1e-12);
  EXPECT_NEAR(espacio.punto[1], 2.0, 1e-12);
  EXPECT_NEAR(espacio.punto[2], -1.0, 1e-12);
}

}  // namespace
}  // namespace orvanta
