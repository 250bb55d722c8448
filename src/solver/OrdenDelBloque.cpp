// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the result block lists the unknowns: alphabetical,
// with names that differ only in their numbers (x1, x2, ..., x10) by value.
#include "solver/OrdenDelBloque.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace orvanta {

namespace {

bool EsCifra(char c) { return c >= '0' && c <= '9'; }

// Upper to lower case for the letters of names (A-Z and the Windows-1252
// capitals such as Á or Ñ), as the name rules ignore case.
char Minuscula(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

struct Partes {
  std::string familia;                  // the name, case folded, each number as '#'
  std::vector<std::string_view> cifras;  // its numbers without leading zeros
};

Partes Descomponer(const std::string& nombre) {
  Partes p;
  std::size_t i = 0;
  while (i < nombre.size()) {
    if (!EsCifra(nombre[i])) {
      p.familia += Minuscula(nombre[i++]);
      continue;
    }
    std::size_t fin = i;
    while (fin < nombre.size() && EsCifra(nombre[fin])) ++fin;
    std::size_t inicio = i;
    while (inicio + 1 < fin && nombre[inicio] == '0') ++inicio;
    p.cifras.emplace_back(nombre.data() + inicio, fin - inicio);
    p.familia += '#';
    i = fin;
  }
  return p;
}

// Numbers of any length, without leading zeros, compared by value.
int CompararNumero(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

std::vector<std::int16_t> OrdenDelBloque(const std::vector<std::string>& nombres) {
  std::vector<Partes> partes;
  partes.reserve(nombres.size());
  for (const std::string& n : nombres) partes.push_back(Descomponer(n));

  // Families in order of their first name; each lists its places ascending.
  std::unordered_map<std::string_view, std::size_t> indice;
  std::vector<std::vector<std::int16_t>> familias;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    const auto [it, nueva] = indice.try_emplace(partes[i].familia, familias.size());
    if (nueva) familias.emplace_back();
    familias[it->second].push_back(static_cast<std::int16_t>(i));
  }

  std::vector<std::int16_t> orden(nombres.size());
  for (const std::vector<std::int16_t>& lugares : familias) {
    std::vector<std::int16_t> nombresFamilia = lugares;
    std::stable_sort(nombresFamilia.begin(), nombresFamilia.end(),
                     [&](std::int16_t a, std::int16_t b) {
                       const auto& ca = partes[static_cast<std::size_t>(a)].cifras;
                       const auto& cb = partes[static_cast<std::size_t>(b)].cifras;
                       for (std::size_t k = 0; k < ca.size() && k < cb.size(); ++k) {
                         const int c = CompararNumero(ca[k], cb[k]);
                         if (c != 0) return c < 0;
                       }
                       return false;
                     });
    for (std::size_t k = 0; k < lugares.size(); ++k) {
      orden[static_cast<std::size_t>(lugares[k])] = nombresFamilia[k];
    }
  }
  return orden;
}

}  // namespace orvanta
