// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of Gauss's method with a parameter in the entries: each stage's
// operations above its matrix, the conditions named where a pivot may
// vanish, the ranks of the triangular form and every case of the
// discussion, with the numeric steps of each rational special value.
#pragma once

#include <string>
#include <vector>

#include "methods/PasosParametricos.h"

namespace orvanta {

// Appends the lines (without «// ») to `v`; `nombres`: the columns' names.
void LineasParametricas(const PasosParametricos& p, const std::vector<std::string>& nombres,
                        std::vector<std::string>& v);

// The entries of a matrix as texts with «·» (or `producto`).
std::vector<std::vector<std::string>> TextosMatriz(const MatrizParametrica& a, const std::string& m,
                                                   const std::string& producto = "\xB7");

}  // namespace orvanta
