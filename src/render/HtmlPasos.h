// SPDX-License-Identifier: GPL-3.0-or-later
// The steps as HTML for the window's panel (Qt's rich-text subset): each
// matrix a table with its columns aligned and a bar before the constants,
// the arrows and minus signs as Unicode. UTF-8.
#pragma once

#include <string>

#include "methods/Pasos.h"
#include "solver/Resultado.h"

namespace orvanta {

std::string HtmlPasos(const Pasos& p, const Resultado& r);

}  // namespace orvanta
