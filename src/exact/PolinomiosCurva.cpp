// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction modulo a curve, resultants and the real points of a curve, on
// FLINT's multivariate arithmetic.
#include "exact/PolinomiosCurva.h"
#include "exact/Flint.h"

#include <flint/fmpz_vec.h>

#include <algorithm>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// The coefficient of u^k in p: a polynomial in the other variable.
PoliDos Coeficiente(const PoliDos& p, int u, unsigned long k) {
  PoliDos c;
  const slong vars[1] = {u};
  const ulong exps[1] = {k};
  fmpz_mpoly_get_coeff_vars_ui(c.get(), p.get(), vars, exps, 1, ContextoDos());
  return c;
}

// The power k of variable u, with coefficient 1 and the other variable absent.
PoliDos Monomio(int u, unsigned long k) {
  PoliDos m;
  ulong exps[2] = {0, 0};
  exps[u] = k;
  fmpz_mpoly_set_coeff_si_ui(m.get(), 1, exps, ContextoDos());
  return m;
}

bool TieneRaizReal(const Poli& g) {
  // The zero polynomial vanishes everywhere, so it counts as having a root; a nonzero constant
  // yields no factors and ends in false.
  if (fmpz_poly_is_zero(g.get())) return true;
  std::vector<Poli> factores;
  AnadirFactores(g.get(), factores);
  for (const Poli& q : factores)
    if (!RaicesReales(q.get()).empty()) return true;
  return false;
}

// The irreducible factors of lc·disc of f in u, as polynomials in the other
// variable.
std::vector<Poli> FactoresCriticos(const PoliDos& f, int u) {
  // Between two neighbouring real roots of this product the number of real points of the curve
  // above stays the same, which is what TienePuntosReales relies on.
  const auto* ctx = ContextoDos();
  PoliDos d;
  fmpz_mpoly_discriminant(d.get(), f.get(), u, ctx);
  const PoliDos lc = Coeficiente(f, u, static_cast<unsigned long>(f.Grado(u)));
  fmpz_mpoly_mul(d.get(), d.get(), lc.get(), ctx);
  std::vector<Poli> factores;
  // With a zero product there is nothing to factor, and the list comes back empty.
  if (d.EsCero()) return factores;
  const Poli delta = Univariado(d, 1 - u);
  AnadirFactores(delta.get(), factores);
  return factores;
}

// The real roots of the factors (rational ones exact, the others within
// 2^-60), ascending; `irracional` tells whether an irrational one is there.
std::vector<Racional> Raices(const std::vector<Poli>& factores, std::vector<Racional>& racionales, bool& irracional) {
  std::vector<Racional> todas;
  irracional = false;
  for (const Poli& q : factores) {
    const std::vector<Racional> r = RaicesReales(q.get());
    if (r.empty()) continue;
    if (q.Grado() == 1)
      racionales.push_back(r.front());
    else
      irracional = true;
    todas.insert(todas.end(), r.begin(), r.end());
  }
  std::sort(todas.begin(), todas.end());
  // Equal neighbours would give TienePuntosReales an empty gap, with the root itself as its
  // midpoint.
  todas.erase(std::unique(todas.begin(), todas.end()), todas.end());
  return todas;
}

// Three variables t, z, k for the resultant that separates conjugate points.
struct Contexto3 {
  fmpz_mpoly_ctx_t ctx;
  Contexto3() { fmpz_mpoly_ctx_init(ctx, 3, ORD_LEX); }
  ~Contexto3() { fmpz_mpoly_ctx_clear(ctx); }
  Contexto3(const Contexto3&) = delete;
  Contexto3& operator=(const Contexto3&) = delete;
};

// Keeps a pointer to its context, which FLINT needs to clear the polynomial: the context must
// outlive it, so it is declared first in Separadora.
class Poli3 {
 public:
  explicit Poli3(const fmpz_mpoly_ctx_t ctx) : ctx_(ctx) { fmpz_mpoly_init(p_, ctx_); }
  ~Poli3() { fmpz_mpoly_clear(p_, ctx_); }
  Poli3(const Poli3&) = delete;
  Poli3& operator=(const Poli3&) = delete;
  fmpz_mpoly_struct* get() { return p_; }

