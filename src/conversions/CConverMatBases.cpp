// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat: degrees-minutes-seconds texts, Roman numerals and numbers in
// bases 2 to 36.
//
// Folder src/conversions/: the conversions layer, above numbers/ and lexer/
// (it reads its texts with a CAnaLex) and below analysis/ and solver/.
#include <cmath>
#include <cstdint>
#include <vector>

#include "lexer/CAnaLex.h"
#include "conversions/CConverMat.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Digit character of a value in bases up to 36; "" for any other value.
std::string Digito(long long v) {
  if (v < 0 || v > 35) return "";
  return std::string(1, static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10)));
}

const char* const kUnidades[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
const char* const kDecenas[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
const char* const kCentenas[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
const char* const kMillares[] = {"", "M", "MM", "MMM"};

// The digits of a non-negative integral double in base b, exactly: the
// double is spread into 32-bit limbs and divided down, so values beyond
// 2^53 keep their true digits instead of the rounding of a / b.
std::string EnteroEnBase(double a, int b) {
  int exp2 = 0;
  const double mant = std::frexp(a, &exp2);  // a = mant * 2^exp2, 0.5 <= mant < 1
  if (a == 0) return "0";
  // a = m * 2^(exp2 - 53) with m a 53-bit integer.
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(mant, 53));
  int desplazamiento = exp2 - 53;
  if (desplazamiento < 0) {
    m >>= -desplazamiento;  // exact: a is an integer
    desplazamiento = 0;
  }
  std::vector<std::uint32_t> limbs(static_cast<std::size_t>(desplazamiento / 32 + 3), 0);
  for (int t = 0; t < 64; ++t) {  // little-endian limbs of m * 2^desplazamiento
    if ((m >> t) & 1u) {
      const int pos = desplazamiento + t;
      limbs[static_cast<std::size_t>(pos / 32)] |= std::uint32_t{1} << (pos % 32);
    }
  }
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();

  std::string digitos;
  while (!limbs.empty()) {
    std::uint64_t resto = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
      const std::uint64_t cur = (resto << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(cur / static_cast<std::uint64_t>(b));
      resto = cur % static_cast<std::uint64_t>(b);
    }
    digitos.insert(digitos.begin(), Digito(static_cast<long long>(resto))[0]);
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  }
  return digitos;
}

}  // namespace

// ---------------------------------------------------------------- angles

std::string CConverMat::CNumToGrados(double angulo) {
  checked::finite(angulo);
  const double d = std::trunc(angulo);
  double f = angulo - d;
  std::string grados, minutos, segundos;
  if (d != 0) grados = text(d) + T("º");
  if (f != 0) {
    const double m = f * 60;
    const double mi = std::trunc(m);
    f = m - mi;
    if (mi != 0) minutos = text(mi) + "'";
    if (f != 0) segundos = text(std::trunc(f * 60)) + "''";
  }
  std::string resultado = grados + minutos + segundos;
  if (resultado.empty()) resultado = T("0º");
  return resultado;
}

double CConverMat::CGradosToNum(const std::string& texto) {
  IniciarLexico(texto);
  Exigir(CAnaLex::TOK_NUM_);
  double v = NumeroActual();
  token_ = lex_->Token();
  double resultado = 0;

  // Reads the number that may follow a mark; false when none follows.
  auto siguienteNumero = [&]() {
    if (token_ != CAnaLex::TOK_NUM_) return false;
    v = NumeroActual();
    token_ = lex_->Token();
    return true;
  };

  if (token_ == OPR_GRADOS) {
    resultado = v;
    token_ = lex_->Token();
    if (siguienteNumero()) {
      if (token_ == OPR_MINUTOS) {
        resultado = checked::add(resultado, v / 60);
        token_ = lex_->Token();
        if (siguienteNumero()) {
          resultado = checked::add(resultado, v / 3600);
          Consumir(OPR_SEGUNDOS);
        }
      } else {
        resultado = checked::add(resultado, v / 3600);
        Consumir(OPR_SEGUNDOS);
      }
    }
  } else if (token_ == OPR_MINUTOS) {
    resultado = v / 60;
    token_ = lex_->Token();
    if (siguienteNumero()) {
      resultado = checked::add(resultado, v / 3600);
      Consumir(OPR_SEGUNDOS);
    }
  } else {
    resultado = v / 3600;
    Consumir(OPR_SEGUNDOS);
  }
  Exigir(CAnaLex::TOK_FA_);
  return resultado;
}

// ---------------------------------------------------------------- Roman

std::string CConverMat::DecimalToRomano(std::int32_t n) {
  if (n <= 0) return "";
  std::string resultado;
  for (int nivel = 0; n > 0; ++nivel, n /= 1000) {
    const int g = n % 1000;
    std::string grupo;
    if (g == 0) continue;
    if (g <= 3) {
      if (nivel == 0) {
        grupo = kUnidades[g];
      } else {
        grupo = std::string(nivel - 1, '[') + kMillares[g] + std::string(nivel - 1, ']');
      }
    } else {
      grupo = std::string(nivel, '[') + kCentenas[g / 100] + kDecenas[g / 10 % 10] +
              kUnidades[g % 10] + std::string(nivel, ']');
    }
    resultado = grupo + resultado;
  }
  return resultado;
}

// ---------------------------------------------------------------- bases

std::string CConverMat::DecimalABase2_36(std::int32_t n, std::int32_t base) {
  if (base < 2 || base > 36) RaiseErr(ERR_ARGUMENTO);
  // The magnitude of -2147483648 does not fit in 32 bits.
  std::int32_t a = n < 0 ? checked::to32(-static_cast<long long>(n)) : n;
  std::string resultado;
  do {
    resultado = Digito(a % base) + resultado;
    a /= base;
  } while (a >= base);
  if (a > 0) resultado = Digito(a) + resultado;
  if (n < 0) resultado = "-" + resultado;
  return resultado;
}

std::string CConverMat::DecABase2_36(double x, std::int32_t base, std::uint8_t maxDecimales) {
  if (base < 2 || base > 36) RaiseErr(ERR_ARGUMENTO);
  checked::finite(x);
  const double i = std::trunc(x);
  const double f = x - i;
  std::string resultado = EnteroEnBase(std::fabs(i), base);
  if (x < 0) resultado = "-" + resultado;
  if (f != 0 && maxDecimales != 0) {
    resultado += numero_.GetLocaleSDecimal();
    double g = std::fabs(f);
    int escritos = 0;
    // b * g stays below b and b * g - digit is exact, so every digit is
    // in range and g stays in [0, 1).
    do {
      const double bg = base * g;
      const double digito = std::trunc(bg);
      resultado += Digito(static_cast<long long>(digito));
      g = bg - digito;
      ++escritos;
    } while (g != 0 && escritos < maxDecimales);
  }
  return resultado;
}

}  // namespace orvanta
