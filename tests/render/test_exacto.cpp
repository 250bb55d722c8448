// SPDX-License-Identifier: GPL-3.0-or-later
// The exact road of the solver: exact answers where doubles went wrong,
// results correctly rounded from the rational itself, the rounding digits
// that apply only to systems with functions or constants, systems without
// unknowns, and rationals of any size.
#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include "DiferencialExacto.h"
#include "EntornoPrueba.h"
#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "render/BloqueResultado.h"
#include "solver/CSistLin.h"
#include "exact/Racional.h"

namespace orvanta {
namespace {

const std::string kDet = "\n\n// Sistema compatible determinado. Soluciones:\n";
const std::string kInd = "\n\n// Sistema compatible indeterminado. Soluciones:\n";
const std::string kInc = "\n\n// Sistema incompatible";

// "\n" for line breaks, "@" for the decimal separator.
std::string Texto(std::string t, char sep) {
  std::string r;
  for (char c : t) {
    if (c == '\n') r += "\r\n";
    else r += c == '@' ? sep : c;
  }
  return r;
}

std::string Resolver(const std::string& sistema, bool fracciones, int cifras = 10, bool exacta = true) {
  CSistLin s;
  s.RutaExacta(exacta);
  s.CifrasRedondeo(static_cast<std::int16_t>(cifras));
  try {
    s.ResolverSistema(sistema);
    s.CvNumAFracc(fracciones);
    return BloqueResultado(s);
  } catch (const Error& e) {
    return "ERROR " + std::to_string(e.Number()) + " " + e.Description();
  }
}

TEST(RutaExacta, RespuestasExactas) {
  struct Caso {
    const char* sistema;
    const char* bloque;
    const char* fracciones;  // nullptr: the same
  };
  const std::vector<Caso> casos = {
      // 75 whichever line comes first.
      {"18239*x+3*y=219093\nx=12", "D\n// x = 12\n// y = 75", nullptr},
      {"x=12\n18239*x+3*y=219093", "D\n// x = 12\n// y = 75", nullptr},
      {"0@3*x+0@2=0", "D\n// x = -0@666666666666667", "D\n// x = -(2/3)"},
      {"7*x+3*y=1\n14*x+9*y=0", "D\n// x = 0@428571428571429\n// y = -0@666666666666667",
       "D\n// x = (3/7)\n// y = -(2/3)"},
      // Rounded from the rational, not from the nearest double.
      {"22*x=21", "D\n// x = 0@954545454545455", "D\n// x = (21/22)"},
      {"x=1E-300*1E+300", "D\n// x = 1", nullptr},
      {"x=1@5E-08", "D\n// x = 1@5E-08", "D\n// x = (3/200000000)"},
      {"3*x=1E+20", "D\n// x = 3@33333333333333E+19", "D\n// x = (1E+20/3)"},
      {"x/3+y/3=1\nx-y=1", "D\n// x = 2\n// y = 1", nullptr},
      {"2^-2*x=(1/2)^3", "D\n// x = 0@5", "D\n// x = (1/2)"},
      // A name whose coefficients cancel everywhere is not an unknown.
      {"x=x+y\nx+y=3", "D\n// x = 3\n// y = 0", nullptr},
      {"x+y=1\n2*x+2*y=2", "I\n// x = 1-y\n// y = y", nullptr},
      {"x+2*y+2*z=1", "I\n// x = 1-2*y-2*z\n// y = y\n// z = z", "I\n// x = 1-2\xB7y-2\xB7z\n// y = y\n// z = z"},
      {"2*x+y+z=1", "I\n// x = 0@5-0@5*y-0@5*z\n// y = y\n// z = z",
       "I\n// x = (1/2)-(1/2)\xB7y-(1/2)\xB7z\n// y = y\n// z = z"},
      // A coefficient that rounds to 1 is left out of the decimal text, not
      // out of the exact fraction.
      {"x-1@00000000000000000001*y=0", "I\n// x = y\n// y = y",
       "I\n// x = (100000000000000000001/1E+20)\xB7y\n// y = y"},
      // Every unknown lost, with a contradiction among the equations.
      {"x=x+1", "INC", nullptr},
      {"x=x\nx=x+1", "INC", nullptr},
      {"x+y=1\nx+y=2", "INC", nullptr},
      {"x - x = -1", "INC", nullptr},
      // Magnitudes, powers near 1 and nesting that the double shadow of
      // every rational used to send to the calculator's road.
      {"y+1E299=1E299+1", "D\n// y = 1", nullptr},
      // (Fractions: 1E+299/(1E+299+1), below.)
      {"x+1E299*y=1E299\nx-y=0", "D\n// x = 1\n// y = 1", "-"},
      {"1E299*x+y=1\n1E299*x+1@00000000001*y=2", "D\n// x = -9@9999999999E-289\n// y = 100000000000",
       "D\n// x = -(99999999999/1E+299)\n// y = 100000000000"},
      {"x+1E-299*y=1\nx=1", "D\n// x = 1\n// y = 0", nullptr},
      {"1@000000000000009^2*x=1", "D\n// x = 0@999999999999982",
       "D\n// x = (1E+30/1000000000000018000000000000081)"},
      {"1@0000000000000001^2*x-y=0\nx-y=1", "D\n// x = -5E+15\n// y = -5E+15",
       "D\n// x = -(1E+32/20000000000000001)\n// y = -(100000000000000020000000000000001/20000000000000001)"},
      {"x+y+z=1\nx+1@00000000000000001*y+z=2", "I\n// x = -1E+17-z\n// y = 1E+17\n// z = z",
       "I\n// x = -99999999999999999-z\n// y = 1E+17\n// z = z"},
      {"x+y+z=1\nx+1@00000000000000001*y=2", "I\n// x = -1E+17-1E+17*z\n// y = 1E+17+1E+17*z\n// z = z",
       "I\n// x = -99999999999999999-100000000000000001\xB7z\n// y = 1E+17+1E+17\xB7z\n// z = z"},
      // Past the double range both ways.
      {"x=1E-400", "D\n// x = 1E-400", "D\n// x = (1/1E+400)"},
      {"x=1E-310", "D\n// x = 1E-310", "D\n// x = (1/1E+310)"},
      {"1E-300*x=2@5E+300", "D\n// x = 2@5E+600", nullptr},
      // Unknowns in a denominator: the answer is checked against it.
      {"2/(x-1) = 1/(x-1)", "INC\n// La \xFAnica soluci\xF3n posible anula el denominador -2*x+x^2+1 de la ecuaci\xF3n n.\xBA 1",
       nullptr},
      {"x/(y-1) = 0\ny = 1", "INC\n// La \xFAnica soluci\xF3n posible anula el denominador y-1 de la ecuaci\xF3n n.\xBA 1",
       nullptr},
      {"x/(x+y) = 1", "I\n// x = x\n// y = 0\n// con x+y distinto de 0", nullptr},
      {"x/y = 1", "I\n// x = y\n// y = y\n// con y distinto de 0", nullptr},
      {"1/(x-2) = 1", "D\n// x = 3", nullptr},
      {"x/(x+y-1) = 1\n2*z/(x+y-1) = 2", "I\n// x = x\n// y = 1\n// z = x\n// con x+y-1 distinto de 0", nullptr},
  };
  for (char sep : {',', '.'}) {
    prueba::SeparadorFijo fijo(sep);
    for (const Caso& c : casos) {
      for (bool fr : {false, true}) {
        SCOPED_TRACE(std::string(c.sistema) + " sep " + sep + (fr ? " fracciones" : ""));
        std::string e = fr && c.fracciones ? c.fracciones : c.bloque;
        if (e == "-") continue;
        if (e.rfind("INC", 0) == 0) e = kInc + e.substr(3);
        if (e[0] == 'D') e = kDet + e.substr(1);
        if (e[0] == 'I') e = kInd + e.substr(1);
        EXPECT_EQ(Resolver(Texto(c.sistema, sep), fr), Texto(e, sep));
      }
    }
    const std::string q = "(1E+299/1" + std::string(298, '0') + "1)";
    EXPECT_EQ(Resolver(Texto("x+1E299*y=1E299\nx-y=0", sep), true), Texto(kDet + "\n// x = " + q + "\n// y = " + q, sep));
  }
}

// Errors of the calculator's road stay what they are on either road.
TEST(RutaExacta, MismosErroresQueLaRutaDeLaCalculadora) {
  prueba::SeparadorFijo fijo(',');
  const std::string cuatrocientas(400, '9');
  const std::vector<std::string> casos = {
      "x=x",        "0*x=0",          "2=2\r\n3=3",    "x/0=1",      "x*y=1\r\nx=2",
      "x=1\r\nx^2=4", "1/x=2",        "x=" + cuatrocientas,
      "x=" + std::string(300, '(') + "1" + std::string(300, ')'),
  };
  for (const std::string& c : casos) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Resolver(c, false), Resolver(c, false, 10, false));
  }
  EXPECT_EQ(Resolver("x=x", false).rfind("ERROR " + std::to_string(ERROR_BASE + 514) + " ", 0), 0u);
}

