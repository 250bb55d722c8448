// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by two parameters against the plain solve: on generated
// systems, the cases' conditions (their atoms) split the plane, each point
// tried falls in exactly one case, and there the numeric system has the
// case's ranks and the case's solutions satisfy it identically.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact/LectorExacto.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

const char* const kNombres[] = {"x", "y", "z", "w"};

Opciones Punto() {
  Opciones o;
  o.separador = '.';
  return o;
}

std::string Sustituir(const std::string& t, char nombre, const std::string& valor) {
  std::string r;
  for (char c : t) r += c == nombre ? "(" + valor + ")" : std::string(1, c);
  return r;
}

std::string EnPunto(const std::string& t, const Racional& a, const Racional& b) {
  return Sustituir(Sustituir(t, 'a', a.get_str()), 'b', b.get_str());
}

// The value of an expression without unknowns; false where it is not defined.
bool Valor(const std::string& t, Racional& v) {
  LectorExacto lector;
  FormaExacta f;
  if (lector.Leer(t, '.', f) != LectorExacto::Lectura::Exacta || !f.Constante()) return false;
  v = f.Valor();
  return true;
}

bool Cumple(const CasoDiscusion& c, const Racional& a, const Racional& b) {
  for (const AtomoCondicion& x : c.condicion) {
    Racional v;
    if (!Valor(EnPunto(x.polinomio, a, b), v)) return false;
    if ((sgn(v) == 0) != x.igual) return false;
  }
  return true;
}

struct Generado {
  std::vector<std::string> ecuaciones;
  std::string Documento() const {
    std::string d = T("Parámetros: a, b");
    for (const std::string& e : ecuaciones) d += "\r\n" + e;
    return d;
  }
  std::string Numerico(const Racional& a, const Racional& b) const {
    std::string d;
    for (const std::string& e : ecuaciones) d += (d.empty() ? "" : "\r\n") + EnPunto(e, a, b);
    return d;
  }
};

// A = P * D * Q with D's entries among 1, a-c, b-c, a-b, a*b-1, a+b-1.
Generado Generar(std::mt19937& rng) {
  std::uniform_int_distribution<int> tam(2, 4), entrada(-2, 2), diag(0, 6), valor(-1, 2);
  const int m = tam(rng), n = tam(rng), k = std::min(m, n);
  std::vector<std::string> d(static_cast<std::size_t>(k));
  for (std::string& e : d) {
    switch (diag(rng)) {
      case 0: case 1: e = "1"; break;
      case 2: e = "(a-(" + std::to_string(valor(rng)) + "))"; break;
      case 3: e = "(b-(" + std::to_string(valor(rng)) + "))"; break;
      case 4: e = "(a-b)"; break;
      case 5: e = "(a*b-1)"; break;
      default: e = "(a+b-1)"; break;
    }
  }
  std::vector<std::vector<int>> P(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(k)));
  std::vector<std::vector<int>> Q(static_cast<std::size_t>(k), std::vector<int>(static_cast<std::size_t>(n)));
  for (auto& f : P) for (int& x : f) x = entrada(rng);
  for (auto& f : Q) for (int& x : f) x = entrada(rng);
  Generado g;
  for (int i = 0; i < m; ++i) {
    std::string lhs;
    for (int j = 0; j < n; ++j) {
      std::string coef;
      for (int l = 0; l < k; ++l) {
        const int c = P[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)] * Q[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)];
        if (c != 0) coef += "+(" + std::to_string(c) + ")*" + d[static_cast<std::size_t>(l)];
      }
      if (!coef.empty()) lhs += "+(" + coef + ")*" + kNombres[j];
    }
    if (lhs.empty()) lhs = "0";
    g.ecuaciones.push_back(lhs + "=(" + std::to_string(entrada(rng)) + ")+(" + std::to_string(entrada(rng)) +
                           ")*a+(" + std::to_string(entrada(rng)) + ")*b");
  }
  return g;
}

struct Rangos {
  std::int32_t a = 0, ampliada = 0;
};

Rangos RangosNumericos(const std::string& texto) {
  try {
    const Resultado r = Resolver(texto, Punto());
    return {r.rangoCoeficientes, r.rangoAmpliada};
  } catch (const Error&) {
    return {0, 0};
  }
}

bool Satisface(const Generado& g, const CasoDiscusion& c, const Resultado& r, const Racional& a, const Racional& b) {
  LectorExacto lector;
  for (const std::string& e : g.ecuaciones) {
    const std::size_t igual = e.find('=');
    std::string t = "(" + e.substr(0, igual) + ")-(" + e.substr(igual + 1) + ")";
    for (const auto& [col, expr] : c.soluciones) {
      const std::string& nombre = r.incognitas[static_cast<std::size_t>(col)];
      if (expr != nombre) t = Sustituir(t, nombre[0], expr);
    }
    FormaExacta f;
    if (lector.Leer(EnPunto(t, a, b), '.', f) != LectorExacto::Lectura::Exacta || !f.EsCero()) return false;
  }
  return true;
}

