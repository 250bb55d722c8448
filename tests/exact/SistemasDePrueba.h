// SPDX-License-Identifier: GPL-3.0-or-later
// Systems for the tests of the exact elimination: rows of integers (the
// last entry of each is the right-hand side) and generated families.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "exact/EliminacionExacta.h"

namespace orvanta::prueba {

inline SistemaExacto Sistema(const std::vector<std::vector<Entero>>& m) {
  SistemaExacto s;
  s.n = static_cast<std::int32_t>(m[0].size()) - 1;
  for (const auto& fila : m) {
    FilaExacta f;
    for (std::int32_t j = 0; j < s.n; ++j)
      if (fila[static_cast<std::size_t>(j)] != 0) f.emplace_back(j, Racional(fila[static_cast<std::size_t>(j)]));
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(fila.back());
  }
  return s;
}

// n x n rows with a dominant diagonal (entries in [-c, c], diagonal 10c+1),
// right-hand sides included.
inline std::vector<std::vector<Entero>> Regular(int n, unsigned semilla, int c = 9) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> d(-c, c);
  std::vector<std::vector<Entero>> m(static_cast<std::size_t>(n), std::vector<Entero>(static_cast<std::size_t>(n) + 1));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= n; ++j) m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = d(azar);
    m[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 10 * c + 1;
  }
  return m;
}

// A 2 x 2 block of determinant d = a^2 + e (rows (a, -e) and (1, a)) next
// to a regular n x n block: small entries, and det = d times the other's.
inline std::vector<std::vector<Entero>> ConBloque(long a, long e, int n) {
  const auto resto = Regular(n, 7);
  std::vector<std::vector<Entero>> m(static_cast<std::size_t>(n) + 2, std::vector<Entero>(static_cast<std::size_t>(n) + 3));
  m[0][0] = a;
  m[0][1] = -e;
  m[1][0] = 1;
  m[1][1] = a;
  m[0][static_cast<std::size_t>(n) + 2] = 3;
  m[1][static_cast<std::size_t>(n) + 2] = -2;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= n; ++j) m[static_cast<std::size_t>(i) + 2][static_cast<std::size_t>(j) + 2] = resto[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  return m;
}

// m x (n + 1) rows of rank r (a product of random factors), compatible.
inline std::vector<std::vector<Entero>> DeRango(int m, int n, int r, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(-6, 6);
  std::vector<std::vector<int>> izq(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(r)));
  std::vector<std::vector<int>> der(static_cast<std::size_t>(r), std::vector<int>(static_cast<std::size_t>(n) + 1));
  for (auto& f : izq)
    for (int& x : f) x = c(azar);
  for (auto& f : der)
    for (int& x : f) x = c(azar);
  std::vector<std::vector<Entero>> a(static_cast<std::size_t>(m), std::vector<Entero>(static_cast<std::size_t>(n) + 1));
  for (int i = 0; i < m; ++i)
    for (int j = 0; j <= n; ++j)
      for (int k = 0; k < r; ++k)
        a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] +=
            izq[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] * der[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
  return a;
}

// m x (n + 1) rows: r random ones (non-zero entries of up to `cifras`
// digits, terms of three), then each further row u·f(a) + v·f(b) of two
// earlier rows with u, v in [-3, 3] not zero, as a user writes the
// dependent equations of an indeterminate system.
inline std::vector<std::vector<Entero>> ConCombinaciones(int m, int n, int r, int cifras, unsigned semilla) {
  std::mt19937 azar(semilla);
  gmp_randclass grande(gmp_randinit_default);
  grande.seed(semilla);
  Entero maximo;
  mpz_ui_pow_ui(maximo.get_mpz_t(), 10, static_cast<unsigned long>(cifras));
  std::uniform_int_distribution<int> signo(0, 1), termino(-999, 999), mult(1, 3);
  std::vector<std::vector<Entero>> a(static_cast<std::size_t>(m), std::vector<Entero>(static_cast<std::size_t>(n) + 1));
  for (int i = 0; i < std::min(r, m); ++i) {
    auto& f = a[static_cast<std::size_t>(i)];
    for (int j = 0; j < n; ++j) {
      f[static_cast<std::size_t>(j)] = Entero(grande.get_z_range(maximo - 1) + 1);
      if (signo(azar)) f[static_cast<std::size_t>(j)] = -f[static_cast<std::size_t>(j)];
    }
    f[static_cast<std::size_t>(n)] = termino(azar);
  }
  for (int i = r; i < m; ++i) {
    std::uniform_int_distribution<int> antes(0, i - 1);
    const int x = antes(azar), y = antes(azar);
    const int u = mult(azar) * (signo(azar) ? -1 : 1), v = mult(azar) * (signo(azar) ? -1 : 1);
    for (int j = 0; j <= n; ++j)
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          u * a[static_cast<std::size_t>(x)][static_cast<std::size_t>(j)] + v * a[static_cast<std::size_t>(y)][static_cast<std::size_t>(j)];
  }
  return a;
}

// n unknowns, each equation x(i) + a·x(j) + b·x(k) = t with random other
// columns j, k: sparse, but it fills in as it is eliminated.
inline SistemaExacto DispersoQueSeLlena(int n, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> col(0, n - 1), c(1, 9);
  SistemaExacto s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    std::vector<std::pair<std::int32_t, Racional>> f{{i, Racional(c(azar) + 20)}};
    for (int t = 0; t < 2; ++t) {
      const int j = col(azar);
      bool repetida = false;
      for (const auto& x : f) repetida = repetida || x.first == j;
      if (!repetida) f.emplace_back(j, Racional(c(azar), c(azar)));
    }
    std::sort(f.begin(), f.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(c(azar));
  }
  return s;
}

// n unknowns: x(0) alone in the first equation, then x(0) with a
// coefficient of `cifras` random digits plus x(i) in equation i. Eliminating
// the one column x(0) takes n operations on numbers of that size.
inline SistemaExacto DispersoConNumerosGrandes(int n, int cifras, unsigned semilla) {
  gmp_randclass azar(gmp_randinit_default);
  azar.seed(semilla);
  Entero maximo;
  mpz_ui_pow_ui(maximo.get_mpz_t(), 10, static_cast<unsigned long>(cifras));
  SistemaExacto s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    FilaExacta f{{0, Racional(Entero(azar.get_z_range(maximo) + 1))}};
    if (i > 0) f.emplace_back(i, Racional(1));
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(i % 7);
  }
  return s;
}

// n unknowns in a band: a(i,i) in [20, 29], a(i,j) in [-3, 3] and not 0 for
// 0 < |i - j| <= w, terms in [-999, 999].
inline SistemaExacto Banda(int n, int w, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> diag(20, 29), fuera(1, 3), signo(0, 1), t(-999, 999);
  SistemaExacto s;
  s.n = n;
  for (int i = 0; i < n; ++i) {
    FilaExacta f;
    for (int j = std::max(0, i - w); j <= std::min(n - 1, i + w); ++j)
      f.emplace_back(j, Racional(j == i ? diag(azar) : (signo(azar) ? 1 : -1) * fuera(azar)));
    s.filas.push_back(std::move(f));
    s.terminos.emplace_back(t(azar));
  }
  return s;
}

}  // namespace orvanta::prueba
