// SPDX-License-Identifier: GPL-3.0-or-later
// The system as numbers for a picture: each line or plane in the block's
// order of the axes, and the solution (a point, or a line in space) from
// the exact solution where there is one, else from the doubles.
#include <cmath>

#include "methods/Geometria.h"
#include "platform/NumberText.h"

namespace orvanta {

namespace {

using Vector = std::array<double, 3>;

double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

Vector Cruz(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Punto(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Det(const Vector& a, const Vector& b, const Vector& c) { return Punto(a, Cruz(b, c)); }

// The point of rows a·x = p, b·x = q, c·x = s by Cramer's rule; false when
// the rows are (nearly) dependent.
bool Cortar(const Vector& a, double p, const Vector& b, double q, const Vector& c, double s, Vector& x) {
  const double d = Det(a, b, c);
  const double escala = std::sqrt(Punto(a, a) * Punto(b, b) * Punto(c, c));
  if (!(std::fabs(d) > 1e-12 * escala)) return false;
  const Vector col0{a[0], b[0], c[0]}, col1{a[1], b[1], c[1]}, col2{a[2], b[2], c[2]}, t{p, q, s};
  // Determinants of the columns with one replaced by the constants.
  const double dx = Det(t, col1, col2);
  const double dy = Det(col0, t, col2);
  const double dz = Det(col0, col1, t);
  x = {dx / d, dy / d, dz / d};
  return true;
}

// Exact road: the solution's constants (free unknowns at 0) and, for one
// free unknown, its coefficients as the direction.
void SolucionExacta(const Resultado& r, const std::vector<std::size_t>& eje, FiguraGeometrica& f) {
  if (r.soluciones.size() != r.NumIncognitas()) return;
  const std::size_t n = eje.size();
  std::vector<int> libres;
  for (std::size_t k = 0; k < n; ++k)
    if (r.soluciones[eje[k]].libre) libres.push_back(static_cast<int>(k));
  Vector base{}, direccion{};
  for (std::size_t k = 0; k < n; ++k) {
    const SolucionIncognita& s = r.soluciones[eje[k]];
    if (s.libre) continue;
    base[k] = Finito(s.constante.get_d());
    for (const auto& [columna, q] : s.terminos)
      if (libres.size() == 1 && static_cast<std::size_t>(columna) == eje[static_cast<std::size_t>(libres[0])])
        direccion[k] = Finito(q.get_d());
  }
  if (libres.empty()) {
    f.hayPunto = true;
    f.punto = base;
  } else if (libres.size() == 1 && n == 3) {
    direccion[static_cast<std::size_t>(libres[0])] = 1.0;
    f.hayRecta = true;
    f.origen = base;
    f.direccion = direccion;
  }
}

// From the doubles: the point of the first three independent planes (or
// two lines), or the line of the two least parallel planes.
void SolucionDoble(const Resultado& r, FiguraGeometrica& f) {
  const auto& e = f.elementos;
  if (f.dimension == 2) {
    if (r.rangoCoeficientes != 2 || r.rangoAmpliada != 2) return;
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t j = i + 1; j < e.size(); ++j)
        if (Cortar(e[i].normal, e[i].termino, e[j].normal, e[j].termino, {0, 0, 1}, 0.0, f.punto)) {
          f.hayPunto = true;
          return;
        }
    return;
  }
  if (r.rangoCoeficientes == 3 && r.rangoAmpliada == 3) {
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t j = i + 1; j < e.size(); ++j)
        for (std::size_t k = j + 1; k < e.size(); ++k)
          if (Cortar(e[i].normal, e[i].termino, e[j].normal, e[j].termino, e[k].normal, e[k].termino, f.punto)) {
            f.hayPunto = true;
            return;
          }
  } else if (r.rangoCoeficientes == 2 && r.rangoAmpliada == 2) {
    double mejor = 0.0;
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t j = i + 1; j < e.size(); ++j) {
        const Vector d = Cruz(e[i].normal, e[j].normal);
        const double largo = std::sqrt(Punto(d, d));
        if (largo <= mejor) continue;
        Vector x;
        if (!Cortar(e[i].normal, e[i].termino, e[j].normal, e[j].termino, d, 0.0, x)) continue;
        mejor = largo;
        f.hayRecta = true;
        f.origen = x;
        f.direccion = d;
      }
  }
}

}  // namespace

FiguraGeometrica Figura(const Resultado& r) {
  FiguraGeometrica f;
  const std::size_t n = r.NumIncognitas();
  if ((n != 2 && n != 3) || !r.casos.empty()) return f;
  f.dimension = static_cast<int>(n);
  std::vector<std::size_t> eje;
  for (const std::int32_t c : r.ordenBloque) eje.push_back(static_cast<std::size_t>(c));
  std::vector<std::size_t> lugar(n);
  for (std::size_t k = 0; k < n; ++k) lugar[eje[k]] = k;
  for (const std::size_t c : eje) f.ejes.push_back(r.incognitas[c]);
  const std::size_t filas = r.Exacto() ? r.matrizExacta.size() : r.matrizDoble.size();
  const double cero = std::pow(10.0, -static_cast<double>(r.cifrasRedondeo));
  for (std::size_t i = 0; i < filas; ++i) {
    FiguraGeometrica::Elemento x;
    x.ecuacion = static_cast<std::int32_t>(i + 1);
    bool conIncognitas = false;
    if (r.Exacto()) {
      for (const auto& [columna, q] : r.matrizExacta[i].coef) x.normal[lugar[static_cast<std::size_t>(columna)]] = Finito(q.get_d());
      x.termino = Finito(r.matrizExacta[i].termino.get_d());
      conIncognitas = !r.matrizExacta[i].coef.empty();
    } else {
      const FilaDobleAmpliada& d = r.matrizDoble[i];
      for (std::size_t c = 0; c < d.coef.size() && c < n; ++c) {
        x.normal[lugar[c]] = Finito(d.coef[c]);
        conIncognitas = conIncognitas || std::fabs(d.coef[c]) >= cero;
      }
      x.termino = Finito(d.termino);
    }
    if (conIncognitas) f.elementos.push_back(x);
  }
  if (r.Exacto()) SolucionExacta(r, eje, f);
  // Without an exact solution to read (or on the calculator's road), the
  // picture's point or line comes from the doubles.
  if (!f.hayPunto && !f.hayRecta) SolucionDoble(r, f);
  return f;
}

}  // namespace orvanta
