// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the unknowns first appear, on the calculator's road:
// generated systems of every kind of term (functions, constants, names in
// any case, decimals and exponents) against the order that the lexer's
// identifier tokens of the checked text give, each looked up in a store of
// the unknowns as the solver numbers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntornoPrueba.h"
#include "analysis/CSintaxExp.h"
#include "lexer/CAnaLex.h"
#include "numbers/CAlmaNomb.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "solver/Resolver.h"
#include "symbolic/CCalcSimb.h"
#include "symbolic/GeneradorExpresiones.h"

namespace orvanta {
namespace {

std::vector<std::int32_t> OrdenPorTokens(const std::string& texto, const Resultado& r, char sep) {
  const ThreadSeparatorScope separador(sep);
  CSintaxExp sintaxis;
  EXPECT_TRUE(sintaxis.SintaxSist(texto));
  CAlmaNomb incognitas;
  for (const std::string& n : r.incognitas) incognitas.AddNom(n, 0);
  const std::size_t n = r.incognitas.size();
  std::vector<char> visto(n, 0);
  std::vector<std::int32_t> orden;
  CAnaLex lexico;
  CCalcSimb::ConfigurarLexico(lexico);
  lexico.Buffer(sintaxis.Sist());
  for (std::int32_t t = lexico.Token(); t != CAnaLex::TOK_FA_; t = lexico.Token()) {
    if (t != CAnaLex::TOK_ID_) continue;
    const std::int16_t c = incognitas.OrdNom(lexico.Lex());
    if (c < 0 || visto[static_cast<std::size_t>(c)]) continue;
    visto[static_cast<std::size_t>(c)] = 1;
    orden.push_back(c);
  }
  for (std::size_t c = 0; c < n; ++c)
    if (!visto[c]) orden.push_back(static_cast<std::int32_t>(c));
  return orden;
}

TEST(OrdenDeAparicion, GeneratedSystemsOnTheCalculatorsRoad) {
  Opciones o;
  o.rutaExacta = false;
  int comparados = 0;
  for (unsigned semilla = 1; semilla <= 1500; ++semilla) {
    const char sep = semilla % 2 ? ',' : '.';
    o.separador = sep;
    prueba::GeneradorExpresiones g(semilla, sep);
    const std::string texto = semilla % 4 == 0 ? g.Sistema() : g.SistemaLineal();
    Resultado r;
    try {
      r = Resolver(texto, o);
    } catch (const Error&) {
      continue;
    }
    // Unknowns named only by a denominator are added after the others.
    if (!r.condiciones.empty() || r.ecuacionIndefinida != 0) continue;
    ++comparados;
    ASSERT_EQ(r.ordenAparicion, OrdenPorTokens(texto, r, sep)) << texto;
  }
  EXPECT_GT(comparados, 500);
}

}  // namespace
}  // namespace orvanta
