// SPDX-License-Identifier: GPL-3.0-or-later
// Rank-deficient integer systems: elimination must find the exact rank and
// kind at every rounding setting whose digits do not themselves hide a
// non-zero value. The reference is exact fraction-free elimination with the
// same pivot order.
#include <cmath>
#include <cstdint>
#include <random>

#include "PruebaSistLin.h"

namespace orvanta {
namespace {

__extension__ typedef __int128 Entero128;

struct Referencia {
  bool valida = true;    // false: overflow, or a non-zero value hidden by the digits
  int rango = 0;
  int clase = CSistLin::SIS_INDETERMINADO;
};

// Bareiss elimination: after step i an entry divided by the step's pivot is
// exactly the value that Gaussian elimination computes there.
Referencia Exacta(std::vector<std::vector<Entero128>> a, int n, double menor) {
  Referencia ref;
  const int m = static_cast<int>(a.size());
  Entero128 previo = 1;
  int k = m;
  for (int i = 0; i < m && k == m; ++i) {
    int r = -1, c = n;
    for (int f = i; f < m && r < 0; ++f) {
      for (int j = 0; j < n; ++j) {
        if (a[static_cast<std::size_t>(f)][static_cast<std::size_t>(j)] != 0) {
          r = f;
          c = j;
          break;
        }
      }
    }
    if (r < 0) {
      k = i;
      break;
    }
    std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(r)]);
    const auto& p = a[static_cast<std::size_t>(i)];
    const Entero128 pivote = p[static_cast<std::size_t>(c)];
    for (int s = i + 1; s < m; ++s) {
      auto& fila = a[static_cast<std::size_t>(s)];
      const Entero128 factor = fila[static_cast<std::size_t>(c)];
      for (int j = 0; j <= n; ++j) {
        Entero128 x, y;
        if (__builtin_mul_overflow(pivote, fila[static_cast<std::size_t>(j)], &x) ||
            __builtin_mul_overflow(factor, p[static_cast<std::size_t>(j)], &y)) {
          ref.valida = false;
          return ref;
        }
        fila[static_cast<std::size_t>(j)] = (x - y) / previo;
        const double g = static_cast<double>(fila[static_cast<std::size_t>(j)]) /
                         static_cast<double>(pivote);
        if (j > c && g != 0 && std::fabs(g) < menor) ref.valida = false;
      }
    }
    previo = pivote;
  }
  ref.rango = k;
  for (int r = k; r < m; ++r) {
    if (a[static_cast<std::size_t>(r)][static_cast<std::size_t>(n)] != 0) {
      ref.clase = CSistLin::SIS_INCOMPATIBLE;
    }
  }
  if (ref.clase != CSistLin::SIS_INCOMPATIBLE && k == n) ref.clase = CSistLin::SIS_DETERMINADO;
  return ref;
}

}  // namespace