// Values past the double range, where the calculator's road overflows, are
// exact on the exact road, with as many exponent digits as they need.
TEST(RutaExacta, ValoresFueraDelIntervaloDeLosDouble) {
  prueba::SeparadorFijo fijo(',');
  const std::string det = "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// ";
  const struct {
    const char* sistema;
    const char* decimal;
    const char* fraccion;
  } casos[] = {
      {"x=1E+300*1E+300", "x = 1E+600", "x = 1E+600"},
      {"1E-200*x=1E+200", "x = 1E+400", "x = 1E+400"},
      {"x=2^10000", "x = 1,99506311688076E+3010", nullptr},
      {"x=1E-400", "x = 1E-400", "x = (1/1E+400)"},
      {"x=1E-310", "x = 1E-310", "x = (1/1E+310)"},
      {"x=-3*10^-1000", "x = -3E-1000", "x = -(3/1E+1000)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sistema);
    EXPECT_EQ(Resolver(c.sistema, false), det + c.decimal);
    if (c.fraccion != nullptr) EXPECT_EQ(Resolver(c.sistema, true), det + c.fraccion);
  }
}

// The digits decide when a value counts as zero only on the calculator's
// road: an exact system keeps its kind and rank at every setting.
TEST(RutaExacta, CifrasSoloConFuncionesOConstantes) {
  prueba::SeparadorFijo fijo(',');
  // Rank 3 of 5 unknowns, with decimals and quotients.
  const std::string sis =
      "0,1*a+0,2*b+0,3*c-d/7=1\r\n0,4*a-0,5*b+0,6*c+f/3=2\r\n0,5*a-0,3*b+0,9*c-d/7+f/3=3\r\n"
      "0,7*b+1,1*c+d=0,5\r\n0,4*a+0,2*b+1,7*c+d+f/3=2,5";
  const std::string base = Resolver(sis, false);
  EXPECT_EQ(base.rfind(Texto(kInd, ','), 0), 0u) << base;
  for (int d : {0, 2, 10, 15, 22}) {
    CSistLin s;
    s.CifrasRedondeo(static_cast<std::int16_t>(d));
    s.ResolverSistema(sis);
    EXPECT_EQ(s.Rango(), 3) << d;
    EXPECT_TRUE(s.ResueltoExacto());
    EXPECT_EQ(BloqueResultado(s), base) << d;
  }
  // The same with Pi: the calculator's road, where the digits count.
  CSistLin s;
  s.CifrasRedondeo(2);
  s.ResolverSistema("x+y=1\r\nx+1,001*y=1,002+0*Pi");
  EXPECT_FALSE(s.ResueltoExacto());
  EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INDETERMINADO);
  s.ResolverSistema("x+y=1\r\nx+1,001*y=1,002");
  EXPECT_TRUE(s.ResueltoExacto());
  EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
}

