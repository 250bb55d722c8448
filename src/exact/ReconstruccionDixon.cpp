// SPDX-License-Identifier: GPL-3.0-or-later
// The values of the modular sparse method from the digits of its lifting:
// a few converted from base p and reconstructed as fractions, which give
// the common denominator; then each other value from an equation whose
// last unknown it is, an exact division by a small coefficient.
#include "exact/ReconstruccionDixon.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/ulong_extras.h>

#include <cstdlib>

#include "exact/DigitosPadicos.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// One component at a time from its digits: times the denominator so far,
// modulo p^k in the symmetric range, it is its numerator when it is within
// the bound; otherwise it is reconstructed as a fraction a/b, whose b must
// join the common denominator.
class Reconstructor {
 public:
  Reconstructor(const Digitos& d, long bitsN, long bitsD) : d_(d), potencias_(PotenciasDeDos(d.p, d.pasos)) {
    fmpz_set_ui(M_, d.p);
    fmpz_pow_ui(M_, M_, d.pasos);
    fmpz_fdiv_q_2exp(mitad_, M_, 1);
    fmpz_one(cotaN_);
    fmpz_mul_2exp(cotaN_, cotaN_, static_cast<ulong>(bitsN));
    fmpz_one(cotaD_);
    fmpz_mul_2exp(cotaD_, cotaD_, static_cast<ulong>(bitsD));
  }

  // num = the numerator of x(cuales[k]) over den·b; false when none is
  // within the bounds.
  bool Uno(std::size_t k, const Fmpz& den, Fmpz& num, Fmpz& b) {
    JuntarDigitos(X_, &d_.digito[k * d_.pasos], d_.pasos, 1, potencias_, d_.p);
    fmpz_mul(y_, X_, den);
    fmpz_mod(y_, y_, M_);
    if (fmpz_cmp(y_, mitad_) > 0) fmpz_sub(y_, y_, M_);
    fmpz_one(b);
    if (fmpz_cmpabs(y_, cotaN_) <= 0) {
      fmpz_swap(num, y_);
      return true;
    }
    if (fmpz_sgn(y_) < 0) fmpz_add(y_, y_, M_);
    if (!fmpq_reconstruct_fmpz_2(q_, y_, M_, cotaN_, cotaD_)) return false;
    fmpz_set(num, fmpq_numref(static_cast<fmpq*>(q_)));
    fmpz_set(b, fmpq_denref(static_cast<fmpq*>(q_)));
    return true;
  }

 private:
  const Digitos& d_;
  std::vector<Fmpz> potencias_;
  Fmpz M_, mitad_, cotaN_, cotaD_, X_, y_;
  Fmpq q_;
};

// The numerators of the values with digits over one common denominator;
// each factor that a reconstruction adds to it, the values before take at
// the end, once each.
bool Reconstruir(Reconstructor& rec, const std::vector<std::size_t>& cuales, std::vector<Fmpz>& num, Fmpz& den) {
  fmpz_one(den);
  std::vector<std::size_t> cambios;  // positions in `cuales` whose reconstruction enlarged den
  std::vector<Fmpz> factores;        // and by how much
  Fmpz b;
  for (std::size_t k = 0; k < cuales.size(); ++k) {
    if (k % 16 == 0) CheckCancel();
    if (!rec.Uno(k, den, num[cuales[k]], b)) return false;
    if (fmpz_is_one(b)) continue;
    cambios.push_back(k);
    factores.push_back(std::move(b));
    fmpz_mul(den, den, factores.back());
  }
  // Component k takes the product of the factors found after it.
  Fmpz f;
  fmpz_one(f);
  std::size_t hasta = cuales.size();
  for (std::size_t j = cambios.size() + 1; j-- > 0;) {
    const std::size_t desde = j > 0 ? cambios[j - 1] : 0;
    if (!fmpz_is_one(f))
      for (std::size_t k = desde; k < hasta; ++k) fmpz_mul(num[cuales[k]], num[cuales[k]], f);
    if (j > 0) fmpz_mul(f, f, factores[j - 1]);
    hasta = desde;
    CheckCancel();
  }
  return true;
}

