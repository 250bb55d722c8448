// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex.Token: the recognisers and their order, separators, comments, line
// ends and continuations, and the line/column bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/CAnaLex.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Drives CAnaLex over short texts and checks the classes, texts and positions it reports.
// Comprobar has Tokens load a text with Buffer and call Token until FA, then compares the whole
// list. Checks on position or on a decoded literal call Token by hand, because Lex, Col and Lin
// describe the token read last. Settings stay on an analyser from one text to the next, so the
// order of setting calls and tables within a test matters. Plain numbers used as token values are
// the indices given to Operador_Add or PalReser_Add.
constexpr int CAR = CAnaLex::TOK_CARACTER_, CAD = CAnaLex::TOK_CAD_, COM = CAnaLex::TOK_COM_,
              DESC = CAnaLex::TOK_DESC_, ESP = CAnaLex::TOK_ESP_, FA = CAnaLex::TOK_FA_,
              FL = CAnaLex::TOK_FL_, ID = CAnaLex::TOK_ID_, NUM = CAnaLex::TOK_NUM_,
              HEX = CAnaLex::TOK_NUM_HEX_;

struct Tok {
  int valor;
  std::string lex;
  // Position is not part of a token here, so the table tests say nothing about lines or columns.
  bool operator==(const Tok&) const = default;
};

// Lets gtest print a mismatched list as values and texts instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
  return os << "{" << t.valor << ", \"" << t.lex << "\"}";
}

// The analyser of the examples: "+", "-", "*", "/", "=", "<", "<=", "<>" with
// the indices 0 to 7, "." as the separator.
void Operadores(CAnaLex& a) {
  const char* ops[] = {"+", "-", "*", "/", "=", "<", "<=", "<>"};
  for (int i = 0; i < 8; ++i) a.Operador_Add(static_cast<std::int16_t>(i), ops[i]);
  // Fixes "." so that the number cases do not depend on the locale's separator.
  a.SepDecLocal(false);
}

// Every token up to and including TOK_FA_.
std::vector<Tok> Tokens(CAnaLex& a, const std::string& texto) {
  a.Buffer(texto);
  std::vector<Tok> r;
  // The bound keeps an analyser that never reaches FA from hanging the run: the list ends without
  // FA and the comparison fails.
  for (int i = 0; i < 10000; ++i) {
    int v = a.Token();
    r.push_back({v, a.Lex()});
    if (v == FA) break;
  }
  return r;
}

struct Caso {
  const char* texto;
  std::vector<Tok> esperado;
};

// One analyser serves all the cases, so each text after the first also checks that Buffer starts
// afresh. The closing FA with empty text is added here and must not be written in the tables.
void Comprobar(CAnaLex& a, const std::vector<Caso>& casos) {
  for (const auto& c : casos) {
    auto esperado = c.esperado;
    esperado.push_back({FA, ""});
    EXPECT_EQ(Tokens(a, c.texto), esperado) << "text: " << c.texto;
  }
}

TEST(CAnaLexToken, IdentifiersNumbersAndHex) {
  CAnaLex a;
  Operadores(a);
  // A number takes a fraction or an exponent only when digits follow. "1e+" therefore gives back
  // "e+" and yields NUM "1", ID "e" and operator 0. Case matters in the exponent letter: "2d-3"
  // and "1F5" are single numbers, while "1D5" and "1f5" split after the 1.
  Comprobar(a, {
      {"x1_a  b_", {{ID, "x1_a"}, {ID, "b_"}}},
      {"a__b_", {{ID, "a__b_"}}},
      {"\xF1" "and\xFA \xC1" "rbol", {{ID, "\xF1" "and\xFA"}, {ID, "\xC1" "rbol"}}},  // ñandú Árbol
      {"\xE0x", {{DESC, "\xE0"}, {ID, "x"}}},                              // à is no letter
      {"_x", {{DESC, "_"}, {ID, "x"}}},
      {"9a", {{NUM, "9"}, {ID, "a"}}},
      {"12.5e-3x", {{NUM, "12.5e-3"}, {ID, "x"}}},
      {"12.", {{NUM, "12"}, {DESC, "."}}},
      {".5", {{DESC, "."}, {NUM, "5"}}},
      {"1e+2", {{NUM, "1e+2"}}},
      {"1e+", {{NUM, "1"}, {ID, "e"}, {0, "+"}}},
      {"1e", {{NUM, "1"}, {ID, "e"}}},
      {"1.5.3", {{NUM, "1.5"}, {DESC, "."}, {NUM, "3"}}},
      {"2.5e-3x", {{NUM, "2.5e-3"}, {ID, "x"}}},
      {"1E5 1e5 2d-3 1F5", {{NUM, "1E5"}, {NUM, "1e5"}, {NUM, "2d-3"}, {NUM, "1F5"}}},
      {"1D5", {{NUM, "1"}, {ID, "D5"}}},
      {"1f5", {{NUM, "1"}, {ID, "f5"}}},
      {"3.e5", {{NUM, "3"}, {DESC, "."}, {ID, "e5"}}},
      {"007.250", {{NUM, "007.250"}}},
      {"-5", {{1, "-"}, {NUM, "5"}}},
      {"&hFFg", {{HEX, "&hFF"}, {ID, "g"}}},
      {"&H0a9 &h", {{HEX, "&H0a9"}, {DESC, "&"}, {ID, "h"}}},
      {"&", {{DESC, "&"}}},
      {"&x1", {{DESC, "&"}, {ID, "x1"}}},
  });
}

