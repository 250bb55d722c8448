// SPDX-License-Identifier: GPL-3.0-or-later
// The long run of the differential check of the solver's two roads (the
// test suite runs a fast sample): N generated systems, both separators,
// digits 10, 15 and 2, fractions on and off; then N awkward systems
// (magnitudes to 1E±400, long decimals, powers near 1, deep nesting),
// each checked exactly.
//
//   diferencial_solver [N [SEED]]     N defaults to 100000
//   diferencial_solver --documentos DIR N [SEED]
//       writes the same systems (plain ones as d*.txt, awkward ones as r*.txt,
//       CR LF, the separator in the name's parity) for comparing two builds
//       of orvanta-resolver with bench/comparar-exactos.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "render/DiferencialExacto.h"

int main(int argc, char** argv) {
  using namespace orvanta::diferencial;
  if (argc >= 4 && std::strcmp(argv[1], "--documentos") == 0) {
    const std::string dir = argv[2];
    const long n = std::atol(argv[3]);
    Generador g(argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 1);
    for (long i = 0; i < n; ++i) {
      const char sep = i % 2 ? ',' : '.';
      for (const char* clase : {"d", "r"}) {
        std::ofstream f(dir + "/" + clase + std::to_string(i) + ".txt", std::ios::binary);
        f << (*clase == 'd' ? g.Sistema(sep) : g.SistemaRaro(sep)) << "\r\n";
      }
    }
    return 0;
  }
  const long n = argc > 1 ? std::atol(argv[1]) : 100000;
  const unsigned long semilla = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  Generador g(semilla);
  Resumen r;
  for (long i = 0; i < n; ++i) {
    const char sep = i % 2 ? ',' : '.';
    const int cifras = (i / 2) % 3 == 0 ? 10 : ((i / 2) % 3 == 1 ? 15 : 2);
    Comparar(g.Sistema(sep), sep, cifras, (i / 6) % 2 == 1, r);
  }
  std::printf("sistemas %ld, por la ruta exacta %ld, bloques iguales %ld, distintos %ld (solo en el orden de los "
              "términos %ld, errores solo en una ruta %ld), fallos %zu\n",
              r.sistemas, r.exactos, r.iguales, r.distintos, r.soloOrden, r.errores, r.fallos.size());
  for (const auto& f : r.fallos) std::printf("----\n%s\n", f.c_str());
  // The awkward ones, checked exactly.
  Resumen q;
  for (long i = 0; i < n; ++i) {
    const char sep = i % 2 ? ',' : '.';
    ComprobarExacto(g.SistemaRaro(sep), sep, i % 3 == 0, q);
  }
  std::printf("sistemas raros %ld, por la ruta exacta %ld, fallos %zu\n", q.sistemas, q.exactos, q.fallos.size());
  for (const auto& f : q.fallos) std::printf("----\n%s\n", f.c_str());
  return r.fallos.empty() && q.fallos.empty() ? 0 : 1;
}
