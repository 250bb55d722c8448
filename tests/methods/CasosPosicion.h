// SPDX-License-Identifier: GPL-3.0-or-later
// The table of geometric positions that the tests generate systems from:
// rows by their normals and offsets, the code and the sentence of each.
#pragma once

#include <string>
#include <vector>

#include "methods/GeneradorPosiciones.h"
#include "solver/Resultado.h"

namespace orvanta::prueba {

// Pairs hand-chosen systems with the position code and the Spanish sentence expected for each. The
// rows, together with the point from Punto, have the form that GeneradorPosiciones::Sistema takes;
// Esperado then completes the sentence with that point. The point is held twice, as numbers in
// Punto and as text in Esperado, so both must change together. Sistema shuffles the rows that have
// unknowns, so a sentence may number only the equations without them, which keep their place.
struct Caso {
  int n;
  // Offsets are measured from the point, not from the origin. With the point (0.5, -3), the row
  // {{1, 2}, 3} is x + 2y = 3 + 0.5 - 6 = -2.5. In the plane the third entry of the normal is not
  // given and stays 0.
  std::vector<FilaElegida> filas;
  const char* codigo;
  const char* texto;  // «{P}» stands for the point
};

// The position follows from the normals and offsets alone. For the three lines {1, 0} 0, {0, 1} 0
// and {1, 1} 1, measured from the point, the pairs meet at (0, 0), (0, 1) and (1, 0), so no point
// is common to all. The same rows with a third coordinate of 0 give the prism, because the
// direction z is free in the three planes. A new row needs a code and a sentence that agree with
// this geometry.
inline const std::vector<Caso>& Casos() {
  // Built on the first call and kept until the program ends, so references to its cases stay
  // valid.
  static const std::vector<Caso> casos = {
      // Lines.
      {2, {{{1, 0}, 0}, {{0, 1}, 0}}, "punto", "Las dos rectas se cortan en el punto {P}"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 1}, 0}, {{2, -1}, 0}}, "punto", "Las cuatro rectas pasan por el punto {P}"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 0}, 0}}, "punto", "Las tres rectas pasan por el punto {P}; dos o más coinciden"},
      {2, {{{1, 2}, 0}}, "coincidentes", "La ecuación es una recta: todos sus puntos son solución"},
      {2, {{{1, 2}, 3}, {{1, 2}, 3}}, "coincidentes", "Las rectas coinciden: todos sus puntos son solución"},
      {2, {{{1, 2}, 3}, {{1, 2}, 3}, {{1, 2}, 3}}, "coincidentes", "Las tres rectas coinciden: todos sus puntos son solución"},
      {2, {{{1, 2}, 0}, {{1, 2}, 1}}, "paralelas", "Las rectas son paralelas: el sistema no tiene solución"},
      {2, {{{1, 1}, 0}, {{1, 1}, 1}, {{1, 1}, -2}}, "paralelas", "Las tres rectas son paralelas: el sistema no tiene solución"},
      {2, {{{1, 1}, 0}, {{1, 1}, 1}, {{1, 1}, 1}}, "paralelas",
       "Las tres rectas son paralelas (dos o más coinciden): el sistema no tiene solución"},
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{1, 1}, 1}}, "sin_punto_comun",
       "Las tres rectas se cortan dos a dos sin un punto común: el sistema no tiene solución"},
      {2, {{{1, 0}, 0}, {{1, 0}, 2}, {{0, 1}, 0}}, "sin_punto_comun",
       "Las tres rectas no pasan por un mismo punto: dos o más son paralelas y el sistema no tiene solución"},
      // Planes.
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}}, "punto", "Los tres planos se cortan en el punto {P}"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}, {{1, 1, 1}, 0}, {{1, -1, 2}, 0}}, "punto",
       "Los cinco planos pasan por el punto {P}"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}}, "recta_haz", "Los dos planos se cortan en una recta: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 0}}, "recta_haz",
       "Los tres planos se cortan en una recta (forman un haz): todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 0}}, "recta_coincidentes",
       "Dos planos coinciden y el tercero los corta en una recta: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, -1, 0}, 0}}, "recta_coincidentes",
       "Los cuatro planos se cortan en una recta y dos o más coinciden: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}}, "plano", "La ecuación es un plano: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}, {{1, 2, 3}, 1}}, "plano", "Los dos planos coinciden: todos sus puntos son solución"},
      {3, {{{1, 2, 3}, 1}, {{1, 2, 3}, 1}, {{1, 2, 3}, 1}}, "plano", "Los tres planos coinciden: todos sus puntos son solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}}, "prisma",
       "Los planos se cortan dos a dos en tres rectas paralelas (forman un prisma triangular): el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}, {{1, 1, 0}, 1}}, "prisma",
       "Los planos se cortan dos a dos en tres rectas paralelas (forman un prisma triangular): el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{1, 1, 0}, 1}, {{1, -1, 0}, 3}}, "prisma",
       "Los planos se cortan dos a dos en rectas paralelas, sin un punto común a todos: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 0}}, "paralelos_y_secante",
       "Dos planos son paralelos y el tercero los corta: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{1, 0, 0}, 1}, {{0, 1, 0}, 0}, {{1, 1, 0}, 0}}, "paralelos_y_secante",
       "Dos o más de los cuatro planos son paralelos y otro los corta: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 1}}, "paralelos", "Los dos planos son paralelos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 1}, {{1, 1, 1}, 2}}, "paralelos",
       "Los tres planos son paralelos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 0}, {{1, 1, 1}, 2}}, "paralelos_coincidentes",
       "Dos planos coinciden y el tercero es paralelo a ellos: el sistema no tiene solución"},
      {3, {{{1, 1, 1}, 0}, {{1, 1, 1}, 0}, {{1, 1, 1}, 2}, {{1, 1, 1}, 3}}, "paralelos_coincidentes",
       "Los cuatro planos son paralelos y dos o más coinciden: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 1}, 0}, {{1, 1, 1}, 1}}, "sin_punto_comun",
       "Los cuatro planos no tienen ningún punto común: el sistema no tiene solución"},
      // Equations without unknowns: 0 = 0 is left out, 0 = c decides.
      {2, {{{1, 0}, 0}, {{0, 1}, 0}, {{0, 0}, 0}}, "punto",
       "Las dos rectas se cortan en el punto {P}; la ecuación n.º 3 se reduce a 0 = 0 y no es una recta"},
      {3, {{{1, 1, 1}, 0}, {{0, 0, 0}, 0}, {{1, 1, 1}, 1}, {{0, 0, 0}, 0}}, "paralelos",
       "Los dos planos son paralelos: el sistema no tiene solución; las ecuaciones n.º 2 y 4 se reducen a 0 = 0 y no son "
       "planos"},
      {2, {{{1, 0}, 0}, {{0, 0}, 5}, {{0, 1}, 0}}, "ecuacion_imposible",
       "La ecuación n.º 2 se reduce a 0 = 5, que no es una recta y no se cumple nunca: el sistema no tiene solución"},
      {3, {{{1, 0, 0}, 0}, {{0, 1, 0}, 0}, {{0, 0, 0}, 0}, {{0, 0, 0}, -2}}, "ecuacion_imposible",
       "La ecuación n.º 4 se reduce a 0 = -2, que no es un plano y no se cumple nunca: el sistema no tiene solución; la "
       "ecuación n.º 3 se reduce a 0 = 0 y no es un plano"},
  };
  return casos;
}

