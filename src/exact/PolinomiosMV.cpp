// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in two parameters: quotients, factors, substitution and
// texts, all on FLINT's multivariate arithmetic.
#include "exact/PolinomiosMV.h"
#include "exact/Flint.h"

#include <flint/fmpz_vec.h>

#include <algorithm>

namespace orvanta {

namespace {

// Arithmetic, factoring and printing of polynomials and quotients in two parameters, all sharing
// the single FLINT context that ContextoDos hands out. FraccionDos operations work in place on num
// and den and, where a common factor or sign can appear, end in Normalizar, so later calls may
// rely on lowest terms and a positive leading denominator. Sustituir and Univariado pass from two
// variables to one. The text functions split a value into content, sign and primitive factors,
// with Normalizado giving each factor one fixed form.
struct Contexto {
  fmpz_mpoly_ctx_t ctx;
  Contexto() { fmpz_mpoly_ctx_init(ctx, 2, ORD_LEX); }
  ~Contexto() { fmpz_mpoly_ctx_clear(ctx); }
};

// Owns a FLINT factorization so that early returns still release it; copying is deleted because
// two owners would clear the same memory.
class FactoresDos {
 public:
  FactoresDos() { fmpz_mpoly_factor_init(f_, ContextoDos()); }
  ~FactoresDos() { fmpz_mpoly_factor_clear(f_, ContextoDos()); }
  FactoresDos(const FactoresDos&) = delete;
  FactoresDos& operator=(const FactoresDos&) = delete;
  fmpz_mpoly_factor_struct* get() { return f_; }

