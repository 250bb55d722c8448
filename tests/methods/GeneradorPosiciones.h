// SPDX-License-Identifier: GPL-3.0-or-later
// Systems of a chosen geometric position, generated as text: rows given by
// their normals and their offsets from a chosen point (an offset 0 passes
// through it), then disguised without changing the position: an integer
// change of coordinates of determinant ±1, each row multiplied by an
// integer or decimal factor, the rows shuffled, the terms in any order and
// some on the other side. Optionally each row is multiplied by Pi, which
// sends the system down the calculator's road.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "exact/Racional.h"

namespace orvanta::prueba {

struct FilaElegida {
  std::array<int, 3> normal{};  // all 0: an equation without unknowns
  int desplazamiento = 0;       // the row is normal·(u − P) = desplazamiento
};

class GeneradorPosiciones {
 public:
  GeneradorPosiciones(unsigned semilla, char separador) : azar_(semilla), sep_(separador) {}

  // The text of the system (CR LF) in the unknowns x, y[, z] whose rows
  // with unknowns are `filas` around the point `punto`, shuffled; rows
  // without unknowns keep their place.
  std::string Sistema(int n, const std::vector<FilaElegida>& filas, const std::vector<Racional>& punto, bool conPi) {
    // Every unknown must keep a coefficient somewhere, or the system would
    // have fewer unknowns.
    auto A = Unimodular(n);
    while (!TodasPresentes(n, filas, A)) A = Unimodular(n);
    std::vector<std::size_t> conIncognitas;
    for (std::size_t i = 0; i < filas.size(); ++i)
      if (filas[i].normal != std::array<int, 3>{}) conIncognitas.push_back(i);
    std::vector<std::size_t> orden(conIncognitas);
    std::shuffle(orden.begin(), orden.end(), azar_);
    std::string texto;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < filas.size(); ++i) {
      const FilaElegida& f = filas[i].normal == std::array<int, 3>{} ? filas[i] : filas[orden[siguiente++]];
      // The normal in the new coordinates: N' = N·A.
      std::vector<Racional> normal(static_cast<std::size_t>(n), Racional(0));
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) normal[static_cast<std::size_t>(j)] += f.normal[static_cast<std::size_t>(k)] * A[k][j];
      Racional constante = f.desplazamiento;
      for (int j = 0; j < n; ++j) constante += normal[static_cast<std::size_t>(j)] * punto[static_cast<std::size_t>(j)];
      // A row without unknowns keeps its constant as chosen.
      const Racional factor = f.normal == std::array<int, 3>{} ? Racional(1) : Factor();
      for (Racional& a : normal) a *= factor;
      constante *= factor;
      texto += (i ? "\r\n" : "") + Ecuacion(normal, constante, conPi);
    }
    return texto;
  }

 private:
  static bool TodasPresentes(int n, const std::vector<FilaElegida>& filas, const std::array<std::array<int, 3>, 3>& A) {
    for (int j = 0; j < n; ++j) {
      bool presente = false;
      for (const FilaElegida& f : filas) {
        int a = 0;
        for (int k = 0; k < n; ++k) a += f.normal[static_cast<std::size_t>(k)] * A[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
        presente = presente || a != 0;
      }
      if (!presente) return false;
    }
    return true;
  }

  // A product of random elementary operations: det ±1, integer entries.
  std::array<std::array<int, 3>, 3> Unimodular(int n) {
    std::array<std::array<int, 3>, 3> A{};
    for (int i = 0; i < 3; ++i) A[i][i] = 1;
    std::uniform_int_distribution<int> columna(0, n - 1), veces(-2, 2);
    for (int paso = 0; paso < 4; ++paso) {
      const int i = columna(azar_), j = columna(azar_), k = veces(azar_);
      if (i == j) {
        for (int r = 0; r < 3; ++r) A[r][i] = -A[r][i];
        continue;
      }
      for (int r = 0; r < 3; ++r) A[r][i] += k * A[r][j];
    }
    return A;
  }

  Racional Factor() {
    static const Racional factores[] = {1, -1, 2, -3, Racional(1, 2), Racional(5, 2), Racional(-1, 4), 10, Racional(3, 2)};
    std::uniform_int_distribution<std::size_t> cual(0, std::size(factores) - 1);
    return factores[cual(azar_)];
  }

  std::string Numero(const Racional& q) const { return TextoRacional(abs(q), sep_); }

  // One term «2.5*x» (a 1 unwritten), with the sign in front.
  std::string Termino(const Racional& a, const std::string& nombre, bool conPi, bool primero) const {
    std::string t = sgn(a) < 0 ? (primero ? "-" : " - ") : (primero ? "" : " + ");
    if (conPi) return t + Numero(a) + "*Pi*" + nombre;
    return t + (abs(a) == 1 ? nombre : Numero(a) + "*" + nombre);
  }

  std::string Ecuacion(const std::vector<Racional>& normal, const Racional& constante, bool conPi) {
    static const char* const nombres[] = {"x", "y", "z"};
    struct Pieza {
      Racional a;
      std::string nombre;
    };
    std::vector<Pieza> izquierda, derecha;
    for (std::size_t j = 0; j < normal.size(); ++j) {
      if (sgn(normal[j]) == 0) continue;
      // Now and then a term goes to the other side, with its sign changed.
      if (std::uniform_int_distribution<int>(0, 3)(azar_) == 0)
        derecha.push_back({-normal[j], nombres[j]});
      else
        izquierda.push_back({normal[j], nombres[j]});
    }
    std::shuffle(izquierda.begin(), izquierda.end(), azar_);
    std::string t;
    for (const Pieza& p : izquierda) t += Termino(p.a, p.nombre, conPi, t.empty());
    if (t.empty()) t = "x - x";
    std::string d = (sgn(constante) < 0 ? "-" : "") + Numero(constante) + (conPi ? "*Pi" : "");
    for (const Pieza& p : derecha) d += Termino(p.a, p.nombre, conPi, false);
    return t + " = " + d;
  }

  std::mt19937 azar_;
  char sep_;
};

}  // namespace orvanta::prueba
