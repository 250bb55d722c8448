// SPDX-License-Identifier: GPL-3.0-or-later
// ResolverSistema on generated systems: dense determinate, indeterminate of
// rank n/2, tridiagonal, "messy" systems (terms on both sides, parentheses,
// quotients by numbers, decimals), and a system with functions (which takes
// the calculator's road). The exact systems are also timed on the
// calculator's road (…Calculadora) for comparison.
//
//   bench_solver                         run the benchmarks
//   bench_solver --generar TIPO N FILE   write one generated document (TIPO:
//                                        denso, indeterminado, mixto,
//                                        tridiagonal, funciones)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "solver/CSistLin.h"

namespace {

using orvanta::CSistLin;

std::string Termino(int coef, int j, bool primero) {
  std::string s;
  if (coef < 0) {
    s += "-";
  } else if (!primero) {
    s += "+";
  }
  const int a = coef < 0 ? -coef : coef;
  if (a != 1) s += std::to_string(a) + "*";
  return s + "x" + std::to_string(j + 1);
}

// n equations «3*x1-2*x2+…=7» with small integer coefficients and a
// dominant diagonal, so the system has one solution.
std::string Denso(int n, unsigned semilla = 1) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(-9, 9);
  std::string t;
  for (int i = 0; i < n; ++i) {
    bool primero = true;
    for (int j = 0; j < n; ++j) {
      int a = c(azar);
      if (j == i) a = (a < 0 ? -1 : 1) * (10 * 9 + 1);
      if (a == 0) continue;
      t += Termino(a, j, primero);
      primero = false;
    }
    t += "=" + std::to_string(c(azar));
    if (i + 1 < n) t += "\r\n";
  }
  return t;
}

// n equations in n unknowns of rank n/2: the first n/2 are random, each of
// the others is the sum of two of them.
std::string Indeterminado(int n, unsigned semilla = 2) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(-5, 5);
  const int r = n / 2;
  std::vector<std::vector<int>> filas(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n) + 1));
  for (int i = 0; i < r; ++i) {
    for (int j = 0; j <= n; ++j) filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = c(azar);
    filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 30;
  }
  for (int i = r; i < n; ++i) {
    for (int j = 0; j <= n; ++j) {
      filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          filas[static_cast<std::size_t>(i - r)][static_cast<std::size_t>(j)] +
          filas[static_cast<std::size_t>((i - r + 1) % r)][static_cast<std::size_t>(j)];
    }
  }
  std::string t;
  for (int i = 0; i < n; ++i) {
    bool primero = true;
    for (int j = 0; j < n; ++j) {
      const int a = filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      if (a == 0) continue;
      t += Termino(a, j, primero);
      primero = false;
    }
    if (primero) t += "0";
    t += "=" + std::to_string(filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]);
    if (i + 1 < n) t += "\r\n";
  }
  return t;
}

// Terms on both sides, parentheses, quotients by numbers and decimals, e.g.
// «2*(x1-3*x2)+x3/4=0.5*x4-(1.25+x5)/2+x1».
std::string Mixto(int n, unsigned semilla = 3) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(1, 9);
  std::uniform_int_distribution<int> col(0, n - 1);
  const char sep = orvanta::DecimalSeparator();
  auto x = [](int j) { return "x" + std::to_string(j + 1); };
  std::string t;
  for (int i = 0; i < n; ++i) {
    const int a = col(azar), b = col(azar), d = col(azar), e = col(azar);
    t += std::to_string(c(azar)) + "*(" + x(i) + "-" + std::to_string(c(azar)) + "*" + x(a) + ")+" +
         x(b) + "/" + std::to_string(c(azar) + 1) + "=0" + sep + std::to_string(c(azar)) + "*" + x(d) +
         "-(1" + sep + "25+" + x(e) + ")/2+" + std::to_string(c(azar)) + "*" + x(i);
    if (i + 1 < n) t += "\r\n";
  }
  return t;
}

