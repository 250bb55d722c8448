// The long run of the differential check of the solver's two roads (the
// test suite runs a fast sample): N generated systems, both separators,
// digits 10, 15 and 2, fractions on and off; then N awkward systems
// (magnitudes to 1E±400, long decimals, powers near 1, deep nesting),
// each checked exactly.
//
//   diferencial_solver [N [SEED]]     N defaults to 100000
#include <cstdio>
#include <cstdlib>

#include "render/DiferencialExacto.h"

int main(int argc, char** argv) {
  using namespace orvanta::diferencial;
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
