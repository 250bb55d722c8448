// SPDX-License-Identifier: GPL-3.0-or-later
// The whole solve, from the typed text to the result block, and the
// solver's results, settings, errors and state rules.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "analysis/CSintaxExp.h"
#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "solver/CSistLin.h"

namespace orvanta {
namespace {

using Separador = orvanta::prueba::SeparadorFijo;

// '@' stands for the decimal separator in force, "\n" for the document's
// CR LF, and the texts are written in UTF-8.
std::string Texto(const std::string& plantilla, char sep) {
  std::string s;
  for (char c : plantilla) {
    if (c == '@') {
      s += sep;
    } else if (c == '\n') {
      s += "\r\n";
    } else {
      s += c;
    }
  }
  return T(s);
}

void ExpectError(const std::function<void()>& f, std::int32_t numero, const std::string& fuente,
                 const std::string& descripcion) {
  try {
    f();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero);
    EXPECT_EQ(e.Source(), fuente);
    EXPECT_EQ(e.Description(), descripcion);
  }
}

const char* const kDet = "\n\n// Sistema compatible determinado. Soluciones:\n";
const char* const kInd = "\n\n// Sistema compatible indeterminado. Soluciones:\n";

TEST(CSistLin, EstadoInicialYConstantes) {
  CSistLin s;
  EXPECT_EQ(s.NSols(), 0);
  EXPECT_EQ(s.Rango(), 0);
  EXPECT_EQ(s.TipoSistema(), 0);
  EXPECT_EQ(s.CifrasRedondeo(), 10);
  EXPECT_FALSE(s.CvNumAFracc());
  EXPECT_EQ(CSistLin::SIS_INCOMPATIBLE, 0);
  EXPECT_EQ(CSistLin::SIS_DETERMINADO, 1);
  EXPECT_EQ(CSistLin::SIS_INDETERMINADO, 2);
  EXPECT_EQ(s.ErrLin(), 0);
  EXPECT_EQ(s.ErrCol(), 0);
}

TEST(CSistLin, CifrasRedondeoFueraDeIntervaloAvisaYNoCambia) {
  struct Aviso {
    std::string texto;
    IconoAviso icono;
  };
  std::vector<Aviso> avisos;
  const ManejadorAvisos previo = InstalarManejadorAvisos(
      [&avisos](const std::string& t, IconoAviso i, const std::string&) { avisos.push_back({t, i}); });
  CSistLin s;
  s.CifrasRedondeo(22);
  EXPECT_EQ(s.CifrasRedondeo(), 22);
  s.CifrasRedondeo(0);
  EXPECT_EQ(s.CifrasRedondeo(), 0);
  EXPECT_TRUE(avisos.empty());
  for (std::int16_t v : {23, -1, 32767, -32768}) {
    s.CifrasRedondeo(v);
    EXPECT_EQ(s.CifrasRedondeo(), 0);
  }
  InstalarManejadorAvisos(previo);
  ASSERT_EQ(avisos.size(), 4u);
  for (const Aviso& a : avisos) {
    EXPECT_EQ(a.texto, T("Las cifras de redondeo interno deben estar entre 0 y 22"));
    EXPECT_EQ(a.icono, IconoAviso::Exclamacion);
  }
}

// System text -> block, at the given rounding digits, with fractions off
// and on, under both separators.
TEST(CSistLin, BloqueDeResultados) {
  struct Caso {
    const char* sistema;
    std::vector<int> cifras;
    const char* bloque;         // heading + lines, fractions off
    const char* bloqueFraccion; // fractions on; nullptr: the same
  };
  const std::vector<Caso> casos = {
      {"x+y=3\nx-y=1", {0, 2, 10}, "D\n// x = 2\n// y = 1", nullptr},
      {"b+a=3\nb-a=1", {0, 2, 10}, "D\n// a = 1\n// b = 2", nullptr},
      {"X+y=3\nx-y=1", {10}, "D\n// X = 2\n// y = 1", nullptr},
      {"x+y=1\nx+y=2", {0, 2, 10}, "\n\n// Sistema incompatible", nullptr},
      {"x=1\nx=2", {10}, "\n\n// Sistema incompatible", nullptr},
      {"x-x=1\nx+y=2", {10}, "\n\n// Sistema incompatible", nullptr},
      // Every unknown cancels, but one equation is a contradiction; also
      // with function values, which the calculator evaluates.
      {"x=x+1", {0, 10, 22}, "\n\n// Sistema incompatible", nullptr},
      {"x=x\nx=x+1", {10}, "\n\n// Sistema incompatible", nullptr},
      {"x=x+Sin(0)+1", {0, 10, 22}, "\n\n// Sistema incompatible", nullptr},
      {"x=x+Sin(0)\n2=3+Cos(0)*y-y", {10}, "\n\n// Sistema incompatible", nullptr},
      {"x=x+0@001", {10, 22}, "\n\n// Sistema incompatible", nullptr},
      {"x+y=1", {0, 2, 10}, "I\n// x = 1-y\n// y = y", nullptr},
      {"b+a=1", {10}, "I\n// a = a\n// b = 1-a", nullptr},
      {"2*x+y=1", {0, 2, 10}, "I\n// x = 0@5-0@5*y\n// y = y", "I\n// x = (1/2)-(1/2)·y\n// y = y"},
      {"x+2*y+3*z=6", {10}, "I\n// x = 6-2*y-3*z\n// y = y\n// z = z", "I\n// x = 6-2·y-3·z\n// y = y\n// z = z"},
      {"2*x=1", {0, 2, 10}, "D\n// x = 0@5", "D\n// x = (1/2)"},
      {"3*x=1", {0, 10}, "D\n// x = 0@333333333333333", "D\n// x = (1/3)"},
      {"x+y+z=6\n2*x-y+3*z=9\n-x+4*y-z=2", {2, 10}, "D\n// x = 2@6\n// y = 1@6\n// z = 1@8",
       "D\n// x = (13/5)\n// y = (8/5)\n// z = (9/5)"},
      {"3*x+y=1\nx+2*y=1", {2, 10}, "D\n// x = 0@2\n// y = 0@4", "D\n// x = (1/5)\n// y = (2/5)"},
      {"x+y=2\n2*x+2*y=4\nx-y=0", {0, 10}, "D\n// x = 1\n// y = 1", nullptr},
      {"x+y+z=3\nx+y+2*z=4\nx+2*y+z=4", {0, 10}, "D\n// x = 1\n// y = 1\n// z = 1", nullptr},
      {"x=1\nx=1\n2*x=2", {10}, "D\n// x = 1", nullptr},
      {"x-x=0\nx+y=2\nx-y=0", {10}, "D\n// x = 1\n// y = 1", nullptr},
      {"1/x=2", {10}, "D\n// x = 0@5", "D\n// x = (1/2)"},
      {"x/2=1", {10}, "D\n// x = 2", nullptr},
      // With Pi the system takes the calculator's road, where the rounding
      // digits count. Row 2 has no x: elimination passes it by, yet its 1E-12
      // still rounds to zero at 10 digits, so z (not y) is its pivot.
      {"x+y=1\n1E-12*y+z=2+0*Pi\ny+z=3", {0, 10}, "D\n// x = 0\n// y = 1\n// z = 2", nullptr},
      // So does the independent term of a row of zeros.
      {"x=1\n0=1E-15+0*Pi", {0, 10}, "D\n// x = 1", nullptr},
      {"x=1\n0=1E-15+0*Pi", {22}, "\n\n// Sistema incompatible", nullptr},
      // Exact, the same systems are solved without rounding.
      {"x=1\n0=1E-15", {0, 10, 22}, "\n\n// Sistema incompatible", nullptr},
      // An exact system is solved without rounding, whatever the digits...
      {"x+y=1\nx+1@001*y=1@002", {0, 2, 10, 22}, "D\n// x = -1\n// y = 2", nullptr},
      // ...while with Pi the digits decide whether 0.001 and 0.002 count.
      {"x+y=1\nx+1@001*y=1@002+0*Pi", {0, 2}, "I\n// x = 1-y\n// y = y", nullptr},
      // Rank 2: infinitely many solutions, whatever the digits; each number
      // is its exact value correctly rounded (47/79, 14/79).
      {"-22*x1+x2+4*x3=-13\n4*x1+7*x2-2*x3=3\n-9*x1+4*x2+x3=-5", {10},
       "I\n// x1 = 0@594936708860759+0@189873417721519*x3\n// x2 = 0@0886075949367089+0@177215189873418*x3\n// x3 = x3",
       "I\n// x1 = (47/79)+(15/79)·x3\n// x2 = (7/79)+(14/79)·x3\n// x3 = x3"},
      // Blank lines, comments and an earlier block do not count.
      {"x+y=3\n\n// nota\nx-y=1\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1",
       {10}, "D\n// x = 2\n// y = 1", nullptr},
  };
  for (char sep : {',', '.'}) {
    Separador fijo(sep);
    for (const Caso& c : casos) {
      for (int d : c.cifras) {
        for (bool fracciones : {false, true}) {
          SCOPED_TRACE(std::string(c.sistema) + " | digits " + std::to_string(d) + " | sep " + sep +
                       (fracciones ? " | fractions" : ""));
          std::string esperado = fracciones && c.bloqueFraccion ? c.bloqueFraccion : c.bloque;
          if (esperado[0] == 'D') esperado = kDet + esperado.substr(1);
          if (esperado[0] == 'I') esperado = kInd + esperado.substr(1);
          CSistLin s;
          s.CifrasRedondeo(static_cast<std::int16_t>(d));
          s.CvNumAFracc(fracciones);
          s.ResolverSistema(Texto(c.sistema, sep));
          EXPECT_EQ(BloqueResultado(s), Texto(esperado, sep));
        }
      }
    }
  }
}

TEST(CSistLin, ResultadosEnOrdenAlfabetico) {
  CSistLin s;
  s.ResolverSistema("b+a=3\r\nb-a=1");
  EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
  EXPECT_EQ(s.Rango(), 2);
  ASSERT_EQ(s.NSols(), 2);
  EXPECT_EQ(s.IdIncog(0), "a");
  EXPECT_EQ(s.Sol(0), "1");
  EXPECT_EQ(s.IdIncog(1), "b");
  EXPECT_EQ(s.Sol(1), "2");
  const std::string fuera = T("El índice está fuera del intervalo");
  for (std::int16_t i : {-1, 2}) {
    ExpectError([&] { (void)s.Sol(i); }, ERROR_BASE + 515, "CAlmaNomb", fuera);
    ExpectError([&] { (void)s.IdIncog(i); }, ERROR_BASE + 515, "CAlmaNomb", fuera);
  }
}

TEST(CSistLin, LasFraccionesSeAplicanAlLeer) {
  Separador fijo(',');
  CSistLin s;
  s.ResolverSistema("2*x=1");
  EXPECT_EQ(s.Sol(0), "0,5");
  s.CvNumAFracc(true);
  EXPECT_EQ(s.Sol(0), "(1/2)");
  s.CvNumAFracc(false);
  EXPECT_EQ(s.Sol(0), "0,5");
}

TEST(CSistLin, RangoYClaseDelSistemaDependiente) {
  // Rank 2 at every setting of the digits; as doubles the rounding residues
  // of this system used to leave a third pivot.
  for (int d : {2, 10, 15, 22}) {
    CSistLin s;
    s.CifrasRedondeo(static_cast<std::int16_t>(d));
    s.ResolverSistema("-22*x1+x2+4*x3=-13\r\n4*x1+7*x2-2*x3=3\r\n-9*x1+4*x2+x3=-5");
    EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_INDETERMINADO) << d;
    EXPECT_EQ(s.Rango(), 2) << d;
    EXPECT_EQ(s.Sol(2), "x3");
  }
  CSistLin incompatible;
  incompatible.ResolverSistema("x+y=1\r\nx+y=2");
  EXPECT_EQ(incompatible.Rango(), 1);
  EXPECT_EQ(incompatible.NSols(), 2);
  ExpectError([&] { (void)incompatible.Sol(0); }, ERR_SUBINDICE, PLATFORM_SOURCE,
              PlatformDescription(ERR_SUBINDICE));
}

