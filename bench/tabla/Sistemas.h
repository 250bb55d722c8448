// SPDX-License-Identifier: GPL-3.0-or-later
// The systems of the side-by-side table: the integer matrix that every answer
// is checked against, and the text that both solvers read.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tabla {

enum class Clase { Denso, Denso20, Indeterminado, Desordenado, Banda, Tridiagonal, Funciones };

// One equation: sum of coef[k] * x[col[k]] = b, columns increasing.
struct Fila {
  std::vector<std::int32_t> col;
  std::vector<long> coef;          // the coefficients when they fit a long
  std::vector<mpz_class> grande;   // else these (20-digit coefficients)
  mpz_class b;
  // Only the systems with functions: the term of column colFuncion is
  // written with a function or constant whose value multiplies its integer.
  std::int32_t colFuncion = -1;
  double factor = 1;
  const char* funcion = nullptr;
};

struct Sistema {
  Clase clase = Clase::Denso;
  int n = 0;                  // unknowns x1..xn
  std::vector<Fila> filas;
  std::string texto;          // one equation per line, «.» as the separator
  int rango = 0;              // the rank the construction gives
};

// Fixed seed per size: denso, desordenado and funciones of one size share
// their integer matrix (and so their solution).
Sistema Generar(Clase c, int n);

const char* Nombre(Clase c);
bool ClasePorNombre(const std::string& nombre, Clase& c);
const std::vector<Clase>& TodasLasClases();

}  // namespace tabla
