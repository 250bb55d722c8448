// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying the fuzz targets inside the ordinary test suite: every seed of
// fuzz/corpus/<target>/ and every reproducer of a finding kept in
// fuzz/regresiones/<target>/ goes through the same target and its property
// checks. Include after defining ORVANTA_FUZZ_EN_PRUEBAS, so that a broken
// property throws fuzz::Hallazgo instead of aborting.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzCommon.h"

namespace fuzz {

using Objetivo = int (*)(const std::uint8_t*, std::size_t);

// The fuzz folder: named by the build (a compiler's -ffile-prefix-map, as
// Debian's package build uses, makes __FILE__ relative), else found beside
// this file.
inline std::filesystem::path Carpeta() {
#ifdef ORVANTA_CARPETA_FUZZ
  return ORVANTA_CARPETA_FUZZ;
#else
  return std::filesystem::path(__FILE__).parent_path();
#endif
}

// The seeds and the reproducers of one target, in name order.
inline std::vector<std::filesystem::path> Entradas(const std::string& objetivo) {
  std::vector<std::filesystem::path> r;
  for (const char* sub : {"corpus", "regresiones"}) {
    const auto dir = Carpeta() / sub / objetivo;
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.is_regular_file()) r.push_back(e.path());
  }
  std::sort(r.begin(), r.end());
  return r;
}

inline std::string Leer(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs the target on one input: "" when every property held, otherwise
// what broke.
inline std::string Repetir(Objetivo f, const std::string& datos) {
  std::string r;
  try {
    f(reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size());
  } catch (const Hallazgo& h) {
    r = h.que;
  } catch (const std::exception& e) {
    r = std::string("excepción: ") + e.what();
  } catch (...) {
    r = "excepción desconocida";
  }
  orvanta::SetDecimalSeparator('\0');
  return r;
}

}  // namespace fuzz
