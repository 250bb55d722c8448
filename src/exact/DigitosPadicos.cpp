// SPDX-License-Identifier: GPL-3.0-or-later
// Values of the p-adic liftings from their digits, by halves.
#include "exact/DigitosPadicos.h"

namespace orvanta {

// Squares p repeatedly into a table, which the recursion then indexes by split level to join each
// low and high half with one multiplication.
std::vector<Fmpz> PotenciasDeDos(std::uint64_t p, std::size_t digitos) {
  std::vector<Fmpz> potencias(2);
  fmpz_set_ui(potencias[0], p);
  fmpz_mul_ui(potencias[1], potencias[0], p);
  while ((std::size_t{1} << (potencias.size() - 1)) < digitos) {
    potencias.emplace_back();
    fmpz_mul(potencias.back(), potencias[potencias.size() - 2], potencias[potencias.size() - 2]);
  }
  return potencias;
}

void JuntarDigitos(fmpz_t out, const std::uint32_t* d, std::size_t len, std::size_t salto,
                   const std::vector<Fmpz>& potencias, std::uint64_t p) {
  if (len <= 2) {
    // The digit is widened before multiplying; with p up to 2^32 the sum still fits in 64 bits.
    fmpz_set_ui(out, d[0] + (len == 2 ? static_cast<std::uint64_t>(d[salto]) * p : 0));
    return;
  }
  // h = 2^j ends as the largest power of two below len: 5 digits split into 4 and 1, joined by p^4
  // at j = 2.
  std::size_t h = 2, j = 1;
  while (2 * h < len) {
    h *= 2;
    ++j;
  }
  Fmpz alto;
  JuntarDigitos(alto, d + h * salto, len - h, salto, potencias, p);
  JuntarDigitos(out, d, h, salto, potencias, p);
  fmpz_addmul(out, alto, potencias[j]);
}

}  // namespace orvanta
