// SPDX-License-Identifier: GPL-3.0-or-later
// A solve as a function of its text and its options: it reads and writes
// no global state, so a worker thread can own it completely and hand back
// the immutable Resultado.
#pragma once

#include <string_view>

#include "solver/Resultado.h"

namespace orvanta {

// Checks, simplifies, eliminates and classifies the system `texto` (one
// equation per line, CR LF, Windows-1252). Raises orvanta::Error on failure
// (see CSistLin::ResolverSistema), the cancellation error when the calling
// thread's cancellation flag is set (platform/Cancel.h).
Resultado Resolver(std::string_view texto, const Opciones& opciones);

}  // namespace orvanta
