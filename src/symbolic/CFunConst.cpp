// The function and constant table: two name stores filled once, and the
// formulas of the functions evaluated with checked arithmetic.
#include "symbolic/CFunConst.h"

#include <cmath>

#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Names in the order of their numbers 0..25.
constexpr const char* kFunciones[CFunConst::NUM_FUNCIONES] = {
    "Log",    "Ln",      "Sin",     "Cos",     "Tg",        "Sec",     "Cosec",
    "Ctg",    "ArcSin",  "ArcCos",  "ArcTg",   "ArcSec",    "ArcCosec", "ArcCtg",
    "SinH",   "CosH",    "TgH",     "SecH",    "CosecH",    "CtgH",    "ArcSinH",
    "ArcCosH", "ArcTgH", "ArcSecH", "ArcCosecH", "ArcCtgH"};

double Sgn(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

// The platform's elementary functions: each raises instead of giving a value
// that is not finite.
double Atn(double x) { return checked::finite(std::atan(x)); }
double Sin(double x) { return checked::finite(std::sin(x)); }
double Cos(double x) { return checked::finite(std::cos(x)); }
double Tan(double x) { return checked::finite(std::tan(x)); }
double Log(double x) { return checked::log(x); }
double Exp(double x) { return checked::exp(x); }
double Sqr(double x) { return checked::sqrt(x); }

using checked::add;
using checked::div;
using checked::mul;
using checked::sub;

}  // namespace

CFunConst::CFunConst() {
  for (std::int16_t i = 0; i < NUM_FUNCIONES; ++i) Funciones.AddNom(kFunciones[i], i);
  Constantes.AddNom("Pi", CT_PI);
  Constantes.AddNom("e", CT_E);
}

std::int16_t CFunConst::PosFunc(const std::string& nombre) const {
  const auto r = posFunc_.find(nombre);
  if (r != posFunc_.end()) return r->second;
  const std::int16_t p = checked::to16(Funciones.PosNom(nombre));
  if (posFunc_.size() < kMaxRecordados) posFunc_.emplace(nombre, p);
  return p;
}

std::int16_t CFunConst::PosConst(const std::string& nombre) const {
  const auto r = posConst_.find(nombre);
  if (r != posConst_.end()) return r->second;
  const std::int16_t p = checked::to16(Constantes.PosNom(nombre));
  if (posConst_.size() < kMaxRecordados) posConst_.emplace(nombre, p);
  return p;
}

std::int16_t CFunConst::IndFunc(const std::string& nombre) const {
  return checked::to16(Funciones.IndNom(nombre));
}

std::int16_t CFunConst::IndConst(const std::string& nombre) const {
  return checked::to16(Constantes.IndNom(nombre));
}

double CFunConst::ValConst(std::int16_t numero) const {
  switch (numero) {
    case CT_PI: return VALOR_PI;
    case CT_E: return VALOR_E;
    default: RaiseErr(ERR_INDICE_NO_EXISTE);
  }
}

double CFunConst::ValFunc(std::int16_t numero, double x) const {
  if (numero < 0 || numero >= NUM_FUNCIONES) RaiseErr(ERR_INDICE_NO_EXISTE);
  checked::finite(x);
  const double h = mul(2.0, Atn(1.0));  // a right angle, computed each time
  switch (numero) {
    case FN_LOG: return div(Log(x), Log(10.0));
    case FN_LN: return Log(x);
    case FN_SIN: return Sin(x);
    case FN_COS: return Cos(x);
    case FN_TG: return Tan(x);
    case FN_SEC: return div(1.0, Cos(x));
    case FN_COSEC: return div(1.0, Sin(x));
    case FN_CTG: return div(1.0, Tan(x));
    case FN_ARCSIN: return Atn(div(x, Sqr(add(-mul(x, x), 1.0))));
    case FN_ARCCOS: return add(Atn(div(-x, Sqr(add(-mul(x, x), 1.0)))), h);
    case FN_ARCTG: return Atn(x);
    // ArcSec, ArcCosec and ArcCtg in their principal ranges [0, pi],
    // [-pi/2, pi/2] and (0, pi): ArcSec(2) = pi/3, ArcCosec(-2) = -pi/6,
    // ArcCtg(1) = pi/4.
    case FN_ARCSEC: return sub(h, Atn(div(Sgn(x), Sqr(sub(mul(x, x), 1.0)))));
    case FN_ARCCOSEC: return Atn(div(Sgn(x), Sqr(sub(mul(x, x), 1.0))));
    case FN_ARCCTG: return sub(h, Atn(x));
    case FN_SINH: return div(sub(Exp(x), Exp(-x)), 2.0);
    case FN_COSH: return div(add(Exp(x), Exp(-x)), 2.0);
    case FN_TGH: return div(sub(Exp(x), Exp(-x)), add(Exp(x), Exp(-x)));
    case FN_SECH: return div(2.0, add(Exp(x), Exp(-x)));
    case FN_COSECH: return div(2.0, sub(Exp(x), Exp(-x)));
    case FN_CTGH: return div(add(Exp(x), Exp(-x)), sub(Exp(x), Exp(-x)));
    // ArcSinH and ArcCosecH are odd: a negative argument is evaluated as its
    // opposite, because x + Sqr(x*x + 1) cancels to 0 for large negative x
    // (and Sqr(x*x + 1) - 1 for small ones) and the logarithm would fail.
    case FN_ARCSINH:
      if (x < 0.0) return -ValFunc(FN_ARCSINH, -x);
      return Log(add(x, Sqr(add(mul(x, x), 1.0))));
    case FN_ARCCOSH: return Log(add(x, Sqr(sub(mul(x, x), 1.0))));
    case FN_ARCTGH: return div(Log(div(add(1.0, x), sub(1.0, x))), 2.0);
    case FN_ARCSECH: return Log(div(add(Sqr(add(-mul(x, x), 1.0)), 1.0), x));
    case FN_ARCCOSECH:
      if (x < 0.0) return -ValFunc(FN_ARCCOSECH, -x);
      return Log(div(add(Sqr(add(mul(x, x), 1.0)), 1.0), x));
    case FN_ARCCTGH: return div(Log(div(add(x, 1.0), sub(x, 1.0))), 2.0);
    default: RaiseErr(ERR_INDICE_NO_EXISTE);
  }
}

void CFunConst::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, "CFunConst", GetMsgErr(codigo));
}

std::string CFunConst::GetMsgErr(std::int32_t codigo) const {
  switch (codigo) {
    case ERR_INDICE_NO_EXISTE: return T("El índice no existe");
    default:
      MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico, "CFunConst");
      return "";
  }
}

}  // namespace orvanta