// n equations «-x(i-1)+4*x(i)-x(i+1)=k»: one solution, 3n non-zeros.
std::string Tridiagonal(int n, unsigned semilla = 4) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(-9, 9);
  std::string t;
  for (int i = 0; i < n; ++i) {
    bool primero = true;
    if (i > 0) {
      t += Termino(-1, i - 1, primero);
      primero = false;
    }
    t += Termino(4, i, primero);
    if (i + 1 < n) t += Termino(-1, i + 1, false);
    t += "=" + std::to_string(c(azar));
    if (i + 1 < n) t += "\r\n";
  }
  return t;
}

// The dense system with its diagonal written through a function
// («(91+Ln(1))*x1»): the calculator's road.
std::string Funciones(int n) {
  std::string t = Denso(n), r;
  r.reserve(t.size() * 2);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t.compare(i, 3, "91*") == 0 && (i == 0 || t[i - 1] == '-' || t[i - 1] == '+')) {
      r += "(91+Ln(1))*";
      i += 2;
    } else {
      r += t[i];
    }
  }
  return r;
}

bool gExacta = true;

void Resolver(benchmark::State& state, const std::string& texto, int tipo) {
  std::int32_t obtenido = -1;
  for (auto _ : state) {
    CSistLin s;
    s.RutaExacta(gExacta);
    s.ResolverSistema(texto);
    obtenido = s.TipoSistema();
    benchmark::DoNotOptimize(obtenido);
  }
  if (tipo >= 0 && obtenido != tipo) state.SkipWithError("unexpected kind of system");
  state.SetComplexityN(state.range(0));
}

void BM_Denso(benchmark::State& state) {
  Resolver(state, Denso(static_cast<int>(state.range(0))), CSistLin::SIS_DETERMINADO);
}
BENCHMARK(BM_Denso)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DensoCalculadora(benchmark::State& state) {
  gExacta = false;
  Resolver(state, Denso(static_cast<int>(state.range(0))), CSistLin::SIS_DETERMINADO);
  gExacta = true;
}
BENCHMARK(BM_DensoCalculadora)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_Tridiagonal(benchmark::State& state) {
  Resolver(state, Tridiagonal(static_cast<int>(state.range(0))), CSistLin::SIS_DETERMINADO);
}
BENCHMARK(BM_Tridiagonal)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Funciones(benchmark::State& state) {
  Resolver(state, Funciones(static_cast<int>(state.range(0))), CSistLin::SIS_DETERMINADO);
}
BENCHMARK(BM_Funciones)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Indeterminado(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string texto = Indeterminado(n);
  {
    CSistLin s;
    s.ResolverSistema(texto);
    if (s.Rango() != n / 2) {
      state.SkipWithError("rank is not n/2");
      return;
    }
  }
  Resolver(state, texto, CSistLin::SIS_INDETERMINADO);
}
BENCHMARK(BM_Indeterminado)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

void BM_IndeterminadoCalculadora(benchmark::State& state) {
  gExacta = false;
  Resolver(state, Indeterminado(static_cast<int>(state.range(0))), CSistLin::SIS_INDETERMINADO);
  gExacta = true;
}
BENCHMARK(BM_IndeterminadoCalculadora)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Mixto(benchmark::State& state) {
  Resolver(state, Mixto(static_cast<int>(state.range(0))), -1);
}
BENCHMARK(BM_Mixto)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();


// Systems that keep the calculator and double elimination: every equation
// has a coefficient that is a function value or a constant («Sin(3)*x7»,
// «Pi*x2»), next to small integer coefficients with a dominant diagonal.
std::string ConFunciones(int n, unsigned semilla = 4) {
  std::mt19937 azar(semilla);
  std::uniform_int_distribution<int> c(-9, 9);
  std::uniform_int_distribution<int> col(0, n - 1);
  std::uniform_int_distribution<int> arg(1, 9);
  std::string t;
  for (int i = 0; i < n; ++i) {
    int especial = col(azar);
    if (especial == i) especial = (i + 1) % n;
    const bool conPi = (i % 2) == 1;
    bool primero = true;
    for (int j = 0; j < n; ++j) {
      int a = c(azar);
      if (j == i) a = (a < 0 ? -1 : 1) * (10 * 9 + 1);
      if (j == especial) {
        if (!primero) t += "+";
        t += conPi ? "Pi*x" + std::to_string(j + 1)
                   : "Sin(" + std::to_string(arg(azar)) + ")*x" + std::to_string(j + 1);
        primero = false;
        continue;
      }
      if (a == 0) continue;
      t += Termino(a, j, primero);
      primero = false;
    }
    t += "=" + std::to_string(c(azar));
    if (i + 1 < n) t += "\r\n";
  }
  return t;
}