// Tells whether some row is 0 = c, whatever its offset. The three entries of the normal are
// compared, which also works in the plane because the third is 0 there. A case without rows gives
// false.
inline bool SinIncognitas(const Caso& c) {
  for (const FilaElegida& f : c.filas)
    if (f.normal == std::array<int, 3>{}) return true;
  return false;
}

inline std::vector<Racional> Punto(int n) {
  // (0.5, -3) in the plane, (1, -2, 0.5) in space.
  if (n == 2) return {Racional(1, 2), Racional(-3)};
  // Any n other than 2 gets the three coordinates of space, so n must be 2 or 3 to match the rows.
  return {Racional(1), Racional(-2), Racional(1, 2)};
}

// On the calculator's road the point is written as its solution texts are.
inline std::string Esperado(const Caso& c, char sep, const Resultado* r = nullptr) {
  std::string punto = c.n == 2 ? "(0.5, -3)" : "(1, -2, 0.5)";
  // With a decimal comma the coordinates are separated by ";", since "(0,5, -3)" could not be read
  // back.
  if (sep == ',') punto = c.n == 2 ? "(0,5; -3)" : "(1; -2; 0,5)";
  // The fixed text is replaced only if a result is passed, it is not exact, and it has one
  // solution per unknown. In the other cases, such as an inexact system without a single point,
  // the literal above stays.
  if (r && !r->Exacto() && r->soluciones.size() == r->NumIncognitas()) {
    punto = "(";
    // The coordinates follow ordenBloque, whose entries index soluciones, and not the order in
    // which soluciones is stored. A separator goes before each one except the first, when the
    // string is still just "(".
    for (const std::int32_t k : r->ordenBloque)
      punto += (punto.size() > 1 ? (sep == ',' ? "; " : ", ") : "") + r->soluciones[static_cast<std::size_t>(k)].texto;
    punto += ")";
  }
  std::string t = c.texto;
  const std::size_t k = t.find("{P}");
  // Sentences without a point have no {P} and pass unchanged; without this test, replace would
  // throw on npos. Only the first {P} is filled in, so a sentence can hold one.
  if (k != std::string::npos) t.replace(k, 3, punto);
  return t;
}

}  // namespace orvanta::prueba
