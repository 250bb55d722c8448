// SPDX-License-Identifier: GPL-3.0-or-later
// Notice dispatch.
#include "platform/Notice.h"

#include <cstdio>

#include "platform/Text1252.h"

namespace orvanta {
namespace {
// Passes a notice to the installed handler or, when that is empty, prints its text alone to
// stderr, without icon or title. The handler is a function-local static, built on first use.
ManejadorAvisos& handler() {
  static ManejadorAvisos h;
  return h;
}
}  // namespace

void MostrarAviso(const std::string& texto, IconoAviso icono, const std::string& titulo) {
  if (handler()) {
    handler()(texto, icono, titulo);
    return;
  }
  std::string line = ToUtf8(texto);
  std::fprintf(stderr, "%s\n", line.c_str());
}

ManejadorAvisos InstalarManejadorAvisos(ManejadorAvisos h) {
  ManejadorAvisos old = std::move(handler());
  handler() = std::move(h);
  return old;
}

}  // namespace orvanta
