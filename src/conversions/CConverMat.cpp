// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat: the class itself (analyser, errors, token helpers) and its
// number-to-fraction and rounding conversions. Angles, Roman numerals and
// other bases are in CConverMatBases.cpp.
//
// Folder src/conversions/: the conversions layer, above numbers/ and lexer/
// (it reads its texts with a CAnaLex) and below analysis/ and solver/.
#include "conversions/CConverMat.h"

#include <cmath>
#include <cstdlib>

#include "lexer/CAnaLex.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

constexpr const char* kSource = "CConvert";

// Powers 10^1, 10^2, 10^4 ... 10^256 and their reciprocals, for the steps
// 1, 2, 4 ... 256 of MulPot10 (each the double nearest to the power).
constexpr double kPot10[] = {1e1, 1e2, 1e4, 1e8, 1e16, 1e32, 1e64, 1e128, 1e256};
constexpr double kPot10Inv[] = {1e-1,  1e-2,  1e-4,   1e-8,  1e-16,
                                1e-32, 1e-64, 1e-128, 1e-256};

// Largest number of decimal places that CNumToFrac accepts.
constexpr std::int32_t kMaxDecimales = 308;

// A fraction part that reaches this magnitude is not written; the number's
// own text is shorter and just as exact.
constexpr long double kLimiteFraccion = 1e15L;

// Relative distance within which a convergent is the number to its 15
// significant digits.
constexpr long double kTolerancia = 5e-15L;

// Bound on the partial quotients of the continued fraction: a denominator
// up to 10^308 needs fewer than 1500 (the Fibonacci growth of the
// convergents); the bound only guards against a remainder that rounding
// keeps from shrinking.
constexpr int kMaxCocientes = 2000;

bool EsEntero(double x) { return std::trunc(x) == x; }

// |x × Q − P| for a convergent P/Q of x. With x × Q first rounded to a
// double, the last convergent (the decimal itself) would usually come out
// exact and always win. While P and Q are whole doubles (below 2^53, which
// covers every fraction that can be written) the product is formed exactly
// from the binary value of x and only the difference is rounded: the error
// of each convergent is then its true error, and noise in the products can
// no longer make a long convergent look exact. Beyond that the product is
// formed with the 64-bit mantissa of long double.
long double ErrorConvergente(double x, long double p, long double q) {
  constexpr long double kEnteroDoble = 9007199254740992.0L;  // 2^53
  if (std::fabs(p) < kEnteroDoble && std::fabs(q) < kEnteroDoble)
    return std::fabs(static_cast<long double>(
        std::fma(x, static_cast<double>(q), -static_cast<double>(p))));
  return std::fabs(static_cast<long double>(x) * q - p);
}

}  // namespace

CConverMat::CConverMat() : lex_(std::make_unique<CAnaLex>()) {
  lex_->OprCom(T("¡"));
  // "'" is the minutes mark, so it cannot also open character literals:
  // with the analyser's default «10º5'7''» would read «'7'» as a character.
  // The comment marker always wins over a character literal (comments are
  // skipped before any token is recognised), so giving literals that marker
  // switches them off.
  lex_->OprCaracter(T("¡"));
  lex_->SepDecLocal(true);
  lex_->Operador_Add(OPR_MINUTOS, "'");
  lex_->Operador_Add(OPR_SEGUNDOS, "''");
  lex_->Operador_Add(OPR_GRADOS, T("º"));
  lex_->Operador_Add(OPR_POR, "*");
  lex_->Operador_Add(OPR_POR, T("·"));
  lex_->Operador_Add(OPR_MAS, "+");
  lex_->Operador_Add(OPR_MENOS, "-");
  numero_.SepDecLocal(true);
}

CConverMat::~CConverMat() = default;

// ---------------------------------------------------------------- errors

std::string CConverMat::GetMsgErr(std::int32_t codigoONumero) const {
  std::int32_t codigo = codigoONumero;
  if (codigoONumero < 0) {
    // A full error number: only the class range has messages here.
    const long long rel = static_cast<long long>(codigoONumero) - ERROR_BASE;
    if (rel < 513 || rel > 65535) return PlatformDescription(codigoONumero);
    codigo = static_cast<std::int32_t>(rel);
  }
  switch (codigo) {
    case ERR_ARGUMENTO: return T("El argumento no es válido");
    case ERR_DESBORDAMIENTO: return T("Desbordamiento");
    case ERR_DOBLE_APOSTROFE: return T("Se esperaba  '' (doble apóstrofe)");
    case ERR_FIN_ARCHIVO: return T("Se esperaba fin de archivo");
    case ERR_NUMERO: return T("Se esperaba un número");
    default: break;
  }
  if (codigo >= 513 && codigo <= 65535) {
    MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico);
    return "";
  }
  return PlatformDescription(codigo);
}

void CConverMat::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, kSource, GetMsgErr(codigo));
}

// ---------------------------------------------------------------- tokens

void CConverMat::IniciarLexico(const std::string& texto) {
  lex_->Buffer(texto);
  token_ = lex_->Token();
}

std::int32_t CConverMat::ErrorEsperado(std::int32_t token) {
  switch (token) {
    case OPR_SEGUNDOS: return ERR_DOBLE_APOSTROFE;
    case CAnaLex::TOK_FA_: return ERR_FIN_ARCHIVO;
    default: return ERR_NUMERO;  // TOK_NUM_, the only other required token
  }
}

void CConverMat::Exigir(std::int32_t token) {
  if (token_ != token) RaiseErr(ErrorEsperado(token));
}

void CConverMat::Consumir(std::int32_t token) {
  Exigir(token);
  token_ = lex_->Token();
}

