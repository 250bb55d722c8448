// SPDX-License-Identifier: GPL-3.0-or-later
// The integers that the p-adic liftings give digit by digit: a value is put
// together from its digits in base p by halves (products of balanced sizes),
// which costs far less than one digit at a time once there are many.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exact/Flint.h"

namespace orvanta {

// p^(2^j) for every j with 2^j below the number of digits.
std::vector<Fmpz> PotenciasDeDos(std::uint64_t p, std::size_t digitos);

// out = the sum of d[t·salto]·p^t for t < len (len >= 1), with `potencias`
// those of PotenciasDeDos for at least len digits.
void JuntarDigitos(fmpz_t out, const std::uint32_t* d, std::size_t len, std::size_t salto,
                   const std::vector<Fmpz>& potencias, std::uint64_t p);

}  // namespace orvanta
