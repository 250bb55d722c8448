// SPDX-License-Identifier: GPL-3.0-or-later
// Generated linear systems as a person would type them: determinate,
// indeterminate and incompatible, with zero rows, decimals and messy text
// (terms on both sides, repeated unknowns, parentheses, quotients), in
// either separator.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exact/Racional.h"

namespace orvanta::prueba {

struct SistemaGenerado {
  std::string texto;
  std::size_t incognitas = 0;
};

class GeneradorSistemas {
 public:
  explicit GeneradorSistemas(std::uint32_t semilla) : azar_(semilla) {}

  // `sep`: the decimal separator of the text.
  SistemaGenerado Siguiente(char sep) {
    const std::size_t n = Entre(2, 8);
    const std::size_t m = Entre(n > 2 ? n - 1 : n, n + 2);
    static const char* const kNombres[] = {"x", "y", "z", "t", "u", "v", "w", "s"};
    const bool numerados = Entre(0, 3) == 0;
    std::vector<std::string> nombres;
    for (std::size_t j = 0; j < n; ++j) nombres.push_back(numerados ? "x" + std::to_string(j + 1) : kNombres[j]);
    // Rows: random ones, combinations of earlier ones (indeterminate), the
    // same with another constant (incompatible), identities.
    std::vector<std::vector<long>> a;
    std::vector<long> b;
    const int clase = static_cast<int>(Entre(0, 3));
    for (std::size_t i = 0; i < m; ++i) {
      std::vector<long> fila(n);
      long t = 0;
      const bool combinacion = i >= 2 && clase >= 1 && Entre(0, 2) == 0;
      if (combinacion) {
        const long u = Coef(), v = Coef();
        for (std::size_t j = 0; j < n; ++j) fila[j] = u * a[0][j] + v * a[1][j];
        t = u * b[0] + v * b[1] + (clase == 2 ? static_cast<long>(Entre(1, 3)) : 0);
      } else if (clase == 3 && Entre(0, 5) == 0) {
        // An identity: a zero row.
      } else {
        for (std::size_t j = 0; j < n; ++j) fila[j] = Entre(0, 4) == 0 ? 0 : Coef();
        t = Coef() * 3;
      }
      a.push_back(fila);
      b.push_back(t);
    }
    // Every unknown appears somewhere.
    for (std::size_t j = 0; j < n; ++j) {
      bool esta = false;
      for (const auto& f : a) esta = esta || f[j] != 0;
      if (!esta) a[0][j] = 1;
    }
    SistemaGenerado s;
    s.incognitas = n;
    for (std::size_t i = 0; i < m; ++i) {
      if (i > 0) s.texto += "\r\n";
      s.texto += Ecuacion(a[i], b[i], nombres, sep);
    }
    return s;
  }

 private:
  std::size_t Entre(std::size_t lo, std::size_t hi) { return std::uniform_int_distribution<std::size_t>(lo, hi)(azar_); }
  long Coef() {
    const long v = static_cast<long>(Entre(1, 9));
    return Entre(0, 1) ? v : -v;
  }

  // One coefficient as text: an integer, or a decimal that spells it as
  // twice a half («2*x» as «4*0,5*x» would be too messy: «2,5*x - 0,5*x»).
  std::string Termino(long c, const std::string& nombre, char sep, bool primero) {
    std::string t;
    const bool decimal = Entre(0, 6) == 0;
    if (decimal) {
      // c = (c + 1/2) - 1/2, each half written as a decimal.
      const std::string mitad = std::string("0") + sep + "5";
      t = Signo(c >= 0 ? 1 : -1, primero) + std::to_string(c >= 0 ? c : -c) + sep + "5*" + nombre;
      t += c >= 0 ? " - " + mitad + "*" + nombre : " + " + mitad + "*" + nombre;
      return t;
    }
    const long m = c >= 0 ? c : -c;
    return Signo(c >= 0 ? 1 : -1, primero) + (m == 1 ? "" : std::to_string(m) + "*") + nombre;
  }
  static std::string Signo(int s, bool primero) { return primero ? (s < 0 ? "-" : "") : (s < 0 ? " - " : " + "); }

  std::string Ecuacion(const std::vector<long>& a, long b, const std::vector<std::string>& nombres, char sep) {
    std::vector<std::size_t> orden;
    for (std::size_t j = 0; j < a.size(); ++j) orden.push_back(j);
    std::shuffle(orden.begin(), orden.end(), azar_);
    std::string izq, der;
    bool hay = false;
    for (std::size_t j : orden) {
      if (a[j] == 0) continue;
      const int forma = static_cast<int>(Entre(0, 5));
      if (forma == 0) {
        // Moved to the right-hand side.
        der += Termino(-a[j], nombres[j], sep, false);
      } else if (forma == 2 && Entre(0, 2) == 0) {
        // Quotients: c·x as (c·x)/3 + (2·c·x)/3.
        izq += (izq.empty() ? "(" : " + (") + std::to_string(a[j]) + "*" + nombres[j] + ")/3 + (" +
               std::to_string(2 * a[j]) + "*" + nombres[j] + ")/3";
      } else if (forma == 1 && a[j] != 1) {
        // Repeated unknown inside parentheses: (c-1)*x + x.
        izq += (izq.empty() ? "(" : " + (") + Termino(a[j] - 1, nombres[j], sep, true) + " + " + nombres[j] + ")";
      } else {
        izq += Termino(a[j], nombres[j], sep, izq.empty());
      }
      hay = true;
    }
    if (!hay) {
      // 0 = 0 written as an identity.
      const std::string& x = nombres[Entre(0, nombres.size() - 1)];
      return x + " + 1 = 1 + " + x;
    }
    if (izq.empty()) izq = "0";
    if (b != 0 && Entre(0, 4) == 0) {
      // The constant as a decimal: b = (2b)/2 written as b,0 or with a half.
      return izq + " = " + std::to_string(b) + sep + "0" + der;
    }
    return izq + " = " + std::to_string(b) + der;
  }

  std::mt19937 azar_;
};

}  // namespace orvanta::prueba
