// SPDX-License-Identifier: GPL-3.0-or-later
// What the dense method hands back and the pieces it is built of: rationals
// in lowest terms, the lifting in machine words solving the systems it is
// meant for itself, and the LU by panels agreeing with FLINT's own.
#include <gtest/gtest.h>

#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "exact/EliminacionExacta.h"
#include "exact/Flint.h"
#include "exact/LuModular.h"
#include "exact/SistemasDePrueba.h"
#include "exact/SolucionRegular.h"

namespace orvanta {
namespace {

using prueba::Sistema;

bool Canonico(const Racional& q) {
  Racional c = q;
  c.canonicalize();
  return c.get_num() == q.get_num() && c.get_den() == q.get_den();
}

// Every value and coefficient of a solution, in lowest terms.
void ExpectCanonica(const SolucionExacta& r, const std::string& caso) {
  for (std::size_t c = 0; c < r.pivote.size(); ++c) {
    if (!r.pivote[c]) continue;
    EXPECT_TRUE(Canonico(r.valor[c])) << caso << " x" << c << " = " << r.valor[c].get_str();
    for (const auto& [j, q] : r.libres[c]) EXPECT_TRUE(Canonico(q)) << caso << " x" << c << ", x" << j << ": " << q.get_str();
  }
}

// A regular system of 10 unknowns whose solution is 1/2, 1/3, ..., built
// as rows times that solution: the dense method's common denominator is a
// multiple of each, and every value must still come back as num/den in
// lowest terms (1/2, not 1260/2520).
TEST(SolucionExacta, LosRacionalesVuelvenEnTerminosMinimos) {
  const int n = 10;
  auto m = prueba::Regular(n, 21);
  SistemaExacto s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    FilaExacta f;
    Racional t;
    for (int j = 0; j < n; ++j) {
      const Entero& a = m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (a == 0) continue;
      f.emplace_back(j, Racional(a));
      t += Racional(a) / (j + 2);
    }
    s.filas.push_back(std::move(f));
    s.terminos.push_back(t);
  }
  SolucionExacta denso;
  ASSERT_TRUE(ResolverDenso(s, denso));
  const SolucionExacta& densoC = denso;
  const SolucionExacta exacto = ResolverExacto(s);
  for (const SolucionExacta* r : {&densoC, &exacto}) {
    ASSERT_EQ(r->rango, n);
    EXPECT_EQ(r->valor[0].get_num(), 1);
    EXPECT_EQ(r->valor[0].get_den(), 2);
    for (int j = 0; j < n; ++j) EXPECT_EQ(r->valor[static_cast<std::size_t>(j)], Racional(1, j + 2)) << j;
    ExpectCanonica(*r, "determinado");
  }
  // Indeterminate, with one right-hand side and with many (the
  // multimodular solve's denominator is the determinant).
  struct Caso {
    const char* nombre;
    int m, n, r;
  };
  for (const Caso& c : {Caso{"pocas libres", 12, 14, 9}, Caso{"muchas libres", 10, 30, 10}}) {
    const SistemaExacto si = Sistema(prueba::DeRango(c.m, c.n, c.r, 22));
    SolucionExacta ri;
    ASSERT_TRUE(ResolverDenso(si, ri)) << c.nombre;
    EXPECT_EQ(ri.rango, c.r) << c.nombre;
    ExpectCanonica(ri, c.nombre);
  }
}

// The lifting in machine words on what it is meant for (a regular matrix
// with small entries, one right-hand side) gives its own answer, and that
// answer solves the system exactly: A·X = den·B (520: the larger prime of
// the larger matrices).
TEST(SolucionExacta, ElLiftingEnPalabrasResuelveSusSistemas) {
  for (int n : {2, 12, 60, 200, 520}) {
    const auto m = prueba::Regular(n, static_cast<unsigned>(30 + n), 1000);
    FmpzMat A(n, n), B(n, 1), X(n, 1), AX(n, 1);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) fmpz_set_mpz(A(i, j), m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get_mpz_t());
      fmpz_set_mpz(B(i, 0), m[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)].get_mpz_t());
    }
    Fmpz den;
    ASSERT_EQ(ResolverRegularPalabras(X, den, A, B), Regular::Resuelto) << n;
    EXPECT_GT(fmpz_sgn(den), 0) << n;
    fmpz_mat_mul(AX, A, X);
    fmpz_mat_scalar_mul_fmpz(B, B, den);
    EXPECT_TRUE(fmpz_mat_equal(AX, B)) << n;
  }
  // Singular modulo its prime: it says so instead of answering.
  FmpzMat A(2, 2), B(2, 1), X(2, 1);
  fmpz_set_ui(A(0, 0), 1);
  fmpz_set_ui(A(0, 1), 2);
  fmpz_set_ui(A(1, 0), 2);
  fmpz_set_ui(A(1, 1), 4);
  Fmpz den;
  EXPECT_EQ(ResolverRegularPalabras(X, den, A, B), Regular::Singular);
}

