// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in one parameter: factors, real roots and texts, all on
// FLINT's polynomial arithmetic.
#include "exact/Polinomios.h"
#include "exact/Flint.h"

#include <flint/fmpq.h>
#include <flint/fmpz_factor.h>

#include <algorithm>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Copies the value into a GMP integer, which Racional and the texts below are built from; z stays
// as it was.
Entero AEntero(const fmpz_t z) {
  Entero r;
  fmpz_get_mpz(r.get_mpz_t(), z);
  return r;
}

// Owns one FLINT rational for Signo. Copying is deleted because two owners of the same v_ would
// clear it twice.
class Fmpq {
 public:
  explicit Fmpq(const Racional& q) {
    fmpq_init(v_);
    fmpq_set_mpq(v_, q.get_mpq_t());
  }
  ~Fmpq() { fmpq_clear(v_); }
  Fmpq(const Fmpq&) = delete;
  Fmpq& operator=(const Fmpq&) = delete;
  fmpq* get() { return v_; }

 private:
  fmpq_t v_;
};

// Owns the prime factors that RaicesCuadraticas reads, so they are cleared on every way out, an
// exception included.
class FactoresEntero {
 public:
  FactoresEntero() { fmpz_factor_init(f_); }
  ~FactoresEntero() { fmpz_factor_clear(f_); }
  FactoresEntero(const FactoresEntero&) = delete;
  FactoresEntero& operator=(const FactoresEntero&) = delete;
  fmpz_factor_struct* get() { return f_; }

 private:
  fmpz_factor_t f_;
};

// Primitive part with a positive leading coefficient.
Poli Normalizado(const fmpz_poly_struct* p) {
  // p must not be zero, which has no leading coefficient to read. The fixed sign and content let
  // equal factors be compared directly: -2*m+4 and 3*m-6 both become m-2.
  Poli r;
  fmpz_poly_primitive_part(r.get(), p);
  if (fmpz_sgn(fmpz_poly_lead(r.get())) < 0) fmpz_poly_neg(r.get(), r.get());
  return r;
}

int Signo(const fmpz_poly_struct* q, const Racional& a);

// The Sturm sequence of a squarefree q: q, q', then each the negated
// remainder of the two before it (primitive, its sign kept), built once so
// that counting the roots beyond a point costs only evaluations.
std::vector<Poli> Sturm(const fmpz_poly_struct* q) {
  // For m^2-2 the sequence is m^2-2, 2*m, 1. Its signs at 0 are -, 0, + (one change) and at
  // +infinity +, +, + (none), so one root lies above 0.
  std::vector<Poli> s;
  s.push_back(Normalizado(q));
  s.emplace_back();
  fmpz_poly_derivative(s.back().get(), s.front().get());
  Fmpz contenido;
  // The sequence ends at a constant, which a squarefree q of positive degree always reaches.
  while (fmpz_poly_degree(s.back().get()) > 0) {
    CheckCancel();
    const std::size_t i = s.size();
    Poli r;
    ulong d = 0;
    fmpz_poly_pseudo_rem(r.get(), &d, s[i - 2].get(), s[i - 1].get());
    // A zero remainder means that q and q' share a factor, so q was not squarefree; a zero
    // polynomial must not enter the sequence, since RaicesMayores reads every leading coefficient.
    if (fmpz_poly_is_zero(r.get())) break;
    // lc^d * a = b * c + r: the remainder is r / lc^d.
    const bool invertir = fmpz_sgn(fmpz_poly_lead(s[i - 1].get())) < 0 && d % 2 == 1;
    // The wanted term is -r/lc^d. With lc^d negative, r already has that sign; otherwise r is
    // negated.
    if (!invertir) fmpz_poly_neg(r.get(), r.get());
    fmpz_poly_content(contenido, r.get());
    // The divisor must be positive: dividing by a negative content would flip a sign and spoil the
    // count.
    fmpz_abs(contenido, contenido);
    fmpz_poly_scalar_divexact_fmpz(r.get(), r.get(), contenido);
    s.push_back(std::move(r));
  }
  return s;
}

