// SPDX-License-Identifier: GPL-3.0-or-later
// Text for the terminal: the character set of the user's locale (UTF-8
// under a UTF-8 locale), with "?" for what that set cannot show.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::cli {

// UTF-8 text (messages written in the source) for the terminal.
std::string ParaTerminal(std::string_view utf8);

// A Windows-1252 engine text for the terminal.
std::string ParaTerminal1252(std::string_view cp1252);

// Writes bytes to standard error / standard output.
void EscribirError(const std::string& bytes);
bool EscribirSalida(const std::string& bytes);

}  // namespace orvanta::cli
