// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat: fractions, rounding and their expression walks; error table.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "conversions/CConverMat.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

using namespace orvanta;

namespace orvanta {
// Reaches the private message table.
struct CConverMatPrueba {
  static std::string Mensaje(const CConverMat& c, std::int32_t codigo) { return c.GetMsgErr(codigo); }
};
}  // namespace orvanta

namespace {

using SeparatorScope = orvanta::prueba::SeparadorFijo;

// The expected text written with "." turned into the separator in force.
std::string ConSep(std::string s, char sep) {
  for (char& ch : s)
    if (ch == '.') ch = sep;
  return s;
}

const char kSeps[] = {'.', ','};

template <class F>
void EsperarError(F&& f, std::int32_t numero, const std::string& source,
                  const std::string& descripcion, const std::string& caso = "") {
  try {
    f();
    ADD_FAILURE() << "no error for " << caso;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero) << caso;
    EXPECT_EQ(e.Source(), source) << caso;
    EXPECT_EQ(e.Description(), descripcion) << caso;
  }
}

void EsperarErrorClase(const std::function<void()>& f, std::int32_t codigo, const char* mensajeUtf8,
                       const std::string& caso = "") {
  EsperarError(f, ERROR_BASE + codigo, "CConvert", T(mensajeUtf8), caso);
}

void EsperarErrorPlataforma(const std::function<void()>& f, std::int32_t numero,
                            const std::string& caso = "") {
  EsperarError(f, numero, PLATFORM_SOURCE, PlatformDescription(numero), caso);
}

}  // namespace

TEST(CConverMat, MessageTable) {
  CConverMat c;
  const std::pair<std::int32_t, const char*> tabla[] = {
      {513, "El argumento no es válido"},
      {514, "Desbordamiento"},
      {515, "Se esperaba  '' (doble apóstrofe)"},
      {516, "Se esperaba fin de archivo"},
      {517, "Se esperaba un número"},
  };
  for (const auto& [codigo, mensaje] : tabla) {
    EXPECT_EQ(CConverMatPrueba::Mensaje(c, codigo), T(mensaje)) << codigo;
    EXPECT_EQ(CConverMatPrueba::Mensaje(c, ERROR_BASE + codigo), T(mensaje)) << codigo;
  }
  // The two spaces after "esperaba" are part of the message.
  EXPECT_EQ(T("Se esperaba  '' (doble apóstrofe)"),
            std::string("Se esperaba  '' (doble ap\xF3strofe)"));

  // A code of the class range without a message shows a critical notice.
  std::vector<std::string> avisos;
  auto previo = InstalarManejadorAvisos(
      [&](const std::string& texto, IconoAviso icono, const std::string&) {
        avisos.push_back(texto);
        EXPECT_EQ(icono, IconoAviso::Critico);
      });
  EXPECT_EQ(CConverMatPrueba::Mensaje(c, 518), "");
  InstalarManejadorAvisos(previo);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0], "Falta el mensaje de error");
}

// ---------------------------------------------------------------- CNumToFrac

struct CasoFrac {
  double x;
  const char* esperado;  // with "." for the decimal separator
};

