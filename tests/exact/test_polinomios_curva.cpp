// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic on a curve f(a,b) = 0: the reduction modulo f keeps the value
// on the curve, the decision of whether a curve has real points (none,
// branches, isolated points), and the conjugate points with both
// coordinates irrational lie on the curve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/PolinomiosCurva.h"

namespace orvanta {
namespace {

PoliDos D(const std::string& t) {
  PoliDos p;
  const char* nombres[] = {"a", "b"};
  EXPECT_EQ(fmpz_mpoly_set_str_pretty(p.get(), t.c_str(), nombres, ContextoDos()), 0) << t;
  return p;
}

TEST(PolinomiosCurva, ReductionKeepsTheValueOnTheCurve) {
  const char* const curvas[] = {"a^2+b^2-1", "3*a^2*b^2-a*b+2*b^2-5", "a*b^3+a^2*b-1"};
  const char* const fracciones[][2] = {{"a^5*b^4+b^3-a", "a^3+b^2+2"}, {"b^7-1", "a+b^5"}, {"a*b", "1"}};
  for (const char* c : curvas)
    for (int u = 0; u < 2; ++u)
      for (const auto& q : fracciones) {
        const PoliDos f = D(c);
        FraccionDos x;
        x.num = D(q[0]);
        FraccionDos den;
        den.num = D(q[1]);
        x.Dividir(den);
        const FraccionDos r = ReducidaEnCurva(x, f, u);
        SCOPED_TRACE(std::string(c) + " en " + q[0] + " / " + q[1]);
        EXPECT_LT(r.num.Grado(u), f.Grado(u));
        EXPECT_LT(r.den.Grado(u), f.Grado(u));
        // num/den - r.num/r.den vanishes on the curve: f divides the cross difference.
        PoliDos izquierda, derecha;
        fmpz_mpoly_mul(izquierda.get(), x.num.get(), r.den.get(), ContextoDos());
        fmpz_mpoly_mul(derecha.get(), r.num.get(), x.den.get(), ContextoDos());
        fmpz_mpoly_sub(izquierda.get(), izquierda.get(), derecha.get(), ContextoDos());
        EXPECT_TRUE(DivideDos(f, izquierda));
      }
}

TEST(PolinomiosCurva, RealPointsAreDecidedExactly) {
  struct Caso {
    const char* f;
    PuntosReales puntos;
  };
  const Caso casos[] = {
      {"a^2+b^2+1", PuntosReales::Ninguno},
      {"a^2*b^2+a^2+1", PuntosReales::Ninguno},
      {"a^4+b^4+a^2*b^2+1", PuntosReales::Ninguno},
      {"a^2+b^2-1", PuntosReales::Alguno},
      {"a^2*b-a*b^2-1", PuntosReales::Alguno},
      // Isolated points: (0; 0), (2^(1/2); 0) and its opposite.
      {"a^2+b^2", PuntosReales::Alguno},
      {"a^4-4*a^2+b^2+4", PuntosReales::Alguno},
      // Isolated points with both coordinates irrational cannot be told.
      {"a^4-4*a^2+b^4-6*b^2+13", PuntosReales::Indeciso},
  };
  for (const Caso& c : casos)
    for (int u = 0; u < 2; ++u) EXPECT_EQ(TienePuntosReales(D(c.f), u), c.puntos) << c.f << " en " << u;
}

TEST(PolinomiosCurva, ConjugatePointsLieOnTheCurve) {
  // The circle and the line a = b meet at ±(2^(-1/2); 2^(-1/2)).
  const PoliDos f = D("a^2+b^2-1");
  Poli q;  // 2*t^2-1 in each coordinate
  fmpz_poly_set_coeff_si(q.get(), 0, -1);
  fmpz_poly_set_coeff_si(q.get(), 2, 2);
  std::vector<PuntosConjugados> grupos;
  ASSERT_TRUE(PuntosDePar(f, q, 0, q, grupos));
  int reales = 0;
  for (const PuntosConjugados& g : grupos) {
    EXPECT_TRUE(fmpq_poly_is_zero(EnPuntos(f, 0, g).get()));
    EXPECT_TRUE(fmpq_poly_is_zero(EnPuntos(PoliDeUnivariado(q, 0), 0, g).get()));
    EXPECT_TRUE(fmpq_poly_is_zero(EnPuntos(PoliDeUnivariado(q, 1), 0, g).get()));
    reales += static_cast<int>(RaicesReales(g.m.get()).size());
    // On a = b, or on a = -b: the two pairs of opposite points.
    const bool diagonal = fmpq_poly_is_zero(EnPuntos(D("a-b"), 0, g).get());
    const bool antidiagonal = fmpq_poly_is_zero(EnPuntos(D("a+b"), 0, g).get());
    EXPECT_NE(diagonal, antidiagonal);
  }
  EXPECT_EQ(reales, 4);
}

}  // namespace
}  // namespace orvanta
