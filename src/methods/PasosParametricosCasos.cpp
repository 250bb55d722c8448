// SPDX-License-Identifier: GPL-3.0-or-later
// The parametric steps after the triangular form: the back substitution
// over Q(m), the equations not defined somewhere, and each case of the
// discussion with the numeric steps of its rational value.
#include "methods/PasosParametricosCasos.h"

#include <flint/fmpz_poly_q.h>

#include "exact/DiscusionParametro.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta::pasos {

namespace {

// Every type other than the two compatible ones reads as incompatible, so Casos must deal with
// NO_DEFINIDO before it calls this.
std::string TextoTipo(std::int16_t tipo) {
  return tipo == Resultado::SIS_DETERMINADO     ? T("sistema compatible determinado")
         : tipo == Resultado::SIS_INDETERMINADO ? T("sistema compatible indeterminado")
                                                : T("sistema incompatible");
}

// The system at a rational value of the parameter, as a Resultado of its
// own whose steps the numeric methods compute.
std::shared_ptr<const Pasos> Sustituido(const Resultado& r, const CasoDiscusion& k, const Racional& valor,
                                        Metodo metodo, bool fracciones) {
  const SistemaParametrico& s = *r.sistemaParametrico;
  Resultado e;
  e.camino = Camino::Exacto;
  e.separador = r.separador;
  e.fracciones = r.fracciones;
  e.incognitas = r.incognitas;
  e.ordenBloque = r.ordenBloque;
  e.ordenAlfabetico = r.ordenAlfabetico;
  e.ordenAparicion = r.ordenAparicion;
  e.tipo = k.tipo;
  e.rangoCoeficientes = k.rangoCoeficientes;
  e.rangoAmpliada = k.rangoAmpliada;
  // The flags are indexed by column of r.incognitas, so soluciones needs its full size before the
  // free unknowns are marked. The other entries keep their defaults.
  if (k.tipo == Resultado::SIS_INDETERMINADO) {
    e.soluciones.resize(r.incognitas.size());
    for (std::int32_t c : k.libres) e.soluciones[static_cast<std::size_t>(c)].libre = true;
  }
  for (const auto& fila : s.filas) {
    FilaExactaAmpliada f;
    for (std::size_t j = 0; j < fila.size(); ++j) {
      Racional v;
      // A non-zero return means the denominator of this entry vanishes at the value. The whole
      // substitution is then given up, and the case is left with its sentence but no numeric
      // steps.
      if (fmpz_poly_q_evaluate(v.get_mpq_t(), fila[j].get(), valor.get_mpq_t()) != 0) return nullptr;
      // The last entry of each row is the constant term. Coefficients that become 0 at this value
      // are dropped, because coef is a sparse list of (column, value) pairs.
      if (j + 1 == fila.size())
        f.termino = v;
      else if (sgn(v) != 0)
        f.coef.emplace_back(static_cast<std::int32_t>(j), v);
    }
    e.matrizExacta.push_back(std::move(f));
  }
  return std::make_shared<const Pasos>(CalcularPasos(e, "", metodo, fracciones));
}

}  // namespace

// Free unknowns first, then each pivot unknown from the last pivot up,
// over Q(m): valid wherever no named polynomial vanishes.
void Sustitucion(PasosParametricos& p, const MatrizParametrica& a, std::size_t n) {
  // The caller must have checked that the two ranks are equal: a pivot in the constants' column
  // would be index n, past the end of this vector.
  std::vector<char> pivote(n, 0);
  for (std::int32_t c : p.pivotes) pivote[static_cast<std::size_t>(c)] = 1;
  std::vector<std::vector<Fraccion>> x(n);
  for (std::size_t c = 0; c < n; ++c) {
    // x[c] writes unknown c as a linear form: entry u is the coefficient of free unknown u and
    // entry n is the constant. A free unknown is just itself, with a 1 at its own position.
    x[c].resize(n + 1);
    if (pivote[c]) continue;
    fmpz_poly_q_one(x[c][c].get());
    DespejeParametrico d;
    d.columna = static_cast<std::int32_t>(c);
    d.libre = true;
    p.despejes.push_back(std::move(d));
  }
  Fraccion t;
  // Pivot columns grow with the row, so going upwards every unknown to the right of the pivot
  // already has its form, either from the loop above or from a lower row. With rows {m·x + y = 2}
  // and y free, f starts as (0, 0 | 2), becomes (0, -1 | 2) after subtracting y, and (0, -1/m |
  // 2/m) after the division.
  for (std::size_t k = p.pivotes.size(); k-- > 0;) {
    CheckCancel();
    const auto c = static_cast<std::size_t>(p.pivotes[k]);
    std::vector<Fraccion> f(n + 1);
    fmpz_poly_q_set(f[n].get(), a[k][n].get());
    for (std::size_t j = c + 1; j < n; ++j) {
      if (a[k][j].EsCero()) continue;
      for (std::size_t u = 0; u <= n; ++u) {
        fmpz_poly_q_mul(t.get(), a[k][j].get(), x[j][u].get());
        fmpz_poly_q_sub(f[u].get(), f[u].get(), t.get());
      }
    }
    for (Fraccion& q : f) fmpz_poly_q_div(q.get(), q.get(), a[k][c].get());
    DespejeParametrico d;
    d.columna = static_cast<std::int32_t>(c);
    d.fila = static_cast<std::int32_t>(k);
    // Copied before f is moved into x[c], because the rows above still need the form for their own
    // substitution.
    for (const Fraccion& q : f) d.forma.push_back(q.Copia());
    x[c] = std::move(f);
    p.despejes.push_back(std::move(d));
  }
}