// Points of a case: b (or a) at random, the other from «a = expr».
std::vector<std::pair<Racional, Racional>> Puntos(const CasoDiscusion& c, std::mt19937& rng) {
  std::uniform_int_distribution<int> num(-30, 30), den(0, 2);
  const int dens[] = {7, 11, 13};
  std::vector<std::pair<Racional, Racional>> r;
  const std::string& t = c.texto;
  for (int k = 0; k < 3; ++k) {
    Racional libre(num(rng), dens[den(rng)]);
    libre.canonicalize();
    if (t.rfind("Si a = ", 0) == 0 || t.rfind("Si b = ", 0) == 0) {
      const char x = t[3], otra = x == 'a' ? 'b' : 'a';
      std::string expr = t.substr(7, t.find(" y ") == std::string::npos ? std::string::npos : t.find(" y ") - 7);
      Racional v;
      // «a = 2 y b = 3»: a point; «a = 1/b y ...»: a curve.
      if (t.find(" y " + std::string(1, otra) + " = ") != std::string::npos) {
        const std::size_t p = t.find(" y " + std::string(1, otra) + " = ") + 7;
        Racional w;
        if (!Valor(expr, v) || !Valor(t.substr(p), w)) break;
        r.emplace_back(x == 'a' ? v : w, x == 'a' ? w : v);
        break;
      }
      if (!Valor(Sustituir(expr, otra, libre.get_str()), v)) continue;
      r.emplace_back(x == 'a' ? v : libre, x == 'a' ? libre : v);
    } else {
      Racional otro(num(rng), dens[den(rng)]);
      otro.canonicalize();
      r.emplace_back(libre, otro);
    }
  }
  return r;
}

TEST(DiscusionDosParametros, GeneratedSystemsAgreeWithThePlainSolve) {
  std::mt19937 rng(4052027);
  int puntos = 0, ramas = 0, rehusados = 0;
  for (int caso = 0; caso < 120; ++caso) {
    const Generado g = Generar(rng);
    const std::string doc = g.Documento();
    SCOPED_TRACE(doc);
    Resultado r;
    try {
      r = Resolver(doc, Punto());
    } catch (const Error& e) {
      // A curve of degree above 1 in both parameters: refused in words.
      EXPECT_NE(e.Description().find(T("no sabe discutirla todavía")), std::string::npos) << e.Description();
      ++rehusados;
      continue;
    }
    ASSERT_FALSE(r.casos.empty());
    const auto n = static_cast<std::int32_t>(r.incognitas.size());
    for (const CasoDiscusion& c : r.casos) {
      if (!c.modulo.empty()) continue;  // irrational values: no rational point
      if (&c != &r.casos.front()) ++ramas;
      for (const auto& [a, b] : Puntos(c, rng)) {
        SCOPED_TRACE(c.texto + " en a = " + a.get_str() + ", b = " + b.get_str());
        ++puntos;
        // The point is in this case and in no other.
        int en = 0;
        for (const CasoDiscusion& otro : r.casos) en += Cumple(otro, a, b) ? 1 : 0;
        EXPECT_EQ(en, 1);
        if (!Cumple(c, a, b)) continue;
        if (c.tipo == CasoDiscusion::NO_DEFINIDO) continue;
        const Rangos num = RangosNumericos(g.Numerico(a, b));
        EXPECT_EQ(num.a, c.rangoCoeficientes);
        EXPECT_EQ(num.ampliada, c.rangoAmpliada);
        if (c.tipo != Resultado::SIS_INCOMPATIBLE) {
          EXPECT_EQ(c.tipo, c.rangoCoeficientes == n ? Resultado::SIS_DETERMINADO : Resultado::SIS_INDETERMINADO);
          EXPECT_TRUE(Satisface(g, c, r, a, b));
        }
      }
    }
  }
  EXPECT_LT(rehusados, 30);
  EXPECT_GT(puntos, 500);
  EXPECT_GT(ramas, 50);
}

TEST(DiscusionDosParametros, TextbookCasesAndRefusals) {
  const Resultado r = Resolver(T("Parámetros: a, b\r\na*x + y = 1\r\nx + b*y = 1"), Punto());
  std::vector<std::string> textos;
  for (const CasoDiscusion& c : r.casos) textos.push_back(c.texto);
  EXPECT_EQ(textos, (std::vector<std::string>{"Si a*b-1 distinto de 0", "Si a = 1/b y b distinto de 1",
                                              "Si a = 1 y b = 1"}));
  EXPECT_EQ(r.casos[1].tipo, Resultado::SIS_INCOMPATIBLE);
  EXPECT_EQ(r.casos[2].tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(r.casos[0].soluciones[0].second, "(b-1)/(a*b-1)");
  // A curve whose discussion meets irrational values of the other parameter.
  const Resultado q = Resolver(T("Parámetros: a, b\r\nx + a*y = 1\r\na*x + b*y = a^3-a-1"), Punto());
  ASSERT_EQ(q.casos.size(), 4u);
  EXPECT_EQ(q.casos[1].texto, "Si b = a^2 y a distinto de -1, de (1-5^(1/2))/2 y de (1+5^(1/2))/2");
  EXPECT_EQ(q.casos[2].texto, "Si a = -1 y b = 1");
  EXPECT_EQ(q.casos[3].texto, "Si b = a^2 y a = (1-5^(1/2))/2 o a = (1+5^(1/2))/2 (aproximadamente "
                              "-0.618033988749895; 1.61803398874989)");
  EXPECT_EQ(q.casos[3].modulo, "a^2-a-1");
  EXPECT_EQ(q.casos[3].tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(q.casos[3].soluciones[0].second, "1-a*y");
  std::vector<std::string> atomos;
  for (const AtomoCondicion& x : q.casos[3].condicion) atomos.push_back(x.polinomio + (x.igual ? "=" : "<>"));
  EXPECT_EQ(atomos, (std::vector<std::string>{"a^2-b=", "a^2-a-1="}));
  try {
    Resolver(T("Parámetros: a, b\r\n(a^2+b^2)*x = 1"), Punto());
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.Description(), T("La discusión según a y b necesita la condición a^2+b^2 = 0, que no es de primer "
                                 "grado en ninguno de los dos parámetros, y Orvanta no sabe discutirla todavía"));
  }
}

}  // namespace
}  // namespace orvanta