TEST(CAnaLexToken, DecimalSeparatorFollowsTheLocale) {
  CAnaLex a;
  Operadores(a);
  a.SepDecLocal(true);
  SetDecimalSeparator(',');
  // In "1,5e3,2" the first comma opens the fraction and the exponent closes the number, so the
  // second comma is left over as DESC.
  Comprobar(a, {{"2,5", {{NUM, "2,5"}}},
                {"2.5", {{NUM, "2"}, {DESC, "."}, {NUM, "5"}}},
                {"1,5e3,2", {{NUM, "1,5e3"}, {DESC, ","}, {NUM, "2"}}}});
  // Changed without touching the analyser: the new separator must apply to the next text.
  SetDecimalSeparator('.');
  Comprobar(a, {{"2.5", {{NUM, "2.5"}}}, {"2,5", {{NUM, "2"}, {DESC, ","}, {NUM, "5"}}}});
  // SepDecLocal false: always ".", whatever the locale says.
  SetDecimalSeparator(',');
  a.SepDecLocal(false);
  Comprobar(a, {{"2.5", {{NUM, "2.5"}}}, {"2,5", {{NUM, "2"}, {DESC, ","}, {NUM, "5"}}}});
  // The separator lives outside the analyser, so leaving ',' set would reach later tests.
  SetDecimalSeparator('\0');
}

TEST(CAnaLexToken, OperatorsLongestMatch) {
  CAnaLex a;
  Operadores(a);
  // In "<<=<" no operator starts with "<<", so the first "<" stands alone (5); the next two
  // characters then match "<=" (6) rather than "<".
  Comprobar(a, {
      {"a<=b", {{ID, "a"}, {6, "<="}, {ID, "b"}}},
      {"a< =b", {{ID, "a"}, {5, "<"}, {4, "="}, {ID, "b"}}},
      {"a<>b", {{ID, "a"}, {7, "<>"}, {ID, "b"}}},
      {"<<=<", {{5, "<"}, {6, "<="}, {5, "<"}}},
      {"a>b", {{ID, "a"}, {DESC, ">"}, {ID, "b"}}},
  });
  // Operators sharing an index, and a three-character one.
  CAnaLex b;
  b.Operador_Add(2, "*");
  b.Operador_Add(2, "\xB7");
  b.Operador_Add(9, "**");
  b.Operador_Add(8, "**=");
  // "***=**=*" is cut greedily from the left: "**" (9), since "***" is no operator, then "*" (2).
  // The "=" that remains is not an operator of this analyser and comes out as DESC.
  Comprobar(b, {{"a\xB7" "b*c", {{ID, "a"}, {2, "\xB7"}, {ID, "b"}, {2, "*"}, {ID, "c"}}},
                {"***=**=*", {{9, "**"}, {2, "*"}, {DESC, "="}, {8, "**="}, {2, "*"}}}});
}

