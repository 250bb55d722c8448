// SPDX-License-Identifier: GPL-3.0-or-later
// The steps replayed: on thousands of generated systems, every method, both
// settings of «Pasos con fracciones» and both separators, each stage's
// operations applied exactly to the previous matrix give the printed one;
// the last forms are (reduced) row-echelon; ranks, kind and solutions agree
// with the solve; determinants and minors equal FLINT's exact determinant.
#include <gtest/gtest.h>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include <map>

#include "GeneradorSistemas.h"
#include "methods/Pasos.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

// The reference determinant, worked out by FLINT from a copy of the entries so that it does not
// depend on the elimination being tested. The matrix must be square, because n is taken from the
// rows and used for the columns too.
Racional DetFlint(const Matriz& a) {
  const auto n = static_cast<slong>(a.size());
  fmpq_mat_t m;
  fmpq_mat_init(m, n, n);
  for (slong i = 0; i < n; ++i)
    for (slong j = 0; j < n; ++j)
      fmpq_set_mpq(fmpq_mat_entry(m, i, j), a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].get_mpq_t());
  fmpq_t d;
  fmpq_init(d);
  fmpq_mat_det(d, m);
  Racional r;
  // The value is copied into the GMP rational here, so the FLINT objects can be released before
  // returning.
  fmpq_get_mpq(r.get_mpq_t(), d);
  fmpq_clear(d);
  fmpq_mat_clear(m);
  return r;
}

// The Resultado's matrix rebuilt here, in the columns the steps show.
Matriz Inicial(const Resultado& r, const Pasos& p) {
  const std::size_t n = p.columnas.size();
  Matriz a(r.matrizExacta.size(), std::vector<Racional>(n + 1));
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The solver's rows list pairs of column and coefficient, while the steps use their own column
    // order. Each pair is moved to the position k where columnas[k] equals its column: with
    // columnas = {2, 0}, the coefficient of column 2 lands in position 0. Positions without a pair
    // stay 0, and the constant goes last.
    for (const auto& [c, q] : r.matrizExacta[i].coef)
      for (std::size_t k = 0; k < n; ++k)
        if (p.columnas[k] == c) a[i][k] = q;
    a[i][n] = r.matrizExacta[i].termino;
  }
  return a;
}

// Relies on entries in lowest terms: a rational held as 4/2 would count as not integer.
bool Entera(const Matriz& a) {
  for (const auto& f : a)
    for (const Racional& q : f)
      if (q.get_den() != 1) return false;
  return true;
}

// Row-echelon over the first `columnas` columns (zero rows last); reduced:
// pivots 1 with zeros above them.
void EsEscalonada(const Matriz& a, std::size_t columnas, bool reducida, const std::string& donde) {
  // Pivot column of the last non-zero row seen. Each new pivot must lie strictly to its right,
  // which also guarantees zeros below every pivot.
  std::size_t ultima = 0;
  bool cero = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::size_t c = 0;
    while (c < columnas && sgn(a[i][c]) == 0) ++c;
    if (c == columnas) {
      cero = true;
      continue;
    }
    ASSERT_FALSE(cero) << donde << ": a zero row above row " << i + 1;
    ASSERT_TRUE(i == 0 || c > ultima) << donde << ": row " << i + 1;
    ultima = c;
    if (reducida) {
      ASSERT_EQ(a[i][c], 1) << donde;
      // Only the rows above need checking, since the increasing pivot columns already settle the
      // ones below.
      for (std::size_t k = 0; k < i; ++k) ASSERT_EQ(sgn(a[k][c]), 0) << donde;
    }
  }
}

