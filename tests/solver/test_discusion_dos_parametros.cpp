// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by two parameters against the plain solve: on generated
// systems (lines, and curves of degree 2 in both parameters such as the
// circle, tried at their rational points), the cases' conditions (their
// atoms) split the plane, each point tried falls in exactly one case, there
// the numeric system has the case's ranks and the case's solutions satisfy
// it identically, and every listed case differs from the one it leaves.
// Then the textbook cases, the curves without or with isolated real
// points, conjugate irrational points, and the remaining refusal.
#include <gtest/gtest.h>

#include <algorithm>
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

// The diagonal factors: «1», «a-c» and «b-c» (c random), or curves.
const char* const kRectas[] = {"1", "1", "a-c", "b-c", "a-b", "a*b-1", "a+b-1"};
// Curves of degree 2 in both parameters, one without real points.
const char* const kCurvas[] = {"1", "1", "a-c", "b-c", "a^2+b^2-1", "a^2-b^2-1", "a*b^2+a^2*b-1",
                               "a^2+b^2+1", "a*b-1", "a+b-1", "(a^2+b^2-1)*(a-c)"};

std::string Factor(const std::string& plantilla, std::mt19937& rng) {
  std::uniform_int_distribution<int> valor(-1, 2);
  std::string r;
  for (char c : plantilla) r += c == 'c' ? "(" + std::to_string(valor(rng)) + ")" : std::string(1, c);
  return "(" + r + ")";
}