void BM_ConFunciones(benchmark::State& state) {
  Resolver(state, ConFunciones(static_cast<int>(state.range(0))), CSistLin::SIS_DETERMINADO);
}
BENCHMARK(BM_ConFunciones)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--generar") == 0) {
    const std::string tipo = argv[2];
    const int n = std::atoi(argv[3]);
    if (n < 2 || n > 10000) return 2;
    const std::string texto = tipo == "denso"           ? Denso(n)
                              : tipo == "indeterminado" ? Indeterminado(n)
                              : tipo == "tridiagonal"   ? Tridiagonal(n)
                              : tipo == "funciones"     ? Funciones(n)
                                                        : Mixto(n);
    std::ofstream(argv[4], std::ios::binary) << texto;
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}// A system of n equations whose entries are polynomials of degree up to 2
// in one parameter m, discussed by it: every case, exactly.
std::string Parametrico(int n) {
  std::string t = "Par\xE1metro: m";
  std::uint32_t semilla = 12345;
  auto azar = [&] {
    semilla = semilla * 1103515245u + 12345u;
    return static_cast<int>((semilla >> 16) % 5) - 2;
  };
  for (int i = 0; i < n; ++i) {
    t += "\r\n";
    for (int j = 0; j < n; ++j) {
      t += "+(" + std::to_string(azar()) + "+(" + std::to_string(azar()) + ")*m" +
           (i == j ? "+m^2" : "") + ")*x" + std::to_string(j + 1);
    }
    t += "=" + std::to_string(azar()) + "+m";
  }
  return t;
}

void BM_Parametro(benchmark::State& state) {
  Resolver(state, Parametrico(static_cast<int>(state.range(0))), -1);
}
BENCHMARK(BM_Parametro)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

const char* const kRectas[] = {"(a-1)", "(b+1)", "(a-b)", "a", "b", "(a+b)"};
// Two conics and lines: curves of degree 2 in both parameters.
const char* const kConicas[] = {"(a^2+b^2-1)", "(b+1)", "(a-b)", "a", "(a^2-b^2-1)", "(a+b)"};

// The same with two parameters a and b: L * D * U with unit triangular
// integer L and U and D = diag(a-1, b+1, a-b, a, b, ...), so that every
// curve of the discussion is a line (or the curves of `diagonal`).
std::string DosParametros(int n, const char* const (&diagonal)[6] = kRectas) {
  std::uint32_t semilla = 777;
  auto azar = [&] {
    semilla = semilla * 1103515245u + 12345u;
    return static_cast<int>((semilla >> 16) % 5) - 2;
  };
  std::vector<std::vector<int>> L(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), 0));
  std::vector<std::vector<int>> U = L;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) L[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = azar();
    L[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1;
    U[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1;
    for (int j = i + 1; j < n; ++j) U[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = azar();
  }
  std::string t = "Par\xE1metros: a, b";
  for (int i = 0; i < n; ++i) {
    t += "\r\n";
    for (int j = 0; j < n; ++j) {
      std::string c;
      for (int k = 0; k < n; ++k) {
        const int v = L[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] *
                      U[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
        if (v != 0) c += "+(" + std::to_string(v) + ")*" + diagonal[k % 6];
      }
      if (!c.empty()) t += "+(" + c + ")*x" + std::to_string(j + 1);
    }
    t += "=" + std::to_string(azar()) + "+b";
  }
  return t;
}

void BM_DosParametros(benchmark::State& state) {
  Resolver(state, DosParametros(static_cast<int>(state.range(0))), -1);
}
BENCHMARK(BM_DosParametros)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_DosParametrosCurvas(benchmark::State& state) {
  Resolver(state, DosParametros(static_cast<int>(state.range(0)), kConicas), CSistLin::SIS_DETERMINADO);
}
BENCHMARK(BM_DosParametrosCurvas)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);


