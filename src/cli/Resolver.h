// SPDX-License-Identifier: GPL-3.0-or-later
// The whole run of orvanta-resolver, apart from main.
#pragma once

#include <string>
#include <vector>

namespace orvanta::cli {

// Runs with the arguments (without the program name); answers the exit
// status: 0 solved, 1 failed solve or file operation, 2 bad usage.
int Ejecutar(const std::vector<std::string>& argumentos);

}  // namespace orvanta::cli
