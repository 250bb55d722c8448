// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by one parameter: one Gauss-Jordan elimination written for
// any field, run over Q(m) for the generic case and over Q[m]/(q) for each
// candidate factor q.
#include "exact/DiscusionParametro.h"

#include "exact/GaussJordan.h"

#include <flint/nmod_mat.h>
#include <flint/nmod_poly.h>
#include <flint/nmod_poly_factor.h>
#include <flint/ulong_extras.h>

#include <algorithm>

#include "exact/Flint.h"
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

// Small owners of FLINT's word-size modular types.
class PoliModular {
 public:
  explicit PoliModular(mp_limb_t p) { nmod_poly_init(p_, p); }
  ~PoliModular() { nmod_poly_clear(p_); }
  PoliModular(const PoliModular&) = delete;
  PoliModular& operator=(const PoliModular&) = delete;
  nmod_poly_struct* get() { return p_; }

 private:
  nmod_poly_t p_;
};

class RaicesModulares {
 public:
  RaicesModulares() { nmod_poly_factor_init(f_); }
  ~RaicesModulares() { nmod_poly_factor_clear(f_); }
  RaicesModulares(const RaicesModulares&) = delete;
  RaicesModulares& operator=(const RaicesModulares&) = delete;
  nmod_poly_factor_struct* get() { return f_; }

 private:
  nmod_poly_factor_t f_;
};

mp_limb_t ValorModular(const fmpz_poly_struct* f, mp_limb_t alfa, mp_limb_t p) {
  PoliModular t(p);
  fmpz_poly_get_nmod_poly(t.get(), f);
  return nmod_poly_evaluate_nmod(t.get(), alfa);
}

// The ranks of the system's coefficients and of its augmented matrix at
// m = alfa modulo p, or false when an entry is not defined there.
bool RangosModulares(const SistemaParametrico& s, mp_limb_t alfa, mp_limb_t p, slong& coef, slong& ampliada) {
  const auto filas = static_cast<slong>(s.filas.size());
  NmodMat A(filas, s.n, p), B(filas, s.n + 1, p);
  for (slong i = 0; i < filas; ++i) {
    for (slong j = 0; j <= s.n; ++j) {
      const Fraccion& a = s.filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      const mp_limb_t den = ValorModular(a.Den(), alfa, p);
      if (den == 0) return false;
      const mp_limb_t v = n_mulmod2_preinv(ValorModular(a.Num(), alfa, p), n_invmod(den, p), p, n_preinvert_limb(p));
      B(i, j) = v;
      if (j < s.n) A(i, j) = v;
    }
  }
  coef = nmod_mat_rank(A);
  ampliada = nmod_mat_rank(B);
  return true;
}

// Whether the elimination over Q[m]/(q) is sure to give the generic reduced
// form G, shown without it. Ranks only drop from the generic ones at a root
// of q, and they are at least those at a root of q modulo a prime; when
// those are the generic ranks, the reduced form over Q[m]/(q) (unique) is
// G reduced modulo q, which exists when q divides none of its
// denominators. False says nothing: then the elimination decides.
bool CoincideSinEliminar(const SistemaParametrico& s, const Matriz<Fraccion>& G, const Forma& fg,
                         const Poli& q) {
  const auto r = static_cast<slong>(fg.columnas.size());
  if (!fg.incompatible)
    for (std::size_t k = 0; k < fg.columnas.size(); ++k)
      for (const Fraccion& a : G[k])
        if (Divide(q.get(), a.Den())) return false;
  mp_limb_t p = UWORD(1) << 62;
  for (int intento = 0; intento < 4; ++intento) {
    CheckCancel();
    p = n_nextprime(p, 1);
    PoliModular qp(p);
    fmpz_poly_get_nmod_poly(qp.get(), q.get());
    if (nmod_poly_degree(qp.get()) != q.Grado()) continue;
    RaicesModulares raices;
    nmod_poly_roots(raices.get(), qp.get(), 0);
    if (raices.get()->num == 0) continue;
    // A monic factor m - alfa.
    const mp_limb_t alfa = nmod_neg(nmod_poly_get_coeff_ui(raices.get()->p + 0, 0), qp.get()->mod);
    slong coef = 0, ampliada = 0;
    if (!RangosModulares(s, alfa, p, coef, ampliada)) continue;
    if (fg.incompatible) return coef == r && ampliada == r + 1;
    return ampliada == r;
  }
  return false;
}

bool DivideAlgunDivisor(const SistemaParametrico& s, const Poli& q) {
  for (const auto& ds : s.divisores)
    for (const Poli& d : ds)
      if (Divide(q.get(), d.get())) return true;
  return false;
}

}  // namespace

bool eliminacion::ExaminarFactor(const SistemaParametrico& s, const Poli& q, const Matriz<Fraccion>* G,
                                 const Forma& fg,
                    const std::string& parametro, const std::vector<std::string>& nombres,
                    const std::vector<std::int32_t>& orden, CasoParametro& caso) {
  const std::int32_t n = s.n;
  for (std::size_t i = 0; i < s.divisores.size(); ++i)
    for (const Poli& d : s.divisores[i])
      if (Divide(q.get(), d.get())) {
        caso.indefinidas.push_back(static_cast<std::int32_t>(i));
        break;
      }
  if (!caso.indefinidas.empty()) return true;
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
  if (G != nullptr && Coincide(*G, fg, E, fe, K, n)) return false;
  // Without a reduced form there, only an incompatible one can carry over.
  if (G == nullptr && fg.incompatible && fe.incompatible && fg.columnas.size() == fe.columnas.size()) return false;
  Clasificar(K, E, fe, n, parametro, nombres, orden, caso);
  return true;
}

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
    // The generic case there, when ranks modulo a prime show it without an
    // elimination in the number field (not where an equation's divisor
    // vanishes: that is a case of its own).
    if (!DivideAlgunDivisor(s, q) && CoincideSinEliminar(s, G, fg, q)) continue;
    if (!ExaminarFactor(s, q, &G, fg, parametro, nombres, orden, caso)) continue;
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
