// SPDX-License-Identifier: GPL-3.0-or-later
// The views of a discussion by parameters: its JSON (cases with their
// conditions as atoms, locale-independent), its LaTeX, and the steps and
// the check of a solution and the geometric picture, which do not apply to
// it and say so (or give nothing); the steps are Gauss's method in the
// parameter (see test_pasos_parametricos_vistas.cpp).
#include <gtest/gtest.h>

#include "JsonMinimo.h"
#include "methods/Comprobacion.h"
#include "methods/Geometria.h"
#include "methods/Pasos.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "render/Json.h"
#include "render/Latex.h"
#include "solver/Resolver.h"

namespace orvanta {
namespace {

const char* kSistema =
    "Par\xE1metro: m\r\nm*x + y + z = 1\r\nx + m*y + z = m\r\nx + y + m*z = m^2";

TEST(VistasDiscusion, JsonConCadaCasoYSusCondiciones) {
  for (const char sep : {',', '.'}) {
    Opciones o;
    o.separador = sep;
    const Resultado r = Resolver(kSistema, o);
    ASSERT_FALSE(r.casos.empty());
    const prueba::Json j = prueba::LectorJson::Leer(JsonResultado(r, nullptr, nullptr));
    EXPECT_EQ(j["version"].texto, "1");
    EXPECT_EQ(j["parametros"][0].texto, "m");
    const prueba::Json& casos = j["casos"];
    ASSERT_EQ(casos.lista.size(), 3u);
    EXPECT_EQ(casos[0]["tipo"].texto, "determinado");
    EXPECT_EQ(casos[0]["condicion"][0]["relacion"].texto, "\xE2\x89\xA0");  // ≠ in UTF-8
    EXPECT_EQ(casos[0]["soluciones"][1]["expresion"].texto, "1/(m+2)");
    EXPECT_EQ(casos[1]["tipo"].texto, "incompatible");
    EXPECT_EQ(casos[1]["condicion"][0]["polinomio"].texto, "m+2");
    EXPECT_EQ(casos[1]["condicion"][0]["relacion"].texto, "=");
    EXPECT_EQ(casos[2]["rango"]["coeficientes"].texto, "1");
    EXPECT_EQ(casos[2]["libres"].lista.size(), 2u);
    const std::string latex = LatexResultado(r, nullptr);
    EXPECT_NE(latex.find("\\text{Si m = -2: sistema incompatible}"), std::string::npos) << latex;
    EXPECT_NE(latex.find("(m+1)^{2}/(m+2)"), std::string::npos) << latex;
  }
}

TEST(VistasDiscusion, PasosDeGaussPeroNiComprobacionNiFigura) {
  Opciones o;
  o.separador = '.';
  const Resultado r = Resolver(kSistema, o);
  EXPECT_FALSE(Interpretar(r).has_value());
  EXPECT_EQ(Figura(r).dimension, 0);
  for (const Metodo m : {Metodo::Gauss, Metodo::GaussJordan, Metodo::Discusion}) {
    const Pasos p = CalcularPasos(r, kSistema, m, false);
    EXPECT_TRUE(p.disponible) << p.motivo;
    EXPECT_NE(p.parametrico, nullptr);
  }
  for (const Metodo m : {Metodo::Cramer, Metodo::Inversa}) {
    const Pasos p = CalcularPasos(r, kSistema, m, false);
    EXPECT_FALSE(p.disponible);
    EXPECT_EQ(p.motivo, T("Con parámetros, los pasos se muestran con los métodos de Gauss y de Gauss-Jordan o la "
                          "discusión por rangos: el bloque da cada caso"));
  }
  // Past the size the steps show: the reason, as without a parameter.
  std::string grande = "Par\xE1metro: m";
  for (int i = 1; i <= 13; ++i) grande += "\r\nx" + std::to_string(i) + " = m + " + std::to_string(i);
  const Pasos g = CalcularPasos(Resolver(grande, o), grande, Metodo::Gauss, false);
  EXPECT_FALSE(g.disponible);
  EXPECT_EQ(g.motivo, T("Los pasos se muestran para sistemas de hasta 12 ecuaciones y 12 incógnitas; este tiene 13 "
                        "ecuaciones y 13 incógnitas"));
  // Two parameters: no steps yet, and a clear reason.
  const Resultado dos = Resolver("Par\xE1metros: a, b\r\na*x + y = 1\r\nx + b*y = 1", o);
  const Pasos p = CalcularPasos(dos, "", Metodo::Gauss, false);
  EXPECT_FALSE(p.disponible);
  EXPECT_EQ(p.motivo, T("Los pasos con dos parámetros no se muestran todavía: el bloque da cada caso"));
  try {
    Comprobar(r, "x=1; y=1; z=1", '.');
    ADD_FAILURE() << "sin error";
  } catch (const Error& e) {
    EXPECT_NE(e.Description().find(T("no se aplica a un sistema con parámetros")), std::string::npos);
  }
}

}  // namespace
}  // namespace orvanta
