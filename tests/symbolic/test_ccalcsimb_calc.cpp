// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb: Calc from text to simplified text, under both decimal
// separators and both settings of the numeric flag; the flags and their
// warning; errors with their ErrDesc; limits (deep nesting, long texts, any
// bytes).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"
#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

struct Caso {
  const char* entrada;  // written with "," as separator
  const char* salida;
};

// Records the notices shown while it lives.
class Avisos {
 public:
  struct Aviso {
    std::string texto;
    IconoAviso icono;
    std::string titulo;
  };
  Avisos() {
    anterior_ = InstalarManejadorAvisos(
        [this](const std::string& t, IconoAviso i, const std::string& ti) {
          vistos.push_back({t, i, ti});
        });
  }
  ~Avisos() { InstalarManejadorAvisos(anterior_); }
  std::vector<Aviso> vistos;

 private:
  ManejadorAvisos anterior_;
};

void ComprobarTabla(const Caso* casos, std::size_t n, bool numerico, bool constantes) {
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    c.CalcExpNum(numerico);
    c.ResolveConst(constantes);
    for (std::size_t i = 0; i < n; ++i) {
      std::string t = ConSeparador(casos[i].entrada, sep);
      ASSERT_TRUE(c.Calc(t)) << casos[i].entrada << " sep " << sep << ": " << c.ErrDesc();
      EXPECT_EQ(t, ConSeparador(casos[i].salida, sep)) << casos[i].entrada << " sep " << sep;
    }
  }
}

const Caso kSimbolico[] = {
    {"2*x+3*y-4-(x-y)", "x+4*y-4"},
    {"2*(x+1)", "2+2*x"},
    {"(x+1)*(x-1)", "x^2-1"},
    {"x*x*x", "x^3"},
    {"x-x", "0"},
    {"-a^2", "(-a)^2"},
    {"a^-2", "a^-2"},
    {"2^3^2", "512"},
    {"x^2^3", "x^8"},
    {"2^3", "8"},
    {"2*3", "6"},
    {"6/3", "6/3"},
    {"x\xB7y", "x*y"},
    {"x*y", "x*y"},
    {"2*x //y", "2*x"},
    {"2*x\r\n+y", "2*x+y"},
    {" 2 * x /* nota */ - 1 ", "2*x-1"},
    {"2,50", "2,5"},
    {"1e3", "1000"},
    {"2d-3*x", "0,002*x"},
    {"SIN(2*x)", "SIN(2*x)"},
    {"Sin(x+x)", "Sin(2*x)"},
    {"Sin(0)", "Sin(0)"},
    {"2*pi", "2*pi"},
    {"1/x+1/y", "(y+x)/(x*y)"},
    {"1/x+1/x", "2/x"},
    {"x/y*y", "x*y/y"},  // quotients are not reduced
    {"1/(x+1)+2/(x+2)", "(4+3*x)/(3*x+x^2+2)"},
    {"(x+1)/2-(x-1)/2", "1"},
    // Two rules meeting: fractions inside products inside powers.
    {"(x/2*x)^2", "(x^2/2)^2"},
    {"(1/x*y)^2", "(y/x)^2"},
    {"((x+1)/x)^2*x", "((x+1)/x)^2*x"},
    {"(x^2)^3*x", "x^7"},
    {"x^a*x^b/x^a", "x^(a+b)/(x^a)"},
    {"2*(x/3)^2", "2*(x/3)^2"},
    {"1/(2/x)", "x/2"},
    {"x^(1/2)*x^(1/2)", "x"},
    {"(x-1)^2*(1-x)", "(x-1)^2-(x-1)^2*x"},  // a power of a sum stays one factor
    // Signs after operators.
    {"x*-y", "-x*y"},
    {"2--x", "2+x"},
    {"-(-x)", "x"},
    {"x^-2*x^3", "x"},
    {"+-+x", "-x"},
    {"x^2^-1", "x^0,5"},
    {"-x^-2", "(-x)^-2"},
    {"x/-y-1", "(x+y)/-y"},  // a divisor with a leading sign is not parenthesised
    {"1-x/-y", "(-y-x)/-y"},
    {"x/-x", "-1"},
    {"4/4", "1"},            // equal numbers without the numeric flag
    // Exponent letters in numbers, and digits that belong to names.
    {"1E-05-x", "1E-05-x"},
    {"1E+20*x+1E+20*x", "2E+20*x"},
    {"x*1E-05*y", "1E-05*x*y"},
    {"x2E-05+x2E-05", "-10+2*x2E"},  // the name is x2E
    {"x_1e-y+x_1e", "2*x_1e-y"},
    {"x2E-1*2", "x2E-2"},
    {"a_1e+b-a_1e-(2)", "b-2"},
    {"A-(B)", "A-B"},
};

