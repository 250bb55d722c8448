// The result block that the solve command appends to a document.
#pragma once

#include <string>

#include "solver/CSistLin.h"

namespace orvanta {

// After a successful ResolverSistema: "\r\n\r\n// Sistema " and the verdict,
// then, for a compatible system, one "\r\n// name = text" line per unknown in
// alphabetical order (Windows-1252, CR LF). Raises orvanta::Error when a
// solution text cannot be produced.
std::string BloqueResultado(CSistLin& solver);

}  // namespace orvanta
