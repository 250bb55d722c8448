// SPDX-License-Identifier: GPL-3.0-or-later
// CUtil: character classes, identifiers, whole-identifier search and
// replacement, scientific formatting of doubles, byte masks and the class's
// error table. The calendar helpers live in CUtilFecha.cpp.
#include "numbers/CUtil.h"

#include <cmath>
#include <cstdlib>

#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

constexpr const char* kFuente = "CUtil";

struct Mensaje {
  std::int32_t codigo;
  const char* texto;  // UTF-8 in the source
};

constexpr Mensaje kMensajes[] = {
    {CUtil::ERR_ARGUMENTO_NO_VALIDO, "El argumento no es válido"},
};

bool esLetra(int c) {
  switch (c) {
    case 193: case 201: case 205: case 211: case 218: case 209:  // Á É Í Ó Ú Ñ
    case 225: case 233: case 237: case 243: case 250: case 241:  // á é í ó ú ñ
      return true;
    default:
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  }
}

bool esDigito(int c) { return c >= '0' && c <= '9'; }

int codigo(char c) { return static_cast<unsigned char>(c); }

// Letter case folded for the Windows-1252 letters that have two cases.
unsigned char plegar(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // Š
    case 0x8C: return 0x9C;  // Œ
    case 0x8E: return 0x9E;  // Ž
    case 0x9F: return 0xFF;  // Ÿ
    default: return c;
  }
}

// Equality of two texts of the same length under comparison `modo`
// (0: codes; otherwise locale-aware, case-insensitive). The collator is only
// asked when a case fold does not settle it for plain ASCII.
bool iguales(std::string_view a, std::string_view b, std::int32_t modo) {
  if (modo == 0) return a == b;
  bool plegadosIguales = true, ascii = true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (plegar(x) != plegar(y)) plegadosIguales = false;
    if (x < 0x20 || x > 0x7E || y < 0x20 || y > 0x7E) ascii = false;
  }
  if (plegadosIguales) return true;
  if (ascii) return false;
  return CompareText(a, b) == 0;
}

// 1-based position of the first occurrence of `b` in `t` at or after
// `inicio`, 0 when there is none.
std::int64_t buscar(const std::string& t, const std::string& b, std::int64_t inicio,
                    std::int32_t modo) {
  if (t.empty()) return 0;
  if (inicio < 1) inicio = 1;
  if (b.empty()) return inicio <= static_cast<std::int64_t>(t.size()) ? inicio : 0;
  if (b.size() > t.size()) return 0;
  std::size_t ultimo = t.size() - b.size();
  if (modo == 0) {
    if (static_cast<std::size_t>(inicio - 1) > ultimo) return 0;
    std::size_t p = t.find(b, static_cast<std::size_t>(inicio - 1));
    return p == std::string::npos ? 0 : static_cast<std::int64_t>(p) + 1;
  }
  std::string_view tv(t);
  for (std::size_t i = static_cast<std::size_t>(inicio - 1); i <= ultimo; ++i)
    if (iguales(tv.substr(i, b.size()), b, modo)) return static_cast<std::int64_t>(i) + 1;
  return 0;
}

// x times 10^n, with each power of the table applied at most once.
double mulPot10(double x, int n) {
  static constexpr double kPot[] = {1e1, 1e2, 1e4, 1e8, 1e16, 1e32, 1e64, 1e128, 1e256};
  static constexpr double kInv[] = {1e-1,  1e-2,  1e-4,   1e-8,  1e-16,
                                    1e-32, 1e-64, 1e-128, 1e-256};
  int paso = 256, k = 8;
  while (paso != 0 && n != 0) {
    if (std::abs(n) / paso != 0) {
      x = n > 0 ? x * kPot[k] : x * kInv[k];
      n = n > 0 ? n - paso : n + paso;
    }
    paso /= 2;
    --k;
  }
  return x;
}

}  // namespace

bool CUtil::EsId(const std::string& texto) const {
  if (texto.empty() || !esLetra(codigo(texto[0]))) return false;
  for (std::size_t i = 1; i < texto.size(); ++i) {
    int c = codigo(texto[i]);
    if (!esLetra(c) && !esDigito(c) && c != '_') return false;
  }
  return true;
}

bool CUtil::EsAlfaNum_Char(std::int16_t c) const { return esLetra(c) || esDigito(c); }

bool CUtil::EsAlfaNum_String(const std::string& texto) const {
  return !texto.empty() && EsAlfaNum_Char(static_cast<std::int16_t>(codigo(texto[0])));
}

bool CUtil::EsAlfa_Char(std::int16_t c) const { return esLetra(c); }

bool CUtil::EsAlfa_String(const std::string& texto) const {
  return !texto.empty() && esLetra(codigo(texto[0]));
}

bool CUtil::EsDigito(const std::string& texto) const {
  return !texto.empty() && esDigito(codigo(texto[0]));
}

