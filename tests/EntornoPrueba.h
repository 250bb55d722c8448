// Scopes that fix a piece of the process-wide environment for one test and
// put it back afterwards: the decimal separator and the collation locale.
#pragma once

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

}  // namespace orvanta::prueba