TEST(CAnaLexToken, StringAndCharacterLiterals) {
  CAnaLex a;
  Operadores(a);
  a.Buffer("\"a\"\"b\"");
  EXPECT_EQ(a.Token(), CAD);
  EXPECT_EQ(a.Lex(), "\"a\"\"b\"");
  // Lex keeps the literal as written; LexCad drops the delimiters and turns each doubled one into
  // one. The six characters leave Col at 7, the column after the token.
  EXPECT_EQ(a.LexCad(), "a\"b");
  EXPECT_EQ(a.Col(), 7);
  // Six quotes are an outer pair around two doubled ones, so the value is two quotes. The pair
  // after the space is an empty string, which is valid.
  a.Buffer("\"\"\"\"\"\" \"\"");
  EXPECT_EQ(a.Token(), CAD);
  EXPECT_EQ(a.LexCad(), "\"\"");
  EXPECT_EQ(a.Token(), CAD);
  EXPECT_EQ(a.LexCad(), "");
  EXPECT_EQ(a.Lex(), "\"\"");
  const std::string largo = std::string(300, 'a') + "\"\"" + std::string(300, 'b');
  a.Buffer("\"" + largo + "\"x");
  EXPECT_EQ(a.Token(), CAD);
  EXPECT_EQ(a.LexCad(), std::string(300, 'a') + "\"" + std::string(300, 'b'));
  // 300 + 2 + 300 characters and two delimiters make 604, so the next column is 605.
  EXPECT_EQ(a.Col(), 605);
  EXPECT_EQ(a.Token(), ID);
  a.Buffer("\"abc");
  EXPECT_EQ(a.Token(), DESC);
  EXPECT_EQ(a.LexChar(), 34);
  // In "x"" the last two quotes read as a doubled one, so the string never closes. Only its first
  // quote is returned, as DESC, and reading resumes at x, where the two quotes now form an empty
  // string. A character literal needs exactly one character, so '' is two DESC.
  Comprobar(a, {
      {"\"a\r\nb\"", {{DESC, "\""}, {ID, "a"}, {FL, "\r\n"}, {ID, "b"}, {DESC, "\""}}},
      {"\"x\"\"", {{DESC, "\""}, {ID, "x"}, {CAD, "\"\""}}},
      {"'a' ''", {{CAR, "'a'"}, {DESC, "'"}, {DESC, "'"}}},
      {"'ab'", {{DESC, "'"}, {ID, "ab"}, {DESC, "'"}}},
      {"'", {{DESC, "'"}}},
      {"'\n'", {{DESC, "'"}, {FL, "\n"}, {DESC, "'"}}},
  });
  a.Buffer("'\xF1'");
  EXPECT_EQ(a.Token(), CAR);
  // The code is the unsigned byte, 241, not a negative char.
  EXPECT_EQ(a.LexChar(), 241);

  // Other delimiters, several characters long.
  CAnaLex b;
  b.OprCad("$$");
  b.OprCaracter("#");
  // The doubled delimiter $$$$ stands for one $$. The unclosed $$c gives back a single "$",
  // because DESC takes one character and not the whole delimiter.
  b.Buffer("$$a$$$$b$$ #z# $$c");
  EXPECT_EQ(b.Token(), CAD);
  EXPECT_EQ(b.LexCad(), "a$$b");
  EXPECT_EQ(b.Token(), CAR);
  EXPECT_EQ(b.LexChar(), 'z');
  EXPECT_EQ(b.Lex(), "#z#");
  EXPECT_EQ(b.Token(), DESC);
  EXPECT_EQ(b.Lex(), "$");
}

TEST(CAnaLexToken, CharacterLiteralsCModel) {
  CAnaLex a;
  a.ModelChar(CAnaLex::MODEL_CHAR_C_);
  a.OprCaracter("#");  // the C model ignores it
  // Hexadecimal escapes take two digits; octal ones take a 0 and three octal digits, so '\0101' is
  // 1·64 + 0·8 + 1 = 65.
  const std::pair<const char*, int> validos[] = {
      {"'\\n'", 10}, {"'\\t'", 9},   {"'\\v'", 11},    {"'\\b'", 8},     {"'\\r'", 13},
      {"'\\f'", 12}, {"'\\a'", 7},   {"'\\''", 39},    {"'\\,'", 44},    {"'\\\\'", 92},
      {"'\\x41'", 65}, {"'\\xfF'", 255}, {"'\\0101'", 65}, {"'\\0377'", 255}, {"'a'", 97},
      {"'\"'", 34},  {"'\xB7'", 183}};
  for (const auto& [texto, codigo] : validos) {
    a.Buffer(texto);
    EXPECT_EQ(a.Token(), CAR) << texto;
    EXPECT_EQ(a.LexChar(), codigo) << texto;
    EXPECT_EQ(a.Lex(), texto);
    // FA straight afterwards proves that the literal took the whole text.
    EXPECT_EQ(a.Token(), FA) << texto;
  }
  // '\0400' would be 256, beyond one byte. A bare comma is refused although '\,' is accepted. Each
  // failure consumes only the opening quote.
  for (const char* texto : {"'\\0'", "','", "'\\q'", "'\\0400'", "'\\08'", "'\\x4'", "'\\x4g'",
                            "''", "'ab'", "'\\n", "'a", "'\\", "'\\0101"}) {
    a.Buffer(texto);
    EXPECT_EQ(a.Token(), DESC) << texto;
    EXPECT_EQ(a.Lex(), "'");
  }
}

