// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's rules for sums, signs, products, quotients and powers, on
// linear forms with rational coefficients. Only the order of the terms
// follows the calculator (it decides the columns); every value is exact.
#include "exact/LectorExacto.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Bits that CIFRAS_MAXIMAS decimal digits take (log2 10 = 3.3219...).
constexpr long kBitsMaximos = reglas::CIFRAS_MAXIMAS * 33219 / 10000 + 1;

long Bits(const mpz_t z) { return static_cast<long>(mpz_sizeinbase(z, 2)); }

// Bits of the larger of numerator and denominator.
long BitsRacional(const Racional& q) {
  return std::max(Bits(q.get_num_mpz_t()), Bits(q.get_den_mpz_t()));
}

}  // namespace

Racional FormaExacta::Valor() const {
  Racional v;
  for (const TerminoExacto& x : t) v += x.coef;
  return v;
}

FormaExacta FormaExacta::Cero() {
  FormaExacta f;
  f.t.push_back(TerminoExacto{});
  return f;
}

FormaExacta FormaExacta::Numero(const Racional& q) {
  FormaExacta f;
  f.t.push_back(TerminoExacto{-1, -1, q});
  return f;
}

long FormaExacta::Buscar(std::int32_t clave, std::size_t n) const {
  if (n <= 16) {
    for (std::size_t i = 0; i < n; ++i)
      if (t[i].clave == clave) return static_cast<long>(i);
    return -1;
  }
  if (!conIndice) {
    indice.assign(indice.size(), -1);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(t[i].clave + 1);
      if (k >= indice.size()) indice.resize(k + 1, -1);
      indice[k] = static_cast<std::int32_t>(i);
    }
    conIndice = true;
  }
  const std::size_t k = static_cast<std::size_t>(clave + 1);
  return k < indice.size() ? indice[k] : -1;
}

namespace {

// x * y in machine words when every part has at most 32 bits (the
// numbers of a text are mostly small): the lowest terms are unique, so the
// result is GMP's. False for larger numbers.
bool MultiplicarPequenos(Racional& x, const Racional& y) {
  const auto parte = [](const mpz_t z, std::uint64_t& v) {
    if (mpz_size(z) > 1) return false;
    v = mpz_getlimbn(z, 0);
    return mpz_size(z) == 0 || v <= 0xFFFFFFFFu;
  };
  std::uint64_t nx = 0, dx = 0, ny = 0, dy = 0;
  if (!parte(x.get_num_mpz_t(), nx) || !parte(x.get_den_mpz_t(), dx) || !parte(y.get_num_mpz_t(), ny) ||
      !parte(y.get_den_mpz_t(), dy))
    return false;
  if (mpz_size(x.get_num_mpz_t()) == 0) nx = 0;
  if (mpz_size(y.get_num_mpz_t()) == 0) ny = 0;
  const bool negativo = (mpz_sgn(x.get_num_mpz_t()) < 0) != (mpz_sgn(y.get_num_mpz_t()) < 0);
  std::uint64_t n = nx * ny, d = dx * dy;
  if (n == 0) {
    x = 0;
    return true;
  }
  const std::uint64_t g = std::gcd(n, d);
  n /= g;
  d /= g;
  mpz_set_ui(x.get_num_mpz_t(), static_cast<unsigned long>(n));
  if (negativo) mpz_neg(x.get_num_mpz_t(), x.get_num_mpz_t());
  mpz_set_ui(x.get_den_mpz_t(), static_cast<unsigned long>(d));
  return true;
}

}  // namespace