// A 19x19 system whose answers have numerators of 37 digits and more: exact
// fractions of any size, substituted back exactly.
TEST(RutaExacta, NumerosGrandes) {
  prueba::SeparadorFijo fijo('.');
  std::mt19937 azar(19);
  std::uniform_int_distribution<int> c(-99, 99);
  std::string t;
  for (int i = 0; i < 19; ++i) {
    for (int j = 0; j < 19; ++j) t += (j ? "+" : "") + std::to_string(c(azar)) + "*x" + std::to_string(j + 1);
    t += "=" + std::to_string(c(azar)) + (i < 18 ? "\r\n" : "");
  }
  CSistLin s;
  s.ResolverSistema(t);
  ASSERT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
  EXPECT_TRUE(diferencial::SustitucionExacta(s, t));
  std::size_t mayor = 0;
  s.CvNumAFracc(true);
  for (int i = 0; i < 19; ++i) {
    const std::string f = s.Sol(static_cast<std::int16_t>(i));
    mayor = std::max(mayor, f.find('/') == std::string::npos ? 0 : f.find('/') - f.find('(') - 1);
  }
  EXPECT_GE(mayor, 37u);

  // Coefficients of 25 digits (past the machine-word lifting, to FLINT's),
  // and a rank-deficient one of the same size.
  std::uniform_int_distribution<int> dig(0, 9);
  auto numero = [&] {
    std::string d = std::to_string(1 + dig(azar) % 9);
    for (int k = 0; k < 24; ++k) d += static_cast<char>('0' + dig(azar));
    return d;
  };
  for (int deficiente = 0; deficiente < 2; ++deficiente) {
    std::string u;
    std::vector<std::string> filas;
    for (int i = 0; i < 12; ++i) {
      std::string f;
      for (int j = 0; j < 12; ++j) f += (j ? "+" : "") + numero() + "*y" + std::to_string(j + 1);
      filas.push_back(f + "=" + numero());
    }
    if (deficiente) filas[11] = "2*(" + filas[0].substr(0, filas[0].find('=')) + ")=2*(" + filas[0].substr(filas[0].find('=') + 1) + ")";
    for (int i = 0; i < 12; ++i) u += filas[static_cast<std::size_t>(i)] + (i < 11 ? "\r\n" : "");
    CSistLin g;
    g.ResolverSistema(u);
    EXPECT_TRUE(g.ResueltoExacto());
    EXPECT_EQ(g.TipoSistema(), deficiente ? CSistLin::SIS_INDETERMINADO : CSistLin::SIS_DETERMINADO);
    EXPECT_EQ(g.Rango(), deficiente ? 11 : 12);
    EXPECT_TRUE(diferencial::SustitucionExacta(g, u));
  }

  // Small coefficients of both signs but one of 17 digits: 91 plus 2^32
  // times the machine-word lifting's prime (16777259), the same as 91 in
  // the low 32 bits and modulo that prime. It must not be solved as if it
  // were 91.
  std::string v;
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) {
      const int a = i == j ? 91 : c(azar) % 10;
      v += (j && a >= 0 ? "+" : "") + (i == 2 && j == 2 ? std::string("72057778721521755") : std::to_string(a)) +
           "*z" + std::to_string(j + 1);
    }
    v += "=" + std::to_string(c(azar) % 10) + (i < 11 ? "\r\n" : "");
  }
  CSistLin h;
  h.ResolverSistema(v);
  ASSERT_TRUE(h.ResueltoExacto());
  ASSERT_EQ(h.TipoSistema(), CSistLin::SIS_DETERMINADO);
  EXPECT_TRUE(diferencial::SustitucionExacta(h, v));
}

