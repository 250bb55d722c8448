// SPDX-License-Identifier: GPL-3.0-or-later
// «Comprobar una solución»: given a value for every unknown, which equations
// of the system hold, substituting exactly, and what the values are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exact/Racional.h"
#include "solver/Resultado.h"

namespace orvanta {

struct EcuacionComprobada {
  std::int32_t ecuacion = 0;  // from 1
  std::string forma;          // its standard form
  Racional izquierda;         // a·x + b·y + … at the values
  Racional derecha;           // c
  bool cumple = false;
};

struct Comprobacion {
  enum class Veredicto { Solucion, UnaDeInfinitas, NoEsSolucion, Incompatible };
  std::vector<std::pair<std::string, Racional>> valores;  // in the steps' column order
  std::vector<EcuacionComprobada> ecuaciones;
  Veredicto veredicto = Veredicto::NoEsSolucion;
};

// `valores`: «x=2; y=1/3» (also separated by line ends), each value an
// integer, a decimal with `separador` or a fraction p/q, with a sign.
// Raises orvanta::Error (ERR_ARGUMENTO) with a Spanish message when a value
// is missing, repeated, unreadable or names no unknown, and on the
// calculator's road (no exact substitution there).
Comprobacion Comprobar(const Resultado& r, std::string_view valores, char separador);

// The verdict and one line per equation (Windows-1252).
std::string TextoVeredicto(const Comprobacion& c);
std::string TextoEcuacionComprobada(const EcuacionComprobada& e);

}  // namespace orvanta