TEST(CSistLin, UnErrorDeSintaxisConservaLosResultados) {
  CSistLin s;
  s.ResolverSistema("x+y=3\r\nx-y=1");
  for (const char* malo : {"x+y=3\r\nx-y=", "", "x+y", "x+(y=2"}) {
    SCOPED_TRACE(malo);
    CSintaxExp comprobador;
    ASSERT_FALSE(comprobador.SintaxSist(malo));
    const std::string esperado = T("Error en línea ") + std::to_string(comprobador.ErrLin()) +
                                 ", columna " + std::to_string(comprobador.ErrCol()) + ": " +
                                 comprobador.ErrDesc();
    ExpectError([&] { s.ResolverSistema(malo); }, ERROR_BASE + 513, "CSistLin", esperado);
    EXPECT_EQ(s.ErrLin(), comprobador.ErrLin());
    EXPECT_EQ(s.ErrCol(), comprobador.ErrCol());
    EXPECT_EQ(s.ErrLen(), comprobador.ErrLen());
    EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
    EXPECT_EQ(s.Rango(), 2);
    ASSERT_EQ(s.NSols(), 2);
    EXPECT_EQ(s.Sol(0), "2");
    EXPECT_EQ(s.Sol(1), "1");
  }
  ExpectError([&] { s.ResolverSistema("x+y=3\r\nx-y="); }, ERROR_BASE + 513, "CSistLin",
              T("Error en línea 2, columna 5: Se esperaba expresión"));
}