// Number of real roots of q greater than a (q(a) != 0), by the sign
// changes of its Sturm sequence at a and at +infinity.
long RaicesMayores(const std::vector<Poli>& sturm, const Racional& a) {
  // By Sturm's theorem the roots above a are the sign changes at a minus those at +infinity.
  long en_a = 0, en_infinito = 0;
  int antes_a = 0, antes_inf = 0;
  for (const Poli& p : sturm) {
    const int sa = Signo(p.get(), a);
    // A zero in the middle of the sequence is skipped, as the theorem asks: +, 0, - counts as one
    // change.
    if (sa != 0) {
      if (antes_a != 0 && sa != antes_a) ++en_a;
      antes_a = sa;
    }
    // At +infinity a polynomial has the sign of its leading coefficient, so nothing is evaluated.
    const int si = fmpz_sgn(fmpz_poly_lead(p.get()));
    if (antes_inf != 0 && si != antes_inf) ++en_infinito;
    antes_inf = si;
  }
  return en_a - en_infinito;
}

int Signo(const fmpz_poly_struct* q, const Racional& a) {
  // The evaluation is exact, so the sign is right however close a is to a root; a rounded value
  // could send the bisection to the wrong half.
  Fmpq va(a), valor(Racional(0));
  fmpz_poly_evaluate_fmpq(valor.get(), q, va.get());
  return fmpq_sgn(valor.get());
}

// Narrows (lo, hi), which holds exactly one root, by the signs of q.
Racional Refinar(const fmpz_poly_struct* q, Racional lo, Racional hi) {
  // The root is simple and q(lo) is not zero, so q keeps the sign slo from lo up to the root and
  // has the other one after it.
  const int slo = Signo(q, lo);
  // The limit bounds the work if the relative test is not met; the midpoint reached by then is
  // returned.
  for (int paso = 0; paso < 2000; ++paso) {
    CheckCancel();
    // The relative width means something only when both ends lie on the same side of zero, so an
    // interval around zero is halved first.
    if (sgn(lo) == sgn(hi) && sgn(lo) != 0) {
      const Racional ancho = hi - lo;
      Racional menor = abs(lo) < abs(hi) ? abs(lo) : abs(hi);
      // From (1, 2) around 2^(1/2) this stops after 60 halvings: the width is 2^-60, and 2^-60 *
      // 2^60 = 1 is below the lower end, about 1.41.
      if (ancho * Racional(Entero(1) << 60) < menor) break;
    }
    Racional medio = (lo + hi) / 2;
    if (Signo(q, medio) == slo)
      lo = medio;
    else
      hi = medio;
  }
  return (lo + hi) / 2;
}

// Isolates the roots of q in (lo, hi], holding clo - chi of them, by
// halving: with an explicit list of intervals, since roots very close
// together need as many halvings as their distance has bits.
void Aislar(const fmpz_poly_struct* q, const std::vector<Poli>& sturm, const Racional& lo, const Racional& hi,
            long clo, long chi, std::vector<Racional>& raices) {
  struct Intervalo {
    Racional lo, hi;
    long clo, chi;
  };
  // Each interval carries the root counts beyond its two ends, so a halving needs just one new
  // count, at the midpoint.
  std::vector<Intervalo> pendientes{{lo, hi, clo, chi}};
  while (!pendientes.empty()) {
    CheckCancel();
    Intervalo i = std::move(pendientes.back());
    pendientes.pop_back();
    const long k = i.clo - i.chi;
    if (k <= 0) continue;
    if (k == 1) {
      raices.push_back(Refinar(q, i.lo, i.hi));
      continue;
    }
    Racional medio = (i.lo + i.hi) / 2;
    // RaicesMayores needs q(medio) != 0. That holds because medio is rational and an irreducible q
    // of degree 2 or more has no rational root.
    const long cm = RaicesMayores(sturm, medio);
    // The upper half goes in first, so the lower one is taken next; this push copies medio, and
    // only the following one may move it.
    pendientes.push_back({medio, i.hi, cm, i.chi});
    pendientes.push_back({i.lo, std::move(medio), i.clo, cm});
  }
}