// A double is a rational: its text must be the double's own text (both are
// its exact value correctly rounded to 15 digits, in the same layout).
// The exact road can be cancelled: before it starts and while it runs.
TEST(RutaExacta, SeCancela) {
  prueba::SeparadorFijo fijo('.');
  std::mt19937 azar(3);
  std::uniform_int_distribution<int> c(-9, 9);
  std::string t;
  const int n = 300;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) t += (j ? "+" : "") + std::to_string(i == j ? 91 : c(azar)) + "*x" + std::to_string(j + 1);
    t += "=" + std::to_string(c(azar)) + (i + 1 < n ? "\r\n" : "");
  }
  for (int antes = 1; antes >= 0; --antes) {
    std::atomic<bool> cancelar(antes == 1);
    std::thread hilo([&] {
      if (!antes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancelar = true;
      }
    });
    CSistLin s;
    try {
      CancelScope ambito(&cancelar);
      s.ResolverSistema(t);
      ADD_FAILURE() << "not cancelled";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERR_INTERRUPCION) << e.Description();
    }
    hilo.join();
  }
}

TEST(Racional, TextoDeUnDoubleComoElDeText) {
  std::mt19937_64 azar(5);
  std::uniform_real_distribution<double> mantisa(1.0, 10.0);
  std::uniform_int_distribution<int> exponente(-300, 307), digitos(1, 17);
  for (char sep : {',', '.'}) {
    prueba::SeparadorFijo fijo(sep);
    for (int i = 0; i < 20000; ++i) {
      double v = mantisa(azar) * std::pow(10.0, exponente(azar));
      if (i % 3 == 0) {
        // Short decimals, where trailing zeros and the layout matter.
        const double escala = std::pow(10.0, digitos(azar));
        v = std::round(mantisa(azar) * escala) / escala * std::pow(10.0, exponente(azar) % 20);
      }
      if (i % 2) v = -v;
      if (!std::isfinite(v) || v == 0) continue;
      EXPECT_EQ(TextoRacional(Racional(v)), text(v)) << v;
    }
  }
}

