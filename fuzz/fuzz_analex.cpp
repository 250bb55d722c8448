// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex token loop under each configuration the program uses (syntax
// checker, calculator, solver, conversions) and one whose options come from
// the first byte of the input. Properties of the walk:
//  - it ends: at most one token per byte, then TOK_FA_, and TOK_FA_ again;
//  - every token's Lex is the buffer text just before the read position;
//  - identifiers start with a letter, numbers with a digit, Col - len(Lex)
//    is a valid column, Lin never goes back;
//  - Token's value, IndCls, UltInd and AntInd agree;
//  - a look-ahead (EsClaseToken, VieneToken) leaves the state as it was.
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "lexer/CAnaLex.h"

using orvanta::CAnaLex;

namespace {

void Operadores(CAnaLex& a, std::initializer_list<std::pair<int, const char*>> ops) {
  for (const auto& [i, t] : ops) a.Operador_Add(static_cast<std::int16_t>(i), orvanta::T(t));
}

// The configurations the program's classes make at construction.
void ConfigSintaxis(CAnaLex& a) {
  a.IgnorarComentarios(true);
  a.IgnorarFinalesLinea(false);
  a.SepDecLocal(true);
  Operadores(a, {{0, "+"}, {1, "-"}, {2, "*"}, {2, "·"}, {3, "/"}, {4, "^"}, {5, "("},
                 {6, ")"}, {10, "="}, {11, ">"}, {12, "<"}, {7, ">="}, {7, "=>"},
                 {8, "<="}, {8, "=<"}, {9, "<>"}, {9, "><"}});
}
void ConfigCalculo(CAnaLex& a) {
  a.IgnorarComentarios(true);
  a.IgnorarEspacios(true);
  a.IgnorarFinalesLinea(true);
  a.SepDecLocal(true);
  Operadores(a, {{0, "+"}, {1, "-"}, {2, "*"}, {2, "·"}, {3, "/"}, {4, "^"}, {5, "("},
                 {6, ")"}, {7, "="}});
}
void ConfigSistema(CAnaLex& a) {
  Operadores(a, {{0, "+"}, {1, "-"}, {2, "*"}, {2, "·"}});
  a.SepDecLocal(true);
}
void ConfigConversion(CAnaLex& a) {
  a.OprCom(orvanta::T("¡"));
  a.SepDecLocal(true);
  Operadores(a, {{0, "'"}, {1, "''"}, {2, "º"}, {3, "*"}, {3, "·"}, {4, "+"}, {5, "-"}});
}
// Every option and marker the class offers, chosen by one byte.
void ConfigLibre(CAnaLex& a, std::uint8_t b) {
  a.IgnorarFinalesLinea(b & 1);
  a.IgnorarComentarios(b & 2);
  a.IgnorarEspacios(b & 4);
  a.IgnorarMayusMinus(b & 8);
  a.IgnorarContLinea(b & 16);
  a.ModelChar((b & 32) ? CAnaLex::MODEL_CHAR_C_ : CAnaLex::MODEL_CHAR_USER_);
  a.SepDecLocal(b & 64);
  if (b & 128) {
    a.OprCad("'");
    a.OprCaracter("\"");
    a.OprCom("#");
    a.OprComMLIni("{");
    a.OprComMLFin("}");
    a.OprContLinea("&");
  }
  Operadores(a, {{0, "+"}, {1, "-"}, {2, "*"}, {3, "/"}, {4, "="}, {5, "<"}, {6, "<="},
                 {7, "<>"}, {-1, "¡"}, {4096, "=>"}, {8, "("}, {9, ")"}});
  a.PalReser_Add(20, "si");
  a.PalReser_Add(21, orvanta::T("AÑO"));
  a.PalReser_Add(22, "x_2");
}

struct Foto {
  std::int32_t p, lin;
  std::int16_t col, ultCol, indCls, ultInd, antInd;
  std::string lex, lexCad;
  bool operator==(const Foto&) const = default;
};
Foto Tomar(const CAnaLex& a) {
  return {a.pBuffer(), a.Lin(), a.Col(), a.UltCol(), a.IndCls(), a.UltInd(), a.AntInd(),
          a.Lex(), a.LexCad()};
}

void Recorrer(CAnaLex& a, const std::string& s, const char* nombre) {
  const std::string q = std::string(nombre) + ", texto \"" + fuzz::Mostrar(s) + "\"";
  a.Buffer(s);
  fuzz::Exigir(a.Buffer() == s, "Buffer no devuelve el texto cargado: " + q);
  std::int32_t linAnt = 1;
  std::int16_t ultAnt = a.UltInd();
  for (std::size_t n = 0;; ++n) {
    fuzz::Exigir(n <= s.size() + 1, "Token no llega a TOK_FA_: " + q);

    const Foto antes = Tomar(a);
    a.EsClaseToken(static_cast<std::int16_t>(CAnaLex::TOK_ID_));
    a.VieneToken(static_cast<std::int16_t>(n & 1 ? 0 : CAnaLex::TOK_FA_));
    fuzz::Exigir(Tomar(a) == antes, "una anticipación cambió el estado: " + q);

    std::int32_t t = 0;
    try {
      t = a.Token();
    } catch (const orvanta::Error& e) {
      // Only an over-long line may stop the walk, and it leaves the state.
      fuzz::Exigir(e.Number() == orvanta::ERR_DESBORDAMIENTO,
                   "Token lanzó el error " + std::to_string(e.Number()) + ": " + q);
      fuzz::Exigir(Tomar(a) == antes, "Token falló y cambió el estado: " + q);
      return;
    }
    const std::string& lex = a.Lex();
    const std::int32_t p = a.pBuffer();
    fuzz::Exigir(a.AntInd() == ultAnt, "AntInd no es el UltInd anterior: " + q);
    fuzz::Exigir(a.UltInd() == t, "UltInd distinto del valor de Token: " + q);
    if (t <= CAnaLex::MAX_INDICE_USUARIO_) {
      fuzz::Exigir(a.IndCls() == CAnaLex::TOK_OPR_ || a.IndCls() == CAnaLex::TOK_PC_,
                   "índice de usuario con una clase que no es operador ni palabra: " + q);
    } else {
      fuzz::Exigir(t <= CAnaLex::TOK_PC_ && a.IndCls() == t, "clase incoherente: " + q);
    }
    ultAnt = a.UltInd();
    fuzz::Exigir(p >= 0 && static_cast<std::size_t>(p) <= s.size() &&
                     static_cast<std::size_t>(p) >= lex.size() &&
                     s.compare(p - lex.size(), lex.size(), lex) == 0,
                 "Lex no es el texto que precede a la posición: " + q);
    fuzz::Exigir(a.Lin() >= linAnt, "Lin retrocedió: " + q);
    linAnt = a.Lin();
    if (t == CAnaLex::TOK_FA_) {
      fuzz::Exigir(lex.empty() && static_cast<std::size_t>(p) == s.size(),
                   "TOK_FA_ antes del final del texto: " + q);
      fuzz::Exigir(a.Token() == CAnaLex::TOK_FA_ && a.Lex().empty() && a.pBuffer() == p,
                   "un Token tras TOK_FA_ no vuelve a dar TOK_FA_: " + q);
      return;
    }
    fuzz::Exigir(!lex.empty(), "token vacío: " + q);
    if (t != CAnaLex::TOK_FL_ && t != CAnaLex::TOK_COM_) {
      fuzz::Exigir(a.Col() - static_cast<int>(lex.size()) >= 1,
                   "columna de inicio del token menor que 1: " + q);
    }
    const unsigned char c0 = static_cast<unsigned char>(lex[0]);
    if (t == CAnaLex::TOK_NUM_) fuzz::Exigir(c0 >= '0' && c0 <= '9', "número sin cifra: " + q);
    if (t == CAnaLex::TOK_ID_) {
      orvanta::CUtil u;
      fuzz::Exigir(u.EsId(lex), "TOK_ID_ que no es identificador: " + q);
    }
    if (t == CAnaLex::TOK_DESC_) {
      fuzz::Exigir(lex.size() == 1 && a.LexChar() == c0, "TOK_DESC_ mal formado: " + q);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  fuzz::ConAmbosSeparadores([&](char) {
    {
      CAnaLex a;
      ConfigSintaxis(a);
      Recorrer(a, s, "sintaxis");
    }
    {
      CAnaLex a;
      ConfigCalculo(a);
      Recorrer(a, s, "cálculo");
    }
    {
      CAnaLex a;
      ConfigSistema(a);
      Recorrer(a, s, "sistema");
    }
    {
      CAnaLex a;
      ConfigConversion(a);
      Recorrer(a, s, "conversión");
    }
    if (size > 0) {
      CAnaLex a;
      ConfigLibre(a, data[0]);
      Recorrer(a, s.substr(1), "libre");
    }
  });
  return 0;
}
