// SPDX-License-Identifier: GPL-3.0-or-later
// Scopes that fix a piece of the process-wide environment for one test and
// put it back afterwards: the decimal separator and the collation locale;
// and the small helpers that tests of several folders share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/NumberText.h"

namespace orvanta::prueba {

class SeparadorFijo {
 public:
  explicit SeparadorFijo(char c) { SetDecimalSeparator(c); }
  ~SeparadorFijo() { SetDecimalSeparator('\0'); }
  SeparadorFijo(const SeparadorFijo&) = delete;
  SeparadorFijo& operator=(const SeparadorFijo&) = delete;
};

class ColacionFija {
 public:
  ColacionFija() { SetCollationLocale("es_ES"); }
  ~ColacionFija() { SetCollationLocale(""); }
  ColacionFija(const ColacionFija&) = delete;
  ColacionFija& operator=(const ColacionFija&) = delete;
};

// The Number of the orvanta::Error that f raises; 0 when it raises none.
template <class F>
std::int32_t NumeroDeError(F&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.Number();
  }
  return 0;
}

// A test run once with each decimal separator (the parameter); Num writes
// a number given with "." in the separator of the run.
class ConCadaSeparador : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator('\0'); }
  std::string Num(std::string s) const {
    for (char& c : s)
      if (c == '.') c = GetParam();
    return s;
  }
};

}  // namespace orvanta::prueba
