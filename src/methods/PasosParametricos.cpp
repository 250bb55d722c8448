// SPDX-License-Identifier: GPL-3.0-or-later
// CalcularPasosParametricos: the rows over a common denominator, then the
// forward elimination with polynomial multipliers (each row times the
// pivot over their gcd, minus the pivot row times the entry over it), the
// conditions it meets (the back substitution and the cases: PasosParametricosCasos).
#include "methods/PasosParametricos.h"
#include "methods/PasosParametricosCasos.h"

#include <flint/fmpz_poly_q.h>

#include "exact/DiscusionParametro.h"
#include "exact/Flint.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace pasos {

std::string Aparte(const std::string& donde) {
  const bool varios = donde.find(" o ") != std::string::npos || donde.find(T(" es una raíz")) != std::string::npos;
  return varios ? T(": esos valores se estudian aparte") : T(": ese valor se estudia aparte");
}

}  // namespace pasos

void Aplicar(const OperacionParametrica& op, MatrizParametrica& a) {
  auto& f = a.at(static_cast<std::size_t>(op.fila));
  switch (op.tipo) {
    case Operacion::Tipo::Intercambio:
      std::swap(f, a.at(static_cast<std::size_t>(op.otra)));
      return;
    case Operacion::Tipo::Escalar:
      for (Fraccion& x : f) fmpz_poly_q_mul(x.get(), x.get(), op.factor.get());
      return;
    case Operacion::Tipo::Combinacion: {
      const auto& g = a.at(static_cast<std::size_t>(op.otra));
      Fraccion t;
      for (std::size_t j = 0; j < f.size(); ++j) {
        fmpz_poly_q_mul(f[j].get(), f[j].get(), op.factor.get());
        fmpz_poly_q_mul(t.get(), g[j].get(), op.factorOtra.get());
        fmpz_poly_q_add(f[j].get(), f[j].get(), t.get());
      }
      return;
    }
  }
}

namespace {

Fraccion DePoli(const fmpz_poly_struct* p) {
  Fraccion f;
  fmpz_poly_set(f.get()->num, p);
  fmpz_poly_one(f.get()->den);
  return f;
}

// The matrix in the shown columns, then the constants.
MatrizParametrica Inicial(const SistemaParametrico& s, const std::vector<std::int32_t>& columnas) {
  MatrizParametrica a;
  for (const auto& fila : s.filas) {
    a.emplace_back();
    for (std::int32_t c : columnas) a.back().push_back(fila[static_cast<std::size_t>(c)].Copia());
    a.back().push_back(fila.back().Copia());
  }
  return a;
}

// Degree of the numerator, for the choice of a pivot (constants first).
long Grado(const Fraccion& f) { return fmpz_poly_degree(f.Num()); }

// A better pivot: a constant before a polynomial, a lower degree before a
// higher one, among constants the smaller in absolute value.
bool Mejor(const Fraccion& u, const Fraccion& v) {
  if (Grado(u) != Grado(v)) return Grado(u) < Grado(v);
  if (Grado(u) > 0) return false;
  return fmpz_cmpabs(u.Num()->coeffs, v.Num()->coeffs) < 0;
}

class EliminadorParametrico {
 public:
  EliminadorParametrico(PasosParametricos& p, MatrizParametrica a, std::int32_t barra)
      : p_(p), a_(std::move(a)), barra_(barra), multiplicado_(a_.size()) {
    for (Poli& u : multiplicado_) fmpz_poly_one(u.get());
  }

  void Cerrar(ClaseEtapa clase, std::vector<OperacionParametrica> ops) {
    EtapaParametrica e;
    e.clase = clase;
    e.operaciones = std::move(ops);
    for (const auto& f : a_) {
      e.matriz.emplace_back();
      for (const Fraccion& x : f) e.matriz.back().push_back(x.Copia());
    }
    e.barra = barra_;
    Notas(e);
    p_.etapas.push_back(std::move(e));
  }

  // A row that became 0, or 0 = a non-zero constant, noted once.
  void Notas(EtapaParametrica& e) {
    notada_.resize(a_.size(), 0);
    for (std::size_t i = 0; i < a_.size(); ++i) {
      std::size_t j = 0;
      while (j < static_cast<std::size_t>(barra_) && a_[i][j].EsCero()) ++j;
      const std::string fi = "F" + std::to_string(i + 1);
      char ahora = 0;
      if (j < static_cast<std::size_t>(barra_)) {
        ahora = 0;
      } else if (a_[i].back().EsCero()) {
        ahora = 1;
        if (notada_[i] != 1) e.notas.push_back(fi + T(" = 0: no aporta ninguna condición"));
      } else if (Grado(a_[i].back()) <= 0) {
        ahora = 2;
        if (notada_[i] != 2)
          e.notas.push_back(fi + ": 0 = " + TextoEntrada(a_[i].back(), p_.parametro) +
                            T(", ninguna solución la cumple"));
      }
      notada_[i] = ahora;
    }
  }

