// SPDX-License-Identifier: GPL-3.0-or-later
// The steps as `//` comment lines for a Windows-1252 document: ASCII arrows
// and minus signs, matrices in columns that line up in a fixed-width font.
#pragma once

#include <string>
#include <vector>

#include "methods/Comprobacion.h"
#include "methods/Pasos.h"

namespace orvanta {

// The lines of the steps, each without its «// » prefix.
std::vector<std::string> LineasPasos(const Pasos& p);
// The same as comment lines: "// ..." joined with CR LF, no final line end.
std::string TextoPasos(const Pasos& p);
// A matrix as aligned rows «[ 1  -2 | 3 ]» (`barra` columns before the bar;
// `abre`/`cierra` the brackets).
std::vector<std::string> LineasMatriz(const Matriz& a, std::size_t barra, const std::string& abre = "[",
                                      const std::string& cierra = "]");
// The same with the entries already written.
std::vector<std::string> LineasMatriz(const std::vector<std::vector<std::string>>& a, std::size_t barra,
                                      const std::string& abre = "[", const std::string& cierra = "]");

// The check as comment lines (CR LF joined).
std::string TextoComprobacion(const Comprobacion& c);

}  // namespace orvanta
