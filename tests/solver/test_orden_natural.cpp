// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the unknowns in the result block: names that differ only in
// their numbers follow those numbers (x1, x2, ..., x10); every other name
// keeps its alphabetical place; lookup and the identity of names are those
// of the name store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "EntornoPrueba.h"
#include "platform/Locale.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/OrdenDelBloque.h"

namespace orvanta {
namespace {

// The names in the alphabetical order the solver lists them in, then in the
// order of the block (texts written in UTF-8).
std::vector<std::string> Listado(const std::vector<std::string>& escritos) {
  std::vector<std::string> nombres;
  for (const std::string& n : escritos) nombres.push_back(T(n));
  std::sort(nombres.begin(), nombres.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  std::vector<std::string> listado;
  for (std::int16_t i : OrdenDelBloque(nombres)) listado.push_back(nombres[static_cast<std::size_t>(i)]);
  return listado;
}

std::vector<std::string> EnCp1252(const std::vector<std::string>& nombres) {
  std::vector<std::string> r;
  for (const std::string& n : nombres) r.push_back(T(n));
  return r;
}

TEST(OrdenDelBloque, TablaDeCasos) {
  prueba::ColacionFija colacion;
  struct Caso {
    std::vector<std::string> nombres;   // any order
    std::vector<std::string> listados;  // the block's order
  };
  const std::vector<Caso> casos = {
      {{"x10", "x2", "x1", "x12", "x11", "x3"}, {"x1", "x2", "x3", "x10", "x11", "x12"}},
      // Other names keep their alphabetical places around the family.
      {{"y", "x10", "a", "x2", "x1", "z"}, {"a", "x1", "x2", "x10", "y", "z"}},
      // A name without a number is not of the family of names with one.
      {{"x", "x10", "x2", "x1"}, {"x", "x1", "x2", "x10"}},
      // Equal values keep their alphabetical order: x01 and x1 stay two
      // unknowns, listed as the store orders them.
      {{"x1", "x01", "x2", "x001"}, {"x001", "x01", "x1", "x2"}},
      {{"x10", "x02", "x1", "x01"}, {"x01", "x1", "x02", "x10"}},
      {{"x00", "x0", "x"}, {"x", "x0", "x00"}},
      // Case does not separate a family (the name rules ignore it).
      {{"X10", "x2", "X1"}, {"X1", "x2", "X10"}},
      {{"Ñ10", "ñ9"}, {"ñ9", "Ñ10"}},
      // Accents do: «á» and «a» are different letters of names.
      {{"a10", "á2", "a2", "á10"}, {"a2", "á2", "a10", "á10"}},
      {{"año10", "año9", "ano10", "ano9"}, {"ano9", "ano10", "año9", "año10"}},
      // Several numbers: compared from the first on.
      {{"a1b10", "a1b2", "a2b1", "a10b1"}, {"a1b2", "a1b10", "a2b1", "a10b1"}},
      {{"p2_10", "p2_9", "p10_1", "p1_1"}, {"p1_1", "p2_9", "p2_10", "p10_1"}},
      // Two interleaved families: each keeps its places.
      {{"x1_a", "x10_a", "x2_a", "x1_b", "x10_b", "x2_b"},
       {"x1_a", "x1_b", "x2_a", "x2_b", "x10_a", "x10_b"}},
      // x1a is a family of its own: it keeps its alphabetical place (between
      // x10 and x2), and x2 and x10 swap into the places their family holds.
      {{"x1a", "x10", "x2"}, {"x2", "x1a", "x10"}},
      // Numbers of any length, by value.
      {{"x100000000000000000000", "x99999999999999999999", "x7"},
       {"x7", "x99999999999999999999", "x100000000000000000000"}},
      // Digits are only compared where the rest is equal.
      {{"b2", "a10", "c1", "a9"}, {"a9", "a10", "b2", "c1"}},
      {{"precio", "coste"}, {"coste", "precio"}},
      {{"x"}, {"x"}},
      {{}, {}},
  };
  for (const Caso& c : casos) {
    std::string traza;
    for (const std::string& n : c.nombres) traza += n + " ";
    SCOPED_TRACE(traza);
    EXPECT_EQ(Listado(c.nombres), EnCp1252(c.listados));
  }
}

TEST(OrdenDelBloque, DoscientasIncognitas) {
  prueba::ColacionFija colacion;
  std::vector<std::string> nombres, esperado;
  for (int i = 1; i <= 200; ++i) {
    nombres.push_back("x" + std::to_string(i));
    esperado.push_back("x" + std::to_string(i));
  }
  EXPECT_EQ(Listado(nombres), esperado);
}

// As many unknowns as the solver can hold: positions stay within 16 bits.
TEST(OrdenDelBloque, TodasLasIncognitasPosibles) {
  prueba::ColacionFija colacion;
  std::vector<std::string> nombres;
  for (int i = 1; i <= 32767; ++i) nombres.push_back("x" + std::to_string(i));
  std::sort(nombres.begin(), nombres.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  const std::vector<std::int16_t> orden = OrdenDelBloque(nombres);
  ASSERT_EQ(orden.size(), nombres.size());
  for (std::size_t k = 0; k < orden.size(); ++k) {
    ASSERT_EQ(nombres[static_cast<std::size_t>(orden[k])], "x" + std::to_string(k + 1));
  }
}

// Generated sets of names: the listing is a permutation of the places; a
// name without relatives keeps its place; every family keeps its set of
// places, its names in the order of their numbers (as big integers) and,
// for equal numbers, in alphabetical order.
TEST(OrdenDelBloque, PropiedadesEnNombresGenerados) {
  prueba::ColacionFija colacion;
  std::mt19937 azar(20261218);
  const std::vector<std::string> trozos = {"x", "X", "a", "\xE1", "_", "b", "0", "1", "2", "9",
                                           "10", "01", "007", "123456789012345678901"};
  auto familiaDe = [](const std::string& n) {
    std::string f;
    for (std::size_t i = 0; i < n.size(); ++i) {
      const bool cifra = n[i] >= '0' && n[i] <= '9';
      if (!cifra) {
        f += static_cast<char>(std::tolower(static_cast<unsigned char>(n[i])));
      } else if (i == 0 || !(n[i - 1] >= '0' && n[i - 1] <= '9')) {
        f += '#';
      }
    }
    return f;
  };
  auto numeros = [](const std::string& n) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < n.size();) {
      if (!(n[i] >= '0' && n[i] <= '9')) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < n.size() && n[j] >= '0' && n[j] <= '9') ++j;
      std::string d = n.substr(i, j - i);
      d.erase(0, std::min(d.find_first_not_of('0'), d.size() - 1));
      r.push_back(d);
      i = j;
    }
    return r;
  };
  auto menor = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (a[k].size() != b[k].size()) return a[k].size() < b[k].size();
      if (a[k] != b[k]) return a[k] < b[k];
    }
    return false;
  };
  for (int caso = 0; caso < 2000; ++caso) {
    std::vector<std::string> nombres;
    const int n = 1 + static_cast<int>(azar() % 12);
    for (int i = 0; i < n; ++i) {
      std::string nombre = trozos[azar() % 4];  // a letter first
      const int partes = static_cast<int>(azar() % 4);
      for (int k = 0; k < partes; ++k) nombre += trozos[azar() % trozos.size()];
      // One unknown per spelling, case ignored: as the name store keeps them.
      if (std::none_of(nombres.begin(), nombres.end(),
                       [&](const std::string& m) { return CompareText(m, nombre) == 0; })) {
        nombres.push_back(nombre);
      }
    }
    std::sort(nombres.begin(), nombres.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    const std::vector<std::int16_t> orden = OrdenDelBloque(nombres);
    ASSERT_EQ(orden.size(), nombres.size());
    std::vector<bool> visto(nombres.size(), false);
    for (std::size_t lugar = 0; lugar < orden.size(); ++lugar) {
      const auto i = static_cast<std::size_t>(orden[lugar]);
      ASSERT_LT(i, nombres.size());
      ASSERT_FALSE(visto[i]);
      visto[i] = true;
      // The name listed at each place is of the family that held it.
      EXPECT_EQ(familiaDe(nombres[i]), familiaDe(nombres[lugar]));
    }
    for (std::size_t a = 0; a < orden.size(); ++a) {
      for (std::size_t b = a + 1; b < orden.size(); ++b) {
        const std::string& na = nombres[static_cast<std::size_t>(orden[a])];
        const std::string& nb = nombres[static_cast<std::size_t>(orden[b])];
        if (familiaDe(na) != familiaDe(nb)) continue;
        EXPECT_FALSE(menor(numeros(nb), numeros(na))) << na << " antes de " << nb;
        if (!menor(numeros(na), numeros(nb))) {
          EXPECT_LT(orden[a], orden[b]) << na << " / " << nb;
        }
      }
    }
  }
}

// Through the solver: the block lists x1, x2, x10 while the solver's own
// alphabetical order, lookup and values stay as they are.
}  // namespace
}  // namespace orvanta
