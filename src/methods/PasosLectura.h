// SPDX-License-Identifier: GPL-3.0-or-later
// How the matrix came from the text: the equations as typed and in standard
// form, and the decimal literals as exact fractions.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "methods/Pasos.h"

namespace orvanta::pasos {

// Each line of `texto` (CR LF or LF, comments and blank lines left out) and the standard form of its row of
// `inicial`; empty when every line already is its standard form (or the
// lines do not match the rows).
std::vector<std::pair<std::string, std::string>> Lectura(std::string_view texto, const Matriz& inicial,
                                                         const std::vector<std::string>& nombres);

// Every distinct literal with the separator or an exponent, and its value.
std::vector<std::pair<std::string, Racional>> Decimales(std::string_view texto, char separador);

}  // namespace orvanta::pasos