// The same with entries in several pieces of the lifting's words, up to
// the largest it takes (83 bits, right-hand sides of 100), random signs and
// the extremes of each size among them: still A·X = den·B exactly. The
// sizes include those where the residue's products change their form
// (floats up to the limit of exact sums in doubles, a single piece up to
// the sums' limit, then two, three or four).
TEST(SolucionExacta, ElLiftingEnPalabrasConEntradasGrandes) {
  gmp_randclass azar(gmp_randinit_default);
  azar.seed(2027);
  for (const int bits : {18, 21, 25, 31, 40, 46, 64, 67, 83}) {
    for (int n : {3, 40, 130}) {
      FmpzMat A(n, n), B(n, 1), X(n, 1), AX(n, 1);
      Entero v, maximo = (Entero(1) << bits) - 1;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          v = azar.get_z_bits(bits);
          if ((i + 2 * j) % 3 == 0) v = -v;
          if (i == j) v = (i % 2 ? -maximo : maximo);
          fmpz_set_mpz(A(i, j), v.get_mpz_t());
        }
        v = azar.get_z_bits(100);
        if (i % 2) v = -v;
        if (i == 1) v = -((Entero(1) << 100) - 1);
        fmpz_set_mpz(B(i, 0), v.get_mpz_t());
      }
      Fmpz den;
      ASSERT_EQ(ResolverRegularPalabras(X, den, A, B), Regular::Resuelto) << bits << " " << n;
      fmpz_mat_mul(AX, A, X);
      fmpz_mat_scalar_mul_fmpz(B, B, den);
      EXPECT_TRUE(fmpz_mat_equal(AX, B)) << bits << " " << n;
    }
  }
}

// The lifting of many right-hand sides at once: A·X = den·B exactly on
// blocks of several shapes (entries up to 20 bits, terms up to 40). Its
// first denominator is that of one combination of the columns: with
// A = diag(2, q) and columns (1, -38) and (0, 1), whose combination with the
// multipliers 1 and 38 is (1, 0), that is 2, which does not serve the second
// column. The small factor it lacks (q = 3) is found and the answer proved;
// a larger one (q = 1009) gives no answer rather than a wrong one.
TEST(SolucionExacta, ElLiftingDeVariosTerminosResuelveSusSistemas) {
  gmp_randclass azar(gmp_randinit_default);
  azar.seed(99);
  for (const auto& [n, nb, c] : std::vector<std::tuple<int, int, int>>{{2, 9, 9}, {12, 30, 1000}, {60, 9, 100000}, {33, 41, 9}}) {
    const auto m = prueba::Regular(n, static_cast<unsigned>(n + nb), c);
    FmpzMat A(n, n), B(n, nb), X(n, nb), AX(n, nb);
    Entero v;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) fmpz_set_mpz(A(i, j), m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get_mpz_t());
      for (int j = 0; j < nb; ++j) {
        v = azar.get_z_bits(j % 3 == 0 ? 40 : 6);
        if ((i + j) % 2) v = -v;
        fmpz_set_mpz(B(i, j), v.get_mpz_t());
      }
    }
    Fmpz den;
    ASSERT_EQ(ResolverBloquePalabras(X, den, A, B), Regular::Resuelto) << n << " " << nb;
    EXPECT_GT(fmpz_sgn(den), 0);
    fmpz_mat_mul(AX, A, X);
    fmpz_mat_scalar_mul_fmpz(B, B, den);
    EXPECT_TRUE(fmpz_mat_equal(AX, B)) << n << " " << nb;
  }
  for (const long q : {3L, 1009L}) {
    FmpzMat A(2, 2), B(2, 2), X(2, 2), AX(2, 2);
    fmpz_set_si(A(0, 0), 2);
    fmpz_set_si(A(1, 1), q);
    fmpz_set_si(B(0, 0), 1);
    fmpz_set_si(B(1, 0), -38);
    fmpz_set_si(B(1, 1), 1);
    Fmpz den;
    const Regular r = ResolverBloquePalabras(X, den, A, B);
    if (q == 3) {
      ASSERT_EQ(r, Regular::Resuelto);
      fmpz_mat_mul(AX, A, X);
      fmpz_mat_scalar_mul_fmpz(B, B, den);
      EXPECT_TRUE(fmpz_mat_equal(AX, B));
      EXPECT_TRUE(fmpz_divisible_si(den, 6));
    } else {
      EXPECT_NE(r, Regular::Resuelto);
    }
  }
}

