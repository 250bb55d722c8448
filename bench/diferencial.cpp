// SPDX-License-Identifier: GPL-3.0-or-later
// The full differential run of the normal against the reference mode of
// the calculator and the solver (tests/solver/test_diferencial.cpp runs a
// sample of it): N generated expressions and N generated systems under each
// decimal separator must give byte-identical answers.
//
//   diferencial [N]     N per kind and separator, 100000 by default
//   diferencial --documentos DIR N
//                       writes N generated systems as documents DIR/sNNNNN.txt,
//                       for comparing two builds of orvanta-resolver on them
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/NumberText.h"
#include "render/Diferencial.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--documentos") == 0) {
    const unsigned n = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10));
    for (unsigned semilla = 1; semilla <= n; ++semilla) {
      orvanta::prueba::GeneradorExpresiones g(semilla, semilla % 2 ? ',' : '.');
      char nombre[32];
      std::snprintf(nombre, sizeof nombre, "/s%05u.txt", semilla);
      std::string texto = semilla % 4 == 0 ? g.Sistema() : g.SistemaLineal();
      // ArcSin(1) had no value before; the documents compare builds.
      for (std::size_t p; (p = texto.find("ArcSin(1)")) != std::string::npos;) texto.replace(p, 9, "ArcTg(1)");
      std::ofstream(std::string(argv[2]) + nombre, std::ios::binary) << texto;
    }
    return 0;
  }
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