 private:
  const fmpz_mpoly_ctx_struct* ctx_;
  fmpz_mpoly_t p_;
};

// The size of the coordinates of conjugate points worth computing with.
constexpr slong kBitsMaximos = 2048;

// The bits of the largest numerator coefficient, and of the denominator.
slong Bits(const PoliRac& x) {
  const slong n = fmpq_poly_length(x.get());
  // FLINT returns the bit count negated when a coefficient is negative, hence the absolute value:
  // (3-5*z)/4 measures 3 + 3 = 6 bits.
  const slong b = n == 0 ? 0 : FLINT_ABS(_fmpz_vec_max_bits(fmpq_poly_numref(x.get()), n));
  return b + static_cast<slong>(fmpz_bits(fmpq_poly_denref(x.get())));
}

// a * b mod m in Q[z].
void MulMod(PoliRac& a, const PoliRac& b, const PoliRac& m) {
  // The result replaces a, with degree below that of m, so repeated products do not grow in
  // degree.
  fmpq_poly_mul(a.get(), a.get(), b.get());
  fmpq_poly_rem(a.get(), a.get(), m.get());
}

// R(z) = Res_t(q(t), B(t, z - k*t)) at k = k0 and its derivatives in k
// and z there; false when a polynomial comes out of a form it cannot have.
bool Separadora(const Poli& q, const PoliDos& B, int t, long k0, Poli& R, Poli& Rk, Poli& Rz) {
  // The roots of R are z = u + k*t over the common points of q and B. For q = t^2-2 and B = u, R
  // is z^2-2*k^2 up to sign; at k = 1 that is z^2-2, with Rk = -4 and Rz = 2*z.
  Contexto3 c;
  const auto* ctx = c.ctx;
  Poli3 q3(ctx), tt(ctx), w(ctx), s3(ctx), r3(ctx), d(ctx), e(ctx);
  for (slong i = 0; i <= q.Grado(); ++i) {
    const ulong exps[3] = {static_cast<ulong>(i), 0, 0};
    fmpz_mpoly_set_coeff_fmpz_ui(q3.get(), q.get()->coeffs + i, exps, ctx);
  }
  // B with t -> t and u -> w = z - k*t.
  const ulong et[3] = {1, 0, 0}, ez[3] = {0, 1, 0}, ekt[3] = {1, 0, 1};
  fmpz_mpoly_set_coeff_si_ui(tt.get(), 1, et, ctx);
  fmpz_mpoly_set_coeff_si_ui(w.get(), 1, ez, ctx);
  fmpz_mpoly_set_coeff_si_ui(w.get(), -1, ekt, ctx);
  fmpz_mpoly_struct* valores[2];
  // B's variables keep their own indices, so the index t decides which one is replaced by t and
  // which by z - k*t.
  valores[t] = tt.get();
  valores[1 - t] = w.get();
  if (!fmpz_mpoly_compose_fmpz_mpoly(s3.get(), B.get(), valores, ContextoDos(), ctx)) return false;
  // k stays a variable through the resultant because the derivative in k must be taken before k
  // gets its value.
  if (!fmpz_mpoly_resultant(r3.get(), q3.get(), s3.get(), 0, ctx)) return false;
  Fmpz k;
  fmpz_set_si(k, k0);
  bool bien = true;
  auto univariado = [&](fmpz_mpoly_struct* p, Poli& destino) {
    fmpz_mpoly_evaluate_one_fmpz(e.get(), p, 2, k, ctx);
    // One failure keeps bien false for the remaining conversions.
    bien = bien && fmpz_mpoly_get_fmpz_poly(destino.get(), e.get(), 1, ctx) != 0;
  };
  univariado(r3.get(), R);
  fmpz_mpoly_derivative(d.get(), r3.get(), 2, ctx);
  univariado(d.get(), Rk);
  fmpz_mpoly_derivative(d.get(), r3.get(), 1, ctx);
  univariado(d.get(), Rz);
  return bien;
}

