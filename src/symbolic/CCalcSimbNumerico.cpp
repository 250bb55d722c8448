// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, numeric evaluation: the numeric and constants flags with their
// interlock, number literals, named constants and function calls.
#include <cmath>
#include <cstring>

#include "platform/Checked.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/StackGuard.h"
#include "platform/Text1252.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

// Turns number literals, named constants and function calls into result text for the parser. Two
// flags decide how far this goes: constants become numbers under resolveConst_, calls with a
// numeric argument under calcExpNum_. The setters keep the second from being on without the first,
// so CalcExpNum sets both and ResolveConst refuses to switch off during numeric evaluation.
// Conversions between doubles and text can be answered from two tables of remembered results.
void CCalcSimb::CalcExpNum(bool valor) {
  calcExpNum_ = valor;
  resolveConst_ = valor;
}

void CCalcSimb::ResolveConst(bool valor) {
  if (calcExpNum_ && !valor) {
    MostrarAviso(T("No se puede anular la resolución de constantes "
                   "mientras se deban resolver las expresiones numéricas"),
                 IconoAviso::Exclamacion);
    return;
  }
  resolveConst_ = valor;
}

std::string CCalcSimb::TextoNumero(double v) const {
  if (!std::isfinite(v)) return text(v, sep_);  // raises the overflow error
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  // The top 8 bits of the product pick a slot from 0 to 255, and a colliding value replaces the
  // old one. Comparing bits instead of doubles keeps 0 and -0 apart.
  TextoRecordado& r = textos_[(bits * 0x9E3779B97F4A7C15ull) >> 56];
  if (r.sep != sep_ || r.bits != bits) {
    // The key is written after the text, so a conversion that raises leaves the old entry
    // consistent.
    r.texto = text(v, sep_);
    r.bits = bits;
    r.sep = sep_;
  }
  return r.texto;
}

double CCalcSimb::ValorNumero(Vista t) const {
  if (t.size() > 40) return value(t, sep_);
  std::uint64_t h = 1469598103934665603ull;
  for (char ch : t) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  ValorRecordado& r = valores_[(h * 0x9E3779B97F4A7C15ull) >> 56];
  // The hash only picks the slot; the separator and the full text must match too.
  if (r.sep == sep_ && r.texto == t) return r.valor;
  const double v = value(t, sep_);  // a text it cannot read raises, and is not kept
  r.texto.assign(t);
  r.valor = v;
  r.sep = sep_;
  return v;
}

bool CCalcSimb::EsNumero(Vista t) const {
  // Only blanks, signs, digits, the separator and exponent letters can make
  // a number: any other character settles it without building a string.
  if (t.empty()) return false;
  for (char ch : t) {
    const bool posible = (ch >= '0' && ch <= '9') || ch == sep_ || ch == '+' || ch == '-' ||
                         ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd' || ch == ' ' ||
                         ch == '\t';
    if (!posible) return false;
  }
  // The filter only rules texts out: "1+2" passes it, and EsDouble decides.
  return numero_.EsDouble(std::string(t));
}

void CCalcSimb::AnalizarNumero() {
  if (numero_.EsDouble(Lexico.Lex())) {
    Resultado = TextoNumero(numero_.NumDouble());
  } else if (numero_.CodError() == CNumero::DESBORDAMIENTO_()) {
    RaiseErr(ERR_LITERAL_DESBORDADO);
  } else {
    RaiseErr(ERR_FALTA_EXPRESION);
  }
  Consumir(CAnaLex::TOK_NUM_);
}

void CCalcSimb::AnalizarConstante() {
  if (resolveConst_)
    Resultado = TextoNumero(funConst_.ValConst(funConst_.IndConst(Lexico.Lex())));
  else
    Resultado = Lexico.Lex();
  Consumir(CAnaLex::TOK_ID_);
}

void CCalcSimb::AnalizarFuncion() {
  CheckStack();
  // The name is copied because parsing the argument moves the lexer on.
  const std::string nombre = Lexico.Lex();
  Consumir(CAnaLex::TOK_ID_);
  Consumir(5);
  AnalizarExpresion();
  Consumir(6);
  // In the other case the call is rebuilt as text around its simplified argument.
  if (calcExpNum_ && EsNumero(Resultado)) {
    Resultado = TextoNumero(funConst_.ValFunc(funConst_.IndFunc(nombre), value(Resultado, sep_)));
  } else {
    std::string s;
    s.reserve(nombre.size() + Resultado.size() + 2);
    s += nombre;
    s += '(';
    s += Resultado;
    s += ')';
    Resultado = std::move(s);
  }
}

}  // namespace orvanta