// The LU by narrow panels on matrices of every rank and shape, against
// FLINT's own decomposition: the same rank and pivot columns, and a
// decomposition (P·M = L·U) wherever the matrix is regular.
TEST(SolucionExacta, LaLuPorPanelesComoLaDeFlint) {
  const mp_limb_t p = 67108879;
  std::mt19937 azar(5);
  for (int caso = 0; caso < 60; ++caso) {
    std::uniform_int_distribution<int> tam(2, 40);
    const slong m = tam(azar), n = caso % 3 == 0 ? m : tam(azar);
    std::uniform_int_distribution<slong> rangoDe(0, std::min(m, n));
    const slong r = caso % 4 == 0 ? std::min(m, n) : rangoDe(azar);
    // M = F·G, F m x r, G r x n, random modulo p.
    NmodMat F(m, r, p), G(r, n, p), M(m, n, p);
    std::uniform_int_distribution<mp_limb_t> v(0, p - 1);
    for (slong i = 0; i < m; ++i)
      for (slong j = 0; j < r; ++j) F(i, j) = v(azar);
    for (slong i = 0; i < r; ++i)
      for (slong j = 0; j < n; ++j) G(i, j) = v(azar) % (caso % 5 == 0 ? 2 : p);  // now and then 0/1 entries
    if (r > 0) nmod_mat_mul(M, F, G);
    NmodMat flint(m, n, p), paneles(m, n, p);
    nmod_mat_set(flint, M);
    nmod_mat_set(paneles, M);
    std::vector<slong> perm(static_cast<std::size_t>(m));
    const slong rango = nmod_mat_lu(perm.data(), flint, 0);
    const long ancho = 1 + caso % 7;
    const LuModular d = DescomponerLu(paneles, false, ancho);
    const std::string que = "caso " + std::to_string(caso) + " " + std::to_string(m) + "x" + std::to_string(n);
    ASSERT_EQ(d.rango, rango) << que;
    std::vector<std::size_t> cols;
    {
      NmodMat e(m, n, p);
      nmod_mat_set(e, M);
      nmod_mat_rref(e);
      slong j = 0;
      for (slong i = 0; i < rango; ++i) {
        while (e(i, j) == 0) ++j;
        cols.push_back(static_cast<std::size_t>(j));
      }
    }
    EXPECT_EQ(d.columnas, cols) << que;
    // The pivot rows are independent: their rank is the rank.
    NmodMat filas(rango, n, p);
    for (slong i = 0; i < rango; ++i)
      for (slong j = 0; j < n; ++j) filas(i, j) = M(d.perm[static_cast<std::size_t>(i)], j);
    EXPECT_EQ(nmod_mat_rank(filas), rango) << que;
    if (m == n && rango == n) {
      NmodMat L(n, n, p), U(n, n, p), LU(n, n, p), PM(n, n, p);
      for (slong i = 0; i < n; ++i)
        for (slong j = 0; j < n; ++j) {
          if (i > j) L(i, j) = paneles(i, j);
          if (i == j) L(i, j) = 1;
          if (i <= j) U(i, j) = paneles(i, j);
          PM(i, j) = M(d.perm[static_cast<std::size_t>(i)], j);
        }
      nmod_mat_mul(LU, L, U);
      EXPECT_TRUE(nmod_mat_equal(LU, PM)) << que;
      NmodMat otra(n, n, p);
      nmod_mat_set(otra, M);
      EXPECT_EQ(DescomponerLu(otra, true, ancho).rango, n) << que;
    } else if (m == n) {
      NmodMat otra(n, n, p);
      nmod_mat_set(otra, M);
      EXPECT_LT(DescomponerLu(otra, true, ancho).rango, n) << que;
    }
  }
}

}  // namespace
}  // namespace orvanta