  // Each row times the lcm of its denominators over the integer content
  // of what that gives: integer polynomials without a common integer factor.
  void APolinomios() {
    std::vector<OperacionParametrica> ops;
    for (std::size_t i = 0; i < a_.size(); ++i) {
      OperacionParametrica op;
      op.tipo = Operacion::Tipo::Escalar;
      op.fila = static_cast<std::int32_t>(i);
      fmpz_poly_q_one(op.factor.get());
      for (const Fraccion& x : a_[i])
        if (!x.EsCero()) fmpz_poly_lcm(op.factor.get()->num, op.factor.get()->num, x.Den());
      if (fmpz_sgn(fmpz_poly_lead(op.factor.get()->num)) < 0) fmpz_poly_neg(op.factor.get()->num, op.factor.get()->num);
      DividirContenido(a_[i], op);
      if (fmpz_poly_q_is_one(op.factor.get())) continue;
      Hacer(std::move(op), ops);
    }
    if (!ops.empty()) Cerrar(ClaseEtapa::Enteros, std::move(ops));
  }

  void Adelante() {
    const auto m = static_cast<std::int32_t>(a_.size());
    std::int32_t k = 0;
    for (std::int32_t c = 0; c <= barra_ && k < m; ++c) {
      CheckCancel();
      std::int32_t mejor = -1;
      for (std::int32_t i = k; i < m; ++i) {
        const Fraccion& x = Celda(i, c);
        if (x.EsCero()) continue;
        if (mejor < 0 || Mejor(x, Celda(mejor, c))) mejor = i;
      }
      if (mejor < 0) continue;
      std::vector<OperacionParametrica> ops;
      if (mejor != k) {
        OperacionParametrica op;
        op.tipo = Operacion::Tipo::Intercambio;
        op.fila = k;
        op.otra = mejor;
        Hacer(std::move(op), ops);
      }
      for (std::int32_t i = k + 1; i < m; ++i)
        if (!Celda(i, c).EsCero()) Combinar(i, k, c, ops);
      p_.pivotes.push_back(c);
      if (!ops.empty()) Cerrar(ClaseEtapa::Eliminacion, std::move(ops));
      Nombrar(k, c);
      ++k;
    }
  }

  // Gauss-Jordan: elimination above every pivot, from the last up, with
  // the same polynomial multipliers.
  void Atras() {
    for (std::size_t k = p_.pivotes.size(); k-- > 1;) {
      CheckCancel();
      const std::int32_t c = p_.pivotes[k];
      std::vector<OperacionParametrica> ops;
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(k); ++i)
        if (!Celda(i, c).EsCero()) Combinar(i, static_cast<std::int32_t>(k), c, ops);
      if (!ops.empty()) Cerrar(ClaseEtapa::Ascenso, std::move(ops));
    }
  }

 private:
  const Fraccion& Celda(std::int32_t i, std::int32_t c) const {
    return a_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
  }

  // Divides the factor of the scaling `op` of `fila` by the integer
  // content of the row it would leave.
  static void DividirContenido(const std::vector<Fraccion>& fila, OperacionParametrica& op) {
    Fmpz contenido;
    Fraccion x;
    for (const Fraccion& y : fila) {
      fmpz_poly_q_mul(x.get(), y.get(), op.factor.get());
      Fmpz c;
      fmpz_poly_content(c, x.Num());
      fmpz_gcd(contenido, contenido, c);
    }
    if (fmpz_is_zero(contenido) || fmpz_is_one(contenido)) return;
    Fraccion d;
    fmpz_poly_set_fmpz(d.get()->num, contenido);
    fmpz_poly_q_div(op.factor.get(), op.factor.get(), d.get());
  }

  void Hacer(OperacionParametrica op, std::vector<OperacionParametrica>& ops) {
    Aplicar(op, a_);
    if (op.tipo == Operacion::Tipo::Intercambio) {
      std::swap(multiplicado_[static_cast<std::size_t>(op.fila)], multiplicado_[static_cast<std::size_t>(op.otra)]);
      notada_.resize(a_.size(), 0);
      std::swap(notada_[static_cast<std::size_t>(op.fila)], notada_[static_cast<std::size_t>(op.otra)]);
    }
    ops.push_back(std::move(op));
  }

