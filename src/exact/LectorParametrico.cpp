// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of linear forms with coefficients in the quotients of
// polynomials in one parameter (FLINT's fmpz_poly_q) or two (fmpz_mpoly).
#include "exact/LectorParametrico.h"

#include <algorithm>
#include <cstdlib>

#include "exact/Racional.h"
#include "platform/Cancel.h"
#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

namespace {

// These codes are compared with what lexico_.Token() returns, so they must agree with the operator
// numbering that CCalcSimb::ConfigurarLexico sets up in the lexer.
constexpr std::int32_t OPR_MAS = 0, OPR_MENOS = 1, OPR_POR = 2, OPR_DIV = 3, OPR_POT = 4,
                       OPR_ABRE = 5, OPR_CIERRA = 6;
// Applied to number literals, to coefficients after a product or quotient, and to an estimate made
// before a power is computed.
constexpr long BITS_MAXIMOS = 300000;

// Upper case as the calculator compares names.
std::string Mayusculas(const std::string& m) { return CCalcSimb::Mayusculas(m); }

// The operations of each kind of coefficient.
struct Uno {
  static Fraccion Numero(const Racional& q) { return Fraccion::Numero(q); }
  static Fraccion Variable(int) { return Fraccion::Variable(); }
  static void Sumar(Fraccion& a, const Fraccion& b) { fmpz_poly_q_add(a.get(), a.get(), b.get()); }
  static void Negar(Fraccion& a) { fmpz_poly_q_neg(a.get(), a.get()); }
  static void Multiplicar(Fraccion& a, const Fraccion& b) { fmpz_poly_q_mul(a.get(), a.get(), b.get()); }
  static void Invertir(Fraccion& a) { fmpz_poly_q_inv(a.get(), a.get()); }
  static Fraccion Potencia(const Fraccion& a, unsigned long k) {
    Fraccion p;
    fmpz_poly_q_pow(p.get(), a.get(), k);
    return p;
  }
  // FLINT gives the zero polynomial degree -1, but a denominator is not zero, so the result is at
  // least 0.
  static long Grado(const Fraccion& v) { return std::max(fmpz_poly_degree(v.Num()), fmpz_poly_degree(v.Den())); }
  static long Bits(const Fraccion& v) {
    // fmpz_poly_max_bits returns a negative count when some coefficient is negative; labs keeps
    // just the size.
    return std::max(std::labs(fmpz_poly_max_bits(v.Num())), std::labs(fmpz_poly_max_bits(v.Den())));
  }
  // The integer that a constant is, if it is one.
  static bool Entero(const Fraccion& v, orvanta::Entero& n) {
    // The fraction is in lowest terms with a positive denominator, so an integer value has
    // denominator 1: 6/3 is held as 2/1.
    if (!v.Constante() || !fmpz_is_one(v.Den()->coeffs)) return false;
    n = 0;
    // The zero polynomial has no coefficients to read, which is why 0 is set beforehand and the
    // read skipped.
    if (!v.EsCero()) fmpz_get_mpz(n.get_mpz_t(), v.Num()->coeffs);
    return true;
  }
  static bool NumeradorVariable(const Fraccion& v) { return fmpz_poly_degree(v.Num()) > 0; }
  static void Numerador(const Fraccion& v, Poli& d) { fmpz_poly_set(d.get(), v.Num()); }
};

struct Dos {
  static FraccionDos Numero(const Racional& q) { return FraccionDos::Numero(q); }
  static FraccionDos Variable(int i) { return FraccionDos::Variable(i); }
  static void Sumar(FraccionDos& a, const FraccionDos& b) { a.Sumar(b); }
  static void Negar(FraccionDos& a) { a.Negar(); }
  static void Multiplicar(FraccionDos& a, const FraccionDos& b) { a.Multiplicar(b); }
  static void Invertir(FraccionDos& a) { a.Invertir(); }
  static FraccionDos Potencia(const FraccionDos& a, unsigned long k) { return a.Potencia(k); }
  static long Grado(const FraccionDos& v) {
    long g = 0;
    // The largest degree in either variable taken alone, not the total degree: for a^3·b^5 it is
    // 5.
    for (int i = 0; i < 2; ++i) g = std::max({g, v.num.Grado(i), v.den.Grado(i)});
    return g;
  }
  static long Bits(const FraccionDos& v) {
    return std::max(std::labs(fmpz_mpoly_max_bits(v.num.get())), std::labs(fmpz_mpoly_max_bits(v.den.get())));
  }
  static bool Entero(const FraccionDos& v, orvanta::Entero& n) {
    if (!v.Constante() || !fmpz_mpoly_is_one(v.den.get(), ContextoDos())) return false;
    n = 0;
    // A non-zero constant has a single term, so its first coefficient is the value; zero has no
    // terms at all.
    if (!v.EsCero()) fmpz_get_mpz(n.get_mpz_t(), v.num.get()->coeffs);
    return true;
  }
  static bool NumeradorVariable(const FraccionDos& v) { return !v.num.Constante(); }
  static void Numerador(const FraccionDos& v, PoliDos& d) { fmpz_mpoly_set(d.get(), v.num.get(), ContextoDos()); }
};

// Ties each coefficient family to its static operations, so that the reader is written once as
// Ops<C>::….
template <class C>
struct Ops;
template <>
struct Ops<CoeficientesUno> : Uno {};
template <>
struct Ops<CoeficientesDos> : Dos {};

template <class F>
bool Constante(const FormaParametricaT<F>& f) {
  // The empty form stands for 0 and counts as constant too.
  for (const auto& x : f.t)
    if (x.clave >= 0) return false;
  return true;
}

template <class F>
F Valor(const FormaParametricaT<F>& f) {
  // Gives the constant term only, so callers test Constante first or they would lose the unknowns.
  // With no constant term the value is 0.
  for (const auto& x : f.t)
    if (x.clave < 0) return x.coef.Copia();
  return F();
}

template <class F>
FormaParametricaT<F> DeFraccion(F v) {
  FormaParametricaT<F> f;
  // A zero becomes the empty form, which keeps the rule that no stored term has coefficient 0.
  if (!v.EsCero()) f.t.push_back(TerminoParametricoT<F>{-1, std::move(v)});
  return f;
}

template <class C>
void SumarFormas(FormaParametricaT<typename C::F>& a, FormaParametricaT<typename C::F> b, bool restar) {
  // `b` is taken by value because its coefficients are negated in place and its unmatched terms
  // moved into `a`, at the end, which keeps the order of first appearance.
  for (auto& y : b.t) {
    if (restar) Ops<C>::Negar(y.coef);
    bool hallado = false;
    for (std::size_t i = 0; i < a.t.size(); ++i) {
      if (a.t[i].clave != y.clave) continue;
      Ops<C>::Sumar(a.t[i].coef, y.coef);
      // Constante looks at keys alone, so a cancelled unknown has to leave the form: «x+2-x» ends
      // as the single constant 2 and may then serve as a divisor or an exponent.
      if (a.t[i].coef.EsCero()) a.t.erase(a.t.begin() + static_cast<long>(i));
      hallado = true;
      break;
    }
    if (!hallado) a.t.push_back(std::move(y));
  }
}

}  // namespace