TEST(CAnaLexToken, LineEndsAndComments) {
  CAnaLex a;
  Operadores(a);
  a.Buffer("a // note\r\nb");
  EXPECT_EQ(a.Token(), ID);
  EXPECT_EQ(a.Token(), FL);
  EXPECT_EQ(a.Lex(), "\r\n");
  // On a line end Lin and Col already describe the next line; UltCol keeps the column where the
  // old one ended, 10 here, after the nine characters of "a // note".
  EXPECT_EQ(a.Lin(), 2);
  EXPECT_EQ(a.UltCol(), 10);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.Token(), ID);
  EXPECT_EQ(a.Token(), FA);

  a.Buffer("a\rb\nc\r\nd\n\re");
  std::vector<int> lineas;
  std::vector<Tok> toks;
  for (int v = a.Token(); v != FA; v = a.Token()) {
    toks.push_back({v, a.Lex()});
    lineas.push_back(a.Lin());
  }
  EXPECT_EQ(toks, (std::vector<Tok>{{ID, "a"}, {FL, "\r"}, {ID, "b"}, {FL, "\n"}, {ID, "c"},
                                     {FL, "\r\n"}, {ID, "d"}, {FL, "\n"}, {FL, "\r"}, {ID, "e"}}));
  EXPECT_EQ(lineas.back(), 6);

  a.IgnorarComentarios(false);
  // With comments no longer skipped, the operator "/" is matched before the comment marker. The
  // analyser b below has no operators and returns COM for the same text.
  Comprobar(a, {{"a // note\r\nb",
                 {{ID, "a"}, {3, "/"}, {3, "/"}, {ID, "note"}, {FL, "\r\n"}, {ID, "b"}}}});
  CAnaLex b;
  b.IgnorarComentarios(false);
  Comprobar(b, {{"a // note\r\nb", {{ID, "a"}, {COM, "// note"}, {FL, "\r\n"}, {ID, "b"}}},
                {"//", {{COM, "//"}}},
                {"/* x */", {{DESC, "/"}, {DESC, "*"}, {ID, "x"}, {DESC, "*"}, {DESC, "/"}}}});
  // Multi-line comments exist only while line ends are ignored.
  b.IgnorarFinalesLinea(true);
  b.Buffer("/* x\r\ny */z /* open\n");
  EXPECT_EQ(b.Token(), COM);
  EXPECT_EQ(b.Lex(), "/* x\r\ny */");
  EXPECT_EQ(b.Lin(), 2);
  EXPECT_EQ(b.Col(), 5);
  EXPECT_EQ(b.Token(), ID);
  EXPECT_EQ(b.Token(), COM);
  EXPECT_EQ(b.Lex(), "/* open\n");
  EXPECT_EQ(b.Lin(), 3);
  EXPECT_EQ(b.Token(), FA);

  CAnaLex c;
  Operadores(c);
  c.IgnorarFinalesLinea(true);
  c.Buffer("a /* b\r\nc */ d");
  EXPECT_EQ(c.Token(), ID);
  EXPECT_EQ(c.Token(), ID);
  EXPECT_EQ(c.Lex(), "d");
  EXPECT_EQ(c.Lin(), 2);
  EXPECT_EQ(c.Col(), 7);
  Comprobar(c, {{"a /* b", {{ID, "a"}}},
                {"a /* /* */ b */", {{ID, "a"}, {ID, "b"}, {2, "*"}, {3, "/"}}},
                {"a // c\r\n\r\nb // d", {{ID, "a"}, {ID, "b"}}}});
  c.IgnorarFinalesLinea(false);
  Comprobar(c, {{"/* c */", {{3, "/"}, {2, "*"}, {ID, "c"}, {2, "*"}, {3, "/"}}}});

  // A custom comment marker.
  CAnaLex d;
  d.OprCom("\xA1");
  Comprobar(d, {{"x \xA1 y\ny", {{ID, "x"}, {FL, "\n"}, {ID, "y"}}}});
}