TEST(CCalcSimbCalc, SinCalculoNumerico) {
  ComprobarTabla(kSimbolico, std::size(kSimbolico), false, false);
}

const Caso kNumerico[] = {
    {"x/2", "0,5*x"},
    {"(x*x/y)^2", "(x^2/y)^2"},
    {"Log(100)", "2"},
    {"Log(1000)", "3"},
    {"Sin(Pi)", "3,23108914886517E-15"},
    {"2^0,5", "1,4142135623731"},
    {"6/4", "1,5"},
    {"1/3", "0,333333333333333"},
    {"x/4", "0,25*x"},
    {"2*pi", "6,28318530717958"},
    {"e+E", "5,4365636569181"},
    {"PI", "3,14159265358979"},
    {"Sin(x+x)", "Sin(2*x)"},
    {"ln(e)", "1"},
    // Inverse functions at the ends of their domains.
    {"ArcSin(1)", "1,5707963267949"},
    {"ArcSin(-1)", "-1,5707963267949"},
    {"ArcCos(1)", "0"},
    {"ArcCos(-1)", "3,14159265358979"},
    {"ArcSec(1)*x", "0"},
    {"ArcSec(-1)*x", "3,14159265358979*x"},
    {"ArcCosec(1)+ArcCosec(-1)", "0"},
    {"1e15", "1E+15"},
    {"0,00001", "1E-05"},
    {"0,0001", "0,0001"},
    {"(x+1)/2-(x-1)/2", "1"},
    {"2*x/3+x/3", "0,999999999999999*x"},
    {"1/x+1/y", "(y+x)/(x*y)"},
    // Shapes the solver hands over: «A-(B)» and solution texts.
    {"2*x+y-(3-x)", "3*x+y-3"},
    {"1/x-(2)", "(1-2*x)/x"},
    {"x/2-(1)", "0,5*x-1"},
    {"(1-1*(y))/1", "1-y"},
    {"(1-1*(y))/2", "0,5-0,5*y"},
    {"4--2*(y)", "4+2*y"},
    {"x-(1)", "x-1"},
    {"x-(x)", "0"},
    {"6-2*(y)", "6-2*y"},
    {"6-2*y-3*(z)", "6-2*y-3*z"},
    {"1-1*(a)", "1-a"},
    {"1-0*(y)", "1"},
    {"1--0,5*(y)", "1+0,5*y"},
    {"3--2E-05*(y)", "3+2E-05*y"},
    {"(1-1E-05*y)/3", "0,333333333333333-3,33333333333333E-06*y"},
    {"a_1e+b-a_1e-(2)", "b-2"},
    // Fractions inside products inside powers, with numeric quotients.
    {"2*(x/3)^2", "2*(0,333333333333333*x)^2"},
    {"1/(2/x)", "0,5*x"},
    {"(1E-05*x+1)/1E-05", "100000+x"},
};

TEST(CCalcSimbCalc, ConCalculoNumerico) {
  ComprobarTabla(kNumerico, std::size(kNumerico), true, true);
}

const Caso kSoloConstantes[] = {
    {"2*pi", "6,28318530717958"},
    {"Sin(Pi)", "Sin(3,14159265358979)"},
    {"e", "2,71828182845905"},
    {"6/3", "6/3"},
};

TEST(CCalcSimbCalc, SoloConstantes) {
  ComprobarTabla(kSoloConstantes, std::size(kSoloConstantes), false, true);
}

TEST(CCalcSimbCalc, InterbloqueoDeLasBanderas) {
  Avisos avisos;
  CCalcSimb c;
  EXPECT_FALSE(c.CalcExpNum());
  EXPECT_FALSE(c.ResolveConst());
  c.ResolveConst(true);
  EXPECT_TRUE(c.ResolveConst());
  EXPECT_FALSE(c.CalcExpNum());
  c.CalcExpNum(true);
  EXPECT_TRUE(c.ResolveConst());
  EXPECT_TRUE(avisos.vistos.empty());
  c.ResolveConst(false);
  EXPECT_TRUE(c.ResolveConst());
  ASSERT_EQ(avisos.vistos.size(), 1u);
  EXPECT_EQ(avisos.vistos[0].texto,
            T("No se puede anular la resolución de constantes mientras se deban resolver las "
              "expresiones numéricas"));
  EXPECT_EQ(avisos.vistos[0].icono, IconoAviso::Exclamacion);
  EXPECT_EQ(avisos.vistos[0].titulo, "");
  c.CalcExpNum(false);
  EXPECT_FALSE(c.ResolveConst());
}

