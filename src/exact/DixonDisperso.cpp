// SPDX-License-Identifier: GPL-3.0-or-later
// The modular sparse method: a sparse LU modulo a prime below 2^31 picks n
// independent equations, Dixon's p-adic lifting solves them with residues
// that stay in machine words, each value is reconstructed as a fraction
// and the answer is checked exactly against every equation.
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "exact/EliminacionDensa.h"
#include "exact/EliminacionExacta.h"
#include "exact/LuDispersa.h"
#include "exact/ReconstruccionDixon.h"
#include "exact/MemoriaGmp.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

// The rows as machine integers, when every row's absolute sum stays below
// 2^31 (its product with a digit then fits in 63 bits) and every term
// below 2^40; false otherwise.
bool Compactar(const SistemaEntero& e, FilasCompactas& c) {
  c.inicio.assign(1, 0);
  for (std::size_t i = 0; i < e.filas.size(); ++i) {
    std::int64_t suma = 0;
    for (const auto& x : e.filas[i]) {
      if (!fmpz_fits_si(x.second)) return false;
      const slong v = fmpz_get_si(x.second);
      suma += std::min<std::int64_t>(std::labs(v), std::int64_t{1} << 31);
      if (suma >= (std::int64_t{1} << 31)) return false;
      c.columna.push_back(x.first);
      c.valor.push_back(static_cast<std::int32_t>(v));
    }
    c.inicio.push_back(c.columna.size());
    if (fmpz_bits(e.terminos[i]) >= 40) return false;
    c.termino.push_back(fmpz_get_si(e.terminos[i]));
  }
  return true;
}

std::vector<FilaModular> Modulares(const FilasCompactas& c, std::uint32_t p) {
  std::vector<FilaModular> filas(c.termino.size());
  const std::int64_t ps = p;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    filas[i].reserve(c.inicio[i + 1] - c.inicio[i]);
    for (std::size_t k = c.inicio[i]; k < c.inicio[i + 1]; ++k) {
      std::int64_t v = c.valor[k] % ps;
      if (v < 0) v += ps;
      if (v != 0) filas[i].emplace_back(c.columna[k], static_cast<std::uint32_t>(v));
    }
  }
  return filas;
}

// Bits of Hadamard's bounds over the pivot rows, by rows or by columns
// whichever is smaller: |det| <= 2^bitsD and every numerator of Cramer's
// rule (the column of terms in place of one of the matrix's) <= 2^bitsN.
void Cotas(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes, long& bitsN, long& bitsD) {
  long double porFilasN = 0, porFilasD = 0, terminos = 0;
  std::vector<long double> columnas(pivotes.size(), 0);
  for (std::int32_t f : pivotes) {
    long double s = 0;
    for (std::size_t k = c.inicio[static_cast<std::size_t>(f)]; k < c.inicio[static_cast<std::size_t>(f) + 1]; ++k) {
      const long double a = static_cast<long double>(c.valor[k]) * c.valor[k];
      s += a;
      columnas[static_cast<std::size_t>(c.columna[k])] += a;
    }
    const long double b = static_cast<long double>(c.termino[static_cast<std::size_t>(f)]);
    terminos += b * b;
    porFilasD += std::log2(s) / 2;
    porFilasN += std::log2(s + b * b) / 2;
  }
  long double porColumnasD = 0, menor = 0;
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    const long double l = std::log2(columnas[j]) / 2;
    porColumnasD += l;
    menor = j == 0 ? l : std::min(menor, l);
  }
  const long double porColumnasN = porColumnasD - menor + std::log2(std::max<long double>(terminos, 1)) / 2;
  bitsN = static_cast<long>(std::ceil(std::min(porFilasN, porColumnasN))) + 2;
  bitsD = static_cast<long>(std::ceil(std::min(porFilasD, porColumnasD))) + 2;
}

// The p-adic digits of the solution of the pivot rows, of the values
// `cuales` only: digitos[k·pasos + t] is digit t of x(cuales[k]). False when a residue does
// not divide by p (which a correct decomposition never gives).
class Lifting {
 public:
  Lifting(const FilasCompactas& c, const LuDispersa& lu, std::size_t pasos, const std::vector<std::size_t>& cuales)
      : c_(c), lu_(lu), cuales_(cuales), pasos_(pasos), n_(lu.FilasPivote().size()) {}

