// SPDX-License-Identifier: GPL-3.0-or-later
// The exact reader: an equation read from the syntax check's tokens gives
// the same form (terms, order, keys, spellings) and the same verdict as the
// prepared text «A-(B)» read by the lexer; a number times a group gives
// what the sums of the general rule give; small rationals multiply as GMP
// does.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/CSintaxExp.h"
#include "exact/LectorExacto.h"
#include "lexer/CAnaLex.h"

namespace orvanta {
namespace {

std::string Describir(const FormaExacta& f, const LectorExacto* lector = nullptr) {
  std::string s;
  for (const TerminoExacto& x : f.t) {
    const std::string nombre = x.grafia < 0 ? "" : lector ? lector->Nombre(x.grafia) : std::to_string(x.grafia);
    s += "[" + std::to_string(x.clave) + " " + nombre + " " + x.coef.get_str() + "]";
  }
  return s;
}

// Every equation of `documento` read both ways by two readers that see the
// same equations in the same order (so their keys must agree).
void CompararLecturas(const std::string& documento) {
  CSintaxExp sx;
  sx.GrabarPiezas(true);
  ASSERT_TRUE(sx.SintaxSist(documento)) << documento;
  const std::string sist = sx.Sist();
  const std::vector<CSintaxExp::Pieza>& piezas = sx.Piezas();
  ASSERT_FALSE(piezas.empty());
  LectorExacto porTexto, porPiezas;
  std::size_t inicio = 0, primera = 0;
  for (;;) {
    const std::size_t fin = std::min(sist.find("\r\n", inicio), sist.size());
    std::string ecuacion = sist.substr(inicio, fin - inicio);
    const std::size_t igual = ecuacion.find('=');
    ecuacion = ecuacion.substr(0, igual) + "-(" + ecuacion.substr(igual + 1) + ")";
    std::size_t ultima = primera;
    while (ultima < piezas.size() && piezas[ultima].tipo != CAnaLex::TOK_FL_) ++ultima;
    FormaExacta a, b;
    const auto la = porTexto.Leer(ecuacion, '.', a);
    const auto lb = porPiezas.LeerEcuacion(sist, piezas.data() + primera, piezas.data() + ultima, '.', b);
    EXPECT_EQ(static_cast<int>(la), static_cast<int>(lb)) << ecuacion;
    if (la == LectorExacto::Lectura::Exacta) EXPECT_EQ(Describir(a, &porTexto), Describir(b, &porPiezas)) << ecuacion;
    if (fin >= sist.size()) break;
    inicio = fin + 2;
    primera = ultima + 1;
  }
  EXPECT_EQ(porTexto.Aparicion(), porPiezas.Aparicion()) << documento;
}

TEST(LectorExacto, LasPiezasDanLaMismaFormaQueElTexto) {
  const char* documentos[] = {
      "2*x + 3*y - z = 4\nx - y = 0",
      "a + -b = --c\n-(a - -b)*2 = 3\xB7" "c\n+a - +b = -(-c)",
      "2^-1*x + (3/4)*y = 0.5*(x - 2*y + 7)\n-2^2*x = (-2)^2*y",
      "x^2 = 1\nx = 2",
      "sin(x) = 1",
      "Pi*x = 2",
      "x*y = 1",
      "x/0 = 1",
      "x/(y - y + 2) = 1\n(2*x)/(1 - 1) = 0",
      "0*x + 0 = 1 - y\n0*x^2 = 0*y",
      "X + x = 2\nx - X = y",
      "1E-5*x + 2.5E3 = 0\n1.25*x = 0.125E+2",
      "2*x*3 + 4*x^1 - x/2 = 1\n3*(x + 1) - 3*x = y",
      "0.5*(3*x + 4) = (3*x + 4)*0.25 + y\n2*(x - x) = 1 - 1",
      "x = 1 // a comment\ny + x = 2",
      "(((x))) = -(-(-(y)))\n4 = x",
  };
  for (const char* d : documentos) CompararLecturas(d);
}

// Messy equations as people write them: decimals, groups with a factor,
// terms on both sides, repeated and cancelling unknowns.
TEST(LectorExacto, LasPiezasDanLaMismaFormaEnSistemasGenerados) {
  std::mt19937 azar(22);
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  for (int caso = 0; caso < 60; ++caso) {
    std::string documento;
    const int ecuaciones = entre(1, 6);
    for (int e = 0; e < ecuaciones; ++e) {
      for (int lado = 0; lado < 2; ++lado) {
        const int terminos = entre(1, 5);
        for (int t = 0; t < terminos; ++t) {
          if (t > 0 || entre(0, 2) == 0) documento += entre(0, 1) ? " + " : " - ";
          const std::string nombre = std::string(1, "xyzXw"[entre(0, 4)]) + (entre(0, 1) ? "1" : "");
          switch (entre(0, 6)) {
            case 0: documento += std::to_string(entre(0, 99)); break;
            case 1: documento += std::to_string(entre(0, 99)) + "*" + nombre; break;
            case 2: documento += nombre; break;
            case 3: documento += "0." + std::to_string(entre(1, 99)) + "*" + nombre; break;
            case 4:
              documento += std::to_string(entre(1, 5)) + ".5*(" + nombre + " - " + std::to_string(entre(0, 9)) + ")";
              break;
            case 5: documento += "(" + nombre + " + 2*" + nombre + ")*" + std::to_string(entre(-3, 3)); break;
            default: documento += nombre + "/" + std::to_string(entre(1, 8)); break;
          }
        }
        if (lado == 0) documento += " = ";
      }
      documento += "\n";
    }
    CompararLecturas(documento);
  }
}

FormaExacta Forma(const std::string& texto) {
  LectorExacto lector;
  FormaExacta f;
  EXPECT_EQ(lector.Leer(texto, '.', f), LectorExacto::Lectura::Exacta) << texto;
  return f;
}

// A number times a group and a group times a number against the general
// rule: the partial products added to "0" at once, or one by one.
TEST(LectorExacto, UnNumeroPorUnGrupoComoLasSumas) {
  namespace rg = reglas;
  for (const char* grupo : {"3*x + 4", "4 + 3*x - y", "x - 2*y + 7*z", "-5 + x", "x + y + 2"}) {
    const FormaExacta f = Forma(grupo);
    for (const Racional& c : {Racional(1, 2), Racional(-3), Racional(7, 3)}) {
      FormaExacta parcial;
      for (const TerminoExacto& x : f.t) parcial.t.push_back(TerminoExacto{x.clave, x.grafia, c * x.coef});
      const FormaExacta juntos = rg::Suma(FormaExacta::Cero(), parcial);
      EXPECT_EQ(Describir(rg::Producto(FormaExacta::Numero(c), f)), Describir(juntos)) << grupo;
      FormaExacta uno = FormaExacta::Cero();
      for (const TerminoExacto& x : parcial.t) uno = rg::Suma(std::move(uno), FormaExacta{{x}});
      EXPECT_EQ(Describir(rg::Producto(f, FormaExacta::Numero(c))), Describir(uno)) << grupo;
      FormaExacta g = f, h = f;
      ASSERT_TRUE(rg::PorNumeroEnSitio(g, c, true));
      ASSERT_TRUE(rg::PorNumeroEnSitio(h, c, false));
      EXPECT_EQ(Describir(g), Describir(juntos)) << grupo;
      EXPECT_EQ(Describir(h), Describir(uno)) << grupo;
    }
  }
}

TEST(LectorExacto, LosRacionalesPequenosSeMultiplicanComoEnGmp) {
  std::mt19937_64 azar(7);
  const long bordes[] = {0, 1, 2, 3, 65535, 65536, 4294967295L, 4294967296L, 4294967297L, 1000000007L};
  auto parte = [&](int i) -> long {
    if (i % 3 == 0) return bordes[azar() % 10];
    return static_cast<long>(azar() % 5000000000ULL);
  };
  for (int i = 0; i < 20000; ++i) {
    Racional x(parte(i), parte(i + 1) + 1), y(parte(i + 2), parte(i) + 1);
    x.canonicalize();
    y.canonicalize();
    if (i % 2) x = -x;
    if (i % 5 == 0) y = -y;
    Racional esperado = x * y;
    reglas::Multiplicar(x, y);
    ASSERT_EQ(x, esperado) << i;
    ASSERT_EQ(mpz_sgn(x.get_den_mpz_t()), 1);
  }
}

}  // namespace
}  // namespace orvanta