struct CasoError {
  const char* entrada;
  bool numerico;
  const char* mensaje;  // UTF-8
};

const CasoError kErrores[] = {
    {"", false, "Se esperaba expresión."},
    {"(x+1", false, "Se esperaba ')'"},
    {"x)", false, "Se esperaba el fin de la expresión."},
    {"a=b", false, "Se esperaba el fin de la expresión."},
    {"2*", false, "Se esperaba expresión."},
    {"*2", false, "Se esperaba expresión."},
    {"()", false, "Se esperaba expresión."},
    {"Sin x", false, "Se esperaba '('."},
    {"Sin", false, "Se esperaba '('."},
    {"Sin(x", false, "Se esperaba ')'"},
    {"x/0", false, "Intentó dividir por cero"},
    {"x/(1-1)", false, "Intentó dividir por cero"},
    {"1F3", false, "Se esperaba expresión."},
    {"x $ y", false, "Se esperaba el fin de la expresión."},
    {"\"abc\"", false, "Se esperaba expresión."},
    {"Ln(0)", true, "Llamada a procedimiento o argumento no válidos"},
    {"(-8)^0,5", false, "Llamada a procedimiento o argumento no válidos"},
    {"1E300*1E300", false, "Desbordamiento"},
    {"1E300^2", false, "Desbordamiento"},
    {"Cosec(0)", true, "División por cero"},
    {"ArcSin(1,5)", true, "Llamada a procedimiento o argumento no válidos"},
    {"Exp(1)", true, "Se esperaba el fin de la expresión."},  // not a function: Exp then "("
};

TEST(CCalcSimbCalc, ErroresConSuDescripcion) {
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    for (const CasoError& k : kErrores) {
      CCalcSimb c;
      c.CalcExpNum(k.numerico);
      const std::string entrada = ConSeparador(k.entrada, sep);
      std::string t = entrada;
      EXPECT_FALSE(c.Calc(t)) << k.entrada;
      EXPECT_EQ(t, entrada) << "the argument must stay unchanged";
      EXPECT_EQ(c.ErrDesc(), T(k.mensaje)) << k.entrada << " sep " << sep;
    }
  }
}

TEST(CCalcSimbCalc, SeparadorAjenoNoEsNumero) {
  SeparadorFijo fijo(',');
  CCalcSimb c;
  std::string t = "2.5";
  EXPECT_FALSE(c.Calc(t));
  EXPECT_EQ(c.ErrDesc(), T("Se esperaba el fin de la expresión."));
}

TEST(CCalcSimbCalc, LiteralDesbordadoNoTieneMensaje) {
  Avisos avisos;
  CCalcSimb c;
  std::string t = "1e400*x";
  EXPECT_FALSE(c.Calc(t));
  EXPECT_EQ(t, "1e400*x");
  EXPECT_EQ(c.ErrDesc(), "");
  ASSERT_EQ(avisos.vistos.size(), 1u);
  EXPECT_EQ(avisos.vistos[0].texto, "Falta el mensaje de error");
  EXPECT_EQ(avisos.vistos[0].icono, IconoAviso::Critico);
  EXPECT_EQ(avisos.vistos[0].titulo, "");
}

TEST(CCalcSimbCalc, ErrDescSobreviveAUnExito) {
  CCalcSimb c;
  EXPECT_EQ(c.ErrDesc(), "");
  std::string t = "x/0";
  EXPECT_FALSE(c.Calc(t));
  t = "x+x";
  EXPECT_TRUE(c.Calc(t));
  EXPECT_EQ(t, "2*x");
  EXPECT_EQ(c.ErrDesc(), T("Intentó dividir por cero"));
  // The object stays usable after any number of texts.
  t = "(x+1";
  EXPECT_FALSE(c.Calc(t));
  t = "y*y";
  EXPECT_TRUE(c.Calc(t));
  EXPECT_EQ(t, "y^2");
}

