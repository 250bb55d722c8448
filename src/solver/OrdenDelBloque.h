// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the result block lists the unknowns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

// `nombres` are the names in the solver's alphabetical order (IdIncog(0),
// IdIncog(1), ...); the result holds their positions in listing order. Names
// that differ only in their embedded numbers (and in letter case), such as
// x1, x2 and x10 or a1b2 and a1b10, form a family: a family keeps the places
// its names take in the alphabetical order, and within those places its
// names follow their numbers, compared by value from the first number on.
// Names whose numbers are all equal in value (x01 and x1) keep their
// alphabetical order. Every other name keeps its place.
std::vector<std::int16_t> OrdenDelBloque(const std::vector<std::string>& nombres);

}  // namespace orvanta