template <class C>
LectorParametricoT<C>::LectorParametricoT(const std::vector<std::string>& parametros)
    : escritos_(parametros.size()) {
  for (const std::string& p : parametros) parametros_.push_back(Mayusculas(p));
  CCalcSimb::ConfigurarLexico(lexico_);
}

template <class C>
std::int32_t LectorParametricoT<C>::Clave(const std::string& nombre) {
  // The candidate key is the map's size before insertion, so new names get 0, 1, 2… and key k
  // indexes nombres_. Reading x, y, X gives 0, 1, 0. Leer does not clear the map, so equations
  // read by the same object share their keys.
  const auto r = claves_.emplace(Mayusculas(nombre), static_cast<std::int32_t>(claves_.size()));
  if (r.second) nombres_.push_back(nombre);
  return r.first->second;
}

template <class C>
bool LectorParametricoT<C>::Aparece(const std::string& texto, std::size_t i) {
  // This reloads the reader's own lexer and moves token_, so it can't be called in the middle of a
  // reading; Leer loads its text again.
  lexico_.Buffer(texto);
  for (Siguiente(); token_ != CAnaLex::TOK_FA_; Siguiente())
    if (token_ == CAnaLex::TOK_ID_ && Mayusculas(lexico_.Lex()) == parametros_[i]) return true;
  return false;
}

template <class C>
LecturaParametrica LectorParametricoT<C>::Leer(const std::string& texto, char sep, Forma& forma,
                                               std::vector<D>& divisores) {
  sep_ = sep;
  divisores_ = &divisores;
  texto_ = texto;
  terminoNoLineal_.clear();
  try {
    lexico_.Buffer(texto);
    Siguiente();
    // An Error thrown below leaves `forma` as it was, but divisors noted up to then stay in
    // `divisores`.
    forma = Expresion();
    // Expresion stops at the first token it can't use; anything left over, such as an unmatched
    // closing parenthesis, rejects the text.
    if (token_ != CAnaLex::TOK_FA_) return Lectura::NoExacta;
    return Lectura::Exacta;
  } catch (const Error& e) {
    return e.tipo;
  }
}