TEST(CSistLin, ErroresDeLasEtapas) {
  const std::string base = "CSistLin";
  const auto lineal = [](const std::string& termino) {
    return " no tiene el formato de una ecuación lineal: el término «" + termino +
           "» no es un número ni un número por una incógnita.";
  };
  const std::string sinEcuaciones = T("El sistema no tiene ecuaciones: todas se reducen a 0 = 0.");
  struct Caso {
    const char* sistema;
    std::int32_t numero;
    std::string fuente, descripcion;
  };
  const std::vector<Caso> casos = {
      {"x+y=1\r\nx*y=2", ERROR_BASE + 513, base, T("La ecuación n.º 2" + lineal("x*y"))},
      {"x^2=1", ERROR_BASE + 513, base, T("La ecuación n.º 1" + lineal("x^2"))},
      {"x=1\r\ny=2\r\nx*x=y", ERROR_BASE + 513, base, T("La ecuación n.º 3" + lineal("x^2"))},
      // Blank and comment lines do not count as equations.
      {"x=1\r\n\r\n// nota\r\nx/0=1", ERROR_BASE + 513, base, T("La ecuación n.º 2 no pudo simplificarse")},
      // 0 to a negative power is a division by zero too, on both roads.
      {"x=0^-1", ERROR_BASE + 513, base, T("La ecuación n.º 1 no pudo simplificarse")},
      {"x=(y-y)^-2+0*Pi", ERROR_BASE + 513, base, T("La ecuación n.º 1 no pudo simplificarse")},
      {"x=x", ERROR_BASE + 514, base, sinEcuaciones},
      {"2=2\r\n0=0", ERROR_BASE + 514, base, sinEcuaciones},
      {"0*x=0", ERROR_BASE + 514, base, sinEcuaciones},
      {"x=x+Sin(0)", ERROR_BASE + 514, base, sinEcuaciones},
      // A residue that rounds to zero is no contradiction, as in elimination:
      // Sin(Pi) is 3.2E-15, not 0.
      {"x=x+Sin(Pi)\r\ny=y", ERROR_BASE + 514, base, sinEcuaciones},
      // On the calculator's road (a function in a coefficient): a solution
      // text it cannot build, overflow of the double arithmetic in
      // elimination and in the solution.
      {"x+1E300*y=Cos(0)\r\ny+1E300*z=0", ERROR_BASE + 513, base, T("Imposible resolver el sistema")},
      {"1E-5*x+1E305*y=Cos(0)\r\nx+y=1", ERR_DESBORDAMIENTO, PLATFORM_SOURCE,
       PlatformDescription(ERR_DESBORDAMIENTO)},
      {"1E-300*x=1E300*Cos(0)", ERR_DESBORDAMIENTO, PLATFORM_SOURCE, PlatformDescription(ERR_DESBORDAMIENTO)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sistema);
    CSistLin s;
    ExpectError([&] { s.ResolverSistema(c.sistema); }, c.numero, c.fuente, c.descripcion);
  }
}

