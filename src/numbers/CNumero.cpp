// SPDX-License-Identifier: GPL-3.0-or-later
// CNumero: recognition of integer and decimal texts, digit by digit, with
// every overflow caught before it happens.
#include "numbers/CNumero.h"

#include <cstddef>

#include "platform/NumberText.h"

namespace orvanta {
namespace {

// Reads a text one character at a time; past the end reads as "no character".
struct Lector {
  // Held by reference, so the text must outlive the reader.
  const std::string& t;
  std::size_t i = 0;
  // The unsigned cast keeps byte 0xFF at 255, apart from the -1 that marks the end.
  int actual() const { return i < t.size() ? static_cast<unsigned char>(t[i]) : -1; }
  bool fin() const { return i >= t.size(); }
  bool digito() const { return i < t.size() && t[i] >= '0' && t[i] <= '9'; }
  // Call only while digito() is true, since the index is not checked here.
  int valorDigito() const { return t[i] - '0'; }
};

// Powers of ten 10^1, 10^2, 10^4 ... 10^256 for the exponent steps 1..256.
constexpr double kPot10[] = {1e1, 1e2, 1e4, 1e8, 1e16, 1e32, 1e64, 1e128, 1e256};

// paso must be a power of two from 1 to 256. Its base-2 logarithm is the table index, so 4 gives k
// = 2 and 1e4; a larger step would read past the table.
double potenciaPaso(int paso) {
  int k = 0;
  while ((1 << k) < paso) ++k;
  return kPot10[k];
}

}  // namespace

bool CNumero::EsLong(const std::string& texto) {
  Lector l{texto};
  while (l.actual() == ' ') ++l.i;
  bool negativo = false;
  if (l.actual() == '-') {
    negativo = true;
    ++l.i;
  } else if (l.actual() == '+') {
    ++l.i;
  }
  numLong_ = 0;
  if (!l.digito()) {
    codError_ = ERROR_DE_SINTAXIS_();
    return false;
  }
  while (l.digito()) {
    std::int32_t d = l.valorDigito();
    if (negativo) {
      // Negative texts accumulate downwards because -2147483648 has no positive counterpart in 32
      // bits. At -214748364 a final 8 passes, as (MIN_LONG_() + 8) / 10 is -214748364, while a 9
      // gives -214748363 and fails.
      if (numLong_ < (MIN_LONG_() + d) / 10) {
        codError_ = DESBORDAMIENTO_();
        return false;
      }
      numLong_ = numLong_ * 10 - d;
    } else {
      if (numLong_ > (MAX_LONG_() - d) / 10) {
        codError_ = DESBORDAMIENTO_();
        return false;
      }
      numLong_ = numLong_ * 10 + d;
    }
    ++l.i;
  }
  while (l.actual() == ' ') ++l.i;
  if (!l.fin()) {
    codError_ = ERROR_DE_SINTAXIS_();
    return false;
  }
  // codError_ keeps its earlier value on success, so read it only after a false.
  return true;
}

bool CNumero::EsDouble(const std::string& texto) {
  const char sep = GetSepDecimal()[0];
  const double maximo = MAX_DOUBLE_();
  Lector l{texto};
  auto blancos = [&] {
    while (l.actual() == ' ' || l.actual() == '\t') ++l.i;
  };
  auto falla = [&](std::int32_t codigo) {
    codError_ = codigo;
    return false;
  };

  blancos();
  bool negativo = false;
  if (l.actual() == '-') {
    negativo = true;
    ++l.i;
  } else if (l.actual() == '+') {
    ++l.i;
  }
  // Blanks may follow the sign here, so "- 5" is accepted, whereas EsLong rejects it.
  blancos();

  // Integer part.
  numDouble_ = 0.0;
  bool hayDigitos = false;
  while (l.digito()) {
    double d = l.valorDigito();
    if ((maximo - d) / 10 < numDouble_) return falla(DESBORDAMIENTO_());
    numDouble_ = numDouble_ * 10 + d;
    hayDigitos = true;
    ++l.i;
  }

  // Fraction, accumulated digit by digit.
  if (!l.fin() && l.t[l.i] == sep) {
    ++l.i;
    // A separator needs a digit after it: with "." as separator, "5." fails while ".5" passes.
    if (!l.digito()) return falla(ERROR_DE_SINTAXIS_());
    double peso = 0.1;
    while (l.digito()) {
      double d = l.valorDigito();
      if (maximo - d * peso < numDouble_) return falla(DESBORDAMIENTO_());
      numDouble_ = numDouble_ + d * peso;
      peso = peso / 10;
      hayDigitos = true;
      ++l.i;
    }
  }
  if (!hayDigitos) return falla(ERROR_DE_SINTAXIS_());

  // Exponent, as a 32-bit signed integer.
  std::int32_t exponente = 0;
  bool expNegativo = false;
  int c = l.actual();
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++l.i;
    if (l.actual() == '-') {
      expNegativo = true;
      ++l.i;
    } else if (l.actual() == '+') {
      ++l.i;
    }
    if (!l.digito()) return falla(ERROR_DE_SINTAXIS_());
    while (l.digito()) {
      std::int32_t d = l.valorDigito();
      if (exponente > (MAX_LONG_() - d) / 10) return falla(DESBORDAMIENTO_());
      exponente = exponente * 10 + d;
      ++l.i;
    }
  }

  blancos();
  if (!l.fin()) return falla(ERROR_DE_SINTAXIS_());

  // Powers of ten taken greedily from 10^256 downward; a step never grows
  // again once halved.
  int paso = 256;
  // Held in 64 bits because aplicado + paso can pass the 32-bit range when the exponent is near
  // its maximum.
  std::int64_t aplicado = 0;
  // The zero test ends the loop at once for "0E2000000000", and early for a value already divided
  // down to 0. An exponent of 300 is applied as 256 + 32 + 8 + 4.
  while (numDouble_ != 0.0 && aplicado < exponente) {
    while (aplicado + paso > exponente) paso /= 2;
    double p = potenciaPaso(paso);
    if (!expNegativo) {
      if (maximo / p < numDouble_) return falla(DESBORDAMIENTO_());
      numDouble_ = numDouble_ * p;
    } else {
      numDouble_ = numDouble_ / p;
    }
    aplicado += paso;
  }

  // The sign comes last, so the limit tests above work on the magnitude alone.
  if (negativo) numDouble_ = -numDouble_;
  return true;
}

std::string CNumero::GetLocaleSDecimal() const { return std::string(1, DecimalSeparator()); }

std::string CNumero::GetSepDecimal() const { return sepDecLocal_ ? GetLocaleSDecimal() : "."; }

void CNumero::SetByteInLong(std::int32_t& valor, std::uint8_t b, std::int32_t posicion) const {
  int desplazamiento = (posicion >= 0 && posicion <= 2) ? posicion * 8 : 24;
  // Unsigned arithmetic lets the shift reach the top bit without signed overflow. With valor
  // 0x11223344, b 0xAA and posicion 1 the result is 0x1122AA44.
  std::uint32_t u = static_cast<std::uint32_t>(valor);
  u &= ~(std::uint32_t{0xFF} << desplazamiento);
  u |= std::uint32_t{b} << desplazamiento;
  valor = static_cast<std::int32_t>(u);
}

}  // namespace orvanta
