// The results of the exact road kept exactly, so that their fraction texts
// are written only when they are read.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact/Racional.h"

namespace orvanta {

struct ResultadoExacto {
  // Per column, the terms of its solution in the order of its text: the
  // constant (-1) or the column of a free unknown, with its coefficient.
  std::vector<std::vector<std::pair<std::int32_t, Racional>>> terminos;
  std::vector<std::string> nombres;  // by column

  // The text with every number as its exact fraction, as the fraction
  // conversion writes a correct answer («(1/2)-(1/2)·y», «-(7/5)»).
  std::string Fraccion(std::size_t columna) const;
};

}  // namespace orvanta
