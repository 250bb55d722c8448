// SPDX-License-Identifier: GPL-3.0-or-later
// Gauss's method with a parameter in the entries, replayed exactly: on
// generated systems (2 to 5 unknowns, entries polynomials of degree up to
// 2, square and not, some with rational special values built in), each
// recorded operation applied to the previous matrix gives the next one; the
// multipliers are polynomials; the last matrix is in echelon form over
// Q(m); every pivot that is not a constant is named; every polynomial of
// the discussion's conditions divides a named one; a value that cancels no
// named polynomial gives the generic ranks; the back substitution solves
// the last matrix; each rational special value's numeric steps give that
// case's ranks.
#include <gtest/gtest.h>

#include <flint/fmpq_mat.h>
#include <flint/fmpz_mpoly.h>

#include <random>
#include <string>
#include <vector>

#include "exact/DiscusionParametro.h"
#include "methods/PasosParametricos.h"
#include "platform/Error.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

// A polynomial of the program's syntax («m^2+m-2») read with FLINT's own
// parser, for comparisons that do not trust the code under test.
Poli Leer(const std::string& t, const std::string& m) {
  fmpz_mpoly_ctx_t ctx;
  fmpz_mpoly_ctx_init(ctx, 1, ORD_LEX);
  fmpz_mpoly_t a;
  fmpz_mpoly_init(a, ctx);
  const char* nombres[] = {m.c_str()};
  const int error = fmpz_mpoly_set_str_pretty(a, t.c_str(), nombres, ctx);
  Poli p;
  if (error == 0) fmpz_mpoly_get_fmpz_poly(p.get(), a, 0, ctx);
  fmpz_mpoly_clear(a, ctx);
  fmpz_mpoly_ctx_clear(ctx);
  EXPECT_EQ(error, 0) << t;
  return p;
}

bool Iguales(const MatrizParametrica& a, const MatrizParametrica& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t j = 0; j < a[i].size(); ++j)
      if (!fmpz_poly_q_equal(a[i][j].get(), b[i][j].get())) return false;
  }
  return true;
}

bool Polinomio(const Fraccion& f) { return fmpz_poly_is_one(f.Den()) != 0; }

// The ranks of A and A|B of `a` at m = v, exactly.
std::pair<long, long> Rangos(const MatrizParametrica& a, const Racional& v, std::size_t n) {
  fmpq_mat_t ab, b;
  fmpq_mat_init(ab, static_cast<slong>(a.size()), static_cast<slong>(n + 1));
  fmpq_mat_init(b, static_cast<slong>(a.size()), static_cast<slong>(n + 1));
  Racional x;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j <= n; ++j) {
      EXPECT_EQ(fmpz_poly_q_evaluate(x.get_mpq_t(), a[i][j].get(), v.get_mpq_t()), 0);
      fmpq_set_mpq(fmpq_mat_entry(ab, static_cast<slong>(i), static_cast<slong>(j)), x.get_mpq_t());
    }
  const long ampliada = fmpq_mat_rref(b, ab);
  fmpq_mat_t c, d;
  fmpq_mat_window_init(c, ab, 0, 0, static_cast<slong>(a.size()), static_cast<slong>(n));
  fmpq_mat_init(d, static_cast<slong>(a.size()), static_cast<slong>(n));
  const long coeficientes = n == 0 ? 0 : fmpq_mat_rref(d, c);
  fmpq_mat_window_clear(c);
  fmpq_mat_clear(d);
  fmpq_mat_clear(b);
  fmpq_mat_clear(ab);
  return {coeficientes, ampliada};
}

class Generador {
 public:
  explicit Generador(std::uint32_t semilla) : azar_(semilla) {}

