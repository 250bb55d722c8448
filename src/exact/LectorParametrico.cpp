// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of linear forms with coefficients in the quotients of
// polynomials in one parameter (FLINT's fmpz_poly_q).
#include "exact/LectorParametrico.h"

#include <algorithm>
#include <cstdlib>

#include "exact/Racional.h"
#include "platform/Cancel.h"
#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

namespace {

constexpr std::int32_t OPR_MAS = 0, OPR_MENOS = 1, OPR_POR = 2, OPR_DIV = 3, OPR_POT = 4,
                       OPR_ABRE = 5, OPR_CIERRA = 6;

// Windows-1252 upper case, as the calculator compares names.
std::string Mayusculas(std::string m) {
  for (char& ch : m) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) ch = static_cast<char>(c - 16);
    else if (c == 0xFF) ch = static_cast<char>(0x9F);
  }
  return m;
}

bool Constante(const FormaParametrica& f) {
  for (const TerminoParametrico& x : f.t)
    if (x.clave >= 0) return false;
  return true;
}

Fraccion Valor(const FormaParametrica& f) {
  for (const TerminoParametrico& x : f.t)
    if (x.clave < 0) return x.coef.Copia();
  return Fraccion();
}

FormaParametrica DeFraccion(Fraccion v) {
  FormaParametrica f;
  if (!v.EsCero()) f.t.push_back(TerminoParametrico{-1, std::move(v)});
  return f;
}

bool Grande(const Fraccion& v) {
  return fmpz_poly_degree(v.Num()) > LectorParametrico::GRADO_MAXIMO ||
         fmpz_poly_degree(v.Den()) > LectorParametrico::GRADO_MAXIMO ||
         fmpz_poly_max_bits(v.Num()) > 300000 || fmpz_poly_max_bits(v.Den()) > 300000;
}

void Sumar(FormaParametrica& a, FormaParametrica b, bool restar) {
  for (TerminoParametrico& y : b.t) {
    if (restar) fmpz_poly_q_neg(y.coef.get(), y.coef.get());
    bool hallado = false;
    for (std::size_t i = 0; i < a.t.size(); ++i) {
      if (a.t[i].clave != y.clave) continue;
      fmpz_poly_q_add(a.t[i].coef.get(), a.t[i].coef.get(), y.coef.get());
      if (a.t[i].coef.EsCero()) a.t.erase(a.t.begin() + static_cast<long>(i));
      hallado = true;
      break;
    }
    if (!hallado) a.t.push_back(std::move(y));
  }
}

}  // namespace

LectorParametrico::LectorParametrico(const std::string& parametro) : parametro_(Mayusculas(parametro)) {
  CCalcSimb::ConfigurarLexico(lexico_);
}

std::int32_t LectorParametrico::Clave(const std::string& nombre) {
  const auto r = claves_.emplace(Mayusculas(nombre), static_cast<std::int32_t>(claves_.size()));
  if (r.second) nombres_.push_back(nombre);
  return r.first->second;
}

bool LectorParametrico::Aparece(const std::string& texto) {
  lexico_.Buffer(texto);
  for (Siguiente(); token_ != CAnaLex::TOK_FA_; Siguiente())
    if (token_ == CAnaLex::TOK_ID_ && Mayusculas(lexico_.Lex()) == parametro_) return true;
  return false;
}

LectorParametrico::Lectura LectorParametrico::Leer(const std::string& texto, char sep, FormaParametrica& forma,
                                                   std::vector<Poli>& divisores) {
  sep_ = sep;
  divisores_ = &divisores;
  try {
    lexico_.Buffer(texto);
    Siguiente();
    forma = Expresion();
    if (token_ != CAnaLex::TOK_FA_) return Lectura::NoExacta;
    return Lectura::Exacta;
  } catch (const Error& e) {
    return e.tipo;
  }
}

FormaParametrica LectorParametrico::Expresion() {
  CheckStack();
  FormaParametrica r = Termino();
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    CheckCancel();
    const bool restar = token_ == OPR_MENOS;
    Siguiente();
    Sumar(r, Termino(), restar);
  }
  return r;
}

