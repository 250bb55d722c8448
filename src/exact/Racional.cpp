// SPDX-License-Identifier: GPL-3.0-or-later
// Exact numbers of the solver: reading of literals, rounding to 15
// significant digits and fraction texts.
#include "exact/Racional.h"

#include <cmath>
#include <vector>

#include "platform/NumberText.h"

namespace orvanta {

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

// 10^e as an integer.
Entero Potencia10(unsigned long e) {
  Entero r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
  return r;
}

// Number of decimal digits of a positive integer.
long Digitos(const Entero& z) {
  long d = static_cast<long>(mpz_sizeinbase(z.get_mpz_t(), 10));
  // mpz_sizeinbase may answer one too many.
  if (d > 1 && z < Potencia10(static_cast<unsigned long>(d - 1))) --d;
  return d;
}

// Text of an integer: as text() writes it when it has at most 15
// significant digits (text reads them back exactly), else all its digits.
std::string TextoEntero(const Entero& z, char sep) {
  if (z == 0) return "0";
  Entero sinCeros;
  mpz_abs(sinCeros.get_mpz_t(), z.get_mpz_t());
  // All factors 10 at once (dividing one at a time is quadratic in the
  // number of zeros).
  mpz_remove(sinCeros.get_mpz_t(), sinCeros.get_mpz_t(), Entero(10).get_mpz_t());
  // mpz_sizeinbase may answer one too many: only a short one needs counting.
  if (mpz_sizeinbase(sinCeros.get_mpz_t(), 10) <= 16 && Digitos(sinCeros) <= 15)
    return TextoRacional(Racional(z), sep);
  return z.get_str();
}

}  // namespace

bool LeerRacional(std::string_view t, char sep, Racional& valor) {
  // Short literals without an exponent (the common case) without texts.
  if (t.size() <= 18) {
    unsigned long long n = 0, d = 1;
    std::size_t i = 0;
    bool conSep = false, bien = !t.empty();
    for (; i < t.size() && bien; ++i) {
      const char c = t[i];
      if (EsDigito(c)) {
        n = n * 10 + static_cast<unsigned long long>(c - '0');
        if (conSep) d *= 10;
      } else if (c == sep && !conSep) {
        conSep = true;
      } else {
        bien = false;
      }
    }
    if (bien && !(t.size() == 1 && conSep)) {
      mpz_set_ui(valor.get_num_mpz_t(), static_cast<unsigned long>(n));
      mpz_set_ui(valor.get_den_mpz_t(), static_cast<unsigned long>(d));
      if (d != 1) valor.canonicalize();
      return true;
    }
  }
  std::size_t i = 0;
  std::string digitos;
  long decimales = 0;
  while (i < t.size() && EsDigito(t[i])) digitos += t[i++];
  if (i < t.size() && t[i] == sep) {
    ++i;
    while (i < t.size() && EsDigito(t[i])) {
      digitos += t[i++];
      ++decimales;
    }
  }
  if (digitos.empty()) return false;
  long exponente = 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    if (i >= t.size() || !EsDigito(t[i])) return false;
    while (i < t.size() && EsDigito(t[i])) {
      if (exponente > 100000) return false;
      exponente = exponente * 10 + (t[i++] - '0');
    }
    if (negativo) exponente = -exponente;
  }
  if (i != t.size()) return false;
  const long e = exponente - decimales;
  if (e > 100000 || e < -100000) return false;
  Entero n(digitos, 10);
  if (e >= 0) {
    valor = Racional(n * Potencia10(static_cast<unsigned long>(e)));
  } else {
    valor = Racional(n, Potencia10(static_cast<unsigned long>(-e)));
    valor.canonicalize();
  }
  return true;
}

long MagnitudBinaria(const Racional& q) {
  return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
         static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

namespace {

// 10^0 .. 10^(kPotencias-1), built once.
constexpr unsigned long kPotencias = 400;
const std::vector<Entero>& TablaPotencias() {
  static const std::vector<Entero> t = [] {
    std::vector<Entero> v(kPotencias);
    v[0] = 1;
    for (unsigned long i = 1; i < kPotencias; ++i) v[i] = v[i - 1] * 10;
    return v;
  }();
  return t;
}

void MultiplicarPot10(Entero& z, long k) {
  if (k <= 0) return;
  if (static_cast<unsigned long>(k) < kPotencias) z *= TablaPotencias()[static_cast<std::size_t>(k)];
  else z *= Potencia10(static_cast<unsigned long>(k));
}

// The %G layout of the 15 digits d (no trailing zeros) times 10^x, as text()
// writes it.
std::string Disposicion(bool negativo, std::string d, long x, char sep) {
  std::string s = negativo ? "-" : "";
  if (x >= -4 && x < 15) {
    if (x >= 0) {
      const std::size_t enteros = static_cast<std::size_t>(x) + 1;
      if (d.size() <= enteros) {
        s += d;
        s.append(enteros - d.size(), '0');
      } else {
        s.append(d, 0, enteros);
        s += sep;
        s.append(d, enteros, std::string::npos);
      }
    } else {
      s += '0';
      s += sep;
      s.append(static_cast<std::size_t>(-x - 1), '0');
      s += d;
    }
    return s;
  }
  s += d[0];
  if (d.size() > 1) {
    s += sep;
    s.append(d, 1, std::string::npos);
  }
  s += 'E';
  s += x < 0 ? '-' : '+';
  const long a = x < 0 ? -x : x;
  if (a < 10) s += '0';
  s += std::to_string(a);
  return s;
}

}  // namespace

std::string TextoRacional(const Racional& q) { return TextoRacional(q, DecimalSeparator()); }

std::string TextoRacional(const Racional& q, char sep) {
  const int signo = sgn(q);
  if (signo == 0) return "0";
  const Entero a = abs(q.get_num());
  const Entero& b = q.get_den();
  // e with 10^e <= |q| < 10^(e+1), estimated from the binary sizes and then
  // corrected by the size of the rounded digits.
  long ea, eb;
  const double ma = mpz_get_d_2exp(&ea, a.get_mpz_t());
  const double mb = mpz_get_d_2exp(&eb, b.get_mpz_t());
  long e = static_cast<long>(std::floor(std::log10(ma / mb) + static_cast<double>(ea - eb) * 0.30102999566398120));
  Entero n, r, num, den;
  for (int intento = 0;; ++intento) {
    // N = |q| * 10^(14-e), rounded half to even.
    const long k = 14 - e;
    num = a;
    den = b;
    if (k >= 0) MultiplicarPot10(num, k);
    else MultiplicarPot10(den, -k);
    mpz_fdiv_qr(n.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    if (intento < 4 && n >= TablaPotencias()[15]) {
      ++e;
      continue;
    }
    if (intento < 4 && n < TablaPotencias()[14]) {
      --e;
      continue;
    }
    break;
  }
  const int c = cmp(Entero(2 * r), den);
  if (c > 0 || (c == 0 && mpz_odd_p(n.get_mpz_t()))) ++n;
  if (n == TablaPotencias()[15]) {
    n = TablaPotencias()[14];
    ++e;
  }
  std::string d = n.get_str();
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  return Disposicion(signo < 0, std::move(d), e, sep);
}

std::string FraccionRacional(const Racional& q) { return FraccionRacional(q, DecimalSeparator()); }

std::string FraccionRacional(const Racional& q, char sep) {
  const Racional a = abs(q);
  if (a.get_den() == 1) return TextoEntero(a.get_num(), sep);
  return "(" + TextoEntero(a.get_num(), sep) + "/" + TextoEntero(a.get_den(), sep) + ")";
}

}  // namespace orvanta