  bool Digitos(std::vector<std::uint32_t>& digitos) {
    const std::uint32_t p = lu_.Primo();
    const std::vector<std::int32_t>& piv = lu_.FilasPivote();
    std::vector<std::int64_t> r(c_.termino.size(), 0);
    for (std::int32_t f : piv) r[static_cast<std::size_t>(f)] = c_.termino[static_cast<std::size_t>(f)];
    std::vector<std::uint32_t> t(c_.termino.size(), 0), bloque(kBloque * n_);
    digitos.assign(cuales_.size() * pasos_, 0);
    nmod_t mod;
    nmod_init(&mod, p);
    // An offset that makes every residue non-negative before its reduction.
    const std::uint64_t desplazamiento = ((std::uint64_t{1} << 41) / p + 1) * p;
    // p^-1 modulo 2^64, for the exact divisions.
    std::uint64_t inversa = p;
    for (int k = 0; k < 5; ++k) inversa *= 2 - static_cast<std::uint64_t>(p) * inversa;
    for (std::size_t paso = 0; paso < pasos_; ++paso) {
      CheckCancel();
      for (std::int32_t f : piv) {
        std::uint64_t u = static_cast<std::uint64_t>(r[static_cast<std::size_t>(f)]) + desplazamiento;
        // FLINT's NMOD_RED shifts a literal int 0; its two-word form takes a limb.
        NMOD_RED2(u, UWORD(0), u, mod);
        t[static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(u);
      }
      std::uint32_t* y = &bloque[(paso % kBloque) * n_];
      lu_.Resolver(t, y);
      for (std::int32_t f : piv) {
        const std::size_t i = static_cast<std::size_t>(f);
        std::int64_t s = 0;
        for (std::size_t k = c_.inicio[i]; k < c_.inicio[i + 1]; ++k)
          s += static_cast<std::int64_t>(c_.valor[k]) * y[c_.columna[k]];
        const std::uint64_t d = static_cast<std::uint64_t>(r[i] - s);
        const std::int64_t q = static_cast<std::int64_t>(d * inversa);
        if (static_cast<std::uint64_t>(q) * p != d) return false;
        r[i] = q;
      }
      if (paso % kBloque == kBloque - 1 || paso + 1 == pasos_) Volcar(bloque, paso, digitos);
    }
    return true;
  }

 private:
  static constexpr std::size_t kBloque = 32;

  // The digits of the block that ends at step `paso`, each component's
  // together.
  void Volcar(const std::vector<std::uint32_t>& bloque, std::size_t paso, std::vector<std::uint32_t>& digitos) const {
    const std::size_t primero = paso - paso % kBloque;
    for (std::size_t k = 0; k < cuales_.size(); ++k)
      for (std::size_t t = primero; t <= paso; ++t) digitos[k * pasos_ + t] = bloque[(t - primero) * n_ + cuales_[k]];
  }

  const FilasCompactas& c_;
  const LuDispersa& lu_;
  const std::vector<std::size_t>& cuales_;  // the values whose digits are kept
  std::size_t pasos_, n_;
};

// Whether row i holds for x = num/den: A(i)·num = den·b(i).
bool Cumple(const SistemaEntero& e, std::size_t i, const std::vector<Fmpz>& num, const Fmpz& den, Fmpz& s, Fmpz& t) {
  fmpz_zero(s);
  for (const auto& x : e.filas[i]) fmpz_addmul(s, x.second, num[static_cast<std::size_t>(x.first)]);
  fmpz_mul(t, den, e.terminos[i]);
  return fmpz_equal(s, t);
}

// x(i) = num(i)/den in lowest terms: the part of den that any numerator
// shares with it divides G = gcd(den, product of the numerators). Each
// numerator is freed once its value is made.
std::vector<Racional> EnTerminosMinimos(std::vector<Fmpz>& num, const Fmpz& den) {
  Fmpz comun, g, cociente;
  fmpz_one(comun);
  if (!fmpz_is_one(den)) {
    // The products reduced with den's inverse computed once.
    const FmpzInversa inversa(den);
    for (std::size_t i = 0; i < num.size() && !fmpz_is_zero(comun); ++i) {
      if (i % 64 == 0) CheckCancel();
      if (fmpz_is_zero(num[i])) continue;
      fmpz_mul(g, comun, num[i]);
      fmpz_fdiv_qr_preinvn(cociente, comun, g, den, inversa);
    }
  }
  fmpz_gcd(comun, comun, den);
  std::vector<Racional> x(num.size());
  for (std::size_t i = 0; i < num.size(); ++i) {
    if (i % 64 == 0) CheckCancel();
    Racional& v = x[i];
    if (fmpz_is_zero(num[i])) continue;
    fmpz_gcd(g, num[i], comun);
    if (fmpz_is_one(g)) {
      fmpz_get_mpz(v.get_num_mpz_t(), num[i]);
      fmpz_get_mpz(v.get_den_mpz_t(), den);
    } else {
      fmpz_divexact(num[i], num[i], g);
      fmpz_get_mpz(v.get_num_mpz_t(), num[i]);
      fmpz_divexact(g, den, g);
      fmpz_get_mpz(v.get_den_mpz_t(), g);
    }
    fmpz_zero(num[i]);
  }
  return x;
}

// The exact check of x = num/den against every equation that it does not
// hold by construction (`cumplida`): false when a pivot equation fails (the
// lifting went wrong), else whether the others hold too (the pivot rows are
// independent, so the rank is n either way).
bool Comprobar(const SistemaEntero& e, const std::vector<std::int32_t>& pivotes, const std::vector<Fmpz>& num,
               const Fmpz& den, const std::vector<char>& cumplida, bool& compatible) {
  std::vector<char> esPivote(e.filas.size(), 0);
  for (std::int32_t f : pivotes) esPivote[static_cast<std::size_t>(f)] = 1;
  compatible = true;
  Fmpz s1, s2;
  for (std::size_t i = 0; i < e.filas.size(); ++i) {
    if (i % 256 == 0) CheckCancel();
    if (cumplida[i] || Cumple(e, i, num, den, s1, s2)) continue;
    if (esPivote[i]) return false;
    compatible = false;
  }
  return true;
}

enum class Intento { Resuelto, OtroPrimo, NoSabe };

// The fewest digits t with p^t > 2^bits: log2(p) in long double, less a
// margin far above its rounding error, so that t never falls short; for p
// just below 2^31 nearly 31 bits a digit instead of 30.
std::size_t Pasos(long bits, std::uint32_t p) {
  const long double porDigito = std::log2(static_cast<long double>(p)) - 1e-9L;
  return static_cast<std::size_t>(std::floor(static_cast<long double>(bits) / porDigito)) + 1;
}

// The whole method modulo one prime.
Intento ConPrimo(const SistemaEntero& e, const FilasCompactas& c, std::uint32_t p, std::size_t limite,
                 SolucionExacta& r) {
  const std::size_t n = e.n;
  LuDispersa lu;
  const LuDispersa::Estado estado = lu.Descomponer(Modulares(c, p), static_cast<std::int32_t>(n), p, limite);
  if (estado == LuDispersa::Estado::Llena) return Intento::NoSabe;
  if (estado == LuDispersa::Estado::SinPivote) return Intento::OtroPrimo;
  long bitsN = 0, bitsD = 0;
  Cotas(c, lu.FilasPivote(), bitsN, bitsD);
  const std::size_t pasos = Pasos(bitsN + bitsD + 1, p);
  std::vector<Fmpz> num(n);
  Fmpz den;
  std::vector<char> cumplida;
  {
    std::vector<std::uint32_t> digitos;
    const std::vector<std::size_t> cuales = ValoresConDigitos(c, lu.FilasPivote());
    if (!Lifting(c, lu, pasos, cuales).Digitos(digitos)) return Intento::NoSabe;
    if (!Numeradores(c, lu.FilasPivote(), Digitos{digitos, cuales, pasos, p}, bitsN, bitsD, num, den, cumplida))
      return Intento::NoSabe;
  }
  bool compatible = true;
  if (!Comprobar(e, lu.FilasPivote(), num, den, cumplida, compatible)) return Intento::NoSabe;
  SolucionExacta sol;
  sol.rango = static_cast<std::int32_t>(n);
  sol.incompatible = !compatible;
  if (compatible) {
    sol.pivote.assign(n, 1);
    sol.valor = EnTerminosMinimos(num, den);
    sol.libres.assign(n, FilaExacta());
  }
  r = std::move(sol);
  return Intento::Resuelto;
}

}  // namespace

bool ResolverModularDisperso(const SistemaExacto& s, SolucionExacta& r, std::size_t limite, std::uint32_t primero) {
  InstalarMemoriaGmp();
  const std::size_t n = static_cast<std::size_t>(s.n), m = s.filas.size();
  if (n == 0 || m < n) return false;
  const SistemaEntero e = FilasEnteras(s);
  FilasCompactas c;
  if (!Compactar(e, c)) return false;
  // The first prime (a test may choose it), then the two largest below 2^31.
  std::vector<std::uint32_t> primos;
  if (primero != 0) primos.push_back(primero);
  primos.push_back(2147483647u);
  primos.push_back(2147483629u);
  for (std::uint32_t p : primos) {
    const Intento i = ConPrimo(e, c, p, limite, r);
    if (i == Intento::Resuelto) return true;
    if (i == Intento::NoSabe) return false;
  }
  return false;
}

}  // namespace orvanta
