// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by one parameter against the plain solve: on generated
// systems, every case's condition substituted into the system and solved
// with numbers gives the case's ranks and kind, and its solutions satisfy
// the system identically in the free unknowns; every value at which the
// ranks differ from the general case is a case of its own, and no case is
// listed without a reason. Then the textbook cases and the bad inputs.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "exact/LectorExacto.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

const char* const kNombres[] = {"x", "y", "z", "w", "u"};

Opciones Punto() {
  Opciones o;
  o.separador = '.';
  return o;
}

// Every lone letter `nombre` of t replaced by "(valor)".
std::string Sustituir(const std::string& t, char nombre, const std::string& valor) {
  std::string r;
  for (char c : t) r += c == nombre ? "(" + valor + ")" : std::string(1, c);
  return r;
}

struct Generado {
  std::vector<std::string> ecuaciones;  // «lhs=rhs» in m
  std::vector<Racional> plantados;      // rational values planted in the matrix
  std::string Documento() const {
    std::string d = T("Parámetro: m");
    for (const std::string& e : ecuaciones) d += "\r\n" + e;
    return d;
  }
  std::string Numerico(const Racional& v) const {
    std::string d;
    for (const std::string& e : ecuaciones) d += (d.empty() ? "" : "\r\n") + Sustituir(e, 'm', v.get_str());
    return d;
  }
};

using Poly = std::vector<long>;  // c0, c1, c2

Poly Mul(const Poly& a, const Poly& b) {
  Poly r(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return r;
}

std::string Texto(const Poly& p) {
  std::string t;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 0) continue;
    t += (t.empty() ? "" : "+") + std::string("(") + std::to_string(p[i]) + ")";
    if (i >= 1) t += "*m";
    if (i >= 2) t += "^" + std::to_string(i);
  }
  return t.empty() ? "0" : t;
}

// A = P * D(m) * Q with small integer P, Q and D's entries among 1, m-a,
// 2m-1, m^2-2 (irrational values) and m^2+1 (no real value); b of degree 1.
Generado Generar(std::mt19937& rng) {
  std::uniform_int_distribution<int> filas(2, 5), incognitas(2, 5), entrada(-2, 2), diag(0, 5), valor(-2, 2);
  const int m = filas(rng), n = incognitas(rng);
  const int k = std::min(m, n);
  Generado g;
  std::vector<Poly> d(static_cast<std::size_t>(k));
  for (Poly& e : d) {
    switch (diag(rng)) {
      case 0: case 1: e = {1}; break;
      case 2: {
        const int a = valor(rng);
        e = {-a, 1};
        g.plantados.emplace_back(a);
        break;
      }
      case 3: e = {-1, 2}; g.plantados.emplace_back(1, 2); break;
      case 4: e = {-2, 0, 1}; break;
      default: e = {1, 0, 1}; break;
    }
  }
  std::vector<std::vector<int>> P(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(k)));
  std::vector<std::vector<int>> Q(static_cast<std::size_t>(k), std::vector<int>(static_cast<std::size_t>(n)));
  for (auto& f : P) for (int& x : f) x = entrada(rng);
  for (auto& f : Q) for (int& x : f) x = entrada(rng);
  for (int i = 0; i < m; ++i) {
    std::string lhs;
    for (int j = 0; j < n; ++j) {
      Poly a = {0, 0, 0};
      for (int l = 0; l < k; ++l) {
        const Poly t = Mul(d[static_cast<std::size_t>(l)], Poly{P[static_cast<std::size_t>(i)][static_cast<std::size_t>(l)] * Q[static_cast<std::size_t>(l)][static_cast<std::size_t>(j)]});
        for (std::size_t e = 0; e < t.size(); ++e) a[e] += t[e];
      }
      if (Texto(a) == "0") continue;
      lhs += (lhs.empty() ? "" : "+") + std::string("(") + Texto(a) + ")*" + kNombres[j];
    }
    if (lhs.empty()) lhs = "0";
    const Poly b = {entrada(rng) + entrada(rng), entrada(rng)};
    g.ecuaciones.push_back(lhs + "=" + Texto(b));
  }
  return g;
}

