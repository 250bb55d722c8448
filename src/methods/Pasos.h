// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a method as data: stages of elementary row operations and the
// matrices they leave, computed exactly from the augmented matrix of a
// Resultado, with the columns in the order in which the unknowns first
// appear in the text (the free unknowns of an indeterminate system last).
// Every view (comment lines, JSON, LaTeX, the window's
// panel) renders this same data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/Racional.h"
#include "solver/Resultado.h"

namespace orvanta {

enum class Metodo { Gauss, GaussJordan, Cramer, Inversa, Discusion };

// «gauss», «gauss-jordan», «cramer», «inversa», «discusion» (and back).
std::optional<Metodo> MetodoDeNombre(std::string_view nombre);
const char* NombreMetodo(Metodo m);
// The title a person reads: «Método de Gauss», «Regla de Cramer»…
std::string TituloMetodo(Metodo m);

// One elementary row operation; rows from 0.
//   Intercambio:  F(fila) <-> F(otra)
//   Escalar:      F(fila) -> factor * F(fila)             (factor != 0)
//   Combinacion:  F(fila) -> factor * F(fila) + factorOtra * F(otra)   (factor != 0)
struct Operacion {
  enum class Tipo { Intercambio, Escalar, Combinacion };
  Tipo tipo = Tipo::Intercambio;
  std::int32_t fila = 0;
  std::int32_t otra = 0;
  Racional factor = 1;
  Racional factorOtra = 0;
};

using Matriz = std::vector<std::vector<Racional>>;

// Applies one operation to `a` exactly.
void Aplicar(const Operacion& op, Matriz& a);

// What a stage is for: the views may title it.
enum class ClaseEtapa {
  Inicial,        // the augmented matrix as read
  Enteros,        // rows scaled to integers in lowest terms
  Eliminacion,    // forward elimination under one pivot
  Ascenso,        // elimination above one pivot (Gauss–Jordan)
  Normalizacion,  // pivots scaled to 1
  Determinante,   // elimination of a determinant
};

struct Etapa {
  ClaseEtapa clase = ClaseEtapa::Eliminacion;
  std::vector<Operacion> operaciones;  // applied in this order
  Matriz matriz;                       // the matrix they leave
  std::int32_t barra = 0;              // columns before the vertical bar
  std::vector<std::string> notas;      // remarks after the matrix (zero rows…)
};

// x = constante + sum of coef * x(col) over terminos (columns of the
// shown order, i.e. indices into Pasos::nombres).
struct Despeje {
  std::int32_t columna = 0;
  bool libre = false;
  std::string ecuacion;  // the row it comes from, as text (may be empty)
  Racional constante;
  std::vector<std::pair<std::int32_t, Racional>> terminos;
};

// A determinant and how it was worked out.
struct Determinante {
  std::string nombre;                // «A», «A_x»…
  std::int32_t columna = -1;         // the column replaced by the constants (-1: none)
  Matriz matriz;
  std::vector<std::string> desarrollo;  // the 2×2 cross product or Sarrus's rule written out
  std::vector<Etapa> etapas;            // larger ones: elimination
  std::int32_t intercambios = 0;
  Racional valor;
};

// A non-zero minor justifying a rank.
struct Menor {
  std::vector<std::int32_t> filas;     // of the initial matrix, from 0
  std::vector<std::int32_t> columnas;  // shown columns; nombres.size() is the constants'
  Matriz matriz;
  Racional valor;
};

struct PasosParametricos;

struct Pasos {
  Metodo metodo = Metodo::Gauss;
  // False when no steps can be shown (too large, not exact): `motivo` says why.
  bool disponible = false;
  std::string motivo;
  // Cramer or the inverse asked for where they do not apply (not square or
  // det A = 0): `motivo` says why and the discussion by ranks follows.
  bool aplicable = true;
  bool fracciones = false;
  char separador = '.';

  std::vector<std::int32_t> columnas;  // the Resultado's columns in the shown order
  std::vector<std::string> nombres;    // their names

  // The equations as read and their standard form, when one differs.
  std::vector<std::pair<std::string, std::string>> lectura;
  // Decimal literals of the text and the fractions they spell: «0,5» «1/2».
  std::vector<std::pair<std::string, Racional>> decimales;

  std::vector<Etapa> etapas;

  // The discussion.
  std::int32_t rangoCoeficientes = 0;
  std::int32_t rangoAmpliada = 0;
  std::int16_t tipo = Resultado::SIS_INCOMPATIBLE;
  std::vector<Menor> menores;  // Discusion: the minor of each rank

  // Back substitution (Gauss) or the reading of the reduced form
  // (Gauss–Jordan), one per unknown; Gauss lists them from the last pivot up.
  std::vector<Despeje> despejes;

  // Cramer.
  std::vector<Determinante> determinantes;  // det A first
  // Inverse matrix.
  Matriz inversa;

  // A discussion by one parameter: Gauss's method with the parameter in
  // the entries (then `etapas` is empty).
  std::shared_ptr<const PasosParametricos> parametrico;
};

// The largest system whose steps are shown.
inline constexpr std::size_t MAX_PASOS = 12;

// The columns of the Resultado in the order the steps show them: first
// appearance in the text, an indeterminate system's free unknowns last.
std::vector<std::int32_t> OrdenColumnas(const Resultado& r);

// The steps of `metodo` for the solve `r` of `texto` (the same text).
// `fracciones`: the setting «Pasos con fracciones» (off: integer rows stay
// integer until back substitution). Raises the cancellation error when
// asked to stop.
Pasos CalcularPasos(const Resultado& r, std::string_view texto, Metodo metodo, bool fracciones);

// Texts shared by the views. Names in `nombres`; products with «·» (or
// `producto`); fractions «p/q».
std::string TextoNumero(const Racional& q);
std::string TextoFila(const std::vector<Racional>& fila, const std::vector<std::string>& nombres,
                      const std::string& producto = "\xB7");
std::string TextoDespeje(const Despeje& d, const std::vector<std::string>& nombres,
                         const std::string& producto = "\xB7");
// «F2 <-> F3», «F2 -> (1/3)·F2», «F3 -> 2·F3 - 3·F1» (ASCII arrows and minus).
std::string TextoOperacion(const Operacion& op, const std::string& producto = "\xB7");
// The conclusion in the theorem's words.
std::string TextoConclusion(const Pasos& p);

}  // namespace orvanta
