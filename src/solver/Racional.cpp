// Exact numbers of the solver: reading of literals, rounding to 15
// significant digits and fraction texts.
#include "solver/Racional.h"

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
std::string TextoEntero(const Entero& z) {
  Entero a = abs(z);
  if (a == 0) return "0";
  Entero sinCeros = a;
  while (mpz_divisible_ui_p(sinCeros.get_mpz_t(), 10)) sinCeros /= 10;
  if (Digitos(sinCeros) <= 15) return TextoRacional(Racional(z));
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
      valor.canonicalize();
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

bool EnRangoDouble(const Racional& q) {
  const long m = MagnitudBinaria(q);
  // 2^990 is about 1E+298: every step of the calculator stays finite and
  // normal well inside these bounds.
  return m < 990 && m > -990;
}

std::string TextoRacional(const Racional& q) {
  const int signo = sgn(q);
  if (signo == 0) return "0";
  const Entero a = abs(q.get_num());
  const Entero& b = q.get_den();
  // e with 10^e <= |q| < 10^(e+1).
  long e = Digitos(a) - Digitos(b);
  auto cmpPot = [&](long k) {  // sign of |q| - 10^k
    if (k >= 0) return cmp(a, b * Potencia10(static_cast<unsigned long>(k)));
    return cmp(a * Potencia10(static_cast<unsigned long>(-k)), b);
  };
  if (cmpPot(e) < 0) --e;
  else if (cmpPot(e + 1) >= 0) ++e;
  // N = |q| * 10^(14-e), rounded half to even.
  const long k = 14 - e;
  Entero num = a, den = b;
  if (k >= 0) num *= Potencia10(static_cast<unsigned long>(k));
  else den *= Potencia10(static_cast<unsigned long>(-k));
  Entero n, r;
  mpz_fdiv_qr(n.get_mpz_t(), r.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
  const int c = cmp(Entero(2 * r), den);
  if (c > 0 || (c == 0 && mpz_odd_p(n.get_mpz_t()))) ++n;
  long exp10 = e - 14;
  if (n == Potencia10(15)) {
    n = Potencia10(14);
    ++exp10;
  }
  // Fifteen digits survive the trip through a double, so text() gives the
  // layout of exactly these digits.
  std::string s = signo < 0 ? "-" : "";
  s += n.get_str();
  s += 'E';
  s += std::to_string(exp10);
  return text(value(s, '.'));
}

std::string FraccionRacional(const Racional& q) {
  const Racional a = abs(q);
  if (a.get_den() == 1) return TextoEntero(a.get_num());
  return "(" + TextoEntero(a.get_num()) + "/" + TextoEntero(a.get_den()) + ")";
}

}  // namespace orvanta