// The groups of real points of f = 0 with q(t) = 0 and B(t, u) = 0.
bool Separar(const PoliDos& f, const Poli& q, int t, const PoliDos& B, std::vector<PuntosConjugados>& grupos) {
  // A k serves only if all the points have different z = u + k*t, which a squarefree R shows.
  // Points (0, 1) and (1, 0) collide at k = 1, but give 1 and 2 at k = 2.
  for (long k = 1; k <= 12; ++k) {
    CheckCancel();
    Poli R, Rk, Rz;
    if (!Separadora(q, B, t, k, R, Rk, Rz) || R.Grado() <= 0 || !fmpz_poly_is_squarefree(R.get())) continue;
    std::vector<Poli> factores;
    AnadirFactores(R.get(), factores);
    for (Poli& m : factores) {
      // t and u are rational polynomials in z, and z = u + k*t, so a point is real exactly when
      // its z is; a factor without real roots has no real points.
      if (RaicesReales(m.get()).empty()) continue;
      PuntosConjugados g;
      g.k = k;
      PoliRac M, num, den, inv, uno;
      fmpq_poly_set_fmpz_poly(M.get(), m.get());
      fmpq_poly_set_fmpz_poly(num.get(), Rk.get());
      fmpq_poly_set_fmpz_poly(den.get(), Rz.get());
      // inv becomes the inverse of Rz modulo m, which exists because m is a simple factor of R.
      // g.u only receives the unused cofactor here and is overwritten below.
      fmpq_poly_xgcd(uno.get(), inv.get(), g.u.get(), den.get(), M.get());
      // Differentiating R(z(k), k) = 0, where z = u + k*t has derivative t, gives t = -Rk/Rz. In
      // the example, 4/(2*z) = z modulo z^2-2, and u = z - t = 0.
      fmpq_poly_neg(g.t.get(), num.get());
      MulMod(g.t, inv, M);
      // u = z - k*t.
      fmpq_poly_zero(g.u.get());
      fmpq_poly_set_coeff_si(g.u.get(), 1, 1);
      PoliRac kt;
      fmpq_poly_scalar_mul_si(kt.get(), g.t.get(), -k);
      fmpq_poly_add(g.u.get(), g.u.get(), kt.get());
      // Needed when m has degree 1, where z itself reduces to a number.
      fmpq_poly_rem(g.u.get(), g.u.get(), M.get());
      // EnPuntos reads g.m, so the move must come before the check below; M already holds its own
      // copy.
      g.m = std::move(m);
      // Coordinates too long to compute with in reasonable time.
      if (Bits(g.t) > kBitsMaximos || Bits(g.u) > kBitsMaximos) return false;
      // B need not be f (PuntosDePar passes another polynomial), so only the groups that lie on
      // the curve are kept.
      if (fmpq_poly_is_zero(EnPuntos(f, t, g).get())) grupos.push_back(std::move(g));
    }
    // True means the search was complete, even if it found no real point.
    return true;
  }
  return false;
}

}  // namespace

PoliDos Componer(const Poli& q, const PoliDos& w) {
  const auto* ctx = ContextoDos();
  PoliDos r;
  // Horner's rule from the highest coefficient: for t^2-2, r goes through 1, w and w^2-2. A zero q
  // leaves r at zero.
  for (slong i = q.Grado(); i >= 0; --i) {
    fmpz_mpoly_mul(r.get(), r.get(), w.get(), ctx);
    fmpz_mpoly_add_fmpz(r.get(), r.get(), q.get()->coeffs + i, ctx);
  }
  return r;
}

bool PuntosDePar(const PoliDos& f, const Poli& q, int t, const Poli& s, std::vector<PuntosConjugados>& grupos) {
  // Here s is a polynomial in the other variable, so the candidates are all pairs of a root of q
  // and a root of s; Separar keeps those on f.
  return Separar(f, q, t, PoliDeUnivariado(s, 1 - t), grupos);
}

bool PuntosSobre(const PoliDos& f, const Poli& q, int t, std::vector<PuntosConjugados>& grupos) {
  return Separar(f, q, t, f, grupos);
}