// The memory budget: 256 MB at 24 bytes a coefficient, 11 184 810
// coefficients; 2 000 × 2 000 fits.
TEST(CSistLin, ComprobarTamanoRechazaLasMatricesDemasiadoGrandes) {
  for (auto [m, n] : std::vector<std::pair<std::int64_t, std::int64_t>>{
           {2000, 2000}, {1, 11184810}, {11184810, 1}, {3, 3728270}, {0, 32767}, {32767, 0}}) {
    SCOPED_TRACE(std::to_string(m) + " x " + std::to_string(n));
    EXPECT_NO_THROW(CSistLin::ComprobarTamano(m, n));
  }
  struct Caso {
    std::int64_t m, n;
    const char* descripcion;
  };
  const std::vector<Caso> casos = {
      {1, 11184811, "El sistema es demasiado grande para resolverlo: 1 ecuaciones con 11184811 "
                    "incógnitas necesitarían 257 MB de memoria y el límite es de 256 MB"},
      {3, 3728271, "El sistema es demasiado grande para resolverlo: 3 ecuaciones con 3728271 "
                   "incógnitas necesitarían 257 MB de memoria y el límite es de 256 MB"},
      {8192, 32767, "El sistema es demasiado grande para resolverlo: 8192 ecuaciones con 32767 "
                    "incógnitas necesitarían 6144 MB de memoria y el límite es de 256 MB"},
  };
  for (const Caso& c : casos) {
    ExpectError([&] { CSistLin::ComprobarTamano(c.m, c.n); }, ERROR_BASE + 516, "CSistLin",
                T(c.descripcion));
  }
}