  std::string Siguiente() {
    const long n = Entre(2, 5);
    const long filas = Entre(n > 2 ? n - 1 : 2, n + 1);
    static const char* const kNombres[] = {"x", "y", "z", "t", "u"};
    std::vector<std::vector<std::vector<long>>> a;  // row, column, coefficients of 1, m, m^2
    for (long i = 0; i < filas; ++i) {
      std::vector<std::vector<long>> fila;
      const bool combinacion = i >= 2 && Entre(0, 2) == 0;
      for (long j = 0; j <= n; ++j) {
        std::vector<long> c(3, 0);
        if (combinacion) {
          // F(i) = u·F(0) + (m - r)·F(1): at m = r the rank may drop.
          const long u = Entre(-2, 2), r = Entre(-2, 2);
          const auto& f0 = a[0][static_cast<std::size_t>(j)];
          const auto& f1 = a[1][static_cast<std::size_t>(j)];
          for (int k = 0; k < 3; ++k) c[static_cast<std::size_t>(k)] = u * f0[static_cast<std::size_t>(k)] - r * f1[static_cast<std::size_t>(k)];
          // m·F(1) only while the degree stays at most 2.
          if (f1[2] == 0) {
            c[1] += f1[0];
            c[2] += f1[1];
          }
        } else if (Entre(0, 3) != 0) {
          const long grado = Entre(0, 2);
          for (long k = 0; k <= grado; ++k) c[static_cast<std::size_t>(k)] = Entre(-3, 3);
        }
        fila.push_back(c);
      }
      a.push_back(fila);
    }
    std::string t = "Par\xE1metro: m\r\n";
    for (long i = 0; i < filas; ++i) {
      std::string e;
      for (long j = 0; j < n; ++j) e += "+(" + Poli_(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) + ")*" + kNombres[j];
      t += e + "=" + Poli_(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]) + "\r\n";
    }
    // Every unknown and the parameter somewhere.
    for (long j = 0; j < n; ++j) t += std::string(j == 0 ? "m*" : "") + kNombres[j] + (j + 1 < n ? "+" : "=1\r\n");
    return t;
  }

  Racional Racional_() {
    Racional q(Entre(-400, 400), Entre(1, 97));
    q.canonicalize();
    return q;
  }

 private:
  long Entre(long a, long b) { return std::uniform_int_distribution<long>(a, b)(azar_); }
  static std::string Poli_(const std::vector<long>& c) {
    return std::to_string(c[0]) + "+(" + std::to_string(c[1]) + ")*m+(" + std::to_string(c[2]) + ")*m^2";
  }
  std::mt19937 azar_;
};

// Whether q and one of the named polynomials have a common factor.
bool Nombrado(const Poli& q, const PasosParametricos& p) {
  for (const CondicionParametrica& c : p.condiciones) {
    Poli g;
    fmpz_poly_gcd(g.get(), q.get(), c.polinomio.get());
    if (g.Grado() > 0) return true;
  }
  return false;
}

