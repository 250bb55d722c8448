// SPDX-License-Identifier: GPL-3.0-or-later
// Token over a generated 1 MB text of equations, with the analyser configured
// as the syntax checker configures its own (operators registered, comments
// skipped, line ends returned, the locale's separator).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "lexer/CAnaLex.h"
#include "platform/NumberText.h"

namespace {

using orvanta::CAnaLex;

void ConfigurarComoSintaxis(CAnaLex& a) {
  a.IgnorarComentarios(true);
  a.IgnorarFinalesLinea(false);
  a.SepDecLocal(true);
  const std::pair<std::int16_t, const char*> ops[] = {
      {0, "+"},  {1, "-"},  {2, "*"},  {2, "\xB7"}, {3, "/"},  {4, "^"},  {5, "("},  {6, ")"},
      {10, "="}, {11, ">"}, {12, "<"}, {7, ">="},   {7, "=>"}, {8, "<="}, {8, "=<"}, {9, "<>"},
      {9, "><"}};
  for (const auto& [i, t] : ops) a.Operador_Add(i, t);
}

// Equations with names, decimal numbers, exponents, functions, parentheses,
// comments, blank lines and continuations, "\r\n" line ends.
std::string Texto(std::size_t bytes) {
  const char* lineas[] = {
      "// sistema de prueba\r\n",
      "3,25*x1 + 2\xB7y_2 - (4,5e-3*z)/7 = 12\r\n",
      "  sin(alfa) + cos(beta)^2 - 1,5 = -x1 // comentario\r\n",
      "\r\n",
      "x1 - 2*x2 + 3*x3 - 4*x4 + 5*x5 = 0 _\r\n",
      "   + 6*x6 - 7*x7\r\n",
      "(a + b)*(c - d) = 2,75e+2 * \xF1" "and\xFA\r\n",
      "\tvelocidad*tiempo - distancia = 1000\r\n",
  };
  std::string s;
  std::size_t i = 0;
  while (s.size() < bytes) s += lineas[i++ % std::size(lineas)];
  return s;
}

void BM_Token(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  CAnaLex a;
  ConfigurarComoSintaxis(a);
  const std::string texto = Texto(1 << 20);
  std::int64_t tokens = 0;
  for (auto _ : state) {
    a.Buffer(texto);
    std::int64_t n = 0;
    while (a.Token() != CAnaLex::TOK_FA_) ++n;
    tokens += n;
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(texto.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_Token)->Unit(benchmark::kMillisecond);

// The same text with nothing skipped: spaces, comments and line ends all
// come back as tokens.
void BM_TokenSinOmitir(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  CAnaLex a;
  ConfigurarComoSintaxis(a);
  a.IgnorarComentarios(false);
  a.IgnorarEspacios(false);
  const std::string texto = Texto(1 << 20);
  std::int64_t tokens = 0;
  for (auto _ : state) {
    a.Buffer(texto);
    std::int64_t n = 0;
    while (a.Token() != CAnaLex::TOK_FA_) ++n;
    tokens += n;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(texto.size()));
  state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_TokenSinOmitir)->Unit(benchmark::kMillisecond);

// Look-ahead before every token, as a parser that peeks would do.
void BM_VieneToken(benchmark::State& state) {
  orvanta::SetDecimalSeparator(',');
  CAnaLex a;
  ConfigurarComoSintaxis(a);
  const std::string texto = Texto(1 << 20);
  for (auto _ : state) {
    a.Buffer(texto);
    std::int64_t n = 0;
    do {
      n += a.VieneToken(0) ? 1 : 0;
    } while (a.Token() != CAnaLex::TOK_FA_);
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(texto.size()));
  orvanta::SetDecimalSeparator('\0');
}
BENCHMARK(BM_VieneToken)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