template <class C>
void LectorParametricoT<C>::AnotarDivisor(const F& v) {
  // Only the numerator matters: the denominator's zeros come from divisors noted earlier. In
  // «1/((m^2-1)/(m-1))» the inner quotient notes m-1 and the outer one notes m+1.
  if (!Ops<C>::NumeradorVariable(v)) return;
  divisores_->emplace_back();
  Ops<C>::Numerador(v, divisores_->back());
}

template <class C>
typename LectorParametricoT<C>::Forma LectorParametricoT<C>::Expresion() {
  // Parentheses lead back here through Primario, so the nesting depth of the text is the depth of
  // the recursion.
  CheckStack();
  Forma r = Termino();
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    CheckCancel();
    const bool restar = token_ == OPR_MENOS;
    Siguiente();
    SumarFormas<C>(r, Termino(), restar);
  }
  return r;
}

template <class C>
std::size_t LectorParametricoT<C>::InicioToken() const {
  // Takes pBuffer() as the position just past the current token and steps back by the token's
  // length.
  const auto fin = static_cast<std::size_t>(lexico_.pBuffer());
  const std::size_t largo = lexico_.Lex().size();
  return fin >= largo ? fin - largo : 0;
}

template <class C>
void LectorParametricoT<C>::NoLineal() {
  // The offending factor has already been consumed, so the current token is the one after it and
  // marks the end of the quotation: «x*y+1» fails at «+» and quotes «x*y».
  const std::size_t fin = std::min(InicioToken(), texto_.size());
  constexpr std::size_t citado = 40;  // longest term quoted whole; then «…»
  if (fin > inicioTermino_) terminoNoLineal_ = texto_.substr(inicioTermino_, fin - inicioTermino_);
  // The cut text gets one byte, 0x85, the ellipsis in Windows-1252, so it has at most 41 bytes.
  if (terminoNoLineal_.size() > citado) terminoNoLineal_ = terminoNoLineal_.substr(0, citado) + '\x85';
  throw Error{Lectura::NoLineal};
}

template <class C>
typename LectorParametricoT<C>::Forma LectorParametricoT<C>::Termino() {
  // The start of this term, and that of the enclosing one again on return.
  struct Inicio {
    // Held by reference so that the destructor restores it on a throw as well. In «2*(x+y)*z» the
    // inner terms move the start to 3 and 5, and it is back at 0 when the product with z fails, so
    // the whole term is quoted.
    std::size_t& actual;
    std::size_t antes;
    Inicio(std::size_t& a, std::size_t nuevo) : actual(a), antes(a) { actual = nuevo; }
    ~Inicio() { actual = antes; }
  } inicio(inicioTermino_, InicioToken());
  Forma r = Factor();
  while (token_ == OPR_POR || token_ == OPR_DIV) {
    const bool dividir = token_ == OPR_DIV;
    Siguiente();
    Forma d = Factor();
    if (dividir) {
      // The test is on the simplified form, so an unknown that cancelled inside the divisor does
      // no harm.
      if (!Constante(d)) throw Error{Lectura::IncognitaDivisor};
      F v = Valor(d);
      if (v.EsCero()) throw Error{Lectura::DivisionCero};
      // Noted before the inversion, while the numerator of v is still the divisor's own.
      AnotarDivisor(v);
      Ops<C>::Invertir(v);
      d = DeFraccion(std::move(v));
    } else if (!Constante(r) && !Constante(d)) {
      NoLineal();
    }
    // At most one side has unknowns here. For «x/2», r is x and d is 1/2; they trade places and x
    // gets the coefficient 1/2.
    if (!Constante(r)) std::swap(r, d);
    // r is now constant: every term of d times it.
    const F k = Valor(r);
    // Multiplying by 0 would leave terms with coefficient 0. The loop goes on instead of
    // returning, so later factors are still checked: «0*x/0» gives DivisionCero.
    if (k.EsCero()) {
      r = Forma();
      continue;
    }
    for (auto& x : d.t) {
      Ops<C>::Multiplicar(x.coef, k);
      if (Ops<C>::Grado(x.coef) > GRADO_MAXIMO || Ops<C>::Bits(x.coef) > BITS_MAXIMOS)
        throw Error{Lectura::Enorme};
    }
    r = std::move(d);
  }
  return r;
}

