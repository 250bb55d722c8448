// SPDX-License-Identifier: GPL-3.0-or-later
// What orvanta-resolver prints for one solve, and what --escribir appends:
// the steps and the check as comment lines before the result block, or
// the JSON object, or the LaTeX fragment.
#pragma once

#include <string>

#include "cli/Documento.h"
#include "cli/Opciones.h"
#include "platform/Error.h"
#include "solver/Resultado.h"

namespace orvanta::cli {

struct Salida {
  std::string documento;  // Windows-1252, CR LF: appended by --escribir
  std::string pantalla;   // for standard output
};

// Raises orvanta::Error for values of --comprobar that cannot be read.
Salida PrepararSalida(const Opciones& o, const std::string& texto, const Resultado& r);

// With --formato json, the error as a JSON object for standard output;
// otherwise empty.
std::string ErrorEnSalida(const Opciones& o, const Error& e);
// A document that cannot be read or written: number 75 (path or file
// access error), its message, no line or column.
std::string ErrorEnSalida(const Opciones& o, const ErrorArchivo& e);

}  // namespace orvanta::cli