// Computes in the field Q[z]/(m), so a zero result means that p vanishes at every point of the
// group and a nonzero one that it vanishes at none.
PoliRac EnPuntos(const PoliDos& p, int t, const PuntosConjugados& g) {
  const auto* ctx = ContextoDos();
  PoliRac M;
  fmpq_poly_set_fmpz_poly(M.get(), g.m.get());
  // The powers of both coordinates, each once.
  std::vector<PoliRac> potencias[2];
  for (int v = 0; v < 2; ++v) {
    const PoliRac& x = v == t ? g.t : g.u;
    potencias[v].emplace_back();
    fmpq_poly_one(potencias[v].back().get());
    // The maximum covers a zero p, whose degree is negative; the power 0 is always there.
    for (long k = 0; k < std::max(p.Grado(v), 0L); ++k) {
      potencias[v].push_back(potencias[v].back().Copia());
      MulMod(potencias[v].back(), x, M);
    }
  }
  PoliRac r;
  const slong n = fmpz_mpoly_length(p.get(), ctx);
  for (slong i = 0; i < n; ++i) {
    slong e[2];
    fmpz_mpoly_get_term_exp_si(e, p.get(), i, ctx);
    PoliRac termino = potencias[0][static_cast<std::size_t>(e[0])].Copia();
    MulMod(termino, potencias[1][static_cast<std::size_t>(e[1])], M);
    fmpq_poly_scalar_mul_fmpz(termino.get(), termino.get(), p.get()->coeffs + i);
    fmpq_poly_add(r.get(), r.get(), termino.get());
  }
  return r;
}

bool DivideDos(const PoliDos& f, const PoliDos& p) {
  if (p.EsCero()) return true;
  PoliDos q;
  // FLINT takes the dividend before the divisor, the reverse of this function's parameters.
  return fmpz_mpoly_divides(q.get(), p.get(), f.get(), ContextoDos()) != 0;
}

unsigned long RestoEnCurva(const PoliDos& p, const PoliDos& f, int u, PoliDos& r) {
  const auto* ctx = ContextoDos();
  // f must not be zero: its degree in u is used as an exponent here.
  const long d = f.Grado(u);
  const PoliDos lc = Coeficiente(f, u, static_cast<unsigned long>(d));
  r = p.Copia();
  unsigned long e = 0;
  // Pseudo-division: each turn cancels the leading term in u, so the degree falls, and r ends as
  // lc^e * p modulo f. For p = u^2 and f = t*u-1, r goes through u and 1 with e = 2, that is,
  // t^2*u^2 = 1 on the curve.
  while (!r.EsCero() && r.Grado(u) >= d) {
    const long k = r.Grado(u);
    // Taken before r is multiplied by lc; the product with f then matches lc * r in its top term.
    PoliDos t = Coeficiente(r, u, static_cast<unsigned long>(k));
    const PoliDos m = Monomio(u, static_cast<unsigned long>(k - d));
    fmpz_mpoly_mul(t.get(), t.get(), m.get(), ctx);
    fmpz_mpoly_mul(t.get(), t.get(), f.get(), ctx);
    fmpz_mpoly_mul(r.get(), r.get(), lc.get(), ctx);
    fmpz_mpoly_sub(r.get(), r.get(), t.get(), ctx);
    ++e;
  }
  return e;
}

FraccionDos ReducidaEnCurva(const FraccionDos& x, const PoliDos& f, int u) {
  const auto* ctx = ContextoDos();
  PoliDos n, d;
  const unsigned long en = RestoEnCurva(x.num, f, u, n);
  const unsigned long ed = RestoEnCurva(x.den, f, u, d);
  // num/den = (n / lc^en) / (d / lc^ed).
  PoliDos lc = Coeficiente(f, u, static_cast<unsigned long>(f.Grado(u)));
  // Only the difference of the powers is left over, and it goes to the side that was multiplied
  // fewer times: u^2/1 on t*u = 1 has en = 2 and ed = 0, so the denominator gets t^2 and the
  // result is 1/t^2.
  fmpz_mpoly_pow_ui(lc.get(), lc.get(), en > ed ? en - ed : ed - en, ctx);
  fmpz_mpoly_mul(en > ed ? d.get() : n.get(), en > ed ? d.get() : n.get(), lc.get(), ctx);
  FraccionDos r, abajo;
  r.num = std::move(n);
  abajo.num = std::move(d);
  // den must not vanish on the curve, or the divisor here would be zero.
  r.Dividir(abajo);
  return r;
}

