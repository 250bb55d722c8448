// SPDX-License-Identifier: GPL-3.0-or-later
// The classification of the geometric position: which rows are lines or
// planes, which of them are parallel or coincident (exactly on the exact
// road, within the solve's rounding on the calculator's), and the code that
// the ranks and those facts give.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "methods/Geometria.h"
#include "platform/Cancel.h"
#include "platform/NumberText.h"

namespace orvanta {

namespace {

// Rows of the exact road, dense, each divided by its first non-zero
// coefficient: two rows are parallel exactly when their normals are equal,
// coincident when the constants are equal too.
struct FilaNormalizada {
  std::vector<Racional> normal;
  Racional termino;
  std::int32_t ecuacion = 0;
};

// Orders by the normal, column by column, and then by the constant. After the sort, parallel rows
// stand next to each other and, among them, the coincident ones too, so ClasificarExacta needs
// only compare neighbours. Both normals must have the same length.
bool Menor(const FilaNormalizada& u, const FilaNormalizada& v) {
  for (std::size_t k = 0; k < u.normal.size(); ++k) {
    const int c = cmp(u.normal[k], v.normal[k]);
    if (c != 0) return c < 0;
  }
  return cmp(u.termino, v.termino) < 0;
}

bool MismaNormal(const FilaNormalizada& u, const FilaNormalizada& v) { return u.normal == v.normal; }

std::string TextoConstante(const Racional& c, bool fracciones, char sep) {
  if (!fracciones) return TextoRacional(c, sep);
  return (sgn(c) < 0 ? "-" : "") + FraccionRacional(c, sep);
}

// Fills everything in p except dimension and codigo. Rows without unknowns go to identidades or
// imposible and take no part in the counts of figures.
void ClasificarExacta(const Resultado& r, bool fracciones, PosicionGeometrica& p) {
  const std::size_t n = r.NumIncognitas();
  std::vector<FilaNormalizada> filas;
  filas.reserve(r.matrizExacta.size());
  for (std::size_t i = 0; i < r.matrizExacta.size(); ++i) {
    if ((i & 1023) == 0) CheckCancel();
    const FilaExactaAmpliada& f = r.matrizExacta[i];
    const auto ecuacion = static_cast<std::int32_t>(i + 1);
    if (f.coef.empty()) {
      if (sgn(f.termino) == 0) {
        // Only the first impossible equation is kept, but the loop goes on so that later rows 0 =
        // 0 still reach identidades.
        p.identidades.push_back(ecuacion);
      } else if (p.imposible == 0) {
        p.imposible = ecuacion;
        p.constanteImposible = TextoConstante(f.termino, fracciones, r.separador);
      }
      continue;
    }
    FilaNormalizada g;
    // The exact rows hold (column, value) pairs, so the columns they do not mention must be filled
    // with zeros before normals can be compared entry by entry.
    g.normal.assign(n, Racional(0));
    // 2x + 4y = 6 and x + 2y = 3 both become (1, 2 | 3), coincident; 3x + 6y = 3 becomes (1, 2 |
    // 1), parallel to them. This needs the first stored coefficient to be non-zero and the columns
    // to be stored in the same order in every row.
    const Racional primero = f.coef.front().second;
    for (const auto& [columna, q] : f.coef) g.normal[static_cast<std::size_t>(columna)] = q / primero;
    g.termino = f.termino / primero;
    g.ecuacion = ecuacion;
    filas.push_back(std::move(g));
  }
  std::sort(filas.begin(), filas.end(), Menor);
  p.figuras = static_cast<std::int32_t>(filas.size());
  p.distintas = filas.empty() ? 0 : 1;
  // Each change of normal or constant between neighbours starts a new figure. With one normal and
  // sorted constants 1, 3, 3, figuras is 3, distintas is 2, and both flags end up set.
  for (std::size_t k = 1; k < filas.size(); ++k) {
    if (!MismaNormal(filas[k - 1], filas[k])) {
      ++p.distintas;
    } else if (filas[k - 1].termino == filas[k].termino) {
      p.hayCoincidentes = true;
    } else {
      ++p.distintas;
      p.hayParalelas = true;
    }
  }
}

// The calculator's road: proportionality within the precision of its
// rounding (the same decimal places its zero rules use).
double Tolerancia(int cifras) { return std::pow(10.0, -std::clamp(cifras, 6, 15)); }

// Tests every 2x2 minor of the two rows against the product of their largest entries, so scaling a
// row does not change the answer. (1, 2) and (2, 4) give 1·4 - 2·2 = 0; (1, 2) and (2, 5) give 1,
// far above 1e-6·2·5. A row of zeros passes as proportional to anything, so rows without unknowns
// must be set aside first.
bool Proporcionales(const std::vector<double>& u, const std::vector<double>& v, double tolerancia) {
  double nu = 0.0;
  double nv = 0.0;
  for (std::size_t k = 0; k < u.size(); ++k) {
    nu = std::max(nu, std::fabs(u[k]));
    nv = std::max(nv, std::fabs(v[k]));
  }
  for (std::size_t i = 0; i < u.size(); ++i)
    for (std::size_t j = i + 1; j < u.size(); ++j)
      if (std::fabs(u[i] * v[j] - u[j] * v[i]) > tolerancia * nu * nv) return false;
  return true;
}

// Equality within a tolerance gives no order to sort by, so each row is compared with the distinct
// figures kept so far.
void ClasificarDoble(const Resultado& r, bool fracciones, PosicionGeometrica& p) {
  const double tolerancia = Tolerancia(r.cifrasRedondeo);
  // Not the same threshold as the tolerance, whose exponent is clamped: with 3 decimal places a
  // coefficient counts as zero below 1e-3, while proportionality is still tested at 1e-6.
  const double cero = std::pow(10.0, -static_cast<double>(r.cifrasRedondeo));
  std::vector<std::vector<double>> normales;  // one per distinct figure
  std::vector<std::vector<double>> filas;
  for (std::size_t i = 0; i < r.matrizDoble.size(); ++i) {
    if ((i & 255) == 0) CheckCancel();
    const FilaDobleAmpliada& f = r.matrizDoble[i];
    const auto ecuacion = static_cast<std::int32_t>(i + 1);
    const bool conIncognitas = std::any_of(f.coef.begin(), f.coef.end(), [&](double a) { return std::fabs(a) >= cero; });
    if (!conIncognitas) {
      if (std::fabs(f.termino) < cero) {
        p.identidades.push_back(ecuacion);
      } else if (p.imposible == 0) {
        p.imposible = ecuacion;
        p.constanteImposible =
            fracciones ? TextoConstante(Racional(f.termino), true, r.separador) : text(f.termino, r.separador);
      }
      continue;
    }
    ++p.figuras;
    std::vector<double> fila(f.coef);
    fila.push_back(f.termino);
    bool coincide = false;
    bool paralela = false;
    // A parallel figure does not end the search, because a later one may coincide with this row;
    // only a coincidence does.
    for (std::size_t k = 0; k < filas.size() && !coincide; ++k) {
      if (!Proporcionales(f.coef, normales[k], tolerancia)) continue;
      if (Proporcionales(fila, filas[k], tolerancia))
        coincide = true;
      else
        paralela = true;
    }
    p.hayCoincidentes = p.hayCoincidentes || coincide;
    // A coincident row is not stored and sets no parallel flag: the figures kept were already
    // compared with one another when they came in.
    if (coincide) continue;
    p.hayParalelas = p.hayParalelas || paralela;
    normales.push_back(f.coef);
    filas.push_back(std::move(fila));
  }
  p.distintas = static_cast<std::int32_t>(filas.size());
}

// The last return takes what is left for lines, such as ranks 2 and 3: three lines that form a
// triangle.
const char* Codigo2(std::int32_t rc, std::int32_t ra) {
  namespace c = codigo_geometria;
  if (rc == 2 && ra == 2) return c::PUNTO;
  if (rc == 1 && ra == 1) return c::COINCIDENTES;
  if (rc == 1 && ra == 2) return c::PARALELAS;
  return c::SIN_PUNTO_COMUN;
}

// Ranks alone do not separate all the cases, hence the flags. x = 0, y = 0, x + y = 1 and x = 0, x
// = 1, y = 0 both have ranks 2 and 3, but only the second has parallel planes; the first is a
// prism.
const char* Codigo3(std::int32_t rc, std::int32_t ra, const PosicionGeometrica& p) {
  namespace c = codigo_geometria;
  if (rc == 3 && ra == 3) return c::PUNTO;
  if (rc == 2 && ra == 2) return p.hayCoincidentes ? c::RECTA_COINCIDENTES : c::RECTA_HAZ;
  if (rc == 1 && ra == 1) return c::PLANO;
  if (rc == 2 && ra == 3) return p.hayParalelas ? c::PARALELOS_Y_SECANTE : c::PRISMA;
  if (rc == 1 && ra == 2) return p.hayCoincidentes ? c::PARALELOS_COINCIDENTES : c::PARALELOS;
  return c::SIN_PUNTO_COMUN;
}

}  // namespace

std::optional<PosicionGeometrica> ClasificarPosicion(const Resultado& r, bool fracciones) {
  const std::size_t n = r.NumIncognitas();
  // A discussion by parameters has no single picture (its matrix has no
  // numbers).
  if ((n != 2 && n != 3) || !r.casos.empty()) return std::nullopt;
  PosicionGeometrica p;
  p.dimension = static_cast<int>(n);
  if (r.Exacto())
    ClasificarExacta(r, fracciones, p);
  else
    ClasificarDoble(r, fracciones, p);
  // Must come before the test for no figures: a system with 0 = 5 and no line or plane still gets
  // its sentence.
  if (p.imposible > 0) {
    p.codigo = codigo_geometria::ECUACION_IMPOSIBLE;
    return p;
  }
  if (p.figuras == 0) return std::nullopt;
  p.codigo = n == 2 ? Codigo2(r.rangoCoeficientes, r.rangoAmpliada)
                    : Codigo3(r.rangoCoeficientes, r.rangoAmpliada, p);
  return p;
}

}  // namespace orvanta
