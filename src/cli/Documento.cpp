// SPDX-License-Identifier: GPL-3.0-or-later
// The signal handler's hooks for reading and rewriting documents.
#include "cli/Documento.h"

#include "cli/Senales.h"

namespace orvanta::cli {

Vigia VigiaDeSenales() {
  Vigia v;
  v.interrumpido = Interrumpido;
  v.temporal = RegistrarTemporal;
  return v;
}

}  // namespace orvanta::cli
