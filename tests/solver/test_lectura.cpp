// SPDX-License-Identifier: GPL-3.0-or-later
// Preparation of the equations and the reading of simplified equations
// into coefficient rows.
#include "PruebaSistLin.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {

// Preparar turns each equation into one text, left side minus right side. The parentheses make the
// minus reach the whole right side: without them «2*x+y=3-x» would become 2*x+y-3-x, with the
// wrong sign on the last x. Nothing is simplified yet, so an identity stays as «x-(x)».
TEST_F(CSistLinPrueba, DividirYTrasponer) {
  CSistLin s;
  EXPECT_EQ(Preparar(s, "2*x+y=3-x"), std::vector<std::string>{"2*x+y-(3-x)"});
  EXPECT_EQ(Preparar(s, "x=1\r\ny=2"), (std::vector<std::string>{"x-(1)", "y-(2)"}));
  EXPECT_EQ(Preparar(s, "x=x"), std::vector<std::string>{"x-(x)"});
}

TEST_F(CSistLinPrueba, LeeFormasLineales) {
  struct Caso {
    std::vector<std::string> textos;
    std::vector<Fila> filas;
    std::vector<std::string> nombres;  // insertion order
  };
  // A row holds one coefficient per unknown of the whole system, then the constant moved to the
  // right side with its sign changed: «2*x+3*y-5» gives 2, 3, 5. So «x-1» has zeros for y and z
  // when later equations bring them in. «X» and «x» share a column under the first spelling.
  const std::vector<Caso> casos = {
      {{"2*x+3*y-5"}, {{2, 3, 5}}, {"x", "y"}},
      {{"-x+y"}, {{-1, 1, 0}}, {"x", "y"}},
      {{"-2\xB7z-7"}, {{-2, 7}}, {"z"}},
      {{"x-1", "y-2", "x+z"}, {{1, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 1, 0}}, {"x", "y", "z"}},
      {{"0", "x-1"}, {{0, 0}, {1, 1}}, {"x"}},
      {{"-1", "x"}, {{0, 1}, {1, 0}}, {"x"}},
      {{"X-1", "x-2"}, {{1, 1}, {1, 2}}, {"X"}},
      {{"-7+x"}, {{1, 7}}, {"x"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textos[0]);
    CSistLin s;
    EXPECT_EQ(Leer(s, c.textos), c.filas);
    // Stops here on a wrong count, so that the loop below never asks for a name out of range.
    ASSERT_EQ(s.NSols(), static_cast<std::int16_t>(c.nombres.size()));
    for (std::size_t i = 0; i < c.nombres.size(); ++i) {
      EXPECT_EQ(Nombre(s, static_cast<int>(i)), c.nombres[i]);
    }
  }
  // Numbers are read with the separator in force.
  for (char sep : {',', '.'}) {
    SetDecimalSeparator(sep);
    CSistLin s;
    EXPECT_EQ(Leer(s, {std::string("0") + sep + "5*x-1" + sep + "25"}), (std::vector<Fila>{{0.5, 1.25}}));
    SetDecimalSeparator('\0');
  }
}

TEST_F(CSistLinPrueba, RechazaLoQueNoEsLineal) {
  // Each equation and the term the message names (none: a term is missing).
  const std::vector<std::pair<std::string, std::string>> malos = {
      {"x*y", "x*y"},          {"x^2", "x^2"},         {"2x", "2x"},
      {"x/y", "x/y"},          {"2*(x)", "2*(x)"},     {"+x", "+x"},
      {"x+-2", "-2"},          {"", ""},               {"x+", ""},
      {"2*3", "2*3"},          {"3-x*y+1", "x*y"},     {"1E-05*x*y-1", "1E-05*x*y"},
      {"2*sin(x-y)+x", "2*sin(x-y)"},                 {"x^-1+y", "x^-1"},
      {"x*" + std::string(60, 'y'), "x*" + std::string(38, 'y') + T("…")}};
  for (const auto& [t, termino] : malos) {
    SCOPED_TRACE(t);
    CSistLin s;
    try {
      // A valid equation goes first, so the message must say number 2.
      Leer(s, {"x-1", t});
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), ERROR_BASE + 513);
      EXPECT_EQ(e.Source(), "CSistLin");
      EXPECT_EQ(e.Description(),
                T("La ecuación n.º 2 no tiene el formato de una ecuación lineal") +
                    (termino.empty() ? T(": le falta un término.")
                                     : T(": el término «") + termino +
                                           T("» no es un número ni un número por una incógnita.")));
    }
  }
  // No unknowns: only identities is nothing to solve; a contradiction is
  // read (a row without coefficients and term 1).
  CSistLin s;
  EXPECT_EQ(Leer(s, {"0", "-1"}), (std::vector<Fila>{{0}, {1}}));
  try {
    Leer(s, {"0", "0"});
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    // Nothing to solve has its own number, apart from the 513 of a malformed term.
    EXPECT_EQ(e.Number(), ERROR_BASE + 514);
    EXPECT_EQ(e.Source(), "CSistLin");
  }
}

}  // namespace orvanta
