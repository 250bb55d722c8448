// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver: the command-line solver.
#include <string>
#include <vector>

#include "cli/Resolver.h"

// Runs Ejecutar on the arguments after argv[0]; its result becomes the exit status.
int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  return orvanta::cli::Ejecutar(argumentos);
}