// A = P * D * Q with D's entries among `factores`.
template <std::size_t N>
Generado Generar(std::mt19937& rng, const char* const (&factores)[N]) {
  std::uniform_int_distribution<int> tam(2, 4), entrada(-2, 2);
  std::uniform_int_distribution<std::size_t> diag(0, N - 1);
  const int m = tam(rng), n = tam(rng), k = std::min(m, n);
  std::vector<std::string> d(static_cast<std::size_t>(k));
  for (std::string& e : d) e = Factor(factores[diag(rng)], rng);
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

// Rational points of the curves of kCurvas: parametrizations by s.
std::pair<Racional, Racional> EnCurva(const std::string& curva, const Racional& s) {
  const Racional s2 = s * s;
  if (curva == "a^2+b^2-1") return {(1 - s2) / (1 + s2), 2 * s / (1 + s2)};
  if (curva == "a^2-b^2-1") return {(s2 + 1) / (2 * s), (s2 - 1) / (2 * s)};
  return {0, 0};
}

// Points of a case: b (or a) at random, the other from «a = expr»; on a
// curve of higher degree, its rational points.
std::vector<std::pair<Racional, Racional>> Puntos(const CasoDiscusion& c, std::mt19937& rng) {
  std::uniform_int_distribution<int> num(-30, 30), den(0, 2);
  const int dens[] = {7, 11, 13};
  std::vector<std::pair<Racional, Racional>> r;
  const std::string& t = c.texto;
  if (!c.condicion.empty() && c.condicion[0].igual && EnCurva(c.condicion[0].polinomio, 1).first != 0) {
    for (int k = 0; k < 6; ++k) {
      Racional s(num(rng), dens[den(rng)]);
      s.canonicalize();
      if (s != 0) r.push_back(EnCurva(c.condicion[0].polinomio, s));
    }
    return r;
  }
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

// The case that a listed case leaves out of: the general case of its curve
// (its only atom «=» is the curve), or else the general case.
const CasoDiscusion& Padre(const Resultado& r, const CasoDiscusion& c) {
  for (const CasoDiscusion& d : r.casos) {
    if (&d == &c) break;
    const auto iguales = std::count_if(d.condicion.begin(), d.condicion.end(), [](const auto& x) { return x.igual; });
    if (&d != &r.casos.front() && iguales == 1 && d.condicion[0].polinomio == c.condicion[0].polinomio)
      return d;
  }
  return r.casos.front();
}

// Whether the case, tried at (a, b), has a reason to be listed apart from
// `padre`: other ranks, or the parent's formulas fail there.
bool ConMotivo(const Generado& g, const Resultado& r, const CasoDiscusion& c, const CasoDiscusion& padre,
               const Racional& a, const Racional& b) {
  if (c.rangoCoeficientes != padre.rangoCoeficientes || c.rangoAmpliada != padre.rangoAmpliada) return true;
  if (c.tipo == CasoDiscusion::NO_DEFINIDO || padre.tipo == CasoDiscusion::NO_DEFINIDO) return c.tipo != padre.tipo;
  if (padre.tipo == Resultado::SIS_INCOMPATIBLE) return false;
  return c.libres != padre.libres || !Satisface(g, padre, r, a, b);
}

struct Cuenta {
  int puntos = 0, ramas = 0, rehusados = 0, enCurvas = 0;
};

// Discusses generated systems and checks every case at its points: each
// point in exactly one case, there the plain solve's ranks, the case's
// solutions satisfying the system, and a reason to be listed.
template <std::size_t N>
Cuenta Comprobar(std::uint32_t semilla, int sistemas, const char* const (&factores)[N]) {
  std::mt19937 rng(semilla);
  Cuenta cuenta;
  for (int caso = 0; caso < sistemas; ++caso) {
    const Generado g = Generar(rng, factores);
    const std::string doc = g.Documento();
    SCOPED_TRACE(doc);
    Resultado r;
    try {
      r = Resolver(doc, Punto());
    } catch (const Error& e) {
      // Points with both coordinates irrational: refused in words.
      EXPECT_NE(e.Description().find(T("no sabe discutirlos todavía")), std::string::npos) << e.Description();
      ++cuenta.rehusados;
      continue;
    }
    EXPECT_FALSE(r.casos.empty());
    if (r.casos.empty()) continue;
    const auto n = static_cast<std::int32_t>(r.incognitas.size());
    for (const CasoDiscusion& c : r.casos) {
      if (!c.modulo.empty()) continue;  // irrational values: no rational point
      const bool curva =
          !c.condicion.empty() && c.condicion[0].igual && EnCurva(c.condicion[0].polinomio, 1).first != 0;
      if (&c != &r.casos.front()) ++cuenta.ramas;
      for (const auto& [a, b] : Puntos(c, rng)) {
        SCOPED_TRACE(c.texto + " en a = " + a.get_str() + ", b = " + b.get_str());
        // The point is in this case and in no other.
        int en = 0;
        for (const CasoDiscusion& otro : r.casos) en += Cumple(otro, a, b) ? 1 : 0;
        EXPECT_EQ(en, 1);
        if (!Cumple(c, a, b)) continue;
        ++cuenta.puntos;
        if (curva) ++cuenta.enCurvas;
        if (&c != &r.casos.front()) EXPECT_TRUE(ConMotivo(g, r, c, Padre(r, c), a, b));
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
  return cuenta;
}

TEST(DiscusionDosParametros, GeneratedSystemsAgreeWithThePlainSolve) {
  const Cuenta c = Comprobar(4052027, 120, kRectas);
  EXPECT_EQ(c.rehusados, 0);
  EXPECT_GT(c.puntos, 500);
  EXPECT_GT(c.ramas, 50);
}

TEST(DiscusionDosParametros, CurvesOfHigherDegreeAgreeWithThePlainSolve) {
  const Cuenta c = Comprobar(25042027, 120, kCurvas);
  EXPECT_LT(c.rehusados, 8);
  EXPECT_GT(c.puntos, 500);
  EXPECT_GT(c.enCurvas, 80);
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
}

std::vector<std::string> Textos(const std::string& sistema) {
  std::vector<std::string> textos;
  for (const CasoDiscusion& c : Resolver(T("Parámetros: a, b\r\n" + sistema), Punto()).casos)
    textos.push_back(c.texto + ": " + std::to_string(c.tipo));
  return textos;
}

TEST(DiscusionDosParametros, CurvesOfHigherDegreeInBothParameters) {
  const std::string general = ": " + std::to_string(Resultado::SIS_DETERMINADO);
  const std::string incompatible = ": " + std::to_string(Resultado::SIS_INCOMPATIBLE);
  const std::string indeterminado = ": " + std::to_string(Resultado::SIS_INDETERMINADO);
  // Rational points of the circle where the line a+b = 1 meets it.
  EXPECT_EQ(Textos("(a^2+b^2-1)*x = a+b-1"),
            (std::vector<std::string>{"Si a^2+b^2-1 distinto de 0" + general,
                                      "Si a^2+b^2-1 = 0, a distinto de 1 y (a; b) distinto de (0; 1)" + incompatible,
                                      "Si a = 0 y b = 1" + indeterminado, "Si a = 1 y b = 0" + indeterminado}));
  // No real points: no case; isolated real points: a case.
  EXPECT_EQ(Textos("(a^2+b^2+1)*x = a"), (std::vector<std::string>{"Para todo valor de a y de b" + general}));
  const Resultado r = Resolver(T("Parámetros: a, b\r\n((a^2-2)^2+b^2)*x = 1"), Punto());
  ASSERT_EQ(r.casos.size(), 2u);
  EXPECT_EQ(r.casos[1].texto, "Si a^4-4*a^2+b^2+4 = 0");
  EXPECT_EQ(r.casos[1].tipo, Resultado::SIS_INCOMPATIBLE);
  ASSERT_EQ(r.casos[1].condicion.size(), 1u);
  EXPECT_EQ(r.casos[1].condicion[0].polinomio, "a^4-4*a^2+b^2+4");
  EXPECT_TRUE(r.casos[1].condicion[0].igual);
  EXPECT_EQ(r.casos[0].condicion[0].polinomio, "a^4-4*a^2+b^2+4");
  EXPECT_FALSE(r.casos[0].condicion[0].igual);
  // Points with both coordinates irrational, (1/2^(1/2); 1/2^(1/2)) and its
  // opposite, examined in their number field.
  const Resultado q = Resolver(T("Parámetros: a, b\r\n(a^2+b^2-1)*x = a-b"), Punto());
  ASSERT_EQ(q.casos.size(), 3u);
  EXPECT_EQ(q.casos[2].texto.rfind("Si (a; b) es uno de los puntos de la curva con 2*a^2-1 = 0, 2*b^2-1 = 0 y ", 0),
            0u)
      << q.casos[2].texto;
  EXPECT_EQ(q.casos[2].tipo, Resultado::SIS_INDETERMINADO);
  EXPECT_EQ(q.casos[1].tipo, Resultado::SIS_INCOMPATIBLE);
  // The points satisfy the atoms; a rational point of the circle does not.
  for (const AtomoCondicion& x : q.casos[2].condicion) EXPECT_TRUE(x.igual);
  EXPECT_FALSE(Cumple(q.casos[2], Racional(3, 5), Racional(4, 5)));
  EXPECT_TRUE(Cumple(q.casos[1], Racional(3, 5), Racional(4, 5)));
}

TEST(DiscusionDosParametros, IsolatedPointsWithBothCoordinatesIrrationalAreRefused) {
  try {
    Resolver(T("Parámetros: a, b\r\n((a^2-2)^2+(b^2-3)^2)*x = 1"), Punto());
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.Description(), T("La discusión según a y b necesita examinar puntos de la curva "
                                 "a^4-4*a^2+b^4-6*b^2+13 = 0 con las dos coordenadas irracionales, y Orvanta no "
                                 "sabe discutirlos todavía"));
  }
}

}  // namespace
}  // namespace orvanta
