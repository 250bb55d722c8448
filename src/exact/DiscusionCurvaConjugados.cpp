// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a curve with both coordinates irrational: each group of
// conjugate points examined in the number field of a primitive element.
#include <algorithm>

#include "exact/CurvaExaminada.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta::dos {

using namespace eliminacion;

namespace {

// The quotient n/d of two elements of a number field, as integer polynomials.
Fraccion Cociente(const PoliRac& n, const PoliRac& d) {
  Fraccion r;
  fmpq_poly_get_numerator(fmpz_poly_q_numref(r.get()), n.get());
  fmpz_poly_scalar_mul_fmpz(fmpz_poly_q_numref(r.get()), fmpz_poly_q_numref(r.get()), fmpq_poly_denref(d.get()));
  fmpq_poly_get_numerator(fmpz_poly_q_denref(r.get()), d.get());
  fmpz_poly_scalar_mul_fmpz(fmpz_poly_q_denref(r.get()), fmpz_poly_q_denref(r.get()), fmpq_poly_denref(n.get()));
  fmpz_poly_q_canonicalise(r.get());
  return r;
}

}  // namespace

// The system at conjugate points, in z, and the equations not defined
// there. R: the curve's reduced form there, when defined.
std::vector<std::int32_t> Curva::SistemaEnPuntos(const PuntosConjugados& g, SistemaParametrico& sub,
                                                 Matriz<Fraccion>& R, bool& comparable) {
  const int t = 1 - u_;
  std::vector<std::int32_t> indefinidas;
  sub.n = d_.s.n;
  for (std::size_t i = 0; i < d_.s.filas.size(); ++i) {
    sub.filas.emplace_back();
    sub.divisores.emplace_back();
    bool definida = true;
    for (const PoliDos& x : d_.s.divisores[i]) definida = definida && !fmpq_poly_is_zero(EnPuntos(x, t, g).get());
    for (const FraccionDos& e : d_.s.filas[i]) {
      const PoliRac den = EnPuntos(e.den, t, g);
      definida = definida && !fmpq_poly_is_zero(den.get());
      sub.filas.back().push_back(definida ? Cociente(EnPuntos(e.num, t, g), den) : Fraccion());
    }
    if (!definida) indefinidas.push_back(static_cast<std::int32_t>(i));
  }
  comparable = true;
  for (const auto& fila : Comparada()) {
    R.emplace_back();
    for (const FraccionDos& e : fila) {
      const PoliRac den = EnPuntos(e.den, t, g);
      comparable = comparable && !fmpq_poly_is_zero(den.get());
      R.back().push_back(comparable ? Cociente(EnPuntos(e.num, t, g), den) : Fraccion());
    }
  }
  return indefinidas;
}

CasoDos Curva::PuntoConjugado(const Poli& q, const Poli* s, const PuntosConjugados& g, const CasoParametro& c,
                              const PoliDos& zeta) {
  const int t = 1 - u_;
  const std::string* P = d_.parametros;
  CasoDos caso = Copiar(c);
  // The points: on the curve, q(t) = 0, s(u) = 0 when given, and m(z) = 0.
  std::vector<PoliDos> ecuaciones;
  ecuaciones.push_back(PoliDeUnivariado(q, t));
  if (s != nullptr) ecuaciones.push_back(PoliDeUnivariado(*s, u_));
  ecuaciones.push_back(Componer(g.m, zeta));
  caso.condicion.push_back(AtomoDos{Texto(f_, d_), true});
  std::vector<std::string> textos;
  for (const PoliDos& x : ecuaciones) {
    caso.condicion.push_back(AtomoDos{Texto(x, d_), true});
    textos.push_back(Texto(x, d_) + " = 0");
  }
  std::vector<std::string> aproximados;
  for (const Racional& r : RaicesReales(g.m.get())) {
    Racional x[2];
    fmpq_poly_evaluate_mpq(x[t].get_mpq_t(), g.t.get(), r.get_mpq_t());
    fmpq_poly_evaluate_mpq(x[u_].get_mpq_t(), g.u.get(), r.get_mpq_t());
    aproximados.push_back("(" + TextoRacional(x[0], d_.sep) + "; " + TextoRacional(x[1], d_.sep) + ")");
  }
  caso.texto = "Si (" + P[0] + "; " + P[1] + ") es " + (aproximados.size() == 1 ? "el punto" : "uno de los puntos") +
               " de la curva con " + Enumerar(textos, "") + " (aproximadamente " + Enumerar(aproximados, "") + ")";
  caso.modulo = TextoPolinomio(g.m.get(), "(" + Texto(zeta, d_) + ")");
  // Off them: the sum of the squares, the curve's with them, is not 0.
  PoliDos e;
  fmpz_mpoly_mul(e.get(), f_.get(), f_.get(), ContextoDos());
  for (const PoliDos& x : ecuaciones) {
    PoliDos c2;
    fmpz_mpoly_mul(c2.get(), x.get(), x.get(), ContextoDos());
    fmpz_mpoly_add(e.get(), e.get(), c2.get(), ContextoDos());
  }
  conjugados_.push_back(Exclusion{
      std::move(e), "(" + P[0] + "; " + P[1] + T(") no es uno de los puntos de la curva con ") + Enumerar(textos, "")});
  return caso;
}

