// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by one parameter: one Gauss-Jordan elimination written for
// any field, run over Q(m) for the generic case and over Q[m]/(q) for each
// candidate factor q.
#include "exact/DiscusionParametro.h"

#include "exact/GaussJordan.h"

#include <algorithm>

#include "platform/Cancel.h"

namespace orvanta {

using namespace eliminacion;

namespace {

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
    // Only the count decides whether q is examined; its roots are isolated
    // only when it turns out to be a case of its own.
    if (q.Grado() > 1 && fmpz_poly_num_real_roots(q.get()) == 0) continue;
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
    caso.raices = RaicesReales(q.get());
    caso.factor = std::move(q);
    casos.push_back(std::move(caso));
  }
  std::sort(casos.begin() + 1, casos.end(),
            [](const CasoParametro& a, const CasoParametro& b) { return a.raices.front() < b.raices.front(); });
  for (std::size_t i = 1; i < casos.size(); ++i) casos[0].excluidos.push_back(casos[i].factor.Copia());
  return casos;
}

}  // namespace orvanta
