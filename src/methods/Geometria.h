// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric position of a system of 2 or 3 unknowns: its equations as
// lines of the plane or planes of space, classified from the ranks of the
// solve and from exact pairwise tests (parallel: proportional coefficients;
// coincident: proportional rows with the constant), told in one sentence,
// and given as numbers for drawing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/Resultado.h"

namespace orvanta {

// The facts the sentence is made of. Equations 0 = 0 are left out; an
// equation 0 = c with c not 0 decides alone.
struct PosicionGeometrica {
  int dimension = 0;           // 2 (lines) or 3 (planes)
  std::string codigo;          // one of the fixed codes below
  std::int32_t figuras = 0;    // lines or planes (equations with unknowns)
  std::int32_t distintas = 0;  // of them, not coincident with another
  bool hayCoincidentes = false;   // two or more rows proportional with the constant
  bool hayParalelas = false;      // two or more proportional normals, not coincident
  std::vector<std::int32_t> identidades;  // equations (from 1) that read 0 = 0
  std::int32_t imposible = 0;             // the first equation 0 = c, c not 0
  std::string constanteImposible;         // that c, as the block writes numbers
};

// The codes, fixed (the command line and the JSON give them as they stand).
// 2 unknowns: punto, coincidentes, paralelas, sin_punto_comun.
// 3 unknowns: punto, recta_haz, recta_coincidentes, plano, prisma,
// paralelos_y_secante, paralelos, paralelos_coincidentes, sin_punto_comun.
// Either: ecuacion_imposible.
namespace codigo_geometria {
inline constexpr const char* PUNTO = "punto";
inline constexpr const char* COINCIDENTES = "coincidentes";
inline constexpr const char* PARALELAS = "paralelas";
inline constexpr const char* SIN_PUNTO_COMUN = "sin_punto_comun";
inline constexpr const char* RECTA_HAZ = "recta_haz";
inline constexpr const char* RECTA_COINCIDENTES = "recta_coincidentes";
inline constexpr const char* PLANO = "plano";
inline constexpr const char* PRISMA = "prisma";
inline constexpr const char* PARALELOS_Y_SECANTE = "paralelos_y_secante";
inline constexpr const char* PARALELOS = "paralelos";
inline constexpr const char* PARALELOS_COINCIDENTES = "paralelos_coincidentes";
inline constexpr const char* ECUACION_IMPOSIBLE = "ecuacion_imposible";
}  // namespace codigo_geometria

// The classification; nothing for other numbers of unknowns (or a system
// without a line or plane). Numbers in `constanteImposible` as fractions
// when `fracciones`.
std::optional<PosicionGeometrica> ClasificarPosicion(const Resultado& r, bool fracciones);

// The code and the sentence (Windows-1252, no final stop).
struct InterpretacionGeometrica {
  std::string codigo;
  std::string texto;
};

// What the result block, the command line, the JSON and the window say:
// nothing for other numbers of unknowns. The point's coordinates are
// written as the result block writes them (fractions when `fracciones`,
// by default as the solve was asked), in the block's order of the unknowns,
// separated by "; " where the decimal separator is the comma.
std::optional<InterpretacionGeometrica> Interpretar(const Resultado& r, bool fracciones);
std::optional<InterpretacionGeometrica> Interpretar(const Resultado& r);

// The only solution's coordinates as the sentence writes them, «(2, 1)» or
// «(2,5; 1)»; empty without one.
std::string TextoDelPunto(const Resultado& r, bool fracciones);

// The sentence of a classification; `punto` holds the coordinates' texts.
std::string TextoPosicion(const PosicionGeometrica& p, const std::vector<std::string>& punto, char separador);

// The system as numbers for a picture, the axes in the block's order of the
// unknowns. Each line or plane is normal · (x, y[, z]) = termino.
struct FiguraGeometrica {
  struct Elemento {
    std::array<double, 3> normal{};
    double termino = 0.0;
    std::int32_t ecuacion = 0;  // from 1
  };
  int dimension = 0;
  std::vector<std::string> ejes;     // names of the unknowns (Windows-1252)
  std::vector<Elemento> elementos;   // without the equations 0 = c
  bool hayPunto = false;             // the only solution
  std::array<double, 3> punto{};
  bool hayRecta = false;             // a line of solutions in space
  std::array<double, 3> origen{};
  std::array<double, 3> direccion{};
};

// Empty (dimension 0) for other numbers of unknowns.
FiguraGeometrica Figura(const Resultado& r);

}  // namespace orvanta
