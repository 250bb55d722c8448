// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an answer's text, such as «1-(1/5)*x3+2.5*x4», into an exact linear
// form in the free unknowns.
#pragma once

#include <gmpxx.h>

#include <map>
#include <string>

namespace tabla {

struct Forma {
  mpq_class constante;
  std::map<int, mpq_class> coef;  // by the free unknown's index
};

// Numbers (integers, decimals with «.», E exponents), names from «libres»,
// + - * / ^ (integer exponents) and parentheses. Throws std::runtime_error.
Forma LeerForma(const std::string& texto, const std::map<std::string, int>& libres);

}  // namespace tabla
