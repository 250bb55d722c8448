// SPDX-License-Identifier: GPL-3.0-or-later
// Calc of the symbolic calculator on the shapes the solver hands over: a
// linear equation with n terms on each side written «A-(B)», the product of
// two sums of 30 terms, and a sum of 50 fractions with different
// denominators. The numeric flag is on, as the solver sets it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/NumberText.h"
#include "symbolic/CCalcSimb.h"

namespace {

using orvanta::CCalcSimb;

// A side of a linear equation: c1*x1 ± c2*x2 ... with varied coefficients,
// decimals among them, and a constant; the unknowns in ascending or
// descending order.
std::string Lado(int n, int semilla, bool inverso) {
  std::string s;
  for (int k = 1; k <= n; ++k) {
    const int i = inverso ? n + 1 - k : k;
    const int c = (i * 7 + semilla) % 13 + 1;
    if (k > 1 || (i + semilla) % 3 == 0) s += (i + semilla) % 3 == 0 ? "-" : "+";
    s += std::to_string(c);
    if (i % 4 == 0) s += ",5";
    s += "*x" + std::to_string(i);
  }
  s += "+" + std::to_string(semilla + 3);
  return s;
}

void BM_EcuacionLineal(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  const int n = static_cast<int>(state.range(0));
  // The right side names the unknowns in the opposite order.
  const std::string texto = Lado(n, 1, false) + "-(" + Lado(n, 5, true) + ")";
  CCalcSimb c;
  c.CalcExpNum(true);
  for (auto _ : state) {
    std::string t = texto;
    if (!c.Calc(t)) state.SkipWithError(c.ErrDesc().c_str());
    benchmark::DoNotOptimize(t);
  }
  state.SetComplexityN(n);
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_EcuacionLineal)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ProductoDeSumas(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  std::string a = "(", b = "(";
  for (int i = 1; i <= 30; ++i) {
    if (i > 1) {
      a += "+";
      b += i % 2 ? "+" : "-";
    }
    a += std::to_string(i) + "*x" + std::to_string(i);
    b += "y" + std::to_string(i);
  }
  const std::string texto = a + ")*" + b + ")";
  CCalcSimb c;
  c.CalcExpNum(true);
  for (auto _ : state) {
    std::string t = texto;
    if (!c.Calc(t)) state.SkipWithError(c.ErrDesc().c_str());
    benchmark::DoNotOptimize(t);
  }
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_ProductoDeSumas)->Unit(benchmark::kMillisecond);

void BM_SumaDeFracciones(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  const int n = static_cast<int>(state.range(0));
  std::string texto;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) texto += "+";
    texto += std::to_string(i) + "/y" + std::to_string(i);
  }
  CCalcSimb c;
  c.CalcExpNum(true);
  for (auto _ : state) {
    std::string t = texto;
    if (!c.Calc(t)) state.SkipWithError(c.ErrDesc().c_str());
    benchmark::DoNotOptimize(t);
  }
  state.SetComplexityN(n);
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_SumaDeFracciones)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