 private:
  fmpz_mpoly_factor_t f_;
};

// The gcd of the coefficients (0 for 0).
void Contenido(fmpz* c, const PoliDos& p) {
  _fmpz_vec_content(c, p.get()->coeffs, fmpz_mpoly_length(p.get(), ContextoDos()));
}

Entero AEntero(const fmpz_t z) {
  Entero r;
  fmpz_get_mpz(r.get_mpz_t(), z);
  return r;
}

// FLINT stores terms in descending order, so coeffs[0] is the leading coefficient; the zero
// polynomial has no terms and is answered first.
int SignoPrincipal(const PoliDos& p) {
  return p.EsCero() ? 0 : fmpz_sgn(p.get()->coeffs);
}

// Primitive part with a positive leading coefficient.
PoliDos Normalizado(const PoliDos& p) {
  PoliDos r = p.Copia();
  Fmpz c;
  Contenido(c, r);
  // The content is 0 just for the zero polynomial, where dividing by it would be invalid.
  if (!fmpz_is_zero(c)) fmpz_mpoly_scalar_divexact_fmpz(r.get(), r.get(), c, ContextoDos());
  if (SignoPrincipal(r) < 0) fmpz_mpoly_neg(r.get(), r.get(), ContextoDos());
  return r;
}

bool VariosTerminos(const PoliDos& p) { return fmpz_mpoly_length(p.get(), ContextoDos()) > 1; }

}  // namespace

// Built on first use. Every PoliDos constructor calls this, so the context is complete before any
// static PoliDos and is destroyed after it.
const fmpz_mpoly_ctx_struct* ContextoDos() {
  static const Contexto contexto;
  return contexto.ctx;
}

FraccionDos FraccionDos::Copia() const {
  FraccionDos c;
  fmpz_mpoly_set(c.num.get(), num.get(), ContextoDos());
  fmpz_mpoly_set(c.den.get(), den.get(), ContextoDos());
  return c;
}

// Relies on q being canonical, since num and den are copied without a call to Normalizar.
FraccionDos FraccionDos::Numero(const Racional& q) {
  FraccionDos f;
  Fmpz z;
  fmpz_set_mpz(z, q.get_num_mpz_t());
  fmpz_mpoly_set_fmpz(f.num.get(), z, ContextoDos());
  fmpz_set_mpz(z, q.get_den_mpz_t());
  fmpz_mpoly_set_fmpz(f.den.get(), z, ContextoDos());
  return f;
}

FraccionDos FraccionDos::Variable(int i) {
  FraccionDos f;
  fmpz_mpoly_gen(f.num.get(), i, ContextoDos());
  return f;
}

// Zero becomes 0/1. Otherwise the gcd, integer content included, is divided out and the sign moves
// to num: 2a/(-4) becomes a/(-2), then -a/2.
void FraccionDos::Normalizar() {
  const auto* ctx = ContextoDos();
  if (num.EsCero()) {
    fmpz_mpoly_one(den.get(), ctx);
    return;
  }
  PoliDos g;
  fmpz_mpoly_gcd(g.get(), num.get(), den.get(), ctx);
  if (!g.EsCero() && !fmpz_mpoly_is_one(g.get(), ctx)) {
    fmpz_mpoly_divides(num.get(), num.get(), g.get(), ctx);
    fmpz_mpoly_divides(den.get(), den.get(), g.get(), ctx);
  }
  if (SignoPrincipal(den) < 0) {
    fmpz_mpoly_neg(num.get(), num.get(), ctx);
    fmpz_mpoly_neg(den.get(), den.get(), ctx);
  }
}

// b must be a different object from this one, because num is overwritten before b.num is read.
void FraccionDos::Sumar(const FraccionDos& b) {
  const auto* ctx = ContextoDos();
  PoliDos t;
  fmpz_mpoly_mul(num.get(), num.get(), b.den.get(), ctx);
  fmpz_mpoly_mul(t.get(), b.num.get(), den.get(), ctx);
  fmpz_mpoly_add(num.get(), num.get(), t.get(), ctx);
  fmpz_mpoly_mul(den.get(), den.get(), b.den.get(), ctx);
  Normalizar();
}

void FraccionDos::Restar(const FraccionDos& b) {
  FraccionDos m = b.Copia();
  m.Negar();
  Sumar(m);
}

void FraccionDos::Multiplicar(const FraccionDos& b) {
  const auto* ctx = ContextoDos();
  fmpz_mpoly_mul(num.get(), num.get(), b.num.get(), ctx);
  fmpz_mpoly_mul(den.get(), den.get(), b.den.get(), ctx);
  Normalizar();
}

// The swap can put a negative leading coefficient in den, which Normalizar moves back up: -2/a
// becomes a/(-2), then -a/2.
void FraccionDos::Invertir() {
  std::swap(num, den);
  Normalizar();
}

void FraccionDos::Dividir(const FraccionDos& b) {
  FraccionDos i = b.Copia();
  i.Invertir();
  Multiplicar(i);
}

void FraccionDos::Negar() { fmpz_mpoly_neg(num.get(), num.get(), ContextoDos()); }

// No gcd is needed: powers of coprime polynomials stay coprime, and a positive leading denominator
// stays positive.
FraccionDos FraccionDos::Potencia(unsigned long k) const {
  FraccionDos r;
  fmpz_mpoly_pow_ui(r.num.get(), num.get(), k, ContextoDos());
  fmpz_mpoly_pow_ui(r.den.get(), den.get(), k, ContextoDos());
  return r;
}

int FraccionDos::Signo() const { return SignoPrincipal(num); }

void AnadirFactoresDos(const PoliDos& p, std::vector<PoliDos>& lista) {
  if (p.Constante()) return;
  FactoresDos f;
  // When FLINT cannot factor p, lista is left as it was.
  if (!fmpz_mpoly_factor(f.get(), p.get(), ContextoDos())) return;
  for (slong i = 0; i < f.get()->num; ++i) {
    PoliDos q;
    fmpz_mpoly_set(q.get(), f.get()->poly + i, ContextoDos());
    // Fixing the sign and content makes the equality test below enough to spot repeats: a-b and
    // b-a both become a-b.
    q = Normalizado(q);
    if (q.Constante()) continue;
    const bool visto = std::any_of(lista.begin(), lista.end(), [&](const PoliDos& x) {
      return fmpz_mpoly_equal(x.get(), q.get(), ContextoDos()) != 0;
    });
    if (!visto) lista.push_back(std::move(q));
  }
}

// Adds up the terms one by one, each as c*libre^i times valor^j. With libre = 0 and valor = 1/a,
// the term 3*a*b^2 gives 3*a * 1/a^2 = 3/a.
Fraccion Sustituir(const PoliDos& p, int libre, const Fraccion& valor) {
  const auto* ctx = ContextoDos();
  Fraccion r;
  const slong n = fmpz_mpoly_length(p.get(), ctx);
  for (slong i = 0; i < n; ++i) {
    slong e[2];
    fmpz_mpoly_get_term_exp_si(e, p.get(), i, ctx);
    Fmpz c;
    fmpz_mpoly_get_term_coeff_fmpz(c, p.get(), i, ctx);
    Fraccion t;
    fmpz_poly_set_coeff_fmpz(fmpz_poly_q_numref(t.get()), e[libre], c);
    fmpz_poly_one(fmpz_poly_q_denref(t.get()));
    Fraccion potencia;
    fmpz_poly_q_pow(potencia.get(), valor.get(), static_cast<ulong>(e[1 - libre]));
    fmpz_poly_q_mul(t.get(), t.get(), potencia.get());
    fmpz_poly_q_add(r.get(), r.get(), t.get());
  }
  return r;
}

// The other variable has exponent 0 throughout, so putting 1 in its place changes nothing and
// leaves denominator 1; the numerator is the whole result.
Poli Univariado(const PoliDos& p, int variable) {
  Fraccion uno = Fraccion::Numero(1);
  Fraccion f = Sustituir(p, variable, uno);
  Poli r;
  fmpz_poly_set(r.get(), f.Num());
  return r;
}

std::string TextoPoliDos(const PoliDos& p, const std::string nombres[2]) {
  const auto* ctx = ContextoDos();
  if (p.EsCero()) return "0";
  std::string t;
  const slong n = fmpz_mpoly_length(p.get(), ctx);
  for (slong i = 0; i < n; ++i) {
    slong e[2];
    fmpz_mpoly_get_term_exp_si(e, p.get(), i, ctx);
    Fmpz c;
    fmpz_mpoly_get_term_coeff_fmpz(c, p.get(), i, ctx);
    const Entero v = AEntero(c);
    const Entero av = abs(v);
    std::string termino;
    for (int k = 0; k < 2; ++k) {
      if (e[k] == 0) continue;
      termino += (termino.empty() ? "" : "*") + nombres[k];
      if (e[k] > 1) termino += "^" + std::to_string(e[k]);
    }
    // A coefficient of 1 or -1 is written only for the constant term; the sign is added below, as
    // the joining operator after the first term.
    if (termino.empty())
      termino = av.get_str();
    else if (av != 1)
      termino = av.get_str() + "*" + termino;
    if (t.empty())
      t = sgn(v) < 0 ? Opuesto(termino) : termino;
    else
      t += (sgn(v) < 0 ? "-" : "+") + termino;
  }
  return t;
}

// With names a and b, (-2ab-2b^2)/(3a) gives c = -2/3, upper factors b and (a+b), and lower factor
// a. The text built is 2*b*(a+b)/(3*a), to which Opuesto then applies the sign.
std::string TextoFraccionDos(const FraccionDos& f, const std::string nombres[2]) {
  if (f.EsCero()) return "0";
  // Contents and sign out: c * N / D with N, D primitive, positive leads.
  Fmpz cn, cd;
  Contenido(cn, f.num);
  Contenido(cd, f.den);
  // The sign is taken from num alone, as den is kept with a positive leading coefficient.
  Racional c(AEntero(cn) * SignoPrincipal(f.num), AEntero(cd));
  c.canonicalize();
  const PoliDos n = Normalizado(f.num), d = Normalizado(f.den);
  auto factores = [&](const PoliDos& p) {
    std::vector<std::pair<std::string, slong>> lista;
    if (p.Constante()) return std::vector<std::string>();
    FactoresDos fs;
    fmpz_mpoly_factor(fs.get(), p.get(), ContextoDos());
    for (slong i = 0; i < fs.get()->num; ++i) {
      PoliDos q;
      fmpz_mpoly_set(q.get(), fs.get()->poly + i, ContextoDos());
      q = Normalizado(q);
      std::string t = TextoPoliDos(q, nombres);
      if (VariosTerminos(q)) t = "(" + t + ")";
      lista.emplace_back(t, fmpz_get_si(fs.get()->exp + i));
    }
    // Single-term factors go first, then those in parentheses, each group in text order, so the
    // result does not depend on the order FLINT returns.
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
      const bool ga = a.first.front() == '(', gb = b.first.front() == '(';
      return ga != gb ? !ga : a < b;
    });
    std::vector<std::string> r;
    for (auto& [t, e] : lista) r.push_back(e > 1 ? t + "^" + std::to_string(e) : t);
    return r;
  };
  const Entero p = abs(c.get_num()), q = c.get_den();
  std::vector<std::string> abajo = factores(d);
  // With denominator 1 the numerator is printed expanded, not as a product of factors.
  if (abajo.empty() && q == 1) {
    PoliDos positivo = f.num.Copia();
    if (sgn(c) < 0) fmpz_mpoly_neg(positivo.get(), positivo.get(), ContextoDos());
    const std::string t = TextoPoliDos(positivo, nombres);
    return sgn(c) < 0 ? Opuesto(t) : t;
  }
  std::vector<std::string> arriba = factores(n);
  // A numerical factor of 1 is dropped unless nothing else stands above the bar, as in 1/a.
  if (p != 1 || arriba.empty()) arriba.insert(arriba.begin(), p.get_str());
  if (q != 1) abajo.insert(abajo.begin(), q.get_str());
  std::string t;
  for (const std::string& x : arriba) t += (t.empty() ? "" : "*") + x;
  std::string den;
  for (const std::string& x : abajo) den += (den.empty() ? "" : "*") + x;
  // Several lower factors need parentheses, or the text would divide by the first alone; a single
  // one already carries its own if it is a sum.
  t += "/" + (abajo.size() == 1 ? den : "(" + den + ")");
  return sgn(c) < 0 ? Opuesto(t) : t;
}

}  // namespace orvanta
