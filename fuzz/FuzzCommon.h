// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets: silent notices, a way to report a
// broken property, and the run of one input under both decimal separators.
//
// What counts as a finding: a sanitizer report, a crash, a hang, a leak, an
// exception other than orvanta::Error leaving the code under test, or a
// property check that fails (Fallo below aborts, which libFuzzer records as
// a crash with the input that caused it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace fuzz {

// Notices (message boxes) would otherwise go to standard error at every
// input; the targets only need them to return.
inline void Preparar() {
  static const bool hecho = [] {
    orvanta::InstalarManejadorAvisos(
        [](const std::string&, orvanta::IconoAviso, const std::string&) {});
    return true;
  }();
  (void)hecho;
}

// Printable form of an engine text for the report of a finding.
inline std::string Mostrar(std::string_view s) {
  std::string r;
  for (unsigned char c : s) {
    if (c >= 32 && c < 127 && c != '\\' && c != '"') {
      r += static_cast<char>(c);
    } else {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      r += b;
    }
  }
  return r;
}

// A broken property. Under libFuzzer it aborts (a crash with its input);
// the ordinary test suite, which replays the corpora through the same
// targets, defines ORVANTA_FUZZ_EN_PRUEBAS and gets an exception instead.
struct Hallazgo {
  std::string que;
};

[[noreturn]] inline void Fallo(const std::string& que) {
#ifdef ORVANTA_FUZZ_EN_PRUEBAS
  throw Hallazgo{que};
#else
  std::fprintf(stderr, "\n*** PROPIEDAD ROTA: %s\n", que.c_str());
  std::abort();
#endif
}

inline void Exigir(bool cond, const std::string& que) {
  if (!cond) Fallo(que);
}

// Runs `cuerpo` once with "." and once with "," as the decimal separator.
// orvanta::Error is an accepted outcome; anything else is a finding.
template <class F>
void ConAmbosSeparadores(F&& cuerpo) {
  for (char sep : {'.', ','}) {
    orvanta::SetDecimalSeparator(sep);
    try {
      cuerpo(sep);
    } catch (const orvanta::Error&) {
      // A reported failure is a correct answer to bad input.
    } catch (const std::exception& e) {
      Fallo(std::string("excepción ajena a orvanta::Error: ") + e.what());
    }
  }
  orvanta::SetDecimalSeparator('\0');
}

inline std::string Texto(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