TEST_F(CSistLinPrueba, LosSistemasDeRangoIncompletoConservanRangoYClase) {
  std::mt19937 azar(20261218);
  auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  int probados = 0, descartados = 0;
  for (int n = 2; n <= 8; ++n) {
    for (int r = 1; r < n; ++r) {
      for (int m : {n, n + 1}) {
        for (int repeticion = 0; repeticion < 6; ++repeticion) {
          // A = B·C with B m×r and C r×n; terms A·x, perturbed in one row for
          // half of the systems.
          std::vector<std::vector<int>> b(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(r)));
          std::vector<std::vector<int>> c(static_cast<std::size_t>(r), std::vector<int>(static_cast<std::size_t>(n)));
          for (auto& fila : b) for (int& v : fila) v = entre(-3, 3);
          for (auto& fila : c) for (int& v : fila) v = entre(-5, 5);
          std::vector<int> x(static_cast<std::size_t>(n));
          for (int& v : x) v = entre(-3, 3);
          std::vector<std::vector<Entero128>> exacta(static_cast<std::size_t>(m));
          std::vector<Fila> filas(static_cast<std::size_t>(m));
          for (int i = 0; i < m; ++i) {
            std::vector<long long> fila(static_cast<std::size_t>(n) + 1, 0);
            for (int j = 0; j < n; ++j) {
              for (int h = 0; h < r; ++h) {
                fila[static_cast<std::size_t>(j)] += b[static_cast<std::size_t>(i)][static_cast<std::size_t>(h)] *
                                                     c[static_cast<std::size_t>(h)][static_cast<std::size_t>(j)];
              }
              fila[static_cast<std::size_t>(n)] += fila[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
            }
            if (repeticion % 2 == 1 && i == m - 1) fila[static_cast<std::size_t>(n)] += entre(1, 4);
            for (long long v : fila) {
              exacta[static_cast<std::size_t>(i)].push_back(v);
              filas[static_cast<std::size_t>(i)].push_back(static_cast<double>(v));
            }
          }
          for (int d : {2, 10, 15, 22}) {
            const Referencia ref = Exacta(exacta, n, std::max(std::pow(10.0, -d), 1e-9));
            if (!ref.valida) {
              ++descartados;
              continue;
            }
            ++probados;
            CSistLin s;
            s.CifrasRedondeo(static_cast<std::int16_t>(d));
            Cargar(s, filas);
            const int clase = Clase(s);
            EXPECT_EQ(clase, ref.clase) << "n " << n << " rank " << r << " m " << m << " rep " << repeticion
                                        << " digits " << d;
            EXPECT_EQ(s.Rango(), ref.rango) << "n " << n << " rank " << r << " m " << m << " rep "
                                            << repeticion << " digits " << d;
          }
        }
      }
    }
  }
  // The exact reference must not have discarded the bulk of the table.
  EXPECT_GT(probados, 9 * descartados);
}

}  // namespace orvanta

namespace orvanta {

// Larger systems: a random integer system keeps its full rank, and a product
// B·C of random integer factors of inner size r keeps rank r, at the usual
// digits and at the most precise ones.
TEST_F(CSistLinPrueba, LosSistemasGrandesConservanSuRango) {
  std::mt19937 azar(7);
  auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  for (int n : {20, 40}) {
    for (int repeticion = 0; repeticion < 4; ++repeticion) {
      std::vector<Fila> lleno(static_cast<std::size_t>(n), Fila(static_cast<std::size_t>(n) + 1));
      for (Fila& f : lleno) for (double& v : f) v = entre(-9, 9);
      const int r = n / 2;
      std::vector<std::vector<int>> b(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(r)));
      std::vector<std::vector<int>> c(static_cast<std::size_t>(r), std::vector<int>(static_cast<std::size_t>(n) + 1));
      for (auto& f : b) for (int& v : f) v = entre(-3, 3);
      for (auto& f : c) for (int& v : f) v = entre(-5, 5);
      std::vector<Fila> producto(static_cast<std::size_t>(n), Fila(static_cast<std::size_t>(n) + 1, 0.0));
      for (std::size_t i = 0; i < producto.size(); ++i) {
        for (std::size_t j = 0; j <= static_cast<std::size_t>(n); ++j) {
          for (std::size_t h = 0; h < static_cast<std::size_t>(r); ++h) producto[i][j] += b[i][h] * c[h][j];
        }
      }
      for (int d : {10, 22}) {
        CSistLin s;
        s.CifrasRedondeo(static_cast<std::int16_t>(d));
        Cargar(s, lleno);
        EXPECT_EQ(Clase(s), CSistLin::SIS_DETERMINADO) << "n " << n << " rep " << repeticion << " digits " << d;
        CSistLin t;
        t.CifrasRedondeo(static_cast<std::int16_t>(d));
        Cargar(t, producto);
        EXPECT_EQ(Clase(t), CSistLin::SIS_INDETERMINADO) << "n " << n << " rep " << repeticion << " digits " << d;
        EXPECT_EQ(t.Rango(), r) << "n " << n << " rep " << repeticion << " digits " << d;
      }
    }
  }
}

}  // namespace orvanta