// Takes the matrix by value and uses it as the running state: stage 0 must equal it and carry no
// operations, and each later stage must equal it once that stage's operations have been applied in
// order. As the state is never reloaded from a recorded stage, the whole chain is tied to the
// starting matrix.
void Repetir(const std::vector<Etapa>& etapas, Matriz a, const std::string& donde, bool enteros) {
  ASSERT_FALSE(etapas.empty()) << donde;
  ASSERT_TRUE(etapas[0].operaciones.empty()) << donde;
  ASSERT_EQ(etapas[0].matriz, a) << donde;
  for (std::size_t s = 1; s < etapas.size(); ++s) {
    ASSERT_FALSE(etapas[s].operaciones.empty()) << donde << " stage " << s;
    for (const Operacion& op : etapas[s].operaciones) {
      // A swap is exempt from the factor check. For the others zero is refused, since scaling a
      // row by 0 would lose an equation.
      if (op.tipo != Operacion::Tipo::Intercambio) {
        ASSERT_NE(sgn(op.factor), 0) << donde;
      }
      Aplicar(op, a);
    }
    ASSERT_EQ(etapas[s].matriz, a) << donde << " stage " << s;
    // Integer rows from the first stage that makes them integer until the
    // pivots are scaled to 1.
    if (enteros && etapas[s].clase != ClaseEtapa::Normalizacion) {
      ASSERT_TRUE(Entera(a)) << donde << " stage " << s;
    }
  }
}

void MismasSoluciones(const Resultado& r, const Pasos& p, const std::string& donde) {
  ASSERT_EQ(p.despejes.size(), p.columnas.size()) << donde;
  for (const Despeje& d : p.despejes) {
    // Two numberings meet here: d.columna counts the shown columns, and p.columnas turns it into
    // the solver's index for the unknown.
    const SolucionIncognita& s = r.soluciones.at(static_cast<std::size_t>(p.columnas[static_cast<std::size_t>(d.columna)]));
    ASSERT_EQ(d.libre, s.libre) << donde << " " << p.nombres[static_cast<std::size_t>(d.columna)];
    if (d.libre) continue;
    // The solve's rationals need not be in lowest terms.
    Racional constante = s.constante;
    constante.canonicalize();
    ASSERT_EQ(d.constante, constante) << donde;
    // Keyed by the solver's column, so the order in which either side lists its free unknowns does
    // not matter.
    std::map<std::int32_t, Racional> suyos, nuestros;
    for (const auto& [c, q] : s.terminos) {
      suyos[c] = q;
      suyos[c].canonicalize();
    }
    for (const auto& [k, q] : d.terminos) nuestros[p.columnas[static_cast<std::size_t>(k)]] = q;
    ASSERT_EQ(nuestros, suyos) << donde;
  }
}