void Comprobar(const std::string& texto, Generador& g, Metodo metodo) {
  SCOPED_TRACE(std::string(NombreMetodo(metodo)) + "\n" + texto);
  Resultado r;
  try {
    r = Resolver(texto, Opciones{});
  } catch (const Error&) {
    return;  // a system the discussion refuses (its own tests cover that)
  }
  ASSERT_FALSE(r.casos.empty());
  const Pasos pasos = CalcularPasos(r, texto, metodo, false);
  ASSERT_TRUE(pasos.disponible) << pasos.motivo;
  ASSERT_NE(pasos.parametrico, nullptr);
  const PasosParametricos& p = *pasos.parametrico;
  const std::size_t n = pasos.columnas.size();

  // The first matrix is the system as read, in the shown columns.
  MatrizParametrica a;
  for (const auto& fila : r.sistemaParametrico->filas) {
    a.emplace_back();
    for (std::int32_t c : pasos.columnas) a.back().push_back(fila[static_cast<std::size_t>(c)].Copia());
    a.back().push_back(fila.back().Copia());
  }
  ASSERT_FALSE(p.etapas.empty());
  ASSERT_TRUE(Iguales(p.etapas[0].matriz, a));
  for (std::size_t s = 1; s < p.etapas.size(); ++s) {
    ASSERT_FALSE(p.etapas[s].operaciones.empty()) << "stage " << s;
    for (const OperacionParametrica& op : p.etapas[s].operaciones) {
      if (op.tipo != Operacion::Tipo::Intercambio) {
        ASSERT_FALSE(op.factor.EsCero());
      }
      if (op.tipo == Operacion::Tipo::Combinacion) {
        // Fraction-free: polynomial multipliers on polynomial rows.
        ASSERT_TRUE(Polinomio(op.factor) && Polinomio(op.factorOtra)) << TextoOperacion(op, "m");
      }
      if (op.tipo == Operacion::Tipo::Escalar && p.etapas[s].clase != ClaseEtapa::Enteros) {
        // Past the first stage a row is only divided: by an integer, or by
        // a polynomial whose every root a named condition covers.
        ASSERT_EQ(fmpz_poly_degree(op.factor.Num()), 0) << TextoOperacion(op, "m");
        if (fmpz_poly_degree(op.factor.Den()) > 0) {
          Poli d;
          fmpz_poly_set(d.get(), op.factor.Den());
          FactoresPoli f;
          fmpz_poly_factor(f.get(), d.get());
          for (slong k = 0; k < f.get()->num; ++k) {
            Poli q;
            fmpz_poly_set(q.get(), f.get()->p + k);
            ASSERT_TRUE(Nombrado(q, p)) << TextoOperacion(op, "m");
          }
        }
      }
      Aplicar(op, a);
    }
    ASSERT_TRUE(Iguales(p.etapas[s].matriz, a)) << "stage " << s;
    for (const auto& f : a)
      for (const Fraccion& x : f) ASSERT_TRUE(Polinomio(x)) << "stage " << s << ": " << TextoEntrada(x, "m");
  }

  // Echelon form over Q(m) (reduced: zeros above the pivots too), the
  // pivots as recorded and each one named (Gauss-Jordan: each factor).
  const bool reducida = metodo == Metodo::GaussJordan;
  std::size_t fila = 0;
  for (std::size_t c = 0; c <= n && fila < a.size(); ++c) {
    for (std::size_t i = fila + 1; i < a.size(); ++i) ASSERT_TRUE(a[i][c].EsCero()) << "row " << i + 1 << " col " << c;
    if (a[fila][c].EsCero()) continue;
    ASSERT_LT(fila, p.pivotes.size());
    ASSERT_EQ(p.pivotes[fila], static_cast<std::int32_t>(c));
    if (reducida) {
      for (std::size_t i = 0; i < fila; ++i) ASSERT_TRUE(a[i][c].EsCero()) << "above row " << fila + 1;
      FactoresPoli f;
      fmpz_poly_factor(f.get(), a[fila][c].Num());
      for (slong k = 0; k < f.get()->num; ++k) {
        Poli q;
        fmpz_poly_set(q.get(), f.get()->p + k);
        ASSERT_TRUE(Nombrado(q, p)) << "pivot of row " << fila + 1;
      }
    } else if (fmpz_poly_degree(a[fila][c].Num()) > 0) {
      Poli primitiva;
      fmpz_poly_primitive_part(primitiva.get(), a[fila][c].Num());
      if (fmpz_sgn(fmpz_poly_lead(primitiva.get())) < 0) fmpz_poly_neg(primitiva.get(), primitiva.get());
      bool nombrado = false;
      for (const CondicionParametrica& k : p.condiciones)
        nombrado = nombrado || (k.clase == ClaseCondicion::Pivote && k.fila == static_cast<std::int32_t>(fila) &&
                                fmpz_poly_equal(k.polinomio.get(), primitiva.get()));
      ASSERT_TRUE(nombrado) << "pivot of row " << fila + 1;
    }
    ++fila;
  }
  ASSERT_EQ(p.pivotes.size(), fila);
  for (std::size_t i = fila; i < a.size(); ++i)
    for (const Fraccion& x : a[i]) ASSERT_TRUE(x.EsCero());

  // Back substitution: the generic solution satisfies every row of the
  // last matrix identically, one entry per unknown.
  if (p.rangoCoeficientes == p.rangoAmpliada && metodo != Metodo::Discusion) {
    ASSERT_EQ(p.despejes.size(), n);
    std::vector<const DespejeParametrico*> de(n, nullptr);
    for (const DespejeParametrico& d : p.despejes) de.at(static_cast<std::size_t>(d.columna)) = &d;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // sum a_ij x_j - b_i, as free coefficients and constant: all 0.
      std::vector<Fraccion> resto(n + 1);
      fmpz_poly_q_neg(resto[n].get(), a[i][n].get());
      Fraccion t;
      for (std::size_t j = 0; j < n; ++j) {
        ASSERT_NE(de[j], nullptr);
        if (de[j]->libre) {
          fmpz_poly_q_add(resto[j].get(), resto[j].get(), a[i][j].get());
          continue;
        }
        for (std::size_t u = 0; u <= n; ++u) {
          fmpz_poly_q_mul(t.get(), a[i][j].get(), de[j]->forma[u].get());
          fmpz_poly_q_add(resto[u].get(), resto[u].get(), t.get());
        }
      }
      for (const Fraccion& x : resto) ASSERT_TRUE(x.EsCero()) << "row " << i + 1;
    }
  } else {
    ASSERT_TRUE(p.despejes.empty());
  }

  // Every polynomial of the discussion's conditions shares a factor with a
  // named one; the generic ranks are the triangular form's.
  for (const CasoDiscusion& k : r.casos)
    for (const AtomoCondicion& x : k.condicion) ASSERT_TRUE(Nombrado(Leer(x.polinomio, r.parametros[0]), p)) << x.polinomio;
  ASSERT_EQ(p.casos.size(), r.casos.size());
  EXPECT_EQ(p.rangoCoeficientes, r.casos[0].rangoCoeficientes);
  EXPECT_EQ(p.rangoAmpliada, r.casos[0].rangoAmpliada);

  // A random value that cancels no named polynomial: the generic ranks.
  for (int intento = 0; intento < 3; ++intento) {
    const Racional v = g.Racional_();
    bool raiz = false;
    for (const CondicionParametrica& c : p.condiciones) {
      Racional y;
      fmpz_poly_evaluate_mpq(y.get_mpq_t(), c.polinomio.get(), v.get_mpq_t());
      raiz = raiz || sgn(y) == 0;
    }
    if (raiz) continue;
    const auto [ra, rab] = Rangos(a, v, n);
    EXPECT_EQ(ra, r.casos[0].rangoCoeficientes) << "m = " << v.get_str();
    EXPECT_EQ(rab, r.casos[0].rangoAmpliada) << "m = " << v.get_str();
  }

  // Each rational special value: its own numeric steps give its ranks.
  for (std::size_t i = 1; i < r.casos.size(); ++i) {
    const CasoDiscusion& k = r.casos[i];
    const CasoPasos& c = p.casos[i];
    if (k.tipo == CasoDiscusion::NO_DEFINIDO || !k.aproximaciones.empty()) {
      EXPECT_EQ(c.pasos, nullptr);
      continue;
    }
    ASSERT_NE(c.pasos, nullptr) << k.texto;
    EXPECT_EQ(c.pasos->rangoCoeficientes, k.rangoCoeficientes) << k.texto;
    EXPECT_EQ(c.pasos->rangoAmpliada, k.rangoAmpliada) << k.texto;
    EXPECT_EQ(c.pasos->tipo, k.tipo) << k.texto;
  }
}