Poli Resultante(const PoliDos& f, const PoliDos& p, int u) {
  PoliDos r;
  // A failed computation gives the zero polynomial, the same answer as for f and p with a common
  // factor in u.
  if (!fmpz_mpoly_resultant(r.get(), f.get(), p.get(), u, ContextoDos())) return Poli();
  return Univariado(r, 1 - u);
}

Poli EnValor(const PoliDos& p, int fijada, const Racional& v) {
  const Fraccion valor = Fraccion::Numero(v);
  const Fraccion s = Sustituir(p, 1 - fijada, valor);
  Poli r;
  // Only the numerator is kept: the roots are those of p at v, but the values may differ by a
  // constant factor.
  fmpz_poly_set(r.get(), s.Num());
  return r;
}

PoliDos PoliDeValor(int i, const Racional& v) {
  Poli q;
  fmpz_poly_set_coeff_mpz(q.get(), 1, v.get_den_mpz_t());
  // The integer polynomial den*x - num has v as its only root: -1/2 gives 2*x+1.
  Entero menos = -v.get_num();
  fmpz_poly_set_coeff_mpz(q.get(), 0, menos.get_mpz_t());
  return PoliDeUnivariado(q, i);
}

PoliDos PoliDeUnivariado(const Poli& q, int i) {
  PoliDos p;
  for (slong k = 0; k <= q.Grado(); ++k) {
    ulong exps[2] = {0, 0};
    // Exponent k goes to variable i and the other one stays at 0, so Univariado on i can read the
    // polynomial back.
    exps[i] = static_cast<ulong>(k);
    fmpz_mpoly_set_coeff_fmpz_ui(p.get(), q.get()->coeffs + k, exps, ContextoDos());
  }
  return p;
}

PuntosReales TienePuntosReales(const PoliDos& f, int u) {
  const int t = 1 - u;
  std::vector<Racional> racionales;
  bool irracionalT = false;
  const std::vector<Racional> raices = Raices(FactoresCriticos(f, u), racionales, irracionalT);
  // One sample in each open interval between the roots, and beyond them.
  std::vector<Racional> muestras;
  // Without critical values the whole line is one interval, and one sample decides it: t^2+u^2+1
  // gives u^2+1 at t = 0, with no real root.
  if (raices.empty()) muestras.emplace_back(0);
  for (std::size_t i = 0; i < raices.size(); ++i) {
    // For t^2+u^2-1 the roots are -1 and 1, and the samples -2, 0 and 2; at 0, u^2-1 has real
    // roots.
    if (i == 0) muestras.emplace_back(raices[i] - 1);
    if (i + 1 < raices.size())
      muestras.emplace_back((raices[i] + raices[i + 1]) / 2);
    else
      muestras.emplace_back(raices[i] + 1);
  }
  for (const Racional& s : muestras) {
    CheckCancel();
    if (TieneRaizReal(EnValor(f, t, s))) return PuntosReales::Alguno;
  }
  // No branch: isolated points, over the roots.
  for (const Racional& t0 : racionales)
    if (TieneRaizReal(EnValor(f, t, t0))) return PuntosReales::Alguno;
  // Every critical value was rational and has been tried exactly, so no point is left.
  if (!irracionalT) return PuntosReales::Ninguno;
  std::vector<Racional> racionalesU;
  bool irracionalU = false;
  // The irrational values are known only approximately, and substituting them would miss an
  // isolated point; so the variables change places and the rational u are tried. The returned list
  // is not needed.
  Raices(FactoresCriticos(f, t), racionalesU, irracionalU);
  for (const Racional& u0 : racionalesU)
    if (TieneRaizReal(EnValor(f, u, u0))) return PuntosReales::Alguno;
  // A remaining isolated point would have both coordinates irrational; without an irrational
  // critical u there can be none.
  return irracionalU ? PuntosReales::Indeciso : PuntosReales::Ninguno;
}

}  // namespace orvanta