double CConverMat::NumeroActual() const { return value(lex_->Lex()); }

template <class F>
std::string CConverMat::ReescribirNumeros(const std::string& expresion, F numero) {
  IniciarLexico(expresion);
  std::string resultado;
  while (token_ != CAnaLex::TOK_FA_) {
    if (token_ == CAnaLex::TOK_NUM_) {
      resultado += numero(NumeroActual());
    } else if (token_ == OPR_POR) {
      resultado += '\xB7';
    } else {
      resultado += lex_->Lex();
    }
    token_ = lex_->Token();
  }
  return resultado;
}

// ---------------------------------------------------------------- numbers

double CConverMat::NormalizarNum(double x) { return value(text(x)); }

std::int32_t CConverMat::NumDecimales(double x) {
  double y = NormalizarNum(x);
  std::int32_t k = 0;
  // A normalised value has 15 significant digits, so it becomes an integer
  // after at most 15 places beyond its leading digit; past the largest
  // accepted count the exact figure no longer matters.
  while (!EsEntero(y) && k <= kMaxDecimales) {
    y = NormalizarNum(checked::mul(y, 10.0));
    ++k;
  }
  return k;
}

double CConverMat::MulPot10(double x, std::int16_t n) {
  int resto = n;
  int paso = 256;
  int indice = 8;
  while (paso != 0 && resto != 0) {
    if (std::abs(resto) / paso != 0) {
      if (resto > 0) {
        x = checked::mul(x, kPot10[indice]);
        resto -= paso;
      } else {
        x = checked::mul(x, kPot10Inv[indice]);
        resto += paso;
      }
    }
    paso /= 2;
    --indice;
  }
  return x;
}

std::string CConverMat::CNumToFrac(double x) {
  // An integer is written at once: normalising the largest doubles would
  // round them past the double range.
  if (EsEntero(x)) return text(x);
  x = NormalizarNum(x);
  if (EsEntero(x)) return text(x);

  const std::int32_t k = NumDecimales(x);
  if (k > kMaxDecimales) RaiseErr(ERR_DESBORDAMIENTO);

  // Euclid's expansion of num/den into partial quotients.
  double num = MulPot10(x, static_cast<std::int16_t>(k));
  double den = MulPot10(1.0, static_cast<std::int16_t>(k));
  // Convergents, kept in long double: they never overflow there, and those
  // that reach 10^15 are never written anyway.
  long double p2 = 0, q2 = 0, p1 = 0, q1 = 0;  // P(j-2), Q(j-2), P(j-1), Q(j-1)
  long double pBest = 0, qBest = 1, eBest = 0;
  long double pUlt = 0, qUlt = 1;
  int best = -1;
  long double ratioBest = 0, previo = 1;
  bool exacto = false;
  const long double xl = x;
  for (int j = 0; j < kMaxCocientes; ++j) {
    const double a = std::trunc(num / den);
    const double resto = num - den * a;
    num = den;
    den = resto;

    long double p, q;
    if (j == 0) {
      p = a;
      q = 1;
    } else if (j == 1) {
      p = static_cast<long double>(a) * p1 + 1;
      q = a;
    } else {
      p = static_cast<long double>(a) * p1 + p2;
      q = static_cast<long double>(a) * q1 + q2;
    }
    p2 = p1;
    q2 = q1;
    p1 = p;
    q1 = q;
    pUlt = p;
    qUlt = q;

    if (!exacto) {
      const long double e = ErrorConvergente(x, p, q);
      if (e == 0) {
        best = j;
        pBest = p;
        qBest = q;
        eBest = 0;
        exacto = true;
      } else {
        const long double inverso = 1 / (2 * e);
        const long double ratio = inverso / previo;
        if (ratio > ratioBest) {
          best = j;
          ratioBest = ratio;
          pBest = p;
          qBest = q;
          eBest = e;
        }
        previo = inverso;
      }
    }
    if (std::fabs(resto) < 0.5) break;
  }

  // The chosen convergent stands only when it is the number to the digits
  // the number carries; otherwise the last convergent, the exact decimal.
  if (best < 0 || eBest > kTolerancia * std::fabs(xl) * std::fabs(qBest)) {
    pBest = pUlt;
    qBest = qUlt;
  }
  if (qBest < 0) {
    pBest = -pBest;
    qBest = -qBest;
  }
  if (std::fabs(pBest) >= kLimiteFraccion || qBest >= kLimiteFraccion) return text(x);
  const double p = static_cast<double>(pBest);
  const double q = static_cast<double>(qBest);
  if (q == 1) return text(p);
  return "(" + text(p) + "/" + text(q) + ")";
}

std::string CConverMat::CExprToFrac(const std::string& expresion) {
  return ReescribirNumeros(expresion, [this](double v) { return CNumToFrac(v); });
}

double CConverMat::RoundEx(double x, std::int16_t decimales) {
  if (decimales < 0 || decimales > 52) RaiseErr(ERR_ARGUMENTO);
  checked::finite(x);
  if (EsEntero(x)) return x;
  const double pot = checked::pow(10.0, decimales);
  const double y = checked::mul(x, pot);
  double r = std::trunc(y);
  if (std::fabs(y - r) >= 0.5) r += y < 0 ? -1.0 : 1.0;
  return checked::div(r, pot);
}

std::string CConverMat::RoundExpr(const std::string& expresion, std::int16_t decimales) {
  if (decimales < 0 || decimales > 52) RaiseErr(ERR_ARGUMENTO);
  return ReescribirNumeros(expresion,
                           [this, decimales](double v) { return text(RoundEx(v, decimales)); });
}

}  // namespace orvanta
