// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what CNumToFrac writes: an integer text "P" or "(P/Q)".
#pragma once

#include <cmath>
#include <string>

#include "FuzzCommon.h"
#include "platform/NumberText.h"

namespace fuzz {

// Checks that `f` is the fraction text of x: "P" for an integral x, else
// "(P/Q)" with integers P and Q >= 2 and P/Q a continued-fraction
// convergent of x (|x - P/Q| < 1/Q^2, with room for rounding). Where the
// fraction would need terms of 10^15 or more, the number's own text (to 15
// significant digits) stands instead.
inline void ComprobarFraccion(double x, const std::string& f, char sep, const std::string& q) {
  Exigir(!f.empty(), "fracción vacía: " + q);
  // The number is first normalised to 15 significant digits.
  const double xn = orvanta::value(orvanta::text(x, sep), sep);
  if (f == orvanta::text(xn, sep)) return;
  double p = 0, d = 1;
  if (f.front() == '(') {
    const std::size_t barra = f.find('/');
    Exigir(f.back() == ')' && barra != std::string::npos,
           "fracción mal escrita \"" + Mostrar(f) + "\": " + q);
    p = orvanta::value(f.substr(1, barra - 1), sep);
    d = orvanta::value(f.substr(barra + 1, f.size() - barra - 2), sep);
    Exigir(d >= 2 && std::floor(d) == d && std::floor(p) == p,
           "numerador o denominador no enteros en \"" + Mostrar(f) + "\": " + q);
  } else {
    p = orvanta::value(f, sep);
    Exigir(std::floor(p) == p, "entero mal escrito \"" + Mostrar(f) + "\": " + q);
  }
  const double err = std::fabs(xn - p / d);
  Exigir(err <= 1.0 / (d * d) + 1e-12 * std::fabs(xn) + 1e-300,
         "\"" + Mostrar(f) + "\" no aproxima a " + orvanta::text(xn, '.') + ": " + q);
}

}  // namespace fuzz