// The sign is read below the power, and powers group from the right.
template <class C>
typename LectorParametricoT<C>::Forma LectorParametricoT<C>::Factor() {
  CheckStack();
  // Since the sign belongs to the base, «-2^2» is 4.
  Forma b = Signo();
  if (token_ != OPR_POT) return b;
  Siguiente();
  // The recursion makes «2^3^2» equal 2^9 = 512, and lets an exponent carry its own sign, as in
  // «2^-1».
  Forma e = Factor();
  if (!Constante(e)) throw Error{Lectura::NoExacta};
  Entero n;
  if (!Ops<C>::Entero(Valor(e), n)) throw Error{Lectura::NoExacta};
  // Exponents 0 and 1 are settled before the linearity test, so «x^0» is 1 and «x^1» stays linear;
  // «0^0» also gives 1.
  if (n == 0) return DeFraccion(Ops<C>::Numero(1));
  if (n == 1) return b;
  if (!Constante(b)) NoLineal();
  F v = Valor(b);
  if (v.EsCero()) {
    if (sgn(n) < 0) throw Error{Lectura::DivisionCero};
    return Forma();
  }
  const Entero k = abs(n);
  // Estimated before computing, with k as a big integer so that a huge exponent can't overflow. A
  // non-zero value has at least 1 bit, so k is at most 150000 past this point and get_ui below
  // loses nothing. As it is an estimate, even 1^200000 gives Enorme.
  if (k * Ops<C>::Grado(v) > GRADO_MAXIMO || k * (Ops<C>::Bits(v) + 1) > BITS_MAXIMOS) throw Error{Lectura::Enorme};
  if (sgn(n) < 0) {
    // The base is noted once, not its power, as both vanish at the same values.
    AnotarDivisor(v);
    Ops<C>::Invertir(v);
  }
  return DeFraccion(Ops<C>::Potencia(v, k.get_ui()));
}

template <class C>
typename LectorParametricoT<C>::Forma LectorParametricoT<C>::Signo() {
  bool negativo = false;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    // Each minus flips the flag, so «--x» is x.
    negativo = negativo != (token_ == OPR_MENOS);
    Siguiente();
  }
  Forma r = Primario();
  if (negativo)
    for (auto& x : r.t) Ops<C>::Negar(x.coef);
  return r;
}

template <class C>
typename LectorParametricoT<C>::Forma LectorParametricoT<C>::Primario() {
  if (token_ == OPR_ABRE) {
    Siguiente();
    Forma r = Expresion();
    if (token_ != OPR_CIERRA) throw Error{Lectura::NoExacta};
    Siguiente();
    return r;
  }
  if (token_ == CAnaLex::TOK_NUM_) {
    Racional q;
    if (!LeerRacional(lexico_.Lex(), sep_, q)) throw Error{Lectura::NoExacta};
    // Checked here because a number standing alone passes through no product or power that would
    // measure it.
    if (sgn(q) != 0 && std::labs(MagnitudBinaria(q)) > BITS_MAXIMOS) throw Error{Lectura::Enorme};
    Siguiente();
    return DeFraccion(Ops<C>::Numero(q));
  }
  if (token_ == CAnaLex::TOK_ID_) {
    // Copied before Siguiente, which replaces the lexer's current token.
    const std::string nombre = lexico_.Lex();
    Siguiente();
    const std::string clave = Mayusculas(nombre);
    // Parameters are looked up before functions and constants, so a parameter that shares such a
    // name is still read as the parameter.
    for (std::size_t i = 0; i < parametros_.size(); ++i) {
      if (clave != parametros_[i]) continue;
      if (escritos_[i].empty()) escritos_[i] = nombre;
      return DeFraccion(Ops<C>::Variable(static_cast<int>(i)));
    }
    if (funConst_.PosFunc(nombre) >= 0 || funConst_.PosConst(nombre) >= 0) throw Error{Lectura::NoExacta};
    Forma r;
    // Clave registers the name at once, so Incognitas also lists unknowns that cancel later, as in
    // «x-x».
    r.t.push_back(TerminoParametricoT<F>{Clave(nombre), Ops<C>::Numero(1)});
    return r;
  }
  throw Error{Lectura::NoExacta};
}

// The member bodies live in this .cpp, so other units link against these two instantiations; a new
// coefficient family needs its Ops specialisation and a line here.
template class LectorParametricoT<CoeficientesUno>;
template class LectorParametricoT<CoeficientesDos>;

}  // namespace orvanta