TEST(PasosParametricos, SistemasGeneradosSeRepitenExactamente) {
  Generador g(20270104);
  for (int i = 0; i < 300; ++i) {
    const std::string texto = g.Siguiente();
    for (const Metodo m : {Metodo::Gauss, Metodo::GaussJordan, Metodo::Discusion}) {
      Comprobar(texto, g, m);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// Denominators, a parameter that cancels, an incompatible generic case and
// a pivot without real roots, each replayed the same way.
TEST(PasosParametricos, CasosPreparados) {
  Generador g(7);
  const char* const kSistemas[] = {
      "Par\xE1metro: m\r\nm*x + y + z = 1\r\nx + m*y + z = m\r\nx + y + m*z = m^2\r\n",
      "Par\xE1metro: m\r\nx/(m-1) + y = 1\r\nx + m*y = 2/m\r\n",
      "Par\xE1metro: k\r\nx + y = k\r\nx + y = 1\r\n",
      "Par\xE1metro: m\r\n(m^2+1)*x + y = 1\r\nx - y = m\r\n",
      "Par\xE1metro: m\r\nx + m*y = 1\r\n(m^2-2)*y = m\r\nx + y + z = 0\r\n",
  };
  for (const char* s : kSistemas) {
    for (const Metodo m : {Metodo::Gauss, Metodo::GaussJordan}) {
      Comprobar(s, g, m);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace orvanta
