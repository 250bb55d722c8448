// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's use of the document layer: reading and rewriting that
// stop on the program's signals and announce their temporary file to the
// signal handler.
#pragma once

#include <string>

#include "document/Archivo.h"
#include "document/Codificacion.h"
#include "document/ErroresArchivo.h"
#include "document/FinesDeLinea.h"

namespace orvanta::cli {

// The signal handler's hooks for the file code.
Vigia VigiaDeSenales();

inline std::string LeerBytes(const std::string& ruta, Huella* huella = nullptr) {
  return orvanta::LeerBytes(ruta, huella, VigiaDeSenales());
}

inline void ReemplazarArchivo(const std::string& ruta, const std::string& leido, const Huella& huella,
                              const std::string& contenido) {
  orvanta::ReemplazarArchivo(ruta, leido, huella, contenido, VigiaDeSenales());
}

// The encoding in which the bytes are read: the forced one, or detected.
inline Codificacion Detectar(const std::string& bytes, Codificacion pedida) {
  return DetectarCodificacion(bytes, pedida);
}

}  // namespace orvanta::cli