bool VariosTerminos(const fmpz_poly_struct* p) {
  long n = 0;
  for (slong i = 0; i < fmpz_poly_length(p); ++i)
    if (!fmpz_is_zero(p->coeffs + i)) ++n;
  return n > 1;
}

// Position of the first operator outside parentheses from `desde`, or npos.
std::size_t OperadorExterno(const std::string& t, const std::string& ops, std::size_t desde) {
  // The scan starts at 0 even when `desde` is larger, so that the nesting level is right there: in
  // "(m+1)/(m+2)" the first outer "*" or "/" is at 5.
  int nivel = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '(') ++nivel;
    else if (t[i] == ')') --nivel;
    else if (i >= desde && nivel == 0 && ops.find(t[i]) != std::string::npos) return i;
  }
  return std::string::npos;
}

}  // namespace

Fraccion Fraccion::Numero(const Racional& q) {
  Fraccion f;
  // Both parts are written directly, without FLINT's reduction, so q must already be in lowest
  // terms with a positive denominator.
  fmpz_poly_set_mpz(f.p_->num, q.get_num_mpz_t());
  fmpz_poly_set_mpz(f.p_->den, q.get_den_mpz_t());
  return f;
}

Fraccion Fraccion::Variable() {
  Fraccion f;
  fmpz_poly_set_coeff_si(f.p_->num, 1, 1);
  fmpz_poly_one(f.p_->den);
  return f;
}

void AnadirFactores(const fmpz_poly_struct* p, std::vector<Poli>& lista) {
  // Constants and zero (degree -1) have no factor of positive degree.
  if (fmpz_poly_degree(p) <= 0) return;
  FactoresPoli f;
  fmpz_poly_factor(f.get(), p);
  for (slong i = 0; i < f.get()->num; ++i) {
    Poli q = Normalizado(f.get()->p + i);
    if (q.Grado() <= 0) continue;
    // Multiplicities are dropped and repeats skipped: 2*(m-1)^2*(m+1) adds just m-1 and m+1 to an
    // empty list.
    const bool visto = std::any_of(lista.begin(), lista.end(),
                                   [&](const Poli& x) { return fmpz_poly_equal(x.get(), q.get()); });
    if (!visto) lista.push_back(std::move(q));
  }
}

bool Divide(const fmpz_poly_struct* q, const fmpz_poly_struct* p) {
  if (fmpz_poly_is_zero(p)) return true;
  if (fmpz_poly_degree(p) < fmpz_poly_degree(q)) return false;
  Poli cociente;
  return fmpz_poly_divides(cociente.get(), p, q) != 0;
}

std::vector<Racional> RaicesReales(const fmpz_poly_struct* q) {
  std::vector<Racional> raices;
  const long grado = fmpz_poly_degree(q);
  if (grado <= 0) return raices;
  if (grado == 1) {
    Racional r(-AEntero(q->coeffs), AEntero(q->coeffs + 1));
    // The two-argument constructor does not reduce, and the denominator may be negative; GMP's
    // rational arithmetic needs the canonical form.
    r.canonicalize();
    raices.push_back(r);
    return raices;
  }
  const long total = fmpz_poly_num_real_roots(q);
  if (total == 0) return raices;
  Fmpz cota;
  fmpz_poly_bound_roots(cota, q);
  // cota bounds the absolute value of the roots; one more keeps both ends of (-b, b] off them.
  // Hence `total` roots lie beyond -b and none beyond b.
  const Racional b(AEntero(cota) + 1);
  Aislar(q, Sturm(q), -b, b, total, 0, raices);
  std::sort(raices.begin(), raices.end());
  return raices;
}