namespace reglas {

void ComprobarTamano(const Racional& q) {
  if (BitsRacional(q) > kBitsMaximos) throw NumeroEnorme{};
}

void Multiplicar(Racional& x, const Racional& y) {
  // The product's numerator and denominator are at most as long as the sums
  // of the factors' (before lowest terms).
  const long num = Bits(x.get_num_mpz_t()) + Bits(y.get_num_mpz_t());
  const long den = Bits(x.get_den_mpz_t()) + Bits(y.get_den_mpz_t());
  if (std::max(num, den) > kBitsMaximos + 1) throw NumeroEnorme{};
  if (num <= 64 && den <= 64 && MultiplicarPequenos(x, y)) return;
  x *= y;
}

namespace {

Racional Producto(const Racional& a, const Racional& b) {
  Racional p = a;
  Multiplicar(p, b);
  return p;
}

void Anotar(const FormaExacta& a, std::int32_t clave, std::size_t posicion) {
  if (!a.conIndice) return;
  const std::size_t k = static_cast<std::size_t>(clave + 1);
  if (k >= a.indice.size()) a.indice.resize(k + 1, -1);
  a.indice[k] = static_cast<std::int32_t>(posicion);
}

}  // namespace

// One term added (see Suma): combined with its like term, which then comes
// first, or appended; "0" and terms that come to 0 are left out.
void SumarTermino(FormaExacta& a, TerminoExacto y) {
  const long i = a.Buscar(y.clave);
  if (i < 0) {
    if (a.EsCero()) {
      a.t.clear();
      a.conIndice = false;
    }
    if (sgn(y.coef) != 0) {
      Anotar(a, y.clave, a.t.size());
      a.t.push_back(std::move(y));
    }
    if (a.t.empty()) a = FormaExacta::Cero();
    return;
  }
  const std::size_t k = static_cast<std::size_t>(i);
  a.t[k].coef += y.coef;
  a.conIndice = false;
  if (sgn(a.t[k].coef) == 0) {
    a.t.erase(a.t.begin() + i);
  } else {
    ComprobarTamano(a.t[k].coef);
    std::rotate(a.t.begin(), a.t.begin() + i, a.t.begin() + i + 1);
  }
  if (a.t.empty()) a = FormaExacta::Cero();
}

void SumarUltimo(FormaExacta& a) {
  const std::size_t n = a.t.size() - 1;
  TerminoExacto& y = a.t[n];
  const long i = a.Buscar(y.clave, n);
  if (i < 0) {
    if (n == 1 && a.t[0].clave < 0 && sgn(a.t[0].coef) == 0) {
      a.t.erase(a.t.begin());
      a.conIndice = false;
    }
    if (sgn(a.t.back().coef) != 0) {
      Anotar(a, a.t.back().clave, a.t.size() - 1);
    } else {
      a.t.pop_back();
    }
    if (a.t.empty()) a = FormaExacta::Cero();
    return;
  }
  const std::size_t k = static_cast<std::size_t>(i);
  a.t[k].coef += y.coef;
  a.t.pop_back();
  a.conIndice = false;
  if (sgn(a.t[k].coef) == 0) {
    a.t.erase(a.t.begin() + i);
  } else {
    ComprobarTamano(a.t[k].coef);
    std::rotate(a.t.begin(), a.t.begin() + i, a.t.begin() + i + 1);
  }
  if (a.t.empty()) a = FormaExacta::Cero();
}

namespace {

// Like terms are combined; the combined terms come first (in the order of
// a), then the other terms of a, then those of b; terms that come to 0 and
// the text "0" itself are left out. The terms of b are moved when it is
// not needed afterwards.
template <bool Mover, class B>
FormaExacta SumaDe(FormaExacta a, B& b) {
  auto tomar = [](auto& x) -> decltype(auto) {
    if constexpr (Mover) return std::move(x);
    else return static_cast<const TerminoExacto&>(x);
  };
  const std::size_t na = a.t.size(), nb = b.t.size();
  if (nb == 1) {
    SumarTermino(a, tomar(b.t[0]));
    return a;
  }
  std::vector<long> enA(nb, -1);
  bool alguno = false;
  for (std::size_t j = 0; j < nb; ++j) {
    enA[j] = a.Buscar(b.t[j].clave);
    alguno = alguno || enA[j] >= 0;
  }
  if (!alguno) {
    if (a.EsCero()) {
      a.t.clear();
      a.conIndice = false;
    }
    for (auto& x : b.t) {
      if (sgn(x.coef) == 0) continue;
      Anotar(a, x.clave, a.t.size());
      a.t.push_back(tomar(x));
    }
    if (a.t.empty()) return FormaExacta::Cero();
    return a;
  }
  std::vector<long> enB(na, -1);
  for (std::size_t j = 0; j < nb; ++j)
    if (enA[j] >= 0) enB[static_cast<std::size_t>(enA[j])] = static_cast<long>(j);
  FormaExacta r;
  r.t.reserve(na + nb);
  for (std::size_t i = 0; i < na; ++i) {
    if (enB[i] < 0) continue;
    Racional s = a.t[i].coef + b.t[static_cast<std::size_t>(enB[i])].coef;
    if (sgn(s) == 0) continue;
    ComprobarTamano(s);
    r.t.push_back(TerminoExacto{a.t[i].clave, a.t[i].grafia, std::move(s)});
  }
  for (std::size_t i = 0; i < na; ++i)
    if (enB[i] < 0 && sgn(a.t[i].coef) != 0) r.t.push_back(std::move(a.t[i]));
  for (std::size_t j = 0; j < nb; ++j)
    if (enA[j] < 0 && sgn(b.t[j].coef) != 0) r.t.push_back(tomar(b.t[j]));
  if (r.t.empty()) return FormaExacta::Cero();
  return r;
}

}  // namespace

FormaExacta Suma(FormaExacta a, const FormaExacta& b) { return SumaDe<false>(std::move(a), b); }

FormaExacta Suma(FormaExacta a, FormaExacta&& b) { return SumaDe<true>(std::move(a), b); }

FormaExacta Opuesto(FormaExacta a) {
  for (TerminoExacto& x : a.t) x.coef = -x.coef;
  return a;
}

FormaExacta Resta(FormaExacta a, FormaExacta b) { return Suma(std::move(a), Opuesto(std::move(b))); }

namespace {

// A number c (not 0) times a form f of several terms: what the rule below
// gives, without its sums. With the number first, the partial sum of all
// the products is added to "0": a constant among them is combined with it
// (and so checked) and comes first. With the number second, the products
// are added one by one: only the first is combined with "0". False (and
// nothing done) where a product is 0, which the sums would treat apart.
bool PorNumero(const Racional& c, const FormaExacta& f, bool numeroPrimero, FormaExacta& r) {
  CheckCancel();
  r.t.clear();
  r.t.reserve(f.t.size());
  long constante = -1;
  for (const TerminoExacto& x : f.t) {
    Racional p = Producto(c, x.coef);
    if (sgn(p) == 0) return false;
    if (x.clave < 0) constante = static_cast<long>(r.t.size());
    r.t.push_back(TerminoExacto{x.clave, x.grafia, std::move(p)});
  }
  if (numeroPrimero && constante >= 0) {
    ComprobarTamano(r.t[static_cast<std::size_t>(constante)].coef);
    std::rotate(r.t.begin(), r.t.begin() + constante, r.t.begin() + constante + 1);
  } else if (!numeroPrimero && constante == 0) {
    ComprobarTamano(r.t[0].coef);
  }
  return true;
}

}  // namespace

bool PorNumeroEnSitio(FormaExacta& f, const Racional& c, bool numeroPrimero) {
  if (f.t.size() < 2 || sgn(c) == 0) return false;
  for (const TerminoExacto& x : f.t)
    if (sgn(x.coef) == 0) return false;
  CheckCancel();
  long constante = -1;
  for (std::size_t k = 0; k < f.t.size(); ++k) {
    Multiplicar(f.t[k].coef, c);
    if (f.t[k].clave < 0) constante = static_cast<long>(k);
  }
  f.conIndice = false;
  // As PorNumero: where the sums of the general rule combine a constant
  // with "0", it is checked, and with the number first it comes first.
  if (numeroPrimero && constante >= 0) {
    ComprobarTamano(f.t[static_cast<std::size_t>(constante)].coef);
    std::rotate(f.t.begin(), f.t.begin() + constante, f.t.begin() + constante + 1);
  } else if (!numeroPrimero && constante == 0) {
    ComprobarTamano(f.t[0].coef);
  }
  return true;
}

// Term by term of a: the products with every term of b form one partial
// sum, which is added to the result so far (which starts as "0").
FormaExacta Producto(const FormaExacta& a, const FormaExacta& b) {
  const bool ca = a.Constante(), cb = b.Constante();
  if (!ca && !cb) throw NoExacto{};
  if (a.t.size() == 1 && b.t.size() == 1) {
    // A number times a term: one term, or "0".
    Racional p = Producto(a.t[0].coef, b.t[0].coef);
    if (sgn(p) == 0) return FormaExacta::Cero();
    const TerminoExacto& nombre = a.t[0].clave >= 0 ? a.t[0] : b.t[0];
    FormaExacta r;
    r.t.push_back(TerminoExacto{nombre.clave, nombre.grafia, std::move(p)});
    return r;
  }
  FormaExacta directo;
  if (a.t.size() == 1 && a.t[0].clave < 0 && sgn(a.t[0].coef) != 0 && PorNumero(a.t[0].coef, b, true, directo))
    return directo;
  if (b.t.size() == 1 && b.t[0].clave < 0 && sgn(b.t[0].coef) != 0 && PorNumero(b.t[0].coef, a, false, directo))
    return directo;
  FormaExacta acc = FormaExacta::Cero();
  FormaExacta parcial;
  for (const TerminoExacto& x : a.t) {
    CheckCancel();
    parcial.t.clear();
    for (const TerminoExacto& y : b.t) {
      Racional p = Producto(x.coef, y.coef);
      if (sgn(p) == 0) continue;
      const TerminoExacto& nombre = x.clave >= 0 ? x : y;
      parcial.t.push_back(TerminoExacto{nombre.clave, nombre.grafia, std::move(p)});
    }
    if (parcial.t.empty()) parcial = FormaExacta::Cero();
    acc = Suma(std::move(acc), std::move(parcial));
  }
  return acc;
}

// A quotient by a number: the dividend's terms each divided, in its order.
FormaExacta Cociente(FormaExacta a, const FormaExacta& b) {
  if (!b.Constante()) throw NoExacto{};
  const Racional v = b.Valor();
  if (sgn(v) == 0) throw NoExacto{};  // the calculator's division by zero
  if (v == 1) return a;
  Racional inv = 1 / v;
  for (TerminoExacto& x : a.t) Multiplicar(x.coef, inv);
  return a;
}

FormaExacta Potencia(FormaExacta b, const FormaExacta& e) {
  if (!e.Constante()) throw NoExacto{};
  const Racional ev = e.Valor();
  if (ev.get_den() != 1) throw NoExacto{};  // a power that is not integer
  if (sgn(ev) == 0) return FormaExacta::Numero(1);
  if (ev == 1) return b;
  // 0 to a negative power is the calculator's division by zero.
  if (b.EsCero()) {
    if (sgn(ev) < 0) throw NoExacto{};
    return FormaExacta::Cero();
  }
  if (!b.Constante()) throw NoExacto{};
  const Racional bv = b.Valor();
  if (bv == 1) return FormaExacta::Numero(1);
  const Entero& n = ev.get_num();
  if (bv == -1) return FormaExacta::Numero(mpz_odd_p(n.get_mpz_t()) ? -1 : 1);
  // The result has |n| times the base's bits, give or take one per factor:
  // refuse it before a single multiplication is done.
  const long bits = BitsRacional(bv);
  const Entero necesarios = abs(n) * Entero(bits - 1);
  if (necesarios > kBitsMaximos) throw NumeroEnorme{};
  const unsigned long k = Entero(abs(n)).get_ui();
  Racional r;
  mpz_pow_ui(r.get_num_mpz_t(), bv.get_num_mpz_t(), k);
  mpz_pow_ui(r.get_den_mpz_t(), bv.get_den_mpz_t(), k);
  if (mpz_sgn(r.get_den_mpz_t()) < 0) {
    mpz_neg(r.get_den_mpz_t(), r.get_den_mpz_t());
    mpz_neg(r.get_num_mpz_t(), r.get_num_mpz_t());
  }
  if (sgn(n) < 0) r = 1 / r;
  ComprobarTamano(r);
  return FormaExacta::Numero(r);
}

}  // namespace reglas

}  // namespace orvanta
