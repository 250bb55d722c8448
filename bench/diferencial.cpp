// The full differential run of the normal against the reference mode of
// the calculator and the solver (tests/solver/test_diferencial.cpp runs a
// sample of it): N generated expressions and N generated systems under each
// decimal separator must give byte-identical answers.
//
//   diferencial [N]     N per kind and separator, 100000 by default
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/NumberText.h"
#include "solver/Diferencial.h"

int main(int argc, char** argv) {
  const unsigned n = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
  long diferencias = 0;
  for (char sep : {',', '.'}) {
    orvanta::SetDecimalSeparator(sep);
    for (unsigned semilla = 1; semilla <= n; ++semilla) {
      for (const std::string& d : {orvanta::prueba::DiferenciaCalc(semilla, sep),
                                   orvanta::prueba::DiferenciaSistema(semilla, sep)}) {
        if (d.empty()) continue;
        if (++diferencias <= 10) std::printf("semilla %u, separador '%c': %s\n", semilla, sep, d.c_str());
      }
    }
    std::printf("separador '%c': %u expresiones y %u sistemas comparados\n", sep, n, n);
  }
  orvanta::SetDecimalSeparator('\0');
  std::printf("%ld diferencias\n", diferencias);
  return diferencias == 0 ? 0 : 1;
}
