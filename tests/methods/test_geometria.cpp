// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric position of generated systems of every case, through the
// whole solve, on both roads and with both separators: the code and the
// sentence exactly; and the numbers of the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "EntornoPrueba.h"
#include "methods/GeneradorPosiciones.h"
#include "methods/Geometria.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

using prueba::FilaElegida;

struct Caso {
  int n;
  std::vector<FilaElegida> filas;
  const char* codigo;
  const char* texto;  // «{P}» stands for the point
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // Lines.
      {2, {{{1, 0}, 0}, {{0, 1}, 0}}, "punto", "Las dos rectas se cortan en el punto {P}"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 1}, 0}, {{2, -1}, 0}}, "punto", "Las cuatro rectas pasan por el punto {P}"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 0}, 0}}, "punto", "Las tres rectas pasan por el punto {P}; dos o más coinciden"},
      {2, {{{1, 2}, 0}}, "coincidentes", "La ecuación es una recta: todos sus puntos son solución"},
      {2, {{{1, 2}, 3}, {{1, 2}, 3}}, "coincidentes", "Las rectas coinciden: todos sus puntos son solución"},
      {2, {{{1, 2}, 3}, {{1, 2}, 3}, {{1, 2}, 3}}, "coincidentes", "Las tres rectas coinciden: todos sus puntos son solución"},
      {2, {{{1, 2}, 0}, {{1, 2}, 1}}, "paralelas", "Las rectas son paralelas: el sistema no tiene solución"},
      {2, {{{1, 1}, 0}, {{1, 1}, 1}, {{1, 1}, -2}}, "paralelas", "Las tres rectas son paralelas: el sistema no tiene solución"},
      {2, {{{1, 1}, 0}, {{1, 1}, 1}, {{1, 1}, 1}}, "paralelas",
       "Las tres rectas son paralelas (dos o más coinciden): el sistema no tiene solución"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 1}, 1}}, "sin_punto_comun",
       "Las tres rectas se cortan dos a dos sin un punto común: el sistema no tiene solución"},
      {2, {{{1, 0}, 0}, {{1, 0}, 2}, {{0, 1}, 0}}, "sin_punto_comun",
       "Las tres rectas no pasan por un mismo punto: dos o más son paralelas y el sistema no tiene solución"},
      // Planes.
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}}, "punto", "Los tres planos se cortan en el punto {P}"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}, {{1, 1, 1}, 0}, {{1, -1, 2}, 0}}, "punto",
       "Los cinco planos pasan por el punto {P}"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}}, "recta_haz", "Los dos planos se cortan en una recta: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 0}}, "recta_haz",
       "Los tres planos se cortan en una recta (forman un haz): todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 0}}, "recta_coincidentes",
       "Dos planos coinciden y el tercero los corta en una recta: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, -1, 0}, 0}}, "recta_coincidentes",
       "Los cuatro planos se cortan en una recta y dos o más coinciden: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}}, "plano", "La ecuación es un plano: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}, {{1, 2, 3}, 1}}, "plano", "Los dos planos coinciden: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}, {{1, 2, 3}, 1}, {{1, 2, 3}, 1}}, "plano", "Los tres planos coinciden: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}}, "prisma",
       "Los planos se cortan dos a dos en tres rectas paralelas (forman un prisma triangular): el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}, {{1, 1, 0}, 1}}, "prisma",
       "Los planos se cortan dos a dos en tres rectas paralelas (forman un prisma triangular): el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}, {{1, -1, 0}, 3}}, "prisma",
       "Los planos se cortan dos a dos en rectas paralelas, sin un punto común a todos: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 0}}, "paralelos_y_secante",
       "Dos planos son paralelos y el tercero los corta: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 0}, {{1, 1, 0}, 0}}, "paralelos_y_secante",
       "Dos o más de los cuatro planos son paralelos y otro los corta: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 1}}, "paralelos", "Los dos planos son paralelos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 1}, {{1, 1, 1}, 2}}, "paralelos",
       "Los tres planos son paralelos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 0}, {{1, 1, 1}, 2}}, "paralelos_coincidentes",
       "Dos planos coinciden y el tercero es paralelo a ellos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 0}, {{1, 1, 1}, 2}, {{1, 1, 1}, 3}}, "paralelos_coincidentes",
       "Los cuatro planos son paralelos y dos o más coinciden: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}, {{1, 1, 1}, 1}}, "sin_punto_comun",
       "Los cuatro planos no tienen ningún punto común: el sistema no tiene solución"},
      // Equations without unknowns: 0 = 0 is left out, 0 = c decides.
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{0, 0}, 0}}, "punto",
       "Las dos rectas se cortan en el punto {P}; la ecuación nº 3 se reduce a 0 = 0 y no es una recta"},
      {3, {{{1, 1, 1}, 0}, {{0, 0, 0}, 0}, {{1, 1, 1}, 1}, {{0, 0, 0}, 0}}, "paralelos",
       "Los dos planos son paralelos: el sistema no tiene solución; las ecuaciones nº 2 y 4 se reducen a 0 = 0 y no son "
       "planos"},
      {2, {{{1, 0}, 0}, {{0, 0}, 5}, {{0, 1}, 0}}, "ecuacion_imposible",
       "La ecuación nº 2 se reduce a 0 = 5, que no es una recta y no se cumple nunca: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 0}, 0}, {{0, 0, 0}, -2}}, "ecuacion_imposible",
       "La ecuación nº 4 se reduce a 0 = -2, que no es un plano y no se cumple nunca: el sistema no tiene solución; la "
       "ecuación nº 3 se reduce a 0 = 0 y no es un plano"},
  };
  return casos;
}

bool SinIncognitas(const Caso& c) {
  for (const FilaElegida& f : c.filas)
    if (f.normal == std::array<int, 3>{}) return true;
  return false;
}

std::vector<Racional> Punto(int n) {
  // (0.5, -3) in the plane, (1, -2, 0.5) in space.
  if (n == 2) return {Racional(1, 2), Racional(-3)};
  return {Racional(1), Racional(-2), Racional(1, 2)};
}

// On the calculator's road the point is written as its solution texts are.
std::string Esperado(const Caso& c, char sep, const Resultado& r) {
  std::string punto = c.n == 2 ? "(0.5, -3)" : "(1, -2, 0.5)";
  if (sep == ',') punto = c.n == 2 ? "(0,5; -3)" : "(1; -2; 0,5)";
  if (!r.Exacto() && r.soluciones.size() == r.NumIncognitas()) {
    punto = "(";
    for (const std::int32_t k : r.ordenBloque)
      punto += (punto.size() > 1 ? (sep == ',' ? "; " : ", ") : "") + r.soluciones[static_cast<std::size_t>(k)].texto;
    punto += ")";
  }
  std::string t = c.texto;
  const std::size_t k = t.find("{P}");
  if (k != std::string::npos) t.replace(k, 3, punto);
  return t;
}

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
        EXPECT_EQ(ToUtf8(g->texto), Esperado(c, sep, r)) << sistema;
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
            "Las dos rectas se cortan en el punto (1, 0), pero ese punto anula el denominador x-1 de la ecuación nº 1");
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