TEST(CConverMat, CNumToFracTable) {
  const CasoFrac casos[] = {
      // Exact decimals and integers.
      {0.5, "(1/2)"},
      {0.75, "(3/4)"},
      {0.125, "(1/8)"},
      {1.25, "(5/4)"},
      {-1.5, "(-3/2)"},
      {-0.25, "(-1/4)"},
      {0.45, "(9/20)"},
      {123.456, "(15432/125)"},
      {0.3333, "(3333/10000)"},
      {0.00001, "(1/100000)"},
      {2, "2"},
      {-3, "-3"},
      {0, "0"},
      {0.1, "(1/10)"},
      {-0.0625, "(-1/16)"},
      {12345678.9, "(123456789/10)"},
      {1e-7, "(1/10000000)"},
      {0.3334, "(1667/5000)"},
      // Roundings of simple fractions to 15 digits.
      {0.333333333333333, "(1/3)"},
      {0.666666666666667, "(2/3)"},
      {3.14285714285714, "(22/7)"},
      {33.3333333333333, "(100/3)"},
      {-0.333333333333333, "(-1/3)"},
      {0.142857142857143, "(1/7)"},
      {0.0833333333333333, "(1/12)"},
      {-2.85714285714286, "(-20/7)"},
      {1.0 / 3.0, "(1/3)"},
      {-2.0 / 7.0, "(-2/7)"},
      // Just below an integer: 1 unit of the 15th digit is the integer.
      {0.999999999999999, "1"},
      {-0.999999999999999, "-1"},
      {4.99999999999999, "5"},
      // A convergent that is not the number gives way to the exact decimal...
      {7113.123409, "(7113123409/1000000)"},
      {1.5E-08, "(3/200000000)"},
      // The rule's choice stands when it is the number to its 15 digits.
      {1.4142135623731, "(49119973/34733066)"},
      {-0.123456789012345, "(-24691357802469/200000000000000)"},
      // ... and a decimal that needs 10^15 or more is left as it is.
      {0.314159265358979, "0.314159265358979"},
      {0.000123456789012345, "0.000123456789012345"},
      {1.5E-300, "1.5E-300"},
      {1E-300, "1E-300"},
      {1E+300, "1E+300"},
      {-1.7976931348623157e308, "-1.79769313486232E+308"},  // no overflow on the way
  };
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& caso : casos)
      EXPECT_EQ(c.CNumToFrac(caso.x), ConSep(caso.esperado, sep)) << caso.x << " sep " << sep;
  }
}

TEST(CConverMat, CNumToFracLimits) {
  CConverMat c;
  // Past 308 decimal places: 514; subnormals included.
  for (double x : {1.23e-307, 1e-309, std::numeric_limits<double>::denorm_min(),
                   -std::numeric_limits<double>::denorm_min()})
    EsperarErrorClase([&] { c.CNumToFrac(x); }, 514, "Desbordamiento", std::to_string(x));
  // 308 places is still accepted.
  EXPECT_EQ(c.CNumToFrac(1e-308), "1E-308");
  // Not a number at all: the platform's overflow.
  for (double x : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EsperarErrorPlataforma([&] { c.CNumToFrac(x); }, ERR_DESBORDAMIENTO);
  // The instance is still usable.
  EXPECT_EQ(c.CNumToFrac(0.5), "(1/2)");
}

// Every simple fraction, written to 15 digits and read back, comes back as
// itself: the selection picks it rather than the exact decimal or a longer
// convergent (with the errors of the convergents formed in long double,
// «0.810126582278481», 64/79, came back as itself and «2.93630573248408»,
// 461/157, as (5243403093524/1785714285647)).
TEST(CConverMat, CNumToFracFindsEverySmallFraction) {
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (int q = 2; q <= 160; ++q)
      for (int p = -3 * q; p <= 3 * q; ++p) {
        if (std::gcd(p, q) != 1) continue;
        const double x = value(text(static_cast<double>(p) / q));
        ASSERT_EQ(c.CNumToFrac(x), "(" + std::to_string(p) + "/" + std::to_string(q) + ")")
            << text(x) << " sep " << sep;
      }
  }
}

// Every fraction written is the number: reading P and Q back gives x to its
// 15 digits.
TEST(CConverMat, CNumToFracIsTheNumber) {
  SeparatorScope s('.');
  CConverMat c;
  std::uint64_t semilla = 12345;
  for (int i = 0; i < 3000; ++i) {
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    const int digitos = static_cast<int>(semilla >> 60) % 9 + 1;
    const double escala = std::pow(10.0, static_cast<int>((semilla >> 32) % 12) - 6);
    double x = static_cast<double>((semilla >> 8) % 1000000007ull) / std::pow(10.0, digitos) * escala;
    if (semilla & 1) x = -x;
    x = value(text(x));
    const std::string r = c.CNumToFrac(x);
    if (r.front() != '(') {
      EXPECT_EQ(value(r), x) << r;
      continue;
    }
    const auto barra = r.find('/');
    const double p = value(r.substr(1, barra - 1));
    const double q = value(r.substr(barra + 1, r.size() - barra - 2));
    EXPECT_LE(std::fabs(p / q - x), 5e-15 * std::fabs(x)) << x << " -> " << r;
    EXPECT_GT(q, 1) << r;
  }
}

// ---------------------------------------------------------------- RoundEx

