// SPDX-License-Identifier: GPL-3.0-or-later
// The solve as one JSON object (UTF-8), the public interface of
// `orvanta-resolver --formato json`; its fields are documented in the
// README. Numbers and expressions are locale-independent: «.» as the
// decimal separator, «*» for products, «^» for powers; exact numbers are
// strings «p/q» or integers.
#pragma once

#include <string>

#include "methods/Comprobacion.h"
#include "methods/Pasos.h"
#include "platform/Error.h"
#include "solver/Resultado.h"

namespace orvanta {

inline constexpr int VERSION_JSON = 1;

// `pasos` and `comprobacion` may be null. Ends with a line end.
std::string JsonResultado(const Resultado& r, const Pasos* pasos, const Comprobacion* comprobacion);
// {"version":1,"error":{"numero":n,"mensaje":"…","linea":l,"columna":c}}
// (line and column 0 where the error has none).
std::string JsonError(const Error& e);

// A Windows-1252 text as a JSON string literal (quotes included).
std::string CadenaJson(const std::string& cp1252);

}  // namespace orvanta
