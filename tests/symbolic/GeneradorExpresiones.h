// SPDX-License-Identifier: GPL-3.0-or-later
// Random expressions and systems for the differential tests of the faster
// paths: sums of every kind of term the calculator meets (plain terms,
// numbers and zeros, decimals and exponents, names in any case, functions
// and constants, parentheses, quotients, powers, products), written with
// the given decimal separator.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace orvanta::prueba {

class GeneradorExpresiones {
 public:
  GeneradorExpresiones(unsigned semilla, char sep) : azar_(semilla), sep_(sep) {}

  std::string Expresion(int profundidad = 0) {
    const int n = Entre(1, profundidad == 0 ? 40 : 5);
    std::string e;
    for (int i = 0; i < n; ++i) {
      if (i > 0 || Entre(0, 5) == 0) e += Entre(0, 1) ? "+" : "-";
      e += Termino(profundidad);
    }
    return e;
  }

  // A system of m equations in names x1..xn (and a few shared spellings),
  // every kind of term on both sides.
  std::string Sistema() {
    const int m = Entre(1, 8);
    std::string t;
    for (int i = 0; i < m; ++i) {
      if (i > 0) t += "\r\n";
      t += Expresion(1) + "=" + Expresion(1);
    }
    return t;
  }

  // A linear system with functions and constants among its coefficients,
  // sparse or dense, often rank-deficient (rows that are sums or multiples
  // of earlier ones), with tiny values that the rounding digits decide.
  std::string SistemaLineal() {
    const int m = Entre(1, 14), n = Entre(1, 10);
    const int densidad = Entre(1, 10);
    std::vector<std::string> izq, der;
    std::string t;
    for (int i = 0; i < m; ++i) {
      std::string a, b;
      if (i >= 2 && Entre(0, 3) == 0) {
        const int p = Entre(0, i - 1), q = Entre(0, i - 1);
        const std::string k = Entre(0, 1) ? "Sin(2)" : std::to_string(Entre(-3, 3));
        a = "(" + izq[static_cast<std::size_t>(p)] + ")+" + k + "*(" + izq[static_cast<std::size_t>(q)] + ")";
        b = "(" + der[static_cast<std::size_t>(p)] + ")+" + k + "*(" + der[static_cast<std::size_t>(q)] + ")";
        if (Entre(0, 4) == 0) b += "+" + Coeficiente();
      } else {
        for (int j = 0; j < n; ++j) {
          if (Entre(1, 10) > densidad) continue;
          if (!a.empty()) a += Entre(0, 1) ? "+" : "-";
          a += Coeficiente() + "*x" + std::to_string(j + 1);
        }
        if (a.empty()) a = Entre(0, 1) ? "0" : "x1-x1";
        b = Coeficiente();
      }
      izq.push_back(a);
      der.push_back(b);
      if (i > 0) t += "\r\n";
      t += a + "=" + b;
    }
    return t;
  }

  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }

 private:
  std::string Nombre() {
    static const char* const kNombres[] = {"x", "X", "y", "z1", "Z1", "x_1e", "x2E", "a",
                                           "\xC1rea", "\xE1rea", "b_2", "y"};
    return kNombres[Entre(0, 11)];
  }

  std::string Numero() {
    switch (Entre(0, 9)) {
      case 0: return "0";
      case 1: return "1";
      case 2: return std::to_string(Entre(2, 99));
      case 3: return std::to_string(Entre(0, 9)) + sep_ + std::to_string(Entre(0, 999));
      case 4: return std::to_string(Entre(1, 9)) + "E-0" + std::to_string(Entre(1, 9));
      case 5: return std::to_string(Entre(1, 9)) + sep_ + "5E+1" + std::to_string(Entre(0, 9));
      case 6: return "0" + std::string(1, sep_) + "1";
      case 7: return "1E+15";
      case 8: return std::to_string(Entre(100000, 999999)) + sep_ + std::to_string(Entre(1, 99999));
      default: return "3" + std::string(1, sep_) + "14159265358979";
    }
  }

  std::string Coeficiente() {
    switch (Entre(0, 11)) {
      case 0: return "Sin(" + std::to_string(Entre(1, 5)) + ")";
      case 1: return "Pi";
      case 2: return "Pi/" + std::to_string(Entre(2, 7));
      case 3: return "1E-12";
      case 4: return "0" + std::string(1, sep_) + std::to_string(Entre(1, 999));
      case 5: return "e";
      case 6: return "Cos(Pi)";
      default: return std::to_string(Entre(-9, 9));
    }
  }

  std::string Termino(int profundidad) {
    switch (Entre(0, 19)) {
      case 0: case 1: case 2: case 3: case 4: return Numero() + "*" + Nombre();
      case 5: case 6: return Nombre();
      case 7: case 8: return Numero();
      case 9: return Nombre() + "*" + Numero();
      case 10: return std::string(Entre(0, 1) ? "Sin(" : "Cos(") + std::to_string(Entre(0, 3)) + ")*" + Nombre();
      case 11: return Entre(0, 1) ? "Pi*" + Nombre() : "e";
      case 12: return profundidad < 2 ? "(" + Expresion(profundidad + 1) + ")" : Nombre();
      case 13: return profundidad < 2 ? Numero() + "*(" + Expresion(profundidad + 1) + ")" : Numero();
      case 14: return Nombre() + "/" + std::to_string(Entre(1, 8));
      case 15: return profundidad < 2 ? "(" + Expresion(profundidad + 1) + ")/" + std::to_string(Entre(1, 4)) : "0";
      case 16: return Nombre() + "^" + std::to_string(Entre(0, 2));
      case 17: return Numero() + "*" + Numero() + "*" + Nombre();
      case 18: return Entre(0, 3) == 0 ? Nombre() + "*" + Nombre() : "ArcSin(1)*" + Nombre();
      default: return Entre(0, 3) == 0 ? "1/" + Nombre() : "0*" + Nombre();
    }
  }

  std::mt19937 azar_;
  char sep_;
};

}  // namespace orvanta::prueba