TEST(Racional, TextoCorrectamenteRedondeado) {
  prueba::SeparadorFijo fijo('.');
  struct Caso {
    Racional q;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {Racional(21, 22), "0.954545454545455"}, {Racional(-2, 3), "-0.666666666666667"},
      {Racional(1, 8), "0.125"},               {Racional(0), "0"},
      {Racional(1, 100000), "1E-05"},          {Racional(1, 10000), "0.0001"},
      {Racional(Entero("1000000000000000")), "1E+15"},
      {Racional(Entero("999999999999999")), "999999999999999"},
      {Racional(Entero("9999999999999995")), "1E+16"},  // a tie: to even
      {Racional(Entero("1000000000000005")), "1E+15"},  // a tie: to even
      {Racional(Entero("1000000000000015")), "1.00000000000002E+15"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoRacional(c.q), c.texto) << c.q.get_str();
  EXPECT_EQ(FraccionRacional(Racional(-7, 5)), "(7/5)");
  EXPECT_EQ(FraccionRacional(Racional(Entero("123456789012345678901234567891"), 7)),
            "(123456789012345678901234567891/7)");
  // Past the double range: correctly rounded, as many exponent digits as
  // needed.
  const Entero diez400("1" + std::string(400, '0'));
  EXPECT_EQ(TextoRacional(Racional(diez400), '.'), "1E+400");
  EXPECT_EQ(TextoRacional(Racional(1, diez400) * 25, ','), "2,5E-399");
  EXPECT_EQ(TextoRacional(Racional(diez400 * 9999999999999995), '.'), "1E+416");  // a tie: to even
  EXPECT_EQ(TextoRacional(Racional(-diez400 * 1000000000000015), '.'), "-1.00000000000002E+415");
  EXPECT_EQ(FraccionRacional(Racional(1, diez400), '.'), "(1/1E+400)");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// Every fraction of the block is in lowest terms, whichever method solved
// the system: dense systems of 8 to 14 unknowns whose solutions are halves
// and thirds give «(1/2)», never «(1260/2520)».
TEST(RutaExacta, FraccionesEnTerminosMinimosEnSistemasDensos) {
  prueba::SeparadorFijo fijo('.');
  std::mt19937 azar(11);
  for (int n = 8; n <= 14; ++n) {
    std::vector<std::vector<long>> a(static_cast<std::size_t>(n), std::vector<long>(static_cast<std::size_t>(n)));
    for (auto& fila : a)
      for (long& v : fila) v = static_cast<long>(azar() % 19) - 9;
    for (int i = 0; i < n; ++i) a[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 60;
    std::string t;
    for (int i = 0; i < n; ++i) {
      // x_j = (j % 3 + 1) / (j % 2 + 2): halves and thirds; the constant is
      // written over 6.
      long num = 0;
      for (int j = 0; j < n; ++j) {
        const long p = j % 3 + 1, q = j % 2 + 2;
        num += a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * p * (6 / q);
        t += (j > 0 ? "+" : "") + std::to_string(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]) + "*x" +
             std::to_string(j + 1);
      }
      t += "=" + std::to_string(num) + "/6\r\n";
    }
    const std::string b = Resolver(t, true);
    SCOPED_TRACE(b);
    for (int j = 0; j < n; ++j) {
      const long p = j % 3 + 1, q = j % 2 + 2;
      Racional x(p, q);
      x.canonicalize();
      const std::string esperado = "// x" + std::to_string(j + 1) + " = " + FraccionRacional(x, '.');
      EXPECT_NE((b + "\r\n").find(esperado + "\r\n"), std::string::npos) << esperado;
    }
    EXPECT_EQ(b.find("/2520"), std::string::npos);
  }
}

}  // namespace
}  // namespace orvanta