FormaParametrica LectorParametrico::Termino() {
  FormaParametrica r = Factor();
  while (token_ == OPR_POR || token_ == OPR_DIV) {
    const bool dividir = token_ == OPR_DIV;
    Siguiente();
    FormaParametrica d = Factor();
    if (dividir) {
      if (!Constante(d)) throw Error{Lectura::IncognitaDivisor};
      Fraccion v = Valor(d);
      if (v.EsCero()) throw Error{Lectura::DivisionCero};
      if (fmpz_poly_degree(v.Num()) > 0) divisores_->push_back(Poli());
      if (fmpz_poly_degree(v.Num()) > 0) fmpz_poly_set(divisores_->back().get(), v.Num());
      fmpz_poly_q_inv(v.get(), v.get());
      d = DeFraccion(std::move(v));
    } else if (!Constante(r) && !Constante(d)) {
      throw Error{Lectura::NoLineal};
    }
    if (!Constante(r)) std::swap(r, d);
    // r is now constant: every term of d times it.
    const Fraccion k = Valor(r);
    if (k.EsCero()) {
      r = FormaParametrica();
      continue;
    }
    for (TerminoParametrico& x : d.t) {
      fmpz_poly_q_mul(x.coef.get(), x.coef.get(), k.get());
      if (Grande(x.coef)) throw Error{Lectura::Enorme};
    }
    r = std::move(d);
  }
  return r;
}

// The sign is read below the power, and powers group from the right.
FormaParametrica LectorParametrico::Factor() {
  CheckStack();
  FormaParametrica b = Signo();
  if (token_ != OPR_POT) return b;
  Siguiente();
  FormaParametrica e = Factor();
  if (!Constante(e)) throw Error{Lectura::NoExacta};
  const Fraccion ev = Valor(e);
  if (!ev.Constante()) throw Error{Lectura::NoExacta};
  // An integer exponent: a constant numerator over 1.
  if (fmpz_poly_degree(ev.Den()) > 0 || !fmpz_is_one(ev.Den()->coeffs)) throw Error{Lectura::NoExacta};
  Entero n = 0;
  if (!ev.EsCero()) fmpz_get_mpz(n.get_mpz_t(), ev.Num()->coeffs);
  if (n == 0) return DeFraccion(Fraccion::Numero(1));
  if (n == 1) return b;
  if (!Constante(b)) throw Error{Lectura::NoLineal};
  Fraccion v = Valor(b);
  if (v.EsCero()) {
    if (sgn(n) < 0) throw Error{Lectura::DivisionCero};
    return FormaParametrica();
  }
  const long grado = std::max(fmpz_poly_degree(v.Num()), fmpz_poly_degree(v.Den()));
  const long bits = std::max(fmpz_poly_max_bits(v.Num()), fmpz_poly_max_bits(v.Den()));
  const Entero k = abs(n);
  if (k * grado > GRADO_MAXIMO || k * (std::abs(bits) + 1) > 300000) throw Error{Lectura::Enorme};
  if (sgn(n) < 0) {
    if (fmpz_poly_degree(v.Num()) > 0) {
      divisores_->push_back(Poli());
      fmpz_poly_set(divisores_->back().get(), v.Num());
    }
    fmpz_poly_q_inv(v.get(), v.get());
  }
  Fraccion p;
  fmpz_poly_q_pow(p.get(), v.get(), k.get_ui());
  return DeFraccion(std::move(p));
}

FormaParametrica LectorParametrico::Signo() {
  bool negativo = false;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    negativo = negativo != (token_ == OPR_MENOS);
    Siguiente();
  }
  FormaParametrica r = Primario();
  if (negativo)
    for (TerminoParametrico& x : r.t) fmpz_poly_q_neg(x.coef.get(), x.coef.get());
  return r;
}

FormaParametrica LectorParametrico::Primario() {
  if (token_ == OPR_ABRE) {
    Siguiente();
    FormaParametrica r = Expresion();
    if (token_ != OPR_CIERRA) throw Error{Lectura::NoExacta};
    Siguiente();
    return r;
  }
  if (token_ == CAnaLex::TOK_NUM_) {
    Racional q;
    if (!LeerRacional(lexico_.Lex(), sep_, q)) throw Error{Lectura::NoExacta};
    if (sgn(q) != 0 && std::abs(MagnitudBinaria(q)) > 300000) throw Error{Lectura::Enorme};
    Siguiente();
    return DeFraccion(Fraccion::Numero(q));
  }
  if (token_ == CAnaLex::TOK_ID_) {
    const std::string nombre = lexico_.Lex();
    Siguiente();
    if (Mayusculas(nombre) == parametro_) {
      if (!visto_) escrito_ = nombre;
      visto_ = true;
      return DeFraccion(Fraccion::Variable());
    }
    if (funConst_.PosFunc(nombre) >= 0 || funConst_.PosConst(nombre) >= 0) throw Error{Lectura::NoExacta};
    FormaParametrica r;
    r.t.push_back(TerminoParametrico{Clave(nombre), Fraccion::Numero(1)});
    return r;
  }
  throw Error{Lectura::NoExacta};
}

}  // namespace orvanta
