// SPDX-License-Identifier: GPL-3.0-or-later
// One Gauss-Jordan elimination written for any field of coefficients, and
// the fields of the discussions by parameters: Q(m), Q[m]/(q) and Q(a,b).
// Each field records, while it eliminates, the polynomials whose roots
// could keep the elimination from carrying over to a value.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "exact/DiscusionParametro.h"
#include "exact/Polinomios.h"
#include "exact/PolinomiosMV.h"
#include "platform/Cancel.h"

namespace orvanta::eliminacion {

// Q(m): quotients of polynomials; it records every polynomial whose roots
// could make the elimination fail to carry over to a value.
struct CampoFunciones {
  using E = Fraccion;
  std::vector<Poli> candidatos;
  bool Cero(const E& a) const { return a.EsCero(); }
  void Dividir(E& a, const E& p) const { fmpz_poly_q_div(a.get(), a.get(), p.get()); }
  void RestarProducto(E& a, const E& f, const E& b) const { fmpz_poly_q_submul(a.get(), f.get(), b.get()); }
  int Signo(const E& a) const {
    return fmpz_sgn(fmpz_poly_lead(a.Num())) * fmpz_sgn(fmpz_poly_lead(a.Den()));
  }
  void Negar(E& a) const { fmpz_poly_q_neg(a.get(), a.get()); }
  std::string Texto(const E& a, const std::string& x) const { return TextoFraccion(a, x); }
  void Anotar(const fmpz_poly_struct* p) {
    if (fmpz_poly_degree(p) <= 0) return;
    for (const Poli& c : candidatos)
      if (fmpz_poly_equal(c.get(), p)) return;
    candidatos.emplace_back();
    fmpz_poly_set(candidatos.back().get(), p);
  }
  void Observar(const E& a, bool pivote) {
    if (pivote) Anotar(a.Num());
    Anotar(a.Den());
  }
};

// Q[m]/(q) for an irreducible q: polynomials reduced modulo q.
struct CampoNumeros {
  using E = PoliRac;
  PoliRac modulo;
  bool Cero(const E& a) const { return fmpq_poly_is_zero(a.get()) != 0; }
  // The inverse of the last divisor, kept: a row is divided entry by entry
  // by the same pivot, and one inverse in Q[m]/(q) costs an extended gcd.
  mutable PoliRac divisor, inverso;
  void Dividir(E& a, const E& p) const {
    if (fmpq_poly_is_zero(divisor.get()) || !fmpq_poly_equal(divisor.get(), p.get())) {
      PoliRac g, t;
      fmpq_poly_xgcd(g.get(), inverso.get(), t.get(), p.get(), modulo.get());
      fmpq_poly_set(divisor.get(), p.get());
    }
    fmpq_poly_mul(a.get(), a.get(), inverso.get());
    fmpq_poly_rem(a.get(), a.get(), modulo.get());
  }
  void RestarProducto(E& a, const E& f, const E& b) const {
    PoliRac t;
    fmpq_poly_mul(t.get(), f.get(), b.get());
    fmpq_poly_rem(t.get(), t.get(), modulo.get());
    fmpq_poly_sub(a.get(), a.get(), t.get());
  }
  int Signo(const E& a) const {
    const slong n = fmpq_poly_length(a.get());
    return n == 0 ? 0 : fmpz_sgn(a.get()->coeffs + n - 1);
  }
  void Negar(E& a) const { fmpq_poly_neg(a.get(), a.get()); }
  std::string Texto(const E& a, const std::string& x) const { return TextoElemento(a, x); }
  void Observar(const E&, bool) {}
};

template <class E>
using Matriz = std::vector<std::vector<E>>;

struct Forma {
  std::vector<std::int32_t> columnas;  // pivot column of each pivot row
  bool incompatible = false;
};

// Reduced row-echelon form in place (rows beyond the pivots are left as the
// elimination left them).
template <class Campo>
Forma GaussJordan(Campo& F, Matriz<typename Campo::E>& M, std::int32_t n) {
  Forma forma;
  std::size_t r = 0;
  for (std::int32_t c = 0; c <= n && r < M.size(); ++c) {
    CheckCancel();
    const auto cc = static_cast<std::size_t>(c);
    std::size_t i = r;
    while (i < M.size() && F.Cero(M[i][cc])) ++i;
    if (i == M.size()) continue;
    F.Observar(M[i][cc], true);
    if (c == n) {
      forma.incompatible = true;
      break;
    }
    std::swap(M[i], M[r]);
    auto p = M[r][cc].Copia();
    for (std::size_t j = cc; j <= static_cast<std::size_t>(n); ++j) {
      if (F.Cero(M[r][j])) continue;
      F.Dividir(M[r][j], p);
      F.Observar(M[r][j], false);
    }
    for (std::size_t k = 0; k < M.size(); ++k) {
      if (k == r || F.Cero(M[k][cc])) continue;
      auto f = M[k][cc].Copia();
      for (std::size_t j = cc; j <= static_cast<std::size_t>(n); ++j) {
        if (F.Cero(M[r][j])) continue;
        F.RestarProducto(M[k][j], f, M[r][j]);
        F.Observar(M[k][j], false);
      }
    }
    forma.columnas.push_back(c);
    ++r;
  }
  return forma;
}

template <class Campo>
void Clasificar(Campo& F, const Matriz<typename Campo::E>& M, const Forma& forma, std::int32_t n,
                const std::string& x, const std::vector<std::string>& nombres, const std::vector<std::int32_t>& orden,
                CasoParametro& caso) {
  const auto rango = static_cast<std::int32_t>(forma.columnas.size());
  caso.incompatible = forma.incompatible;
  caso.rangoCoeficientes = rango;
  caso.rangoAmpliada = rango + (forma.incompatible ? 1 : 0);
  if (forma.incompatible) return;
  const auto nn = static_cast<std::size_t>(n);
  caso.pivote.assign(nn, 0);
  caso.solucion.assign(nn, std::string());
  for (std::int32_t c : forma.columnas) caso.pivote[static_cast<std::size_t>(c)] = 1;
  for (std::size_t k = 0; k < forma.columnas.size(); ++k) {
    const std::vector<typename Campo::E>& fila = M[k];
    std::string t = F.Cero(fila[nn]) ? std::string() : F.Texto(fila[nn], x);
    for (std::int32_t f : orden) {
      const auto ff = static_cast<std::size_t>(f);
      if (caso.pivote[ff] || F.Cero(fila[ff])) continue;
      // x(c) = rhs - a * x(f): the term's sign is the opposite of a's.
      auto a = fila[ff].Copia();
      const bool negativo = F.Signo(a) > 0;
      if (!negativo) F.Negar(a);
      std::string coef = F.Texto(a, x);
      if (NecesitaParentesis(coef)) coef = "(" + coef + ")";
      const std::string termino = coef == "1" ? nombres[ff] : coef + "*" + nombres[ff];
      if (t.empty())
        t = negativo ? Opuesto(termino) : termino;
      else
        t += (negativo ? "-" : "+") + termino;
    }
    caso.solucion[static_cast<std::size_t>(forma.columnas[k])] = t.empty() ? "0" : t;
  }
}

// Q(a,b): quotients of polynomials in two parameters.
struct CampoDos {
  using E = FraccionDos;
  std::string nombres[2];
  std::vector<PoliDos> candidatos;
  bool Cero(const E& a) const { return a.EsCero(); }
  void Dividir(E& a, const E& p) const { a.Dividir(p); }
  void RestarProducto(E& a, const E& f, const E& b) const {
    E t = f.Copia();
    t.Multiplicar(b);
    a.Restar(t);
  }
  int Signo(const E& a) const { return a.Signo(); }
  void Negar(E& a) const { a.Negar(); }
  std::string Texto(const E& a, const std::string&) const { return TextoFraccionDos(a, nombres); }
  void Anotar(const PoliDos& p) {
    if (p.Constante()) return;
    for (const PoliDos& c : candidatos)
      if (fmpz_mpoly_equal(c.get(), p.get(), ContextoDos())) return;
    candidatos.push_back(p.Copia());
  }
  void Observar(const E& a, bool pivote) {
    if (pivote) Anotar(a.num);
    Anotar(a.den);
  }
};

// The case of the one-parameter system s at the real roots of the
// irreducible q, by elimination in Q[m]/(q). False when the reduced form G
// over Q(m) (when given) carries over to those roots unchanged: same ranks,
// pivots and entries, so that they are no case of their own. Without G
// (not defined at those roots) only the ranks of an incompatible system
// can carry over.
bool ExaminarFactor(const SistemaParametrico& s, const Poli& q, const Matriz<Fraccion>* G, const Forma& fg,
                    const std::string& parametro, const std::vector<std::string>& nombres,
                    const std::vector<std::int32_t>& orden, CasoParametro& caso);

}  // namespace orvanta::eliminacion