TEST(CCalcSimbCalc, TablaDeMensajes) {
  Avisos avisos;
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  const std::pair<std::int32_t, const char*> mensajes[] = {
      {514, "Intentó dividir por cero"},
      {515, "Se esperaba '('."},
      {516, "Se esperaba ')'"},
      {517, "Se esperaba expresión."},
      {518, "Se esperaba el signo ="},
      {519, "Se esperaba el fin de la expresión."},
      {520, "No se pudo despejar la variable"},
  };
  for (const auto& [codigo, texto] : mensajes)
    EXPECT_EQ(p.GetMsgErr(ERROR_BASE + codigo), T(texto)) << codigo;
  EXPECT_TRUE(avisos.vistos.empty());
  for (std::int32_t codigo : {513, 521, 65535}) EXPECT_EQ(p.GetMsgErr(ERROR_BASE + codigo), "");
  EXPECT_EQ(avisos.vistos.size(), 3u);
  // Numbers outside the class's range answer the description being handled.
  EXPECT_EQ(p.GetMsgErr(ERR_DESBORDAMIENTO, "Desbordamiento"), "Desbordamiento");
  EXPECT_EQ(p.GetMsgErr(ERROR_BASE + 512, "otra"), "otra");
  EXPECT_EQ(p.GetMsgErr(ERROR_BASE + 65536, "otra"), "otra");
  // An error of an owned object keeps its own description, even when its
  // number falls in the class's range.
  p.AsignarErrDesc(ERROR_BASE + 513, "CFunConst", T("El índice no existe"));
  EXPECT_EQ(c.ErrDesc(), T("El índice no existe"));
  p.AsignarErrDesc(ERROR_BASE + 514, "", "");
  EXPECT_EQ(c.ErrDesc(), T("Intentó dividir por cero"));
  EXPECT_EQ(avisos.vistos.size(), 3u);
}

TEST(CCalcSimbCalc, AnidamientoProfundoAgotaLaPila) {
  CCalcSimb c;
  std::string t(50000, '(');
  EXPECT_FALSE(c.Calc(t));
  EXPECT_EQ(t, std::string(50000, '('));
  EXPECT_EQ(c.ErrDesc(), T("Espacio de pila insuficiente"));
  std::string u = std::string(50000, '(') + "x" + std::string(50000, ')');
  EXPECT_FALSE(c.Calc(u));
  EXPECT_EQ(c.ErrDesc(), T("Espacio de pila insuficiente"));
  // Moderate nesting is fine.
  std::string v = std::string(200, '(') + "x+1" + std::string(200, ')') + "*2";
  ASSERT_TRUE(c.Calc(v)) << c.ErrDesc();
  EXPECT_EQ(v, "2*x+2");
}

TEST(CCalcSimbCalc, TextosLargosDesbordan) {
  CCalcSimb c;
  // One line longer than the 16-bit columns of the lexer.
  std::string linea;
  while (linea.size() < 33000) linea += "x+";
  linea += "x";
  EXPECT_FALSE(c.Calc(linea));
  EXPECT_EQ(c.ErrDesc(), T("Desbordamiento"));
  // Short lines whose simplified text outgrows the 16-bit positions.
  const std::string nombre(30, 'v');
  std::string lineas = nombre + "0";
  for (int i = 1; i < 1200; ++i) lineas += "\r\n+" + nombre + std::to_string(i) + "*w";
  const std::string copia = lineas;
  EXPECT_FALSE(c.Calc(lineas));
  EXPECT_TRUE(lineas == copia);
  EXPECT_EQ(c.ErrDesc(), T("Desbordamiento"));
}

// Any bytes give a text or a failure with a message: never a crash, a hang
// or an escaping exception, and a failure leaves the argument unchanged.
TEST(CCalcSimbCalc, CualquierTextoTerminaBien) {
  const std::string alfabeto = "xyE1e2.,+-*/^()\xB7 0_Sin(Pi)=\"'\r\n\xF1\xFF";
  std::mt19937 gen(12345);
  std::uniform_int_distribution<int> largo(0, 24), letra(0, static_cast<int>(alfabeto.size()) - 1),
      byte(0, 255);
  for (bool numerico : {false, true}) {
    CCalcSimb c;
    c.CalcExpNum(numerico);
    Avisos avisos;  // literals out of range show the missing-message box
    for (int n = 0; n < 3000; ++n) {
      std::string t;
      const int l = largo(gen);
      for (int k = 0; k < l; ++k)
        t += n % 5 == 0 ? static_cast<char>(byte(gen)) : alfabeto[letra(gen)];
      const std::string antes = t;
      if (!c.Calc(t)) {
        EXPECT_EQ(t, antes);
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
