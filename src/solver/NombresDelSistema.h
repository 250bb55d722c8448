// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a checked system, found by a scan of its bytes: what the
// checker leaves (no spaces, no name right after a number or another name)
// lets the runs of name bytes stand for the identifier tokens, without a
// lexer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/CUtil.h"

namespace orvanta {

namespace nombres_del_sistema {
// Bytes that can be part of a name or a number: letters, digits and "_".
inline std::array<bool, 256> BytesDeNombre() {
  std::array<bool, 256> tabla{};
  CUtil util;
  for (int b = 0; b < 256; ++b)
    tabla[static_cast<std::size_t>(b)] = b == '_' || util.EsAlfaNum_Char(static_cast<std::int16_t>(b));
  return tabla;
}
inline bool EsCifra(char c) { return c >= '0' && c <= '9'; }
}  // namespace nombres_del_sistema

// Calls f(palabra, ecuacion) for every run of name bytes in the checked
// system that does not start with a digit, with the number (from 1) of the
// equation that holds it. Sist has no spaces, and the checker accepts no
// name right after a number or another name, so every name is such a run
// (numbers, their exponent letter included, start with a digit); the runs
// are the names and nothing else. Stops when f answers false.
template <typename F>
void RecorrerNombres(const std::string& sist, F&& f) {
  static const std::array<bool, 256> deNombre = nombres_del_sistema::BytesDeNombre();
  const char* const inicio = sist.data();
  const char* const fin = inicio + sist.size();
  std::int64_t ecuacion = 1;
  for (const char* p = inicio; p < fin;) {
    const char c = *p;
    if (!deNombre[static_cast<unsigned char>(c)]) {
      ecuacion += c == '\n';
      ++p;
      continue;
    }
    const char* q = p + 1;
    while (q < fin && deNombre[static_cast<unsigned char>(*q)]) ++q;
    if (!nombres_del_sistema::EsCifra(c) && !f(std::string_view(p, static_cast<std::size_t>(q - p)), ecuacion))
      return;
    p = q;
  }
}

}  // namespace orvanta