TEST(CAnaLexToken, SpacesReturnedOrSkipped) {
  CAnaLex a;
  Operadores(a);
  a.IgnorarEspacios(false);
  // A run of blanks is one token. A continuation leaves neither a line end nor a token of its own,
  // only the blank before it.
  Comprobar(a, {{"a \t\v\fb ", {{ID, "a"}, {ESP, " \t\v\f"}, {ID, "b"}, {ESP, " "}}},
                {"1 _\r\n2", {{NUM, "1"}, {ESP, " "}, {NUM, "2"}}}});
}

TEST(CAnaLexToken, LineContinuation) {
  CAnaLex a;
  Operadores(a);
  a.Buffer("x = 1 _\r\n+ 2");
  std::vector<Tok> toks;
  for (int v = a.Token(); v != FA; v = a.Token()) {
    toks.push_back({v, a.Lex()});
    // Value 0 is the "+", the first token after the continuation. Col less the length gives the
    // column where it starts.
    if (v == 0) {
      EXPECT_EQ(a.Lin(), 2);
      EXPECT_EQ(a.Col() - static_cast<int>(a.Lex().size()), 1);
      EXPECT_EQ(a.UltCol(), 7);  // the column of the marker
    }
  }
  EXPECT_EQ(toks, (std::vector<Tok>{{ID, "x"}, {4, "="}, {NUM, "1"}, {0, "+"}, {NUM, "2"}}));
  // The marker needs a blank before it and only blanks between it and the line end. In "a _\n_\nb"
  // the second "_" opens its line, so it is DESC and its line end is returned.
  Comprobar(a, {
      {"x = 1_\r\n+ 2", {{ID, "x"}, {4, "="}, {NUM, "1"}, {DESC, "_"}, {FL, "\r\n"}, {0, "+"},
                         {NUM, "2"}}},
      {"a \t_ \t\nb", {{ID, "a"}, {ID, "b"}}},
      {"a _ b", {{ID, "a"}, {DESC, "_"}, {ID, "b"}}},
      {"a _", {{ID, "a"}, {DESC, "_"}}},
      {"a _\n_\nb", {{ID, "a"}, {DESC, "_"}, {FL, "\n"}, {ID, "b"}}},
  });
  a.IgnorarContLinea(false);
  Comprobar(a, {{"a _\nb", {{ID, "a"}, {DESC, "_"}, {FL, "\n"}, {ID, "b"}}}});
  CAnaLex b;
  b.OprContLinea("..");
  Comprobar(b, {{"a ..\nb", {{ID, "a"}, {ID, "b"}}}, {"a _\nb", {{ID, "a"}, {DESC, "_"}, {FL, "\n"}, {ID, "b"}}}});
}

TEST(CAnaLexToken, OrderOfRecognisers) {
  // Delimiters and "&" are claimed before operators of the same text.
  CAnaLex a;
  a.Operador_Add(1, "\"");
  a.Operador_Add(2, "'");
  a.Operador_Add(3, "&");
  a.Operador_Add(4, "_");
  // The operators take over only where the literal, number or continuation fails: the closed "s"
  // is CAD, while the quote of the unclosed one is operator 1.
  Comprobar(a, {
      {"\"s\" \"t", {{CAD, "\"s\""}, {1, "\""}, {ID, "t"}}},
      {"'c' ''", {{CAR, "'c'"}, {2, "'"}, {2, "'"}}},
      {"&h1 &x", {{HEX, "&h1"}, {3, "&"}, {ID, "x"}}},
      {"a _\nb _c", {{ID, "a"}, {ID, "b"}, {4, "_"}, {ID, "c"}}},
  });
  // A reserved word is never found inside a longer name.
  CAnaLex b;
  b.PalReser_Add(7, "si");
  // Reserved words match in either case, and Lex keeps the spelling of the text.
  Comprobar(b, {{"si sino Si", {{7, "si"}, {ID, "sino"}, {7, "Si"}}}});
}