// 8 192 equations in 32 767 unknowns, a document of a few hundred KB, are
// refused before their 6 GB matrix is allocated; the previous results stay.
TEST(CSistLin, UnSistemaDemasiadoGrandeSeRechazaAntesDeReservarMemoria) {
  std::string texto;
  int incognita = 0;
  for (int i = 0; i < 8192; ++i) {
    if (i > 0) texto += "\r\n";
    for (int k = 0; k < 4 && incognita < 32767; ++k)
      texto += (k > 0 ? "+x" : "x") + std::to_string(++incognita);
    texto += "=1";
  }
  // On the calculator's road (a function in a term), which keeps a dense
  // matrix; the exact road keeps only the rows' envelopes and solves it.
  texto += "+0*Pi";
  CSistLin s;
  s.ResolverSistema("x+y=3\r\nx-y=1");
  ExpectError([&] { s.ResolverSistema(texto); }, ERROR_BASE + 516, "CSistLin",
              T("El sistema es demasiado grande para resolverlo: 8192 ecuaciones con 32767 "
                "incógnitas necesitarían 6144 MB de memoria y el límite es de 256 MB"));
}

// A cancelled solve raises the platform's error 18 at its first safe point
// and leaves the previous results readable.
TEST(CSistLin, UnaResolucionCanceladaConservaLosResultados) {
  CSistLin s;
  s.ResolverSistema("x+y=3\r\nx-y=1");
  std::atomic<bool> cancelar{true};
  {
    CancelScope ambito(&cancelar);
    ExpectError([&] { s.ResolverSistema("a+b=1\r\na-b=5\r\nc=Sin(1)"); }, ERR_INTERRUPCION,
                PLATFORM_SOURCE, PlatformDescription(ERR_INTERRUPCION));
  }
  EXPECT_EQ(s.TipoSistema(), CSistLin::SIS_DETERMINADO);
  ASSERT_EQ(s.NSols(), 2);
  EXPECT_EQ(s.IdIncog(0), "x");
  EXPECT_EQ(s.Sol(0), "2");
  EXPECT_EQ(s.Sol(1), "1");
  // Without the flag the same solver solves again.
  cancelar = false;
  CancelScope ambito(&cancelar);
  s.ResolverSistema("a+b=1\r\na-b=5");
  EXPECT_EQ(s.Sol(0), "3");
}

TEST(CSistLin, DemasiadasEcuacionesNombranElMaximo) {
  std::string texto;
  for (int i = 0; i < 32769; ++i) texto += "x=1\r\n";
  CSistLin s;
  ExpectError([&] { s.ResolverSistema(texto); }, ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE, "CSistLin",
              T("El sistema tiene 32 769 ecuaciones; el máximo es 32 768"));
}

}  // namespace
}  // namespace orvanta