std::vector<std::string> RaicesCuadraticas(const fmpz_poly_struct* q) {
  // q must have a positive leading coefficient, as Normalizado leaves it: then den > 0, and the
  // root with "-" is the smaller.
  const Entero a = AEntero(q->coeffs + 2), b = AEntero(q->coeffs + 1), c = AEntero(q->coeffs);
  const Entero d = b * b - 4 * a * c;
  // d = s^2 * libre, libre without square factors.
  Fmpz fd;
  fmpz_set_mpz(fd, d.get_mpz_t());
  FactoresEntero f;
  fmpz_factor(f.get(), fd);
  Entero s = 1, libre = 1;
  for (slong i = 0; i < f.get()->num; ++i) {
    const Entero primo = AEntero(f.get()->p + i);
    const unsigned long e = f.get()->exp[i];
    // With m^2-2*m-1, d = 8 = 2^3 gives s = 2 and libre = 2.
    for (unsigned long k = 0; k < e / 2; ++k) s *= primo;
    if (e % 2) libre *= primo;
  }
  Entero p = -b, den = 2 * a;
  // Cancels what all three parts share: p = 2, s = 2, den = 2 become 1, 1, 1, and the roots read
  // 1-2^(1/2) and 1+2^(1/2).
  Entero g = gcd(gcd(p, s), den);
  p /= g;
  s /= g;
  den /= g;
  const std::string raiz = libre.get_str() + "^(1/2)";
  const std::string radical = s == 1 ? raiz : s.get_str() + "*" + raiz;
  std::vector<std::string> r;
  for (const char signo : {'-', '+'}) {
    std::string num;
    if (p == 0)
      num = signo == '-' ? Opuesto(radical) : radical;
    else
      num = p.get_str() + signo + radical;
    if (den != 1) {
      if (p != 0) num = "(" + num + ")";
      num += "/" + den.get_str();
      // Without a rational part the sign goes before the whole quotient: 2*m^2-1 gives
      // "-(2^(1/2)/2)".
      if (p == 0 && signo == '-') num = Opuesto(radical + "/" + den.get_str());
    }
    r.push_back(num);
  }
  return r;
}

std::string TextoPolinomio(const fmpz_poly_struct* p, const std::string& x) {
  if (fmpz_poly_is_zero(p)) return "0";
  std::string t;
  for (slong i = fmpz_poly_degree(p); i >= 0; --i) {
    if (fmpz_is_zero(p->coeffs + i)) continue;
    const Entero c = AEntero(p->coeffs + i);
    const Entero ac = abs(c);
    std::string termino;
    if (i == 0) {
      termino = ac.get_str();
    } else {
      // A coefficient 1 is left out before the parameter, but the constant term above always shows
      // its number.
      if (ac != 1) termino = ac.get_str() + "*";
      termino += x;
      if (i > 1) termino += "^" + std::to_string(i);
    }
    // Only the first term has a leading sign, so only it needs Opuesto: -m^2+1 gives "-(m^2)+1".
    // Later signs are binary and bind as usual.
    if (t.empty())
      t = sgn(c) < 0 ? Opuesto(termino) : termino;
    else
      t += (sgn(c) < 0 ? "-" : "+") + termino;
  }
  return t;
}

std::string TextoRacionalExacto(const Racional& q) { return q.get_str(); }

bool NecesitaParentesis(const std::string& t) {
  // The search starts at 1 because a sign at 0 is tested apart; sums inside parentheses do not
  // count.
  return !t.empty() && (t[0] == '-' || OperadorExterno(t, "+-", 1) != std::string::npos);
}

std::string Opuesto(const std::string& t) {
  if (t == "0") return t;
  // The sign touches only the first factor, so only a power there forces parentheses: "2*m^2"
  // gives "-2*m^2", but "m^2" gives "-(m^2)".
  const std::size_t fin = OperadorExterno(t, "*/+-", 1);
  const std::string primero = t.substr(0, fin);
  const bool suma = OperadorExterno(t, "+-", 1) != std::string::npos;
  if (t[0] == '-' || suma || OperadorExterno(primero, "^", 0) != std::string::npos) return "-(" + t + ")";
  return "-" + t;
}