// One group of conjugate points, examined in its number field.
void Curva::Examinar(const Poli& q, const Poli* s, const PuntosConjugados& g, std::vector<CasoDos>& puntos) {
  CheckCancel();
  const int t = 1 - u_;
  const bool ajeno = std::any_of(anteriores_.begin(), anteriores_.end(),
                                 [&](const Exclusion& c) { return fmpq_poly_is_zero(EnPuntos(c.p, t, g).get()); });
  if (ajeno) return;
  // z = u + k*t, the name of the elements of the number field.
  PoliDos zeta = PoliDeValor(u_, Racional(0)), kt = PoliDeValor(t, Racional(0));
  fmpz_mpoly_scalar_mul_si(kt.get(), kt.get(), g.k, ContextoDos());
  fmpz_mpoly_add(zeta.get(), zeta.get(), kt.get(), ContextoDos());
  const std::string z = "(" + Texto(zeta, d_) + ")";
  SistemaParametrico sub;
  Matriz<Fraccion> R;
  bool comparable = false;
  CasoParametro c;
  c.indefinidas = SistemaEnPuntos(g, sub, R, comparable);
  if (c.indefinidas.empty() && !ExaminarFactor(sub, g.m, comparable ? &R : nullptr, fk_, z, d_.nombres, d_.orden, c))
    return;
  puntos.push_back(PuntoConjugado(q, s, g, c, zeta));
}

// The points with both coordinates irrational over the roots of each q(t)
// of the pairs: those over the roots of each s(u) of its pairs, or, when
// one of their number fields would be too large, all the curve's points
// over the roots of q where a candidate vanishes.
void Curva::Conjugados(const std::vector<std::pair<Poli, Poli>>& pares, std::vector<CasoDos>& puntos) {
  const int t = 1 - u_;
  std::vector<const Poli*> vistos;
  for (const auto& par : pares) {
    const Poli& q = par.first;
    if (std::any_of(vistos.begin(), vistos.end(), [&](const Poli* x) { return fmpz_poly_equal(x->get(), q.get()); }))
      continue;
    vistos.push_back(&q);
    std::vector<std::pair<const Poli*, std::vector<PuntosConjugados>>> porPar;
    bool separados = true;
    for (const auto& [q2, s] : pares) {
      if (!fmpz_poly_equal(q2.get(), q.get())) continue;
      porPar.emplace_back(&s, std::vector<PuntosConjugados>());
      separados = separados && q.Grado() * s.Grado() <= kGradoMaximo && PuntosDePar(f_, q, t, s, porPar.back().second);
      if (!separados) break;
    }
    if (separados) {
      for (const auto& [s, grupos] : porPar)
        for (const PuntosConjugados& g : grupos) Examinar(q, s, g, puntos);
      continue;
    }
    std::vector<PuntosConjugados> grupos;
    if (q.Grado() * f_.Grado(u_) > kGradoMaximo || !PuntosSobre(f_, q, t, grupos))
      throw CurvaNoDiscutible{Texto(f_, d_)};
    for (const PuntosConjugados& g : grupos) {
      // A rational u is a value of its own; where no candidate vanishes
      // the curve's general case holds.
      const bool corta = std::any_of(K_.candidatos.begin(), K_.candidatos.end(),
                                     [&](const PoliDos& p) { return fmpq_poly_is_zero(EnPuntos(p, t, g).get()); });
      if (fmpq_poly_degree(g.u.get()) > 0 && corta) Examinar(q, nullptr, g, puntos);
    }
  }
}

}  // namespace orvanta::dos