struct Rangos {
  std::int32_t a = 0, ampliada = 0;
  bool operator==(const Rangos& o) const { return a == o.a && ampliada == o.ampliada; }
};

Rangos RangosNumericos(const std::string& texto) {
  try {
    const Resultado r = Resolver(texto, Punto());
    return {r.rangoCoeficientes, r.rangoAmpliada};
  } catch (const Error&) {  // nothing left to solve: every equation an identity
    return {0, 0};
  }
}

// Whether the expressions of a case, with m = v, satisfy every equation
// identically; false when one is not defined at v.
bool Satisface(const Generado& g, const CasoDiscusion& c, const Resultado& r, const Racional& v) {
  LectorExacto lector;
  for (const std::string& e : g.ecuaciones) {
    const std::size_t igual = e.find('=');
    std::string t = "(" + e.substr(0, igual) + ")-(" + e.substr(igual + 1) + ")";
    for (const auto& [col, expr] : c.soluciones) {
      const std::string& nombre = r.incognitas[static_cast<std::size_t>(col)];
      if (expr != nombre) t = Sustituir(t, nombre[0], expr);
    }
    t = Sustituir(t, 'm', v.get_str());
    FormaExacta f;
    if (lector.Leer(t, '.', f) != LectorExacto::Lectura::Exacta) return false;
    if (!f.EsCero()) return false;
  }
  return true;
}

void Verificar(const Generado& g, const Resultado& r, const CasoDiscusion& c, const Racional& v) {
  SCOPED_TRACE("m = " + v.get_str() + " en " + c.texto);
  const Rangos num = RangosNumericos(g.Numerico(v));
  EXPECT_EQ(num.a, c.rangoCoeficientes);
  EXPECT_EQ(num.ampliada, c.rangoAmpliada);
  const auto n = static_cast<std::int32_t>(r.incognitas.size());
  const std::int16_t tipo = c.rangoCoeficientes != c.rangoAmpliada ? Resultado::SIS_INCOMPATIBLE
                            : c.rangoCoeficientes == n           ? Resultado::SIS_DETERMINADO
                                                                 : Resultado::SIS_INDETERMINADO;
  EXPECT_EQ(c.tipo, tipo);
  if (tipo != Resultado::SIS_INCOMPATIBLE) {
    EXPECT_EQ(static_cast<std::int32_t>(c.libres.size()), n - c.rangoCoeficientes);
    EXPECT_TRUE(Satisface(g, c, r, v));
  }
}

