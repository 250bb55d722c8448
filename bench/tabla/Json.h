// SPDX-License-Identifier: GPL-3.0-or-later
// A streaming reader of the solver's JSON answer (one object per document):
// the solutions are handed over one at a time, so an answer of hundreds of
// megabytes is never held whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tabla {

struct Respuesta {
  std::string error;  // the solver's error message, when it gave one
  bool exacto = true;
  std::string tipo;
  long rangoCoeficientes = -1, rangoAmpliada = -1;
  std::vector<std::string> incognitas, libres;
};

// Called for each element of «soluciones» (unknown, text, value; the value
// is empty when absent); a non-empty return stops the reading with it.
using CadaSolucion = std::function<std::string(const std::string&, const std::string&, const std::string&)>;

// Returns what is wrong with the document, or an empty string.
std::string LeerJson(const std::string& archivo, Respuesta& r, const CadaSolucion& cadaSolucion);

}  // namespace tabla