std::string TextoCociente(const fmpz_poly_struct* num, const fmpz_poly_struct* den, const std::string& x,
                          bool factorizar) {
  if (fmpz_poly_is_zero(num)) return "0";
  Fmpz cn, cd;
  fmpz_poly_content(cn, num);
  fmpz_poly_content(cd, den);
  // The content carries no sign, so it takes that of the leading coefficient. Sign and constant
  // then live in c alone, and the factors below are all normalized.
  if (fmpz_sgn(fmpz_poly_lead(num)) < 0) fmpz_neg(cn, cn);
  if (fmpz_sgn(fmpz_poly_lead(den)) < 0) fmpz_neg(cd, cd);
  Racional c(AEntero(cn), AEntero(cd));
  c.canonicalize();
  // The factors of a primitive polynomial, each as a text and a power.
  auto factores = [&](const fmpz_poly_struct* p) {
    std::vector<std::string> r;
    Poli n = Normalizado(p);
    // A constant gives no factors; its value is already in c.
    if (n.Grado() <= 0) return r;
    if (!factorizar) {
      const std::string t = TextoPolinomio(n.get(), x);
      r.push_back(VariosTerminos(n.get()) ? "(" + t + ")" : t);
      return r;
    }
    FactoresPoli f;
    fmpz_poly_factor(f.get(), n.get());
    std::vector<std::pair<std::string, slong>> lista;
    for (slong i = 0; i < f.get()->num; ++i) {
      Poli q = Normalizado(f.get()->p + i);
      std::string t = TextoPolinomio(q.get(), x);
      if (VariosTerminos(q.get())) t = "(" + t + ")";
      lista.emplace_back(t, f.get()->exp[i]);
    }
    // Single terms («m») first, then by text.
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
      const bool ga = a.first.front() == '(', gb = b.first.front() == '(';
      return ga != gb ? !ga : a < b;
    });
    for (auto& [t, e] : lista) r.push_back(e > 1 ? t + "^" + std::to_string(e) : t);
    return r;
  };
  std::vector<std::string> abajo = factores(den);
  const Entero p = abs(c.get_num()), q = c.get_den();
  // num and den must come in lowest terms, den with a positive leading coefficient, as both
  // callers here pass them; den is then 1 and num is the whole value.
  if (abajo.empty() && q == 1) {
    // A polynomial: expanded, its sign outside.
    Poli positivo;
    fmpz_poly_set(positivo.get(), num);
    if (sgn(c) < 0) fmpz_poly_neg(positivo.get(), positivo.get());
    const std::string t = TextoPolinomio(positivo.get(), x);
    return sgn(c) < 0 ? Opuesto(t) : t;
  }
  std::vector<std::string> arriba = factores(num);
  // A factor 1 is written only when nothing else is above the line, as in "1/(m+2)".
  if (p != 1 || arriba.empty()) arriba.insert(arriba.begin(), p.get_str());
  if (q != 1) abajo.insert(abajo.begin(), q.get_str());
  std::string t;
  for (const std::string& f : arriba) t += (t.empty() ? "" : "*") + f;
  if (abajo.empty()) {
    // A polynomial alone needs no parentheses of its own.
    if (arriba.size() == 1 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
  } else {
    std::string d;
    for (const std::string& f : abajo) d += (d.empty() ? "" : "*") + f;
    // One factor, power or not, is read whole after "/".
    const bool simple = abajo.size() == 1;
    // Several factors need parentheses, or those after the first would multiply: (-2*m-2)/(4*m+8)
    // has c = -1/2 and gives "-(m+1)/(2*(m+2))".
    t += "/" + (simple ? d : "(" + d + ")");
  }
  return sgn(c) < 0 ? Opuesto(t) : t;
}

std::string TextoFraccion(const Fraccion& f, const std::string& x) {
  return TextoCociente(f.Num(), f.Den(), x, true);
}

std::string TextoElemento(const PoliRac& e, const std::string& x) {
  Poli num;
  fmpq_poly_get_numerator(num.get(), e.get());
  Poli den;
  // FLINT keeps one common denominator for all coefficients: m/2+1/3 is (3*m+2)/6 and is written
  // that way.
  fmpz_poly_set_fmpz(den.get(), fmpq_poly_denref(e.get()));
  return TextoCociente(num.get(), den.get(), x, false);
}

}  // namespace orvanta
