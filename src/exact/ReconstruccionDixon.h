// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of the modular sparse method from the p-adic digits of its
// lifting: the values over one common denominator, most of them solved
// from one equation each once the others in it are known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exact/Flint.h"

namespace orvanta {

// The integer rows in compressed form: row i at [inicio[i], inicio[i+1]).
struct FilasCompactas {
  std::vector<std::size_t> inicio;
  std::vector<std::int32_t> columna;
  std::vector<std::int32_t> valor;
  std::vector<std::int64_t> termino;
};

// The values whose digits the lifting keeps: those without a pivot
// equation whose last unknown they are, and the last; all of them when
// those are not fewer than half.
std::vector<std::size_t> ValoresConDigitos(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes);

// The digits of the lifting, in base p: digito[k·pasos + t] is digit t of
// x(cuales[k]).
struct Digitos {
  const std::vector<std::uint32_t>& digito;
  const std::vector<std::size_t>& cuales;
  std::size_t pasos;
  std::uint32_t p;
};

// x = num/den with den > 0, for the square system of the pivot rows, from
// the digits modulo p^pasos > 2·2^bitsN·2^bitsD (Hadamard's bounds of the
// numerators and of the determinant). False when a value has no fraction
// within the bounds (the digits cannot be those of the solution).
// cumplida(f) is set for each row f that a value was solved from: x holds
// it exactly by construction, whatever the digits were.
bool Numeradores(const FilasCompactas& c, const std::vector<std::int32_t>& pivotes, const Digitos& d, long bitsN,
                 long bitsD, std::vector<Fmpz>& num, Fmpz& den, std::vector<char>& cumplida);

}  // namespace orvanta