TEST(DiscusionParametro, GeneratedSystemsAgreeWithThePlainSolve) {
  std::mt19937 rng(20270104);
  std::uniform_int_distribution<int> num(-40, 40), den(0, 2);
  const int denominadores[] = {7, 11, 13};
  int especiales = 0, irracionales = 0;
  for (int caso = 0; caso < 150; ++caso) {
    const Generado g = Generar(rng);
    const std::string doc = g.Documento();
    SCOPED_TRACE(doc);
    Resultado r;
    try {
      r = Resolver(doc, Punto());
    } catch (const Error& e) {
      // Only a system whose parameter cancelled out of every equation.
      ADD_FAILURE() << e.Description();
      continue;
    }
    ASSERT_FALSE(r.casos.empty());
    const CasoDiscusion& general = r.casos.front();
    for (int i = 0; i < 3; ++i) Verificar(g, r, general, Racional(num(rng), denominadores[den(rng)]));
    std::vector<Racional> listados;
    for (std::size_t k = 1; k < r.casos.size(); ++k) {
      const CasoDiscusion& c = r.casos[k];
      ASSERT_NE(c.tipo, CasoDiscusion::NO_DEFINIDO);
      if (!c.aproximaciones.empty()) {
        ++irracionales;
        EXPECT_FALSE(c.modulo.empty());
        EXPECT_TRUE(c.valores.size() == 2 || c.valores.empty()) << c.texto;
        continue;
      }
      ++especiales;
      ASSERT_EQ(c.valores.size(), 1u);
      const Racional v(c.valores[0]);
      for (const Racional& w : listados) EXPECT_NE(v, w) << "listed twice";
      listados.push_back(v);
      Verificar(g, r, c, v);
      // Its reason: other ranks, or the general formulas fail there.
      const bool otrosRangos = c.rangoCoeficientes != general.rangoCoeficientes ||
                               c.rangoAmpliada != general.rangoAmpliada;
      if (!otrosRangos && general.tipo != Resultado::SIS_INCOMPATIBLE)
        EXPECT_TRUE(!Satisface(g, general, r, v) || c.libres != general.libres) << c.texto;
      EXPECT_TRUE(otrosRangos || general.tipo != Resultado::SIS_INCOMPATIBLE) << c.texto;
    }
    // Every small rational value where the ranks differ is listed.
    std::vector<Racional> prueba = g.plantados;
    for (int p = -6; p <= 6; ++p) prueba.emplace_back(p, 2);
    for (Racional v : prueba) {
      v.canonicalize();
      const Rangos num = RangosNumericos(g.Numerico(v));
      if (num == Rangos{general.rangoCoeficientes, general.rangoAmpliada}) continue;
      bool hallado = false;
      for (const Racional& w : listados) hallado = hallado || w == v;
      EXPECT_TRUE(hallado) << "m = " << v.get_str() << " is not a case";
    }
  }
  // The generator reaches both kinds of special values.
  EXPECT_GT(especiales, 50);
  EXPECT_GT(irracionales, 5);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

std::string Doc(const std::string& s) {
  std::string r;
  for (char c : s) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return T(r);
}

// The answer, or the error's description.
std::string Respuesta(const std::string& texto, const Opciones& o = Punto()) {
  try {
    const Resultado r = Resolver(Doc(texto), o);
    std::string t;
    for (const CasoDiscusion& c : r.casos) {
      t += c.texto + ":" + std::to_string(c.tipo) + ";";
      for (const auto& [col, e] : c.soluciones) t += r.incognitas[static_cast<std::size_t>(col)] + "=" + e + ";";
    }
    return t;
  } catch (const Error& e) {
    return e.Description();
  }
}

TEST(DiscusionParametro, BadInputsGetAClearAnswer) {
  struct Caso {
    const char* texto;
    const char* respuesta;  // UTF-8
  };
  const Caso casos[] = {
      // The parameter only in a denominator: its zero is a case of its own.
      {"Parámetro: m\nx/m + y = 1\nx - y = 2",
       "Si m distinto de -1 y de 0:1;x=3*m/(m+1);y=(m-2)/(m+1);Si m = -1:0;Si m = 0:-1;"},
      // A determinant that is identically 0, and no value is special.
      {"Parámetro: m\nx + m*y = m\n2*x + 2*m*y = 2*m", "Para todo valor de m:2;x=m-m*y;y=y;"},
      // The ranks stay, the pivots change: the general formula fails at 0.
      {"Parámetro: m\nm*x + y = 1\n2*m*x + 2*y = 2",
       "Si m distinto de 0:2;x=1/m-1/m*y;y=y;Si m = 0:2;x=x;y=1;"},
      // Decimals in the coefficients, exactly.
      {"Parámetro: m\n0.5*m*x + y = 1.5\nx - y = 0", "Si m distinto de -2:1;x=3/(m+2);y=3/(m+2);Si m = -2:0;"},
      // The parameter cancels everywhere.
      {"Parámetro: m\nm*x - m*x + y = 1\nx - y = 2", "Para todo valor de m:1;x=3;y=1;"},
      // A quotient that simplifies is still not defined where its divisor is 0.
      {"Parámetro: m\n(m^2-1)/(m-1)*x = 1", "Si m distinto de -1 y de 1:1;x=1/(m+1);Si m = -1:0;Si m = 1:-1;"},
      {"Parámetro: m\nx*y = m",
       "La ecuación n.º 1 no tiene el formato de una ecuación lineal: el término «x*y» "
       "multiplica incógnitas o las eleva a una potencia."},
      {"Parámetro: m\nx + m*x*y = 1",
       "La ecuación n.º 1 no tiene el formato de una ecuación lineal: el término «m*x*y» "
       "multiplica incógnitas o las eleva a una potencia."},
      {"Parámetro: m\nx + 3*(y+1)*x = m",
       "La ecuación n.º 1 no tiene el formato de una ecuación lineal: el término «3*(y+1)*x» "
       "multiplica incógnitas o las eleva a una potencia."},
      {"Parámetro: m\nx + y = 1\n2*m*x - (x+y)^2 = 3",
       "La ecuación n.º 2 no tiene el formato de una ecuación lineal: el término «(x+y)^2» "
       "multiplica incógnitas o las eleva a una potencia."},
      {"Parámetro: m\nx + m^2*x^2 = 1",
       "La ecuación n.º 1 no tiene el formato de una ecuación lineal: el término «m^2*x^2» "
       "multiplica incógnitas o las eleva a una potencia."},
      {"Parámetros: a, b, c\na*x + b*y = c", "Error en línea 1, columna 19: Se pueden declarar uno o dos parámetros"},
      {"Parámetro: m\nx + sin(m)*y = 1",
       "La ecuación n.º 1 tiene funciones, constantes o potencias no enteras, y la discusión según parámetros es "
       "exacta"},
      {"Parámetro: m\nx + Pi*m*y = 1",
       "La ecuación n.º 1 tiene funciones, constantes o potencias no enteras, y la discusión según parámetros es "
       "exacta"},
      {"Parámetro: m\n2^m*x = 1",
       "La ecuación n.º 1 tiene funciones, constantes o potencias no enteras, y la discusión según parámetros es "
       "exacta"},
      {"Parámetro: m\nx = 1\nm*x/y = 2",
       "La ecuación n.º 2 tiene incógnitas en un denominador, y la discusión según parámetros las necesita en los "
       "numeradores"},
      {"Parámetro: m\nx/(m-m) = 1", "La ecuación n.º 1 divide por cero para todo valor de m"},
      {"Parámetro: m\nm^201*x = 1",
       "La ecuación n.º 1 da un polinomio de grado mayor que 200 o un número demasiado grande"},
      // Two parameters: a tree of cases.
      {"Parámetros: a, b\na*x + b*y = 1",
       "Si a distinto de 0:2;x=1/a-b/a*y;y=y;Si a = 0 y b distinto de 0:2;x=x;y=1/b;Si a = 0 y b = 0:0;"},
      {"Parámetros: a, b\n(a^2+b^2)*x = 1", "Si a^2+b^2 distinto de 0:1;x=1/(a^2+b^2);Si a^2+b^2 = 0:0;"},
      {"Parámetros: a, b\n((a^2-2)^2+(b^2-3)^2)*x = 1",
       "La discusión según a y b necesita examinar puntos de la curva a^4-4*a^2+b^4-6*b^2+13 = 0 con las dos "
       "coordenadas irracionales, y Orvanta no sabe discutirlos todavía"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Respuesta(c.texto), T(c.respuesta)) << c.texto;
}

TEST(DiscusionParametro, HighDegreeRootsAreExaminedExactly) {
  const Resultado r = Resolver(Doc("Parámetro: m\nx + m^20*y = 1\nx + 3*y = 2"), Punto());
  ASSERT_EQ(r.casos.size(), 2u);
  EXPECT_EQ(r.casos[0].texto, "Si m^20-3 distinto de 0");
  EXPECT_EQ(r.casos[0].condicion.size(), 1u);
  EXPECT_FALSE(r.casos[0].condicion[0].igual);
  EXPECT_EQ(r.casos[1].texto,
            T("Si m es una de las raíces reales de m^20-3 = 0 (aproximadamente -1.05646730854954; 1.05646730854954)"));
  EXPECT_EQ(r.casos[1].tipo, Resultado::SIS_INCOMPATIBLE);
  EXPECT_EQ(r.casos[1].condicion[0].polinomio, "m^20-3");
  EXPECT_TRUE(r.casos[1].condicion[0].igual);
  // A quadratic factor: both roots exactly, its solutions modulo it.
  const Resultado q = Resolver(Doc("Parámetro: m\nx + m*y = 1\nm*x + 2*y = m"), Punto());
  ASSERT_EQ(q.casos.size(), 2u);
  EXPECT_EQ(q.casos[1].valores, (std::vector<std::string>{"-(2^(1/2))", "2^(1/2)"}));
  EXPECT_EQ(q.casos[1].modulo, "m^2-2");
  EXPECT_EQ(q.casos[1].tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(q.casos[1].soluciones[0].second, "1-m*y");
}

TEST(DiscusionParametro, ParametersFromTheOptions) {
  Opciones o = Punto();
  o.parametros = {"M"};  // any spelling of the name
  EXPECT_EQ(Respuesta("m*x + y = 1\nx + m*y = 1", o),
            "Si m distinto de -1 y de 1:1;x=1/(m+1);y=1/(m+1);Si m = -1:0;Si m = 1:2;x=1-y;y=y;");
  // The same as the document's declaration; another name is one more.
  EXPECT_EQ(Respuesta("Parámetro: m\nm*x + y = 1\nx + m*y = 1", o), Respuesta("m*x + y = 1\nx + m*y = 1", o));
  o.parametros = {"k"};
  EXPECT_EQ(Respuesta("x + y = 1", o), T("El parámetro no aparece en ninguna ecuación: k"));
  o.parametros = {"cos"};
  EXPECT_EQ(Respuesta("m*x + y = 1", o), T("Un parámetro no puede llamarse como una función o una constante: cos"));
  o.parametros = {"2m"};
  EXPECT_EQ(Respuesta("m*x + y = 1", o), T("Se esperaba el nombre de un parámetro: 2m"));
  // Without parameters m is an unknown, as always.
  const Resultado plano = Resolver(Doc("2*m + y = 1"), Punto());
  EXPECT_EQ(plano.casos.size(), 0u);
  EXPECT_EQ(plano.tipo, Resultado::SIS_INDETERMINADO);
}

// A discussion keeps its equations' texts, as the views that name them
// (and put a value in for the parameter) read them: without the declaration.
TEST(DiscusionParametro, KeepsTheTextsOfItsEquations) {
  const Resultado r = Resolver(T("Parámetro: m\r\nm*x + y = 1\r\nx + m*y = 1"), Punto());
  ASSERT_EQ(r.casos.size(), 3u);
  EXPECT_EQ(r.ecuaciones, (std::vector<std::string>{"m*x+y=1", "x+m*y=1"}));
}

TEST(DiscusionParametro, FourByFourIsFast) {
  const std::string doc = Doc(
      "Parámetro: m\n"
      "m*x + y + z + w = 1\n"
      "x + m*y + z + w = m\n"
      "x + y + m*z + w = m^2\n"
      "x + y + z + m*w = m^3");
  const auto t0 = std::chrono::steady_clock::now();
  const Resultado r = Resolver(doc, Punto());
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  RecordProperty("milisegundos", std::to_string(ms));
  EXPECT_LT(ms, 50.0 * 10);  // the target is 50 ms; ten times that on a loaded test machine
  ASSERT_EQ(r.casos.size(), 3u);
  EXPECT_EQ(r.casos[0].texto, "Si m distinto de -3 y de 1");
  EXPECT_EQ(r.casos[1].tipo, Resultado::SIS_INCOMPATIBLE);
  EXPECT_EQ(r.casos[2].tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(r.casos[2].rangoCoeficientes, 1);
}

}  // namespace
}  // namespace orvanta
