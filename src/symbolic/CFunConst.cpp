// SPDX-License-Identifier: GPL-3.0-or-later
// The function and constant table: two name stores filled once, and the
// formulas of the functions evaluated with checked arithmetic.
#include "symbolic/CFunConst.h"

#include <algorithm>
#include <cmath>

#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Locale.h"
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

// The two stores as a collation sorts them: building them costs 28
// insertions with collated comparisons, so each thread builds them once per
// collation and every table of that collation starts as a copy.
struct CFunConst::Tablas {
  CAlmaNomb funciones;
  CAlmaNomb constantes;
  std::uint64_t generacion = 0;
  bool hechas = false;
};

const CFunConst::Tablas& CFunConst::TablasOrdenadas() {
  thread_local Tablas tablas;
  const std::uint64_t generacion = CollationGeneration();
  if (tablas.hechas && tablas.generacion == generacion) return tablas;
  Tablas nuevas;
  for (std::int16_t i = 0; i < NUM_FUNCIONES; ++i) nuevas.funciones.AddNom(kFunciones[i], i);
  nuevas.constantes.AddNom("Pi", CT_PI);
  nuevas.constantes.AddNom("e", CT_E);
  // Tagged with the collation read before sorting: a change during the
  // insertions leaves it stale, and the next table sorts again.
  nuevas.generacion = generacion;
  nuevas.hechas = true;
  tablas = std::move(nuevas);
  return tablas;
}

CFunConst::CFunConst() : generacionTablas_(CollationGeneration()) {
  const Tablas& tablas = TablasOrdenadas();
  // The copy is of the collation read above, or of a later one that marks
  // this table as stale.
  generacionTablas_ = std::min(generacionTablas_, tablas.generacion);
  Funciones = tablas.funciones;
  Constantes = tablas.constantes;
}

// Lookups remembered for every table of this thread sorted by the current
// collation: they all hold the same names in the same order.
CFunConst::Memoria& CFunConst::MemoriaCompartida() {
  thread_local Memoria memoria;
  return memoria;
}

CFunConst::Posiciones CFunConst::Buscar(const std::string& nombre) const {
  const std::uint64_t generacion = CollationGeneration();
  Memoria& m = generacion == generacionTablas_ ? MemoriaCompartida() : propia_;
  Recordada* r = m.Buscar(nombre, generacion);
  if (r != nullptr) return r->pos;
  Posiciones p{checked::to16(Funciones.PosNom(nombre)), checked::to16(Constantes.PosNom(nombre)), -1, -1};
  if (p.func >= 0) p.indFunc = checked::to16(Funciones.IndNom(nombre));
  if (p.cons >= 0) p.indCons = checked::to16(Constantes.IndNom(nombre));
  m.Guardar(Recordada{nombre, p, true});
  return p;
}

CFunConst::Recordada* CFunConst::Memoria::Buscar(const std::string& nombre, std::uint64_t generacion) {
  constexpr std::size_t kInicial = 64, kMaximo = 8192;  // at most 4096 spellings
  if (generacion != this->generacion || recordadas.empty() ||
      (usadas >= recordadas.size() / 2 && recordadas.size() >= kMaximo)) {
    recordadas.assign(kInicial, Recordada());
    usadas = 0;
    this->generacion = generacion;
  } else if (usadas >= recordadas.size() / 2) {
    std::vector<Recordada> vieja(recordadas.size() * 2);
    vieja.swap(recordadas);
    usadas = 0;
    for (Recordada& r : vieja) {
      if (r.usada) Guardar(std::move(r));
    }
  }
  const std::size_t mascara = recordadas.size() - 1;
  for (std::size_t i = Hash(nombre) & mascara; recordadas[i].usada; i = (i + 1) & mascara) {
    if (recordadas[i].nombre == nombre) return &recordadas[i];
  }
  return nullptr;
}

std::size_t CFunConst::Hash(const std::string& nombre) {
  std::uint64_t h = 1469598103934665603ull;
  for (char ch : nombre) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> 40);
}

void CFunConst::Memoria::Guardar(Recordada r) {
  const std::size_t mascara = recordadas.size() - 1;
  std::size_t i = Hash(r.nombre) & mascara;
  while (recordadas[i].usada) i = (i + 1) & mascara;
  recordadas[i] = std::move(r);
  ++usadas;
}

std::int16_t CFunConst::PosFunc(const std::string& nombre) const { return Buscar(nombre).func; }

std::int16_t CFunConst::PosConst(const std::string& nombre) const { return Buscar(nombre).cons; }

void CFunConst::PosFuncConst(const std::string& nombre, std::int16_t& func, std::int16_t& cons) const {
  const Posiciones p = Buscar(nombre);
  func = p.func;
  cons = p.cons;
}

// A name of the table comes from the memory; any other raises the store's
// own error.
std::int16_t CFunConst::IndFunc(const std::string& nombre) const {
  const Posiciones p = Buscar(nombre);
  return p.func >= 0 ? p.indFunc : checked::to16(Funciones.IndNom(nombre));
}

std::int16_t CFunConst::IndConst(const std::string& nombre) const {
  const Posiciones p = Buscar(nombre);
  return p.cons >= 0 ? p.indCons : checked::to16(Constantes.IndNom(nombre));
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
  // The inverse sine, cosine, secant and cosecant reach the ends of their
  // domains at ±1, where the formulas below would divide by zero: there
  // they take the platform's values (ArcSin(1) = pi/2, ArcCos(-1) = pi).
  const bool extremo = x == 1.0 || x == -1.0;
  switch (numero) {
    case FN_LOG: return div(Log(x), Log(10.0));
    case FN_LN: return Log(x);
    case FN_SIN: return Sin(x);
    case FN_COS: return Cos(x);
    case FN_TG: return Tan(x);
    case FN_SEC: return div(1.0, Cos(x));
    case FN_COSEC: return div(1.0, Sin(x));
    case FN_CTG: return div(1.0, Tan(x));
    case FN_ARCSIN:
      if (extremo) return std::asin(x);
      return Atn(div(x, Sqr(add(-mul(x, x), 1.0))));
    case FN_ARCCOS:
      if (extremo) return std::acos(x);
      return add(Atn(div(-x, Sqr(add(-mul(x, x), 1.0)))), h);
    case FN_ARCTG: return Atn(x);
    // ArcSec, ArcCosec and ArcCtg in their principal ranges [0, pi],
    // [-pi/2, pi/2] and (0, pi): ArcSec(2) = pi/3, ArcCosec(-2) = -pi/6,
    // ArcCtg(1) = pi/4.
    case FN_ARCSEC:
      if (extremo) return std::acos(x);  // acos(1/x), and 1/x = x here
      return sub(h, Atn(div(Sgn(x), Sqr(sub(mul(x, x), 1.0)))));
    case FN_ARCCOSEC:
      if (extremo) return std::asin(x);
      return Atn(div(Sgn(x), Sqr(sub(mul(x, x), 1.0))));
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