// Each equation written with a divisor that depends on the parameter.
void Denominadores(PasosParametricos& p, const SistemaParametrico& s) {
  for (std::size_t i = 0; i < s.divisores.size(); ++i) {
    if (s.divisores[i].empty()) continue;
    CondicionParametrica cond;
    cond.clase = ClaseCondicion::Denominador;
    // Stage 0 is the initial matrix, which the caller closes before it calls this function.
    cond.etapa = 0;
    cond.fila = static_cast<std::int32_t>(i);
    // All the divisors of one equation give a single condition. Divisors 2 and 1-m multiply to
    // 2-2m, which is then normalized to m-1.
    fmpz_poly_one(cond.polinomio.get());
    for (const Poli& d : s.divisores[i]) fmpz_poly_mul(cond.polinomio.get(), cond.polinomio.get(), d.get());
    fmpz_poly_primitive_part(cond.polinomio.get(), cond.polinomio.get());
    if (fmpz_sgn(fmpz_poly_lead(cond.polinomio.get())) < 0) fmpz_poly_neg(cond.polinomio.get(), cond.polinomio.get());
    const std::string donde = TextoAnulacion(cond.polinomio.get(), p.parametro);
    // Unlike a pivot without real roots, which still gets a condition saying so, a divisor that
    // never vanishes adds nothing.
    if (donde.empty()) continue;
    cond.texto = T("La ecuación n.º ") + std::to_string(i + 1) + T(" no está definida si ") + donde + Aparte(donde);
    p.condiciones.push_back(std::move(cond));
  }
}

void Casos(PasosParametricos& p, const Resultado& r, std::size_t n, Metodo metodo, bool fracciones) {
  for (std::size_t i = 0; i < r.casos.size(); ++i) {
    CheckCancel();
    const CasoDiscusion& k = r.casos[i];
    CasoPasos c;
    // The first case of the Resultado is taken as the generic one. It never gets numeric steps, as
    // it has no single value to substitute.
    c.generico = i == 0;
    if (k.tipo == CasoDiscusion::NO_DEFINIDO) {
      std::string e;
      // These equation numbers are printed as they come, without the +1 that Denominadores adds to
      // its index.
      for (std::int32_t x : k.ecuacionesIndefinidas) e += (e.empty() ? "" : ", ") + std::to_string(x);
      c.texto = k.texto + (k.ecuacionesIndefinidas.size() == 1 ? T(": la ecuación n.º ") + e + T(" no está definida")
                                                                : T(": las ecuaciones n.º ") + e +
                                                                      T(" no están definidas"));
    } else {
      c.texto = k.texto + ": rango(A) = " + std::to_string(k.rangoCoeficientes) +
                ", rango(A|B) = " + std::to_string(k.rangoAmpliada) + T(", número de incógnitas = ") +
                std::to_string(n) + ": " + TextoTipo(k.tipo);
      // Numeric steps need one exact value: a case that groups several values, or that carries
      // approximations, keeps only its sentence.
      if (!c.generico && k.valores.size() == 1 && k.aproximaciones.empty()) {
        c.valor = k.valores.front();
        Racional v;
        // set_str returns 0 only if the whole text parses as a base 10 integer or fraction;
        // otherwise pasos stays null. GMP arithmetic expects lowest terms, hence canonicalize,
        // which turns 2/4 into 1/2.
        if (v.set_str(c.valor, 10) == 0) {
          v.canonicalize();
          c.pasos = Sustituido(r, k, v, metodo, fracciones);
        }
      }
    }
    p.casos.push_back(std::move(c));
  }
}

}  // namespace orvanta::pasos