void Comprobar(const Resultado& r, const std::string& texto, Metodo metodo, bool fracciones) {
  const std::string donde = std::string(NombreMetodo(metodo)) + (fracciones ? " fracciones" : "") + "\n" + texto;
  const Pasos p = CalcularPasos(r, texto, metodo, fracciones);
  ASSERT_TRUE(p.disponible) << donde << p.motivo;
  const Matriz a = Inicial(r, p);
  const std::size_t n = p.columnas.size();
  const bool enteros = !fracciones;
  // Ranks and kind, whatever the method.
  ASSERT_EQ(p.rangoCoeficientes, r.rangoCoeficientes) << donde;
  ASSERT_EQ(p.rangoAmpliada, r.rangoAmpliada) << donde;
  ASSERT_EQ(p.tipo, r.tipo) << donde;
  // Square means as many equations as shown unknowns; the constant column is left out.
  const bool cuadrado = a.size() == n;
  Matriz coef = a;
  for (auto& f : coef) f.pop_back();
  // The 0 for a system that is not square is only a placeholder: the tests below look at cuadrado
  // as well.
  const Racional detA = cuadrado ? DetFlint(coef) : Racional(0);
  const bool cramer = metodo == Metodo::Cramer || metodo == Metodo::Inversa;
  if (cramer) {
    ASSERT_EQ(p.aplicable, cuadrado && sgn(detA) != 0) << donde;
  }
  if (cramer && p.aplicable) {
    if (metodo == Metodo::Cramer) {
      // One determinant for A and one for each unknown. The first must be built on A itself; the
      // others are checked for value against their own recorded matrix.
      ASSERT_EQ(p.determinantes.size(), n + 1) << donde;
      for (std::size_t k = 0; k <= n; ++k) {
        const Determinante& d = p.determinantes[k];
        ASSERT_EQ(d.valor, DetFlint(d.matriz)) << donde;
        if (k == 0) {
          ASSERT_EQ(d.matriz, coef) << donde;
        }
        // Row stages are replayed only from order 4 upwards; smaller determinants are checked by
        // value alone.
        if (d.matriz.size() > 3) Repetir(d.etapas, d.matriz, donde + " det", enteros);
      }
    } else {
      // Builds A with the identity at its right: for n = 2 the first row becomes a00 a01 1 0.
      // Reducing the left half to the identity leaves the inverse on the right.
      Matriz ai = coef;
      for (std::size_t i = 0; i < n; ++i) {
        ai[i].resize(2 * n);
        ai[i][n + i] = 1;
      }
      Repetir(p.etapas, ai, donde, enteros);
      EsEscalonada(p.etapas.back().matriz, n, true, donde);
      // A · A^-1 = I.
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
          Racional s = 0;
          for (std::size_t k = 0; k < n; ++k) s += coef[i][k] * p.inversa[k][j];
          ASSERT_EQ(s, i == j ? 1 : 0) << donde;
        }
    }
    MismasSoluciones(r, p, donde);
    return;
  }
  // Cramer and the inverse also get here when they do not apply, and are then checked through
  // their elimination and minors like the discussion.
  Repetir(p.etapas, a, donde, enteros);
  const bool reducida = metodo == Metodo::GaussJordan;
  // The constant column is included, so an incompatible row such as 0 0 | 5 counts as having a
  // pivot in column n.
  EsEscalonada(p.etapas.back().matriz, n + 1, reducida, donde);
  if (metodo == Metodo::Gauss || metodo == Metodo::GaussJordan) {
    if (r.tipo == Resultado::SIS_INCOMPATIBLE)
      ASSERT_TRUE(p.despejes.empty()) << donde;
    else
      MismasSoluciones(r, p, donde);
  } else {
    // Each rank justified by a non-zero minor of its order.
    ASSERT_EQ(p.menores.size(), (r.rangoCoeficientes > 0 ? 1u : 0u) + (r.rangoAmpliada > r.rangoCoeficientes ? 1u : 0u))
        << donde;
    // Ranks 1 and 2, for instance, need two minors, one for A and one for A|B. Each is recomputed
    // and its entries traced back to the starting matrix by row and column.
    for (const Menor& m : p.menores) {
      ASSERT_NE(sgn(m.valor), 0) << donde;
      ASSERT_EQ(m.valor, DetFlint(m.matriz)) << donde;
      for (std::size_t i = 0; i < m.filas.size(); ++i)
        for (std::size_t j = 0; j < m.columnas.size(); ++j)
          ASSERT_EQ(m.matriz[i][j], a[static_cast<std::size_t>(m.filas[i])][static_cast<std::size_t>(m.columnas[j])]);
    }
    // The case that applies has already returned, so detA is 0 here and the recorded determinant
    // must say so.
    if (cramer && cuadrado) {
      ASSERT_EQ(p.determinantes.at(0).valor, detA) << donde;
    }
  }
}

TEST(PasosRepeticion, MilesDeSistemasGenerados) {
  prueba::GeneradorSistemas generador(20270104);
  // Indexed by r.tipo, so the three kinds must keep the values 0 to 2.
  int probados = 0, porTipo[3] = {0, 0, 0};
  for (int k = 0; k < 1500; ++k) {
    const char sep = k % 2 == 0 ? ',' : '.';
    const prueba::SistemaGenerado s = generador.Siguiente(sep);
    Opciones o;
    o.separador = sep;
    const Resultado r = Resolver(s.texto, o);
    // Needed before the replay, which starts from the exact matrix of the result.
    ASSERT_TRUE(r.Exacto()) << s.texto;
    ++porTipo[r.tipo];
    for (Metodo m : {Metodo::Gauss, Metodo::GaussJordan, Metodo::Cramer, Metodo::Inversa, Metodo::Discusion})
      for (bool fr : {false, true}) {
        Comprobar(r, s.texto, m, fr);
        // A failed ASSERT leaves only the helper it is in, so the test has to stop itself at the
        // first bad system.
        if (HasFatalFailure()) return;
      }
    ++probados;
  }
  EXPECT_EQ(probados, 1500);
  // The generator reaches every kind.
  EXPECT_GT(porTipo[Resultado::SIS_INCOMPATIBLE], 100);
  // Minimum counts keep the run from passing on a generator that rarely produces one of the kinds.
  EXPECT_GT(porTipo[Resultado::SIS_DETERMINADO], 100);
  EXPECT_GT(porTipo[Resultado::SIS_INDETERMINADO], 100);
}

}  // namespace
}  // namespace orvanta