TEST(CAnaLexToken, ColumnsAfterEveryKindOfToken) {
  CAnaLex a;
  Operadores(a);
  a.IgnorarEspacios(false);
  a.IgnorarComentarios(false);
  a.Operador_Add(20, "(");
  // token: class, first column, line
  a.Buffer("ab 12.5 &h1F 'c' \"s\"\"t\" <= ( # // fin\r\n  x\n");
  struct Pos {
    int valor, col, lin;
  };
  const std::vector<Pos> esperado = {
      {ID, 1, 1},  {ESP, 3, 1},  {NUM, 4, 1}, {ESP, 8, 1},  {HEX, 9, 1},  {ESP, 13, 1},
      {CAR, 14, 1}, {ESP, 17, 1}, {CAD, 18, 1}, {ESP, 24, 1}, {6, 25, 1},   {ESP, 27, 1},
      {20, 28, 1}, {ESP, 29, 1}, {DESC, 30, 1}, {ESP, 31, 1}, {3, 32, 1},  {3, 33, 1},
      {ESP, 34, 1}, {ID, 35, 1}, {FL, 0, 2},    {ESP, 1, 2},  {ID, 3, 2},  {FL, 0, 3}, {FA, 1, 3}};
  for (const auto& e : esperado) {
    const int v = a.Token();
    // A wrong class stops the test, since the rows after it would no longer line up with the
    // tokens.
    ASSERT_EQ(v, e.valor) << a.Lex();
    EXPECT_EQ(a.Lin(), e.lin) << a.Lex();
    // After a line end Col belongs to the next line, so the start cannot be worked out from it;
    // the 0 in those rows is not compared.
    if (v == FL) {
      EXPECT_EQ(a.Col(), 1);
    } else {
      EXPECT_EQ(a.Col() - static_cast<int>(a.Lex().size()), e.col) << a.Lex();
    }
  }
  EXPECT_EQ(a.UltCol(), 4);

  // Comments returned as tokens, reserved words and C-model literals.
  CAnaLex b;
  b.IgnorarComentarios(false);
  b.ModelChar(CAnaLex::MODEL_CHAR_C_);
  b.PalReser_Add(1, "si");
  b.Buffer("SI '\\x41' '\\0101' // fin\r\nx");
  const std::vector<Pos> esperadoB = {{1, 1, 1},     {CAR, 4, 1}, {CAR, 11, 1},
                                      {COM, 19, 1},  {FL, 0, 2},  {ID, 1, 2}};
  for (const auto& e : esperadoB) {
    const int v = b.Token();
    ASSERT_EQ(v, e.valor) << b.Lex();
    EXPECT_EQ(b.Lin(), e.lin) << b.Lex();
    if (v != FL) {
      EXPECT_EQ(b.Col() - static_cast<int>(b.Lex().size()), e.col) << b.Lex();
    }
  }
  // The comment starts at column 19 and has six characters, so the line ends at 25.
  EXPECT_EQ(b.UltCol(), 25);
}

TEST(CAnaLexToken, IndicesAndEnd) {
  CAnaLex a;
  Operadores(a);
  a.PalReser_Add(30, "mod");
  a.Buffer("x MOD - #");
  EXPECT_EQ(a.Token(), ID);
  // Nothing precedes the first token, and AntInd reports that as FA.
  EXPECT_EQ(a.AntInd(), FA);
  EXPECT_EQ(a.Token(), 30);
  // Token and UltInd give the index of the word itself; IndCls gives its class.
  EXPECT_EQ(a.IndCls(), CAnaLex::TOK_PC_);
  EXPECT_EQ(a.UltInd(), 30);
  EXPECT_EQ(a.AntInd(), ID);
  EXPECT_EQ(a.Lex(), "MOD");
  EXPECT_EQ(a.Token(), 1);
  EXPECT_EQ(a.IndCls(), CAnaLex::TOK_OPR_);
  EXPECT_EQ(a.AntInd(), 30);
  EXPECT_EQ(a.Token(), DESC);
  EXPECT_EQ(a.LexChar(), '#');
  // Reading past the end is allowed and changes nothing: the position stays at 9, the length of
  // the text.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.Token(), FA);
    EXPECT_EQ(a.Lex(), "");
    EXPECT_EQ(a.IndCls(), FA);
    EXPECT_EQ(a.UltInd(), FA);
    EXPECT_EQ(a.pBuffer(), 9);
    EXPECT_EQ(a.Col(), 10);
  }
  EXPECT_EQ(a.AntInd(), FA);
}

}  // namespace
}  // namespace orvanta
