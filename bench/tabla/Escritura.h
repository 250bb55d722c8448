// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-seed generator and the writing of a system's text: plain
// («-12*x1 + 5*x2 = 37») or messy (decimals, groups, terms on both sides).
#pragma once

#include "Sistemas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabla {

// SplitMix64: the same numbers on every machine and library (the standard
// distributions are not specified bit for bit).
class Rng {
 public:
  explicit Rng(std::uint64_t semilla) : estado_(semilla) {}
  std::uint64_t Siguiente() {
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  long Entre(long lo, long hi) {
    return lo + static_cast<long>(Siguiente() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // Non-zero in [-m, m].
  long NoNulo(long m) {
    const long v = Entre(1, m);
    return (Siguiente() & 1) ? -v : v;
  }

 private:
  std::uint64_t estado_;
};

std::string EscribirLimpio(const std::vector<Fila>& filas, bool conFunciones);
std::string EscribirDesordenado(const std::vector<Fila>& filas, int n);

}  // namespace tabla
