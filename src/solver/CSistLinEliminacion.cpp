// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: forward elimination on the coefficient rows (which also gives
// the rank) and the classification of the reduced system.
#include <cfloat>
#include <cmath>
#include <utility>

#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "solver/CSistLin.h"

namespace orvanta {

namespace {

// Whether a value rounds to zero at the configured digits; only a magnitude
// below 1 can.
inline bool RedondeaACero(double v, int cifras) { return RoundsToZero(v, cifras); }

// checked::mul and checked::add, inline.
inline double Mul(double a, double b) {
  const double r = a * b;
  if (!std::isfinite(r)) RaisePlatform(ERR_DESBORDAMIENTO);
  return r;
}
inline double Add(double a, double b) {
  const double r = a + b;
  if (!std::isfinite(r)) RaisePlatform(ERR_DESBORDAMIENTO);
  return r;
}

// One value of elimination, v = f·pivote + destino in doubles (two
// roundings, no fused multiply-add). v counts as exactly zero when
//  - it rounds to zero at the configured digits, or
//  - it is within a few units in the last place of the two magnitudes that
//    produced it (the cancellation residue of this very step), or
//  - it is no larger than a small multiple of its own accumulated rounding
//    error, measured against the same computation carried in extended
//    precision (the residue of earlier steps, which the step's own operands
//    no longer show).
// Any other value keeps its full double precision, so no rounding residue
// is carried on to the next step.
[[gnu::always_inline]] inline double Eliminar(double f, long double fSombra, double pivote, long double pivoteSombra,
                double destino, long double& destinoSombra, int cifras) {
  const double producto = Mul(f, pivote);
  const double v = Add(producto, destino);
  const long double w = fSombra * pivoteSombra + destinoSombra;
  const long double av = std::fabs(static_cast<long double>(v));
  if (RedondeaACero(v, cifras) ||
      std::fabs(v) <= 64.0 * DBL_EPSILON * (std::fabs(producto) + std::fabs(destino)) ||
      av <= 8.0L * std::fabs(static_cast<long double>(v) - w)) {
    destinoSombra = 0.0L;
    return 0.0;
  }
  destinoSombra = w;
  return v;
}

}  // namespace

void CSistLin::Triangular() {
  const int m = ultEcuacion_ + 1;
  for (Ecuacion& e : ecuaciones_) {
    e.sombra.assign(e.coef.begin(), e.coef.end());
    e.sombraTermino = e.termino;
    e.revisadaDesde = numIncog_;
    e.terminoRevisado = false;
  }
  int k = m;
  for (int i = 0; i < m && k == m; ++i) {
    CheckCancel();
    const auto fila = static_cast<std::int16_t>(i);
    std::int16_t r = fila;
    std::int16_t c = 0;
    BuscarPivote(r, c);
    if (r == -1) {
      k = i;
      break;
    }
    r = FilaPivoteEstable(r, c);
    if (r != fila) IntercambiarFilas(fila, r);
    // A row whose coefficient in the pivot column is already 0 would only
    // have its values put through the zero rules (f is 0): RevisarFila does
    // that, once per value.
    for (int s = i + 1; s < m; ++s) {
      const auto fs = static_cast<std::int16_t>(s);
      if (!modoReferencia_ && ecuaciones_[static_cast<std::size_t>(s)].coef[static_cast<std::size_t>(c)] == 0.0)
        RevisarFila(fs, c);
      else
        AnularColumna(fila, fs, c);
    }
  }
  rango_ = checked::to16(k);
  for (Ecuacion& e : ecuaciones_) {
    e.sombra.clear();
    e.sombra.shrink_to_fit();
  }
}

void CSistLin::BuscarPivote(std::int16_t& fila, std::int16_t& columna) const {
  const int m = ultEcuacion_ + 1;
  const int inicio = fila;
  fila = -1;
  columna = numIncog_;
  for (int r = inicio; r < m; ++r) {
    const std::vector<double>& a = ecuaciones_[static_cast<std::size_t>(r)].coef;
    for (int j = 0; j < numIncog_; ++j) {
      if (a[static_cast<std::size_t>(j)] != 0.0) {
        fila = static_cast<std::int16_t>(r);
        columna = static_cast<std::int16_t>(j);
        return;
      }
    }
  }
}

// A pivot many orders of magnitude smaller than another coefficient of its
// column makes the elimination factor huge, and the other equations' terms
// are lost against it («1E-20*x+y=1» with «x+y=2» gave x = 0). Only then
// is the pivot taken instead from the row, below the one found, whose
// leftmost non-zero coefficient stands in the same column and is the
// largest there; every ordinary pivot stays the first one in row-major order.
std::int16_t CSistLin::FilaPivoteEstable(std::int16_t fila, std::int16_t columna) const {
  constexpr double kRelacionMinima = 1e-6;
  const int m = ultEcuacion_ + 1;
  const std::size_t c = static_cast<std::size_t>(columna);
  double mayor = std::fabs(ecuaciones_[static_cast<std::size_t>(fila)].coef[c]);
  const double umbral = mayor / kRelacionMinima;
  int elegida = fila;
  for (int r = fila + 1; r < m; ++r) {
    const std::vector<double>& a = ecuaciones_[static_cast<std::size_t>(r)].coef;
    const double v = std::fabs(a[c]);
    if (v <= mayor) continue;
    bool izquierdaNula = true;
    for (std::size_t j = 0; j < c && izquierdaNula; ++j) izquierdaNula = a[j] == 0.0;
    if (!izquierdaNula) continue;
    mayor = v;
    elegida = r;
  }
  return mayor > umbral ? static_cast<std::int16_t>(elegida) : fila;
}

void CSistLin::IntercambiarFilas(std::int16_t a, std::int16_t b) {
  Ecuacion& x = ecuaciones_[static_cast<std::size_t>(a)];
  Ecuacion& y = ecuaciones_[static_cast<std::size_t>(b)];
  std::swap(x.coef, y.coef);
  std::swap(x.termino, y.termino);
  std::swap(x.sombra, y.sombra);
  std::swap(x.sombraTermino, y.sombraTermino);
  std::swap(x.revisadaDesde, y.revisadaDesde);
  std::swap(x.terminoRevisado, y.terminoRevisado);
}

// What AnularColumna does to a row whose coefficient in column c is 0: with
// f = 0 every value v of the row comes out as v itself, unless it rounds to
// zero (the other zero rules cannot hold for v alone), and the shadows keep
// their values. Values already through the rules stay as they are.
void CSistLin::RevisarFila(std::int16_t s, std::int16_t c) {
  Ecuacion& e = ecuaciones_[static_cast<std::size_t>(s)];
  const std::size_t col = static_cast<std::size_t>(c);
  e.coef[col] = 0.0;
  e.sombra[col] = 0.0L;
  const int d = cifrasRedondeo_;
  for (std::size_t j = col + 1; j < static_cast<std::size_t>(e.revisadaDesde); ++j) {
    if (RedondeaACero(e.coef[j], d)) {
      e.coef[j] = 0.0;
      e.sombra[j] = 0.0L;
    }
  }
  if (e.revisadaDesde > c + 1) e.revisadaDesde = c + 1;
  if (!e.terminoRevisado) {
    if (RedondeaACero(e.termino, d)) {
      e.termino = 0.0;
      e.sombraTermino = 0.0L;
    }
    e.terminoRevisado = true;
  }
}

void CSistLin::AnularColumna(std::int16_t p, std::int16_t s, std::int16_t c) {
  const Ecuacion& pivote = ecuaciones_[static_cast<std::size_t>(p)];
  Ecuacion& destino = ecuaciones_[static_cast<std::size_t>(s)];
  const std::size_t col = static_cast<std::size_t>(c);
  const double f = -checked::div(destino.coef[col], pivote.coef[col]);
  const long double fSombra = -(destino.sombra[col] / pivote.sombra[col]);
  destino.coef[col] = 0.0;
  destino.sombra[col] = 0.0L;
  const int d = cifrasRedondeo_;
  const std::size_t n = static_cast<std::size_t>(numIncog_);
  for (std::size_t j = col + 1; j < n; ++j) {
    destino.coef[j] =
        Eliminar(f, fSombra, pivote.coef[j], pivote.sombra[j], destino.coef[j], destino.sombra[j], d);
  }
  destino.termino = Eliminar(f, fSombra, pivote.termino, pivote.sombraTermino, destino.termino,
                             destino.sombraTermino, d);
  if (destino.revisadaDesde > c + 1) destino.revisadaDesde = c + 1;
  destino.terminoRevisado = true;
}

// With no unknowns every equation is a bare number. Those that round to zero
// at the configured digits are made 0, as elimination makes the independent
// term of a row of zeros; the answer tells whether any equation is left
// that is a contradiction («x = x + 1»).
bool CSistLin::HayContradiccion() {
  bool hay = false;
  for (Ecuacion& e : ecuaciones_) {
    if (RedondeaACero(e.termino, cifrasRedondeo_)) e.termino = 0.0;
    hay = hay || e.termino != 0.0;
  }
  return hay;
}

bool CSistLin::EsIncompatible() const {
  for (int r = rango_; r <= ultEcuacion_; ++r) {
    if (ecuaciones_[static_cast<std::size_t>(r)].termino != 0.0) return true;
  }
  return false;
}

void CSistLin::Clasificar() {
  soluciones_.clear();
  if (EsIncompatible()) {
    tipoSistema_ = SIS_INCOMPATIBLE;
  } else if (rango_ == numIncog_) {
    tipoSistema_ = SIS_DETERMINADO;
    ResolverDeterminado();
  } else {
    tipoSistema_ = SIS_INDETERMINADO;
    ResolverIndeterminado();
  }
}

std::int16_t CSistLin::PrimeraColumna(std::int16_t fila) const {
  const std::vector<double>& a = ecuaciones_[static_cast<std::size_t>(fila)].coef;
  for (int j = 0; j < numIncog_; ++j) {
    if (a[static_cast<std::size_t>(j)] != 0.0) return static_cast<std::int16_t>(j);
  }
  return 0;
}

}  // namespace orvanta
