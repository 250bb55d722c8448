// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in one parameter: the texts of polynomials and quotients
// (signs that the grammar reads back as meant, factors, parentheses), the
// exact quadratic roots and the approximations of real roots.
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

#include "exact/MemoriaGmp.h"
#include "exact/Polinomios.h"

namespace orvanta {
namespace {

Poli P(const std::vector<long>& c) {  // c[0] + c[1]*m + ...
  Poli p;
  for (std::size_t i = 0; i < c.size(); ++i) fmpz_poly_set_coeff_si(p.get(), static_cast<slong>(i), c[i]);
  return p;
}

TEST(Polinomios, TextsOfQuotients) {
  struct Caso {
    std::vector<long> num, den;
    const char* texto;
  };
  const Caso casos[] = {
      {{0}, {1}, "0"},
      {{3}, {1}, "3"},
      {{-1, 0, 1}, {1}, "m^2-1"},
      {{1, 0, -1}, {1}, "-(m^2-1)"},
      {{0, 0, -1}, {1}, "-(m^2)"},  // «-m^2» would be read (-m)^2
      {{0, -2}, {1}, "-2*m"},
      {{-1, -1}, {2, 1}, "-(m+1)/(m+2)"},
      {{1}, {2, 1}, "1/(m+2)"},
      {{1, 2, 1}, {2, 1}, "(m+1)^2/(m+2)"},
      {{-1, -2, -1}, {2, 1}, "-((m+1)^2/(m+2))"},
      {{-2}, {-2, 0, 1}, "-2/(m^2-2)"},
      {{3}, {0, 0, 2}, "3/(2*m^2)"},
      {{0, 3}, {4, 4, 1}, "3*m/(m+2)^2"},
      {{-1, 0, 1}, {0, 2}, "(m+1)*(m-1)/(2*m)"},
  };
  for (const Caso& c : casos) {
    const Poli n = P(c.num), d = P(c.den);
    EXPECT_EQ(TextoCociente(n.get(), d.get(), "m", true), c.texto);
  }
  // Expanded, as the elements of a number field are written.
  const Poli n = P({-1, 0, 1}), d = P({3});
  EXPECT_EQ(TextoCociente(n.get(), d.get(), "m", false), "(m^2-1)/3");
  const Poli n2 = P({1, -1}), uno = P({1});
  EXPECT_EQ(TextoCociente(n2.get(), uno.get(), "m", false), "-(m-1)");
  EXPECT_EQ(TextoPolinomio(P({1, -3, 2}).get(), "k"), "2*k^2-3*k+1");
  EXPECT_EQ(TextoPolinomio(P({5, 0, -1}).get(), "k"), "-(k^2)+5");
}

TEST(Polinomios, OppositesAndParentheses) {
  EXPECT_EQ(Opuesto("m"), "-m");
  EXPECT_EQ(Opuesto("m+1"), "-(m+1)");
  EXPECT_EQ(Opuesto("(m+1)/(m+2)"), "-(m+1)/(m+2)");
  EXPECT_EQ(Opuesto("(m+1)^2/(m+2)"), "-((m+1)^2/(m+2))");
  EXPECT_EQ(Opuesto("m^2*y"), "-(m^2*y)");
  EXPECT_EQ(Opuesto("0"), "0");
  EXPECT_TRUE(NecesitaParentesis("m+1"));
  EXPECT_TRUE(NecesitaParentesis("-m"));
  EXPECT_FALSE(NecesitaParentesis("(m+1)/(m-1)"));
}

TEST(Polinomios, QuadraticRootsExactly) {
  struct Caso {
    std::vector<long> q;
    const char* menor;
    const char* mayor;
  };
  const Caso casos[] = {
      {{-2, 0, 1}, "-(2^(1/2))", "2^(1/2)"},
      {{-1, -2, 1}, "1-2^(1/2)", "1+2^(1/2)"},
      {{-1, -1, 1}, "(1-5^(1/2))/2", "(1+5^(1/2))/2"},
      {{-8, 0, 1}, "-2*2^(1/2)", "2*2^(1/2)"},
      {{-3, 0, 4}, "-(3^(1/2)/2)", "3^(1/2)/2"},
  };
  for (const Caso& c : casos) {
    const std::vector<std::string> r = RaicesCuadraticas(P(c.q).get());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], c.menor);
    EXPECT_EQ(r[1], c.mayor);
  }
}

TEST(Polinomios, RealRootsOfIrreducibles) {
  struct Caso {
    std::vector<long> q;
    std::vector<const char*> raices;  // 15 significant digits
  };
  const Caso casos[] = {
      {{3, 2}, {"-1.5"}},
      {{-2, 0, 1}, {"-1.4142135623731", "1.4142135623731"}},
      {{1, 0, 1}, {}},
      {{-1, -1, 0, 1}, {"1.32471795724475"}},
      {{1, -3, 0, 1}, {"-1.87938524157182", "0.347296355333861", "1.53208888623796"}},
      {{-3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {"-1.05646730854954", "1.05646730854954"}},
  };
  for (const Caso& c : casos) {
    const std::vector<Racional> r = RaicesReales(P(c.q).get());
    ASSERT_EQ(r.size(), c.raices.size());
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(TextoRacional(r[i], '.'), c.raices[i]);
  }
}

// (N*m - N)^2 - 2 with N = 2^6000 has the roots 1 -+ 2^(1/2)/N: telling
// them apart takes some 6000 halvings, which must not take as many frames of
// the stack (the search runs here on a stack of 256 KB).
void Raices(void* salida) {
  Poli q;
  fmpz_t c;
  fmpz_init(c);
  fmpz_one(c);
  fmpz_mul_2exp(c, c, 12000);
  fmpz_poly_set_coeff_fmpz(q.get(), 2, c);
  fmpz_sub_ui(c, c, 2);
  fmpz_poly_set_coeff_fmpz(q.get(), 0, c);
  fmpz_add_ui(c, c, 2);
  fmpz_mul_si(c, c, -2);
  fmpz_poly_set_coeff_fmpz(q.get(), 1, c);
  fmpz_clear(c);
  *static_cast<std::vector<Racional>*>(salida) = RaicesReales(q.get());
}

void* RaicesCercanas(void* salida) {
  Raices(salida);
  LiberarCachesFlint();  // the thread's own caches, as every worker frees them
  return nullptr;
}

TEST(Polinomios, RootsVeryCloseTogether) {
  std::vector<Racional> r;
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  pthread_attr_setstacksize(&atributos, 256 * 1024);
  pthread_t hilo;
  ASSERT_EQ(pthread_create(&hilo, &atributos, RaicesCercanas, &r), 0);
  pthread_join(hilo, nullptr);
  pthread_attr_destroy(&atributos);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_LT(r[0], Racional(1));
  EXPECT_GT(r[1], Racional(1));
  EXPECT_EQ(TextoRacional(r[0], '.'), "1");
}

TEST(Polinomios, FactorsAreCollectedOnce) {
  std::vector<Poli> f;
  AnadirFactores(P({-2, 2, 4}).get(), f);  // 2*(2m-1)*(m+1)
  AnadirFactores(P({1, 1}).get(), f);
  AnadirFactores(P({7}).get(), f);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(Divide(f[0].get(), P({-2, 2, 4}).get()));
  EXPECT_FALSE(Divide(P({-1, 1}).get(), P({-2, 2, 4}).get()));
}

}  // namespace
}  // namespace orvanta