// For each column, a pivot row whose last column it is (the one with the
// smallest coefficient there), or -1.
std::vector<std::int32_t> FilasQueDespejan(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes) {
  std::vector<std::int32_t> fila(pivotes.size(), -1);
  std::vector<std::int32_t> coef(pivotes.size(), 0);
  for (std::int32_t f : pivotes) {
    const std::size_t fin = c.inicio[static_cast<std::size_t>(f) + 1];
    if (fin == c.inicio[static_cast<std::size_t>(f)]) continue;
    const std::size_t col = static_cast<std::size_t>(c.columna[fin - 1]);
    const std::int32_t a = std::abs(c.valor[fin - 1]);
    if (fila[col] < 0 || a < coef[col]) {
      fila[col] = f;
      coef[col] = a;
    }
  }
  return fila;
}

// num(col) from row f, whose last column it is: x(col) = s/(a·den) with
// s = den·b - the other terms and a its coefficient. When a/gcd(s, a) = g
// is not 1, den lacks that factor of x(col)'s denominator: den and every
// other numerator take it.
void Despejar(const FilasCompactas& c, std::int32_t f, std::size_t col, Fmpz& den, std::vector<Fmpz>& num, Fmpz& s) {
  const std::size_t i = static_cast<std::size_t>(f);
  fmpz_mul_si(s, den, c.termino[i]);
  const std::size_t fin = c.inicio[i + 1] - 1;
  for (std::size_t k = c.inicio[i]; k < fin; ++k)
    fmpz_submul_si(s, num[static_cast<std::size_t>(c.columna[k])], c.valor[k]);
  slong a = c.valor[fin];
  if (a != 1 && !fmpz_divisible_si(s, a)) {
    const ulong g = static_cast<ulong>(std::labs(a)) / n_gcd(fmpz_fdiv_ui(s, static_cast<ulong>(std::labs(a))),
                                                               static_cast<ulong>(std::labs(a)));
    for (std::size_t k = 0; k < num.size(); ++k)
      if (k != col && !fmpz_is_zero(num[k])) fmpz_mul_ui(num[k], num[k], g);
    fmpz_mul_ui(den, den, g);
    a /= static_cast<slong>(g);
    CheckCancel();
  }
  if (a != 1) fmpz_divexact_si(s, s, a);
  fmpz_swap(num[col], s);
}

}  // namespace

std::vector<std::size_t> ValoresConDigitos(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes) {
  const std::size_t n = pivotes.size();
  const std::vector<std::int32_t> fila = FilasQueDespejan(c, pivotes);
  std::vector<std::size_t> cuales;
  for (std::size_t j = 0; j + 1 < n; ++j)
    if (fila[j] < 0) cuales.push_back(j);
  cuales.push_back(n - 1);
  if (cuales.size() * 2 < n) return cuales;
  cuales.resize(n);
  for (std::size_t j = 0; j < n; ++j) cuales[j] = j;
  return cuales;
}

// The values with digits come from them; the others, in column order,
// from their equations.
bool Numeradores(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes, const Digitos& d, long bitsN,
                 long bitsD, std::vector<Fmpz>& num, Fmpz& den, std::vector<char>& cumplida) {
  const std::size_t n = num.size();
  cumplida.assign(c.termino.size(), 0);
  Reconstructor rec(d, bitsN, bitsD);
  if (!Reconstruir(rec, d.cuales, num, den)) return false;
  if (d.cuales.size() == n) return true;
  const std::vector<std::int32_t> fila = FilasQueDespejan(c, pivotes);
  Fmpz s;
  for (std::size_t j = 0; j + 1 < n; ++j) {
    if (j % 256 == 0) CheckCancel();
    if (fila[j] < 0) continue;
    Despejar(c, fila[j], j, den, num, s);
    cumplida[static_cast<std::size_t>(fila[j])] = 1;
  }
  return true;
}

}  // namespace orvanta