TEST(CConverMat, RoundEx) {
  struct Caso {
    double x;
    std::int16_t d;
    double esperado;
  };
  const Caso casos[] = {
      {3.14159, 2, 3.14},  {2.5, 0, 3},        {-2.5, 0, -3},    {-2.56, 1, -2.6},
      {0.125, 2, 0.13},    {-0.125, 2, -0.13}, {2.4999, 0, 2},   {1.005, 2, 1.0},  // 1.005 is held below the half
      {7, 0, 7},           {7, 52, 7},         {-1e300, 3, -1e300}, {0.5, 52, 0.5},
      {123.456789, 4, 123.4568}, {-0.0004, 3, 0},
  };
  CConverMat c;
  for (const auto& caso : casos)
    EXPECT_EQ(c.RoundEx(caso.x, caso.d), caso.esperado) << caso.x << " to " << caso.d;

  for (std::int16_t d : {std::int16_t{-1}, std::int16_t{53}, std::int16_t{-32768}})
    EsperarErrorClase([&] { c.RoundEx(1.5, d); }, 513, "El argumento no es válido");
  EsperarErrorPlataforma([&] { c.RoundEx(std::numeric_limits<double>::infinity(), 2); },
                         ERR_DESBORDAMIENTO);
  EsperarErrorPlataforma([&] { c.RoundEx(std::numeric_limits<double>::quiet_NaN(), 2); },
                         ERR_DESBORDAMIENTO);
}

// ---------------------------------------------------------------- expressions

TEST(CConverMat, CExprToFrac) {
  const std::pair<const char*, const char*> casos[] = {
      {"2*x - 0.75", "2\xB7x-(3/4)"},
      {"0.5 * x + 1.25", "(1/2)\xB7x+(5/4)"},
      {"a * b \xB7 c", "a\xB7" "b\xB7" "c"},
      {"", ""},
      {"   ", ""},
      {"x + 0.333333333333333*y \xA1 a comment 0.5", "x+(1/3)\xB7y"},
      {"-1.5\r\n0.25", "-(3/2)\r\n(1/4)"},
      {"f(0.2; 2.5E-3)", "f((1/5);(1/400))"},
      {"10\xBA" "30'", "10\xBA" "30'"},
      {"x/0.314159265358979", "x/0.314159265358979"},
  };
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& [entrada, salida] : casos)
      EXPECT_EQ(c.CExprToFrac(ConSep(entrada, sep)), ConSep(salida, sep)) << entrada << " sep " << sep;
  }
  // With "," as the separator, "." is not part of a number.
  SeparatorScope s(',');
  CConverMat c;
  EXPECT_EQ(c.CExprToFrac("2.5"), "2.5");
}

TEST(CConverMat, CExprToFracBadNumbers) {
  SeparatorScope s('.');
  CConverMat c;
  // «1F5» is one number token that the number reader does not take.
  EsperarErrorPlataforma([&] { c.CExprToFrac("x+1F5"); }, ERR_TIPOS);
  EsperarErrorPlataforma([&] { c.CExprToFrac("1e400"); }, ERR_DESBORDAMIENTO);
  EsperarErrorClase([&] { c.CExprToFrac("1e-320"); }, 514, "Desbordamiento");
  // Nothing of a failed call survives.
  EXPECT_EQ(c.CExprToFrac("0.5"), "(1/2)");
}

TEST(CConverMat, RoundExpr) {
  const std::pair<const char*, const char*> casos[] = {
      {"x + 3.14159*y", "x+3.14\xB7y"},
      {"-2.555 - 2.5", "-2.56-2.5"},  // 2.555 * 100 comes out above the half
      {"1E-05 * a", "0\xB7" "a"},
      {"12345.678 \xA1 note", "12345.68"},
      {"", ""},
  };
  for (char sep : kSeps) {
    SeparatorScope s(sep);
    CConverMat c;
    for (const auto& [entrada, salida] : casos)
      EXPECT_EQ(c.RoundExpr(ConSep(entrada, sep), 2), ConSep(salida, sep)) << entrada << " sep " << sep;
  }
  CConverMat c;
  for (std::int16_t d : {std::int16_t{60}, std::int16_t{-1}, std::int16_t{53}})
    EsperarErrorClase([&] { c.RoundExpr("", d); }, 513, "El argumento no es válido");
  EXPECT_EQ(c.RoundExpr("0.5+x", 0), "1+x");
}