std::int32_t CUtil::PosCad(const std::string& texto, const std::string& buscado,
                           std::int32_t inicio, bool idsCompletos,
                           std::int32_t comparacion) const {
  if (!EsId(buscado)) idsCompletos = false;
  std::int64_t p = buscar(texto, buscado, inicio, comparacion);
  while (p > 0 && idsCompletos) {
    std::size_t i = static_cast<std::size_t>(p - 1);  // 0-based start of the match
    bool rechazada = false;
    // Leftwards, past digits and "_": a letter means the match continues an
    // identifier ("a2x"); anything else, or the start, accepts it ("2x").
    std::size_t k = i;
    while (k > 0 && (esDigito(codigo(texto[k - 1])) || texto[k - 1] == '_')) --k;
    if (k > 0 && esLetra(codigo(texto[k - 1]))) rechazada = true;
    std::size_t fin = i + buscado.size();
    if (fin < texto.size()) {
      int c = codigo(texto[fin]);
      if (esLetra(c) || esDigito(c) || c == '_') rechazada = true;
    }
    if (!rechazada) break;
    p = buscar(texto, buscado, p + static_cast<std::int64_t>(buscado.size()), comparacion);
  }
  return static_cast<std::int32_t>(p);
}

std::string CUtil::Reemplazar(const std::string& texto, const std::string& buscado,
                              const std::string& reemplazo, std::int32_t cuenta,
                              bool idsCompletos, std::int32_t comparacion) const {
  if (buscado.empty()) return texto.empty() ? reemplazo : texto;
  // Positions and lengths are 16-bit: a match past 32 767 is an overflow.
  std::int16_t largo = checked::to16(static_cast<long long>(buscado.size()));
  std::string t = texto;
  std::int64_t restantes = cuenta;
  std::int16_t p = checked::to16(PosCad(t, buscado, 1, idsCompletos, comparacion));
  while (p > 0 && restantes != 0) {
    std::string antes = t.substr(0, static_cast<std::size_t>(p - 1)) + reemplazo;
    t = antes + t.substr(static_cast<std::size_t>(p - 1 + largo));
    std::int16_t desde = checked::to16(static_cast<long long>(antes.size()) + 1);
    p = checked::to16(PosCad(t, buscado, desde, idsCompletos, comparacion));
    --restantes;
  }
  return t;
}

std::string CUtil::FloatToStr(double x, std::int16_t n) {
  if (n < 0 || n > 54) RaiseErr(ERR_ARGUMENTO_NO_VALIDO);
  if (x == 0.0) return "0";
  checked::finite(x);

  int e = static_cast<int>(std::floor(std::log(std::fabs(x)) / std::log(10.0)));
  double m = mulPot10(x, -e);
  if (std::fabs(m) >= 10) {
    m = x < 0 ? -1.0 : 1.0;
    ++e;
  } else if (std::fabs(m) < 1) {
    // The logarithm came out one too high: keep the first digit significant.
    m = mulPot10(x, -(e - 1));
    --e;
  }

  // Digits of |m|, positions 0..n kept and position n + 1 used for rounding.
  // With n = 53 or 54 the rounding digit lies past the buffer: the digits
  // must run out before it, or the buffer's subscript error is raised. In
  // double arithmetic they always do, by position 52: a − digit keeps the
  // lowest set bit of a and each product by 10 moves it up at least one
  // place, so a reaches 0 after at most 53 digits.
  double a = std::fabs(m);
  numDigitos_ = 0;
  const int necesarios = n + 2;
  while (numDigitos_ < necesarios) {
    if (numDigitos_ >= kDigitos) RaisePlatform(ERR_SUBINDICE);
    double d = std::floor(a);
    if (d > 9) d = 9;  // guards the digit against a rounding of a to 10
    digitos_[numDigitos_++] = static_cast<std::uint8_t>(d);
    a = (a - d) * 10;
    if (a == 0) break;
  }
  if (numDigitos_ == necesarios) {
    numDigitos_ = n + 1;
    if (digitos_[n + 1] >= 5) {
      int i = n;
      for (;;) {
        digitos_[i] = static_cast<std::uint8_t>((digitos_[i] + 1) % 10);
        if (digitos_[i] != 0) break;
        if (i == 0) {
          digitos_[0] = 1;
          ++e;
          break;
        }
        --i;
      }
    }
  }

  std::string s;
  if (x < 0) s += '-';
  s += static_cast<char>('0' + digitos_[0]);
  if (numDigitos_ > 1) {
    s += sepDecLocal_ ? DecimalSeparator() : '.';
    for (int i = 1; i < numDigitos_; ++i) s += static_cast<char>('0' + digitos_[i]);
  }
  if (e != 0) {
    s += 'E';
    s += e < 0 ? '-' : '+';
    s += std::to_string(std::abs(e));
  }
  return s;
}

std::int32_t CUtil::MascaraByte(std::uint8_t b, std::int32_t posicion) const {
  if (posicion < 0 || posicion > 3) return 0;
  return static_cast<std::int32_t>(std::uint32_t{b} << (8 * posicion));
}

void CUtil::RaiseErr(std::int32_t codigo) const {
  std::int32_t numero = ERROR_BASE + codigo;
  throw Error(numero, kFuente, GetMsgErr(numero));
}

// Message of an error number of this class; any number without a message
// shows the critical notice and gives "".
std::string CUtil::GetMsgErr(std::int32_t numero) const {
  std::int64_t codigo = static_cast<std::int64_t>(numero) - ERROR_BASE;
  for (const Mensaje& m : kMensajes)
    if (m.codigo == codigo) return T(m.texto);
  MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico);
  return "";
}

}  // namespace orvanta
