// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by one parameter: one Gauss-Jordan elimination written for
// any field, run over Q(m) for the generic case and over Q[m]/(q) for each
// candidate factor q.
#include "exact/DiscusionParametro.h"

#include <algorithm>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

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
  void Dividir(E& a, const E& p) const {
    PoliRac g, s, t;
    fmpq_poly_xgcd(g.get(), s.get(), t.get(), p.get(), modulo.get());
    fmpq_poly_mul(a.get(), a.get(), s.get());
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

// a reduced modulo the irreducible q, when q does not divide its denominator.
bool Reducir(const Fraccion& a, const CampoNumeros& K, PoliRac& r) {
  PoliRac num, den;
  fmpq_poly_set_fmpz_poly(num.get(), a.Num());
  fmpq_poly_set_fmpz_poly(den.get(), a.Den());
  fmpq_poly_rem(den.get(), den.get(), K.modulo.get());
  if (fmpq_poly_is_zero(den.get())) return false;
  fmpq_poly_rem(num.get(), num.get(), K.modulo.get());
  K.Dividir(num, den);
  r = std::move(num);
  return true;
}

// Whether the generic reduced form, reduced modulo q, is the one found over
// Q[m]/(q): the same ranks and, for a compatible system, the same pivots
// and entries.
bool Coincide(const Matriz<Fraccion>& G, const Forma& fg, const Matriz<PoliRac>& E, const Forma& fe,
              const CampoNumeros& K, std::int32_t n) {
  if (fg.incompatible != fe.incompatible || fg.columnas.size() != fe.columnas.size()) return false;
  // Incompatible alike: only the ranks tell (no solutions to compare).
  if (fg.incompatible) return true;
  if (fg.columnas != fe.columnas) return false;
  for (std::size_t k = 0; k < fg.columnas.size(); ++k) {
    for (std::size_t j = 0; j <= static_cast<std::size_t>(n); ++j) {
      PoliRac g;
      if (!Reducir(G[k][j], K, g)) return false;
      if (!fmpq_poly_equal(g.get(), E[k][j].get())) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<CasoParametro> Discutir(const SistemaParametrico& s, const std::string& parametro,
                                    const std::vector<std::string>& nombres, const std::vector<std::int32_t>& orden) {
  const std::int32_t n = s.n;
  CampoFunciones Q;
  Matriz<Fraccion> G;
  for (const auto& fila : s.filas) {
    G.emplace_back();
    for (const Fraccion& a : fila) {
      Q.Observar(a, false);
      G.back().push_back(a.Copia());
    }
  }
  for (const auto& ds : s.divisores)
    for (const Poli& d : ds) Q.Anotar(d.get());
  const Forma fg = GaussJordan(Q, G, n);

  std::vector<CasoParametro> casos(1);
  casos[0].generico = true;
  Clasificar(Q, G, fg, n, parametro, nombres, orden, casos[0]);

  std::vector<Poli> factores;
  for (const Poli& c : Q.candidatos) AnadirFactores(c.get(), factores);
  for (Poli& q : factores) {
    CheckCancel();
    std::vector<Racional> raices = RaicesReales(q.get());
    if (raices.empty()) continue;
    CasoParametro caso;
    for (std::size_t i = 0; i < s.divisores.size(); ++i)
      for (const Poli& d : s.divisores[i])
        if (Divide(q.get(), d.get())) {
          caso.indefinidas.push_back(static_cast<std::int32_t>(i));
          break;
        }
    if (caso.indefinidas.empty()) {
      CampoNumeros K;
      fmpq_poly_set_fmpz_poly(K.modulo.get(), q.get());
      Matriz<PoliRac> E;
      for (const auto& fila : s.filas) {
        E.emplace_back();
        for (const Fraccion& a : fila) {
          E.back().emplace_back();
          // Every denominator is a product of divisors, none of which q divides.
          Reducir(a, K, E.back().back());
        }
      }
      const Forma fe = GaussJordan(K, E, n);
      if (Coincide(G, fg, E, fe, K, n)) continue;
      Clasificar(K, E, fe, n, parametro, nombres, orden, caso);
    }
    caso.factor = std::move(q);
    caso.raices = std::move(raices);
    casos.push_back(std::move(caso));
  }
  std::sort(casos.begin() + 1, casos.end(),
            [](const CasoParametro& a, const CasoParametro& b) { return a.raices.front() < b.raices.front(); });
  for (std::size_t i = 1; i < casos.size(); ++i) casos[0].excluidos.push_back(casos[i].factor.Copia());
  return casos;
}

}  // namespace orvanta