  // F(i) -> (p/g)·F(i) - (q/g)·F(k), g = gcd(p, q): the multiplier of F(i)
  // divides the pivot p.
  void Combinar(std::int32_t i, std::int32_t k, std::int32_t c, std::vector<OperacionParametrica>& ops) {
    const fmpz_poly_struct* p = Celda(k, c).Num();
    const fmpz_poly_struct* q = Celda(i, c).Num();
    Poli g, u, v;
    fmpz_poly_gcd(g.get(), p, q);
    if (fmpz_sgn(fmpz_poly_lead(p)) < 0) fmpz_poly_neg(g.get(), g.get());
    fmpz_poly_div(u.get(), p, g.get());
    fmpz_poly_div(v.get(), q, g.get());
    fmpz_poly_neg(v.get(), v.get());
    OperacionParametrica op;
    op.tipo = Operacion::Tipo::Combinacion;
    op.fila = i;
    op.otra = k;
    op.factor = DePoli(u.get());
    op.factorOtra = DePoli(v.get());
    Hacer(std::move(op), ops);
    Poli& hecho = multiplicado_[static_cast<std::size_t>(i)];
    fmpz_poly_mul(hecho.get(), hecho.get(), u.get());
    // Then out of the row, as a step of its own, its integer content and
    // the common factor of its entries that earlier multipliers of this row
    // put in (so no new condition: each multiplier divides a named pivot).
    // This keeps the degrees as low as the minors of the matrix.
    Poli comun;
    for (const Fraccion& x : a_[static_cast<std::size_t>(i)]) fmpz_poly_gcd(comun.get(), comun.get(), x.Num());
    fmpz_poly_gcd(comun.get(), comun.get(), hecho.get());
    OperacionParametrica e;
    e.tipo = Operacion::Tipo::Escalar;
    e.fila = i;
    fmpz_poly_q_one(e.factor.get());
    if (comun.Grado() > 0) {
      fmpz_poly_primitive_part(comun.get(), comun.get());
      if (fmpz_sgn(fmpz_poly_lead(comun.get())) < 0) fmpz_poly_neg(comun.get(), comun.get());
      fmpz_poly_div(hecho.get(), hecho.get(), comun.get());
      fmpz_poly_q_div(e.factor.get(), e.factor.get(), DePoli(comun.get()).get());
    }
    DividirContenido(a_[static_cast<std::size_t>(i)], e);
    if (!fmpz_poly_q_is_one(e.factor.get())) Hacer(std::move(e), ops);
  }

  // A pivot that depends on the parameter: where it vanishes.
  void Nombrar(std::int32_t k, std::int32_t c) {
    const Fraccion& x = Celda(k, c);
    if (Grado(x) <= 0) return;
    CondicionParametrica cond;
    cond.clase = ClaseCondicion::Pivote;
    cond.etapa = static_cast<std::int32_t>(p_.etapas.size()) - 1;
    cond.fila = k;
    cond.columna = c;
    fmpz_poly_primitive_part(cond.polinomio.get(), x.Num());
    if (fmpz_sgn(fmpz_poly_lead(cond.polinomio.get())) < 0) fmpz_poly_neg(cond.polinomio.get(), cond.polinomio.get());
    const std::string& m = p_.parametro;
    const std::string pivote = TextoEntrada(x, m);
    const std::string donde = TextoAnulacion(cond.polinomio.get(), m);
    const std::string sujeto = c == barra_ ? T("El término independiente ") + pivote + " de F" + std::to_string(k + 1)
                                           : "El pivote " + pivote + " de F" + std::to_string(k + 1);
    if (donde.empty())
      cond.texto = sujeto + T(" no se anula para ningún valor real de ") + m;
    else
      cond.texto = sujeto + " se anula si " + donde + pasos::Aparte(donde);
    p_.condiciones.push_back(std::move(cond));
  }

  PasosParametricos& p_;
  MatrizParametrica a_;
  std::int32_t barra_;
  // Per row: the product of the polynomial multipliers applied to it by
  // the combinations and not taken out again.
  std::vector<Poli> multiplicado_;
  std::vector<char> notada_;  // per row: 1 noted as 0, 2 as 0 = constant
};

}  // namespace

using namespace pasos;

std::shared_ptr<const PasosParametricos> CalcularPasosParametricos(const Resultado& r,
                                                                   const std::vector<std::int32_t>& columnas,
                                                                   Metodo metodo, bool fracciones) {
  auto p = std::make_shared<PasosParametricos>();
  p->parametro = r.parametros.front();
  p->metodo = metodo;
  const auto n = static_cast<std::int32_t>(columnas.size());
  EliminadorParametrico e(*p, Inicial(*r.sistemaParametrico, columnas), n);
  e.Cerrar(ClaseEtapa::Inicial, {});
  Denominadores(*p, *r.sistemaParametrico);
  e.APolinomios();
  e.Adelante();
  for (std::int32_t c : p->pivotes) p->rangoCoeficientes += c < n ? 1 : 0;
  p->rangoAmpliada = static_cast<std::int32_t>(p->pivotes.size());
  if (metodo == Metodo::GaussJordan) e.Atras();
  if (metodo != Metodo::Discusion && p->rangoAmpliada == p->rangoCoeficientes)
    Sustitucion(*p, p->etapas.back().matriz, columnas.size());
  Casos(*p, r, columnas.size(), metodo, fracciones);
  return p;
}

}  // namespace orvanta
