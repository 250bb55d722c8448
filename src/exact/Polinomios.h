// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in one parameter with FLINT: small owners of FLINT's
// polynomial types (init in the constructor, clear in the destructor, move
// only), the irreducible factors of a polynomial, the approximations of the
// real roots of an irreducible one, and the texts of polynomials and
// quotients of polynomials in the program's own syntax («2*m^2-1»,
// «-(m+1)/(m+2)»), which the calculator reads back as written.
#pragma once

#include <flint/fmpq_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <flint/fmpz_poly_q.h>

#include <string>
#include <vector>

#include "exact/Racional.h"

namespace orvanta {

// Integer polynomial.
class Poli {
 public:
  Poli() { fmpz_poly_init(p_); }
  ~Poli() { fmpz_poly_clear(p_); }
  Poli(Poli&& o) noexcept { fmpz_poly_init(p_); fmpz_poly_swap(p_, o.p_); }
  Poli& operator=(Poli&& o) noexcept { fmpz_poly_swap(p_, o.p_); return *this; }
  Poli(const Poli&) = delete;
  Poli& operator=(const Poli&) = delete;
  Poli Copia() const { Poli c; fmpz_poly_set(c.p_, p_); return c; }
  fmpz_poly_struct* get() { return p_; }
  const fmpz_poly_struct* get() const { return p_; }
  long Grado() const { return fmpz_poly_degree(p_); }

 private:
  fmpz_poly_t p_;
};

// Rational polynomial (an element of a number field Q[m]/(q), reduced).
class PoliRac {
 public:
  PoliRac() { fmpq_poly_init(p_); }
  ~PoliRac() { fmpq_poly_clear(p_); }
  PoliRac(PoliRac&& o) noexcept { fmpq_poly_init(p_); fmpq_poly_swap(p_, o.p_); }
  PoliRac& operator=(PoliRac&& o) noexcept { fmpq_poly_swap(p_, o.p_); return *this; }
  PoliRac(const PoliRac&) = delete;
  PoliRac& operator=(const PoliRac&) = delete;
  PoliRac Copia() const { PoliRac c; fmpq_poly_set(c.p_, p_); return c; }
  fmpq_poly_struct* get() { return p_; }
  const fmpq_poly_struct* get() const { return p_; }

 private:
  fmpq_poly_t p_;
};

// Quotient of integer polynomials, kept in lowest terms by FLINT (common
// factors cancelled, denominator with positive leading coefficient).
class Fraccion {
 public:
  Fraccion() { fmpz_poly_q_init(p_); }
  ~Fraccion() { fmpz_poly_q_clear(p_); }
  Fraccion(Fraccion&& o) noexcept { fmpz_poly_q_init(p_); fmpz_poly_q_swap(p_, o.p_); }
  Fraccion& operator=(Fraccion&& o) noexcept { fmpz_poly_q_swap(p_, o.p_); return *this; }
  Fraccion(const Fraccion&) = delete;
  Fraccion& operator=(const Fraccion&) = delete;
  Fraccion Copia() const { Fraccion c; fmpz_poly_q_set(c.p_, p_); return c; }
  static Fraccion Numero(const Racional& q);
  static Fraccion Variable();  // the parameter itself
  fmpz_poly_q_struct* get() { return p_; }
  const fmpz_poly_q_struct* get() const { return p_; }
  bool EsCero() const { return fmpz_poly_q_is_zero(p_) != 0; }
  // Whether it does not depend on the parameter.
  bool Constante() const {
    return fmpz_poly_degree(p_->num) <= 0 && fmpz_poly_degree(p_->den) <= 0;
  }
  const fmpz_poly_struct* Num() const { return p_->num; }
  const fmpz_poly_struct* Den() const { return p_->den; }

 private:
  fmpz_poly_q_t p_;
};

class FactoresPoli {
 public:
  FactoresPoli() { fmpz_poly_factor_init(f_); }
  ~FactoresPoli() { fmpz_poly_factor_clear(f_); }
  FactoresPoli(const FactoresPoli&) = delete;
  FactoresPoli& operator=(const FactoresPoli&) = delete;
  fmpz_poly_factor_struct* get() { return f_; }

 private:
  fmpz_poly_factor_t f_;
};

// Adds to `lista` the irreducible factors of p of positive degree that it
// does not hold yet, each primitive with a positive leading coefficient.
void AnadirFactores(const fmpz_poly_struct* p, std::vector<Poli>& lista);

// Whether the irreducible q divides p.
bool Divide(const fmpz_poly_struct* q, const fmpz_poly_struct* p);

// The real roots of the irreducible q, ascending: exactly for degree 1,
// as rationals within 2^-60 relative of each root otherwise (the midpoints
// of isolating intervals, found with Sturm sequences and refined by signs).
std::vector<Racional> RaicesReales(const fmpz_poly_struct* q);

// The two real roots of an irreducible quadratic with real roots, exactly,
// in the program's syntax («1+2^(1/2)», «(1-5^(1/2))/2»), the smaller
// first.
std::vector<std::string> RaicesCuadraticas(const fmpz_poly_struct* q);

// Texts in the program's syntax, with `x` for the parameter.
// The expanded polynomial: «2*m^2-3*m+1», «0».
std::string TextoPolinomio(const fmpz_poly_struct* p, const std::string& x);
// A quotient num/den with integer polynomials: content and sign taken out,
// numerator and denominator as products of their irreducible factors when
// `factorizar` («-(m+1)^2/(2*(m+2))»), else expanded («(m^2-1)/3»).
std::string TextoCociente(const fmpz_poly_struct* num, const fmpz_poly_struct* den, const std::string& x,
                          bool factorizar);
std::string TextoFraccion(const Fraccion& f, const std::string& x);
std::string TextoElemento(const PoliRac& e, const std::string& x);
// The text of a rational: «3», «-1/2».
std::string TextoRacionalExacto(const Racional& q);

// Whether a text must be put in parentheses to be a factor of a product
// (it is a sum or begins with a sign).
bool NecesitaParentesis(const std::string& t);
// The opposite of a text, readable back as such: a leading sign before a
// power would be read below the power («-m^2» is (-m)^2), so such a text is
// wrapped: «-(m^2)».
std::string Opuesto(const std::string& t);

}  // namespace orvanta
