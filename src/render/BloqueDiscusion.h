// SPDX-License-Identifier: GPL-3.0-or-later
// The result block of a discussion by parameters.
#pragma once

#include <string>

#include "solver/Resultado.h"

namespace orvanta {

// "\r\n\r\n// Discusión según m:", then per case (the most general first)
// its condition, ranks and kind and, for a compatible case, one line per
// unknown in the block's order (Windows-1252, CR LF).
std::string BloqueDiscusion(const Resultado& r);

}  // namespace orvanta
