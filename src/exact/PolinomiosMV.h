// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in two parameters with FLINT's fmpz_mpoly: a small owner,
// quotients kept in lowest terms (FLINT's gcd), irreducible factors, the
// substitution of one parameter by a quotient of polynomials in the other,
// and the texts in the program's syntax. Variable 0 and 1 are the first
// and the second parameter, in lexicographic order.
#pragma once

#include <flint/fmpz_mpoly.h>
#include <flint/fmpz_mpoly_factor.h>

#include <string>
#include <vector>

#include "exact/Polinomios.h"
#include "exact/Racional.h"

namespace orvanta {

// The context of polynomials in two variables (read only once made).
const fmpz_mpoly_ctx_struct* ContextoDos();

class PoliDos {
 public:
  PoliDos() { fmpz_mpoly_init(p_, ContextoDos()); }
  ~PoliDos() { fmpz_mpoly_clear(p_, ContextoDos()); }
  PoliDos(PoliDos&& o) noexcept { fmpz_mpoly_init(p_, ContextoDos()); fmpz_mpoly_swap(p_, o.p_, ContextoDos()); }
  PoliDos& operator=(PoliDos&& o) noexcept { fmpz_mpoly_swap(p_, o.p_, ContextoDos()); return *this; }
  PoliDos(const PoliDos&) = delete;
  PoliDos& operator=(const PoliDos&) = delete;
  PoliDos Copia() const { PoliDos c; fmpz_mpoly_set(c.p_, p_, ContextoDos()); return c; }
  fmpz_mpoly_struct* get() { return p_; }
  const fmpz_mpoly_struct* get() const { return p_; }
  bool EsCero() const { return fmpz_mpoly_is_zero(p_, ContextoDos()) != 0; }
  bool Constante() const { return fmpz_mpoly_is_fmpz(p_, ContextoDos()) != 0; }
  long Grado(int variable) const { return fmpz_mpoly_degree_si(p_, variable, ContextoDos()); }

 private:
  fmpz_mpoly_t p_;
};

// num/den in lowest terms, den with a positive leading coefficient.
class FraccionDos {
 public:
  FraccionDos() { fmpz_mpoly_one(den.get(), ContextoDos()); }
  FraccionDos Copia() const;
  static FraccionDos Numero(const Racional& q);
  static FraccionDos Variable(int i);
  bool EsCero() const { return num.EsCero(); }
  bool Constante() const { return num.Constante() && den.Constante(); }
  void Sumar(const FraccionDos& b);
  void Restar(const FraccionDos& b);
  void Multiplicar(const FraccionDos& b);
  void Dividir(const FraccionDos& b);  // b not 0
  void Invertir();                      // not 0
  void Negar();
  FraccionDos Potencia(unsigned long k) const;
  int Signo() const;  // of the leading coefficient of num

  PoliDos num, den;

 private:
  void Normalizar();
};

// The irreducible factors of positive degree of p not yet in `lista`,
// primitive with a positive leading coefficient.
void AnadirFactoresDos(const PoliDos& p, std::vector<PoliDos>& lista);

// p with variable `otra` replaced by `valor` (a quotient in the variable
// `libre`, as a univariate Fraccion).
Fraccion Sustituir(const PoliDos& p, int libre, const Fraccion& valor);
// The univariate polynomial of p when it depends only on `variable`.
Poli Univariado(const PoliDos& p, int variable);

// Texts with the names of the two variables.
std::string TextoPoliDos(const PoliDos& p, const std::string nombres[2]);
std::string TextoFraccionDos(const FraccionDos& f, const std::string nombres[2]);

}  // namespace orvanta
