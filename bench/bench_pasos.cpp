// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of every method on a dense 12×12 system with small integer
// coefficients (the largest the steps show), both fraction settings, and
// the comment lines and JSON written from them, and Gauss's method with a
// parameter in the entries on a 4×4 system. The solve itself is timed
// apart (bench_solver): the steps come on top of it.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "methods/Pasos.h"
#include "render/Json.h"
#include "render/TextoPasos.h"
#include "solver/Resolver.h"

namespace {

using namespace orvanta;

std::string Denso(int n, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> coef(-9, 9);
  std::string t;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int a = coef(azar);
      t += (a < 0 ? " - " : " + ") + std::to_string(a < 0 ? -a : a) + "*x" + std::to_string(j + 1);
    }
    t += " = " + std::to_string(coef(azar)) + (i + 1 < n ? "\r\n" : "");
  }
  return t;
}

void BM_Pasos(benchmark::State& estado) {
  const auto metodo = static_cast<Metodo>(estado.range(0));
  const bool fracciones = estado.range(1) != 0;
  const std::string texto = Denso(12, 12);
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(texto, o);
  for (auto _ : estado) benchmark::DoNotOptimize(CalcularPasos(r, texto, metodo, fracciones));
  estado.SetLabel(std::string(NombreMetodo(metodo)) + (fracciones ? " fracciones" : " enteros"));
}
BENCHMARK(BM_Pasos)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_PasosEscritos(benchmark::State& estado) {
  const std::string texto = Denso(12, 12);
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(texto, o);
  for (auto _ : estado) {
    const Pasos p = CalcularPasos(r, texto, static_cast<Metodo>(estado.range(0)), false);
    benchmark::DoNotOptimize(TextoPasos(p));
    benchmark::DoNotOptimize(JsonResultado(r, &p, nullptr));
  }
}
BENCHMARK(BM_PasosEscritos)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A 4×4 system with one parameter (entries of degree up to 2 in m, special
// values rational and irrational): Gauss's method in the parameter, the
// substituted steps of each rational value, and the comment lines.
void BM_PasosParametro(benchmark::State& estado) {
  const std::string texto =
      "Par\xE1metro: m\r\n"
      "m*x + y + z + t = 1\r\n"
      "x + m*y + z + t = m\r\n"
      "x + y + m*z + t = m^2\r\n"
      "x + y + z + (m^2-2)*t = 2*m - 1";
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(texto, o);
  for (auto _ : estado) {
    const Pasos p = CalcularPasos(r, texto, Metodo::Gauss, false);
    benchmark::DoNotOptimize(TextoPasos(p));
  }
}
BENCHMARK(BM_PasosParametro)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
