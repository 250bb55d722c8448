// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: defaults, error messages, registration of operators, reserved words
// and markers, the buffer, the stack of saved states and the file form.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lexer/CAnaLex.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {

// Reaches the private tables and the message table.
struct CAnaLexPrueba {
  // Copies the texts in table order, without sorting, so a comparison also checks the order the
  // analyser keeps.
  static std::vector<std::string> Operadores(const CAnaLex& a) {
    std::vector<std::string> r;
    for (const auto& o : a.operadores_) r.push_back(o.texto);
    return r;
  }
  static std::vector<std::string> PalReser(const CAnaLex& a) {
    std::vector<std::string> r;
    for (const auto& p : a.palReser_) r.push_back(p.palabra);
    return r;
  }
  // Public copy of one entry of iniciales_: the code of a first character, the position in the
  // operator table where its group starts, and the size of the group. The defaulted comparison
  // lets whole vectors go through EXPECT_EQ.
  struct Ini {
    int codigo, inicio, cuenta;
    bool operator==(const Ini&) const = default;
  };
  static std::vector<Ini> Iniciales(const CAnaLex& a) {
    std::vector<Ini> r;
    for (const auto& i : a.iniciales_) r.push_back({i.codigo, i.inicio, i.cuenta});
    return r;
  }
  static std::string GetMsgErr(const CAnaLex& a, int codigo) { return a.GetMsgErr(codigo); }
};

namespace {

using P = CAnaLexPrueba;

// Runs `f` and checks that it raises the class error `codigo` with `mensaje`
// (UTF-8 in the source).
template <class F>
void EsperaError(F&& f, int codigo, const std::string& mensaje) {
  // Only the class `Error` is caught; an exception of another type leaves the helper and fails the
  // test through gtest. ADD_FAILURE is reached only when `f` returns normally.
  try {
    f();
    ADD_FAILURE() << "no error, expected " << codigo;
  } catch (const Error& e) {
    // Codes are small numbers such as 513; the raised number is that code shifted by ERROR_BASE.
    EXPECT_EQ(e.Number(), ERROR_BASE + codigo);
    EXPECT_EQ(e.Source(), "CAnalex");
    // T turns the UTF-8 literal into Windows-1252, so an accented letter compares as one byte.
    EXPECT_EQ(e.Description(), "CAnalex: " + T(mensaje));
  }
}

// Counterpart of EsperaError for platform errors: the number is compared without ERROR_BASE, and
// the expected text is looked up from the number instead of being passed in.
template <class F>
void EsperaErrorPlataforma(F&& f, int numero) {
  try {
    f();
    ADD_FAILURE() << "no error, expected " << numero;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero);
    EXPECT_EQ(e.Source(), PLATFORM_SOURCE);
    EXPECT_EQ(e.Description(), PlatformDescription(numero));
  }
}

TEST(CAnaLexConfig, DefaultsAndConstants) {
  CAnaLex a;
  EXPECT_FALSE(a.IgnorarFinalesLinea());
  EXPECT_TRUE(a.IgnorarComentarios());
  EXPECT_TRUE(a.IgnorarEspacios());
  EXPECT_TRUE(a.IgnorarMayusMinus());
  EXPECT_TRUE(a.IgnorarContLinea());
  EXPECT_EQ(a.ModelChar(), 0);
  EXPECT_TRUE(a.SepDecLocal());
  EXPECT_EQ(a.OprCom(), "//");
  EXPECT_EQ(a.OprComMLIni(), "/*");
  EXPECT_EQ(a.OprComMLFin(), "*/");
  EXPECT_EQ(a.OprCad(), "\"");
  EXPECT_EQ(a.OprCaracter(), "'");
  EXPECT_EQ(a.OprContLinea(), "_");
  EXPECT_EQ(a.pBuffer(), 0);
  EXPECT_EQ(a.Lin(), 1);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.UltCol(), 1);
  EXPECT_EQ(a.Lex(), "");
  EXPECT_EQ(a.LexCad(), "");
  EXPECT_EQ(a.LexChar(), 0);
  // 4102 is TOK_FA_ (4097 + 5 in the list below), so a new analyser reports the end of text before
  // anything is read.
  EXPECT_EQ(a.IndCls(), 4102);
  EXPECT_EQ(a.UltInd(), 4102);
  EXPECT_EQ(a.AntInd(), 4102);
  // The order of this list matters: entry i must be worth 4097 + i. The classes begin just above
  // MAX_INDICE_USUARIO_, so an index of 4096 or less can never be mistaken for a class.
  const int clases[] = {CAnaLex::TOK_CARACTER_, CAnaLex::TOK_CAD_,     CAnaLex::TOK_COM_,
                        CAnaLex::TOK_DESC_,     CAnaLex::TOK_ESP_,     CAnaLex::TOK_FA_,
                        CAnaLex::TOK_FL_,       CAnaLex::TOK_ID_,      CAnaLex::TOK_NUM_,
                        CAnaLex::TOK_NUM_HEX_,  CAnaLex::TOK_OPR_,     CAnaLex::TOK_PC_};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(clases[i], 4097 + i);
  EXPECT_EQ(CAnaLex::MAX_INDICE_USUARIO_, 4096);
  EXPECT_EQ(CAnaLex::MODEL_CHAR_USER_, 0);
  EXPECT_EQ(CAnaLex::MODEL_CHAR_C_, 1);
}

TEST(CAnaLexConfig, MessageTable) {
  CAnaLex a;
  const std::pair<int, const char*> tabla[] = {
      {513, "El identificador ya existe"},
      {514, "El símbolo no es un identificador válido"},
      {515, "El valor máximo del índice es: 4096"},
      {516, "Modelo de carácter no válido"},
      {517, "El operador ya existe"},
      {518, "El operador no es válido"},
      {519, "La pila del analizador está vacía"},
  };
  for (const auto& [codigo, msg] : tabla) EXPECT_EQ(P::GetMsgErr(a, codigo), T(msg)) << codigo;

  // Codes just outside 513 to 519 return an empty text and raise a notice instead of an error, so
  // a handler that records the notices is installed.
  std::vector<std::pair<std::string, IconoAviso>> avisos;
  auto anterior = InstalarManejadorAvisos(
      [&](const std::string& t, IconoAviso i, const std::string&) { avisos.emplace_back(t, i); });
  EXPECT_EQ(P::GetMsgErr(a, 520), "");
  EXPECT_EQ(P::GetMsgErr(a, 512), "");
  // The handler captures `avisos` by reference, so the former one must return before the vector
  // dies. It comes before the ASSERT because a failed ASSERT leaves the function at once.
  InstalarManejadorAvisos(anterior);
  ASSERT_EQ(avisos.size(), 2u);
  EXPECT_EQ(avisos[0].first, T("CAnalex.GetMsgErr: Opción no implementada"));
  EXPECT_EQ(avisos[0].second, IconoAviso::Critico);
}

TEST(CAnaLexConfig, OperatorIndexAndText) {
  CAnaLex a;
  // The rejected call must not register "+", otherwise the next line would fail as a duplicate.
  // 4096 is the last index accepted, and negative ones are allowed.
  EsperaError([&] { a.Operador_Add(4097, "+"); }, 515, "El valor máximo del índice es: 4096");
  EXPECT_NO_THROW(a.Operador_Add(4096, "+"));
  EXPECT_NO_THROW(a.Operador_Add(-1, "\xA1"));  // ¡
  // Empty text, letters, digits, spaces and control characters are refused, even after a valid
  // first character. The zero byte is built by count, since the literal "\0" would give an empty
  // string.
  for (const std::string& malo : {std::string(""), std::string("a"), std::string("+ "),
                                 std::string("+1"), std::string("-\r"), std::string("\x80"),
                                 std::string("\xD1"), std::string(1, '\0')})
    EsperaError([&] { a.Operador_Add(1, malo); }, 518, "El operador no es válido");
  // T makes "·" and "º" single bytes (0xB7 and 0xBA); passed as UTF-8 each would be two.
  for (const std::string& bueno : {T("·"), T("º"), std::string("=>"), std::string("~"),
                                  std::string("@"), std::string("`"), std::string("!")})
    EXPECT_NO_THROW(a.Operador_Add(2, bueno)) << bueno;
  // Snapshots of both tables: the operator list and the group index have to stay in step, so a
  // refused addition may alter neither.
  const auto antes = P::Operadores(a);
  const auto inicialesAntes = P::Iniciales(a);
  EsperaError([&] { a.Operador_Add(3, "+"); }, 517, "El operador ya existe");
  EsperaError([&] { a.Operador_Add(4097, "%"); }, 515, "El valor máximo del índice es: 4096");
  EXPECT_EQ(P::Operadores(a), antes);
  EXPECT_EQ(P::Iniciales(a), inicialesAntes);
}

TEST(CAnaLexConfig, OperatorTablesStaySorted) {
  CAnaLex a;
  a.Operador_Add(0, "<");
  a.Operador_Add(1, ">=");
  a.Operador_Add(2, ">");
  EXPECT_EQ(P::Operadores(a), (std::vector<std::string>{"<", ">", ">="}));
  // ">=" is added before ">", yet ">" sorts first. The '>' group still starts at 1, after the
  // single "<", and its count goes from 1 to 2.
  EXPECT_EQ(P::Iniciales(a), (std::vector<P::Ini>{{'<', 0, 1}, {'>', 1, 2}}));

  // A larger set in scrambled order: ordinal order (bytes above 127 last),
  // groups contiguous, starts chained.
  CAnaLex b;
  const std::vector<std::string> ops = {"=<", "\xB7", "^", "(", "<>", "=", "*", "<", "+",
                                        ">=", ")", "-", "/", "><", "=>", ">", "<=", "\xA1"};
  for (std::size_t i = 0; i < ops.size(); ++i) b.Operador_Add(static_cast<std::int16_t>(i), ops[i]);
  auto ordenados = ops;
  // std::string compares its characters as unsigned, which puts 0xA1 and 0xB7 after the ASCII
  // ones, the order expected of the analyser.
  std::sort(ordenados.begin(), ordenados.end());
  EXPECT_EQ(P::Operadores(b), ordenados);
  EXPECT_EQ(P::Operadores(b).back(), "\xB7");
  auto ini = P::Iniciales(b);
  ASSERT_FALSE(ini.empty());
  EXPECT_EQ(ini[0].inicio, 0);
  int total = 0;
  for (std::size_t i = 0; i < ini.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(ini[i - 1].codigo, ini[i].codigo);
      // Each group begins where the previous one ends. An insertion must therefore move the start
      // of every later group, or lookups would search the wrong range.
      EXPECT_EQ(ini[i].inicio, ini[i - 1].inicio + ini[i - 1].cuenta);
    }
    // The cast is needed where char is signed: 0xB7 would read as -73 and never equal the stored
    // code 183.
    for (int j = ini[i].inicio; j < ini[i].inicio + ini[i].cuenta; ++j)
      EXPECT_EQ(static_cast<unsigned char>(ordenados[static_cast<std::size_t>(j)][0]), ini[i].codigo);
    // The counts must add up to all the operators, so none lies outside a group.
    total += ini[i].cuenta;
  }
  EXPECT_EQ(total, static_cast<int>(ops.size()));
  // Every operator is found again by Token, with its own index.
  for (std::size_t i = 0; i < ops.size(); ++i) {
    // The text is the whole operator, so a shorter one must not win: "<=" has to come back with
    // its own index and not as "<".
    b.Buffer(ops[i]);
    EXPECT_EQ(b.Token(), static_cast<int>(i)) << ops[i];
    EXPECT_EQ(b.Lex(), ops[i]);
    EXPECT_EQ(b.IndCls(), CAnaLex::TOK_OPR_);
  }
}

TEST(CAnaLexConfig, OperatorGroupCountOverflows) {
  // The operators that begin with one character are counted in 16 bits:
  // 32 767 fit, one more raises the overflow error and changes nothing.
  std::string alfabeto;
  // Gathers 35 operator characters in ascending code order. Three free positions give 35 * 35 * 35
  // = 42875 texts, enough to pass 32767, and the nested loops below produce them already sorted.
  for (int c = 0; c < 256; ++c)
    if ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
        (c >= 123 && c <= 126) || c == 161 || c == 183 || c == 186)
      alfabeto += static_cast<char>(c);
  std::vector<std::string> ops;  // "!" and three characters, in ordinal order
  for (char x : alfabeto)
    for (char y : alfabeto)
      for (char z : alfabeto) ops.push_back(std::string("!") + x + y + z);
  CAnaLex a;
  // A second group that sorts after '!', to show that its start moves while the first group fills
  // up.
  a.Operador_Add(0, "+");
  // Indices wrap at 4096 to stay within the permitted maximum; repeated indices are accepted, only
  // repeated texts are not.
  for (int i = 0; i < 32767; ++i)
    a.Operador_Add(static_cast<std::int16_t>(i % 4096), ops[static_cast<std::size_t>(i)]);
  const auto antes = P::Iniciales(a);
  // The '+' group starts at 32767, pushed along by the 32767 operators before it.
  EXPECT_EQ(antes, (std::vector<P::Ini>{{'!', 0, 32767}, {'+', 32767, 1}}));
  EsperaErrorPlataforma([&] { a.Operador_Add(1, ops[32767]); }, ERR_DESBORDAMIENTO);
  // A bare "!" would go to the front of the group and not to its end; the limit applies wherever
  // the new entry would be placed.
  EsperaErrorPlataforma([&] { a.Operador_Add(1, "!"); }, ERR_DESBORDAMIENTO);
  EXPECT_EQ(P::Iniciales(a), antes);
  // 32767 + 1 entries: the limit is on each group and not on the whole table.
  EXPECT_EQ(P::Operadores(a).size(), 32768u);
  a.Operador_Add(5, "-");  // other groups still grow
  // Holds the last operator accepted, two from other groups and the one refused. The first answers
  // 32766 % 4096 = 4094. The refused one has no entry and no bare "!" exists, so only its first
  // character comes out, as unknown.
  a.Buffer(ops[32766] + "+-" + ops[32767]);
  EXPECT_EQ(a.Token(), 32766 % 4096);
  EXPECT_EQ(a.Token(), 0);
  EXPECT_EQ(a.Token(), 5);
  EXPECT_EQ(a.Token(), CAnaLex::TOK_DESC_);
  EXPECT_EQ(a.Lex(), "!");
}

TEST(CAnaLexConfig, ReservedWords) {
  CAnaLex a;
  a.PalReser_Add(1, "Seno");
  // Case is ignored by default, so the word is stored in lower case; that is why "SENO" below
  // counts as a duplicate.
  EXPECT_EQ(P::PalReser(a), std::vector<std::string>{"seno"});
  EsperaError([&] { a.PalReser_Add(2, "SENO"); }, 513, "El identificador ya existe");
  // A word may not start with a digit or an underscore, though both are accepted later in it, as
  // "x_2" shows.
  EsperaError([&] { a.PalReser_Add(2, "2x"); }, 514, "El símbolo no es un identificador válido");
  EsperaError([&] { a.PalReser_Add(2, ""); }, 514, "El símbolo no es un identificador válido");
  EsperaError([&] { a.PalReser_Add(2, "_x"); }, 514, "El símbolo no es un identificador válido");
  EsperaError([&] { a.PalReser_Add(4097, "coseno"); }, 515, "El valor máximo del índice es: 4096");
  a.PalReser_Add(2, "x_2");
  // Lower-casing also covers the accented letters of Windows-1252, and negative indices are valid
  // here too.
  a.PalReser_Add(-3, T("ÑANDÚ"));
  a.PalReser_Add(4096, "Abs");
  // Sorted by byte whatever the order of insertion; "ñ" is 0xF1 and comes after the ASCII letters.
  EXPECT_EQ(P::PalReser(a), (std::vector<std::string>{"abs", "seno", "x_2", T("ñandú")}));

  a.Buffer(T("SENO senox Ñandú x_2 X_2 abs"));
  // Pairs of value returned and class. A reserved word returns its own index with class 4108
  // (TOK_PC_); "senox" only begins like one, so it is a plain identifier and returns its class,
  // 4104, as its value.
  const std::vector<std::pair<int, int>> esperado = {
      {1, 4108}, {4104, 4104}, {-3, 4108}, {2, 4108}, {2, 4108}, {4096, 4108}};
  for (const auto& [valor, clase] : esperado) {
    EXPECT_EQ(a.Token(), valor) << a.Lex();
    EXPECT_EQ(a.IndCls(), clase);
    // UltInd follows the value returned by Token, while IndCls follows the class.
    EXPECT_EQ(a.UltInd(), valor);
  }
  a.Token();
  EXPECT_EQ(a.Lex(), "");

  // Case-sensitive analyser: words kept and looked up as written.
  CAnaLex b;
  // Set before any word is added, because the words are stored in the form this option dictates at
  // that moment.
  b.IgnorarMayusMinus(false);
  b.PalReser_Add(1, "Seno");
  b.PalReser_Add(2, "seno");
  EXPECT_EQ(P::PalReser(b), (std::vector<std::string>{"Seno", "seno"}));
  // "SENO" matches neither stored spelling, so it is read as an ordinary identifier.
  b.Buffer("seno Seno SENO");
  EXPECT_EQ(b.Token(), 2);
  EXPECT_EQ(b.Token(), 1);
  EXPECT_EQ(b.Token(), CAnaLex::TOK_ID_);
}

TEST(CAnaLexConfig, MarkersAreValidated) {
  using Setter = void (CAnaLex::*)(const std::string&);
  using Getter = const std::string& (CAnaLex::*)() const;
  // The getter and setter of a marker share a name; the pointer types above pick the right
  // overload. All six markers go through the same checks, each on a new analyser.
  const std::pair<Setter, Getter> marcadores[] = {
      {&CAnaLex::OprCom, &CAnaLex::OprCom},           {&CAnaLex::OprComMLIni, &CAnaLex::OprComMLIni},
      {&CAnaLex::OprComMLFin, &CAnaLex::OprComMLFin}, {&CAnaLex::OprCad, &CAnaLex::OprCad},
      {&CAnaLex::OprCaracter, &CAnaLex::OprCaracter}, {&CAnaLex::OprContLinea, &CAnaLex::OprContLinea}};
  for (const auto& [poner, leer] : marcadores) {
    CAnaLex a;
    a.Operador_Add(0, "+");
    const std::string antes = (a.*leer)();
    // A marker may not equal a registered operator, since the same text would then have two
    // meanings. The other refusals follow the rules for operator texts.
    EsperaError([&] { (a.*poner)("+"); }, 517, "El operador ya existe");
    EsperaError([&] { (a.*poner)(""); }, 518, "El operador no es válido");
    EsperaError([&] { (a.*poner)("#a"); }, 518, "El operador no es válido");
    EsperaError([&] { (a.*poner)("# "); }, 518, "El operador no es válido");
    // Four refused values later, the marker still holds its default.
    EXPECT_EQ((a.*leer)(), antes);
    (a.*poner)("\xA1");
    EXPECT_EQ((a.*leer)(), "\xA1");
    (a.*poner)("+-");  // a longer text that merely begins with an operator
    EXPECT_EQ((a.*leer)(), "+-");
  }
}

TEST(CAnaLexConfig, ModelChar) {
  CAnaLex a;
  EsperaError([&] { a.ModelChar(2); }, 516, "Modelo de carácter no válido");
  EsperaError([&] { a.ModelChar(-1); }, 516, "Modelo de carácter no válido");
  EXPECT_EQ(a.ModelChar(), 0);
  a.ModelChar(1);
  // Repeated with the model at 1, because a refusal must keep the current value and not go back to
  // the default 0.
  EsperaError([&] { a.ModelChar(2); }, 516, "Modelo de carácter no válido");
  EXPECT_EQ(a.ModelChar(), 1);
}

TEST(CAnaLexConfig, BufferBytesAndReset) {
  CAnaLex a;
  // Never loaded: behaves as the empty text.
  EXPECT_EQ(a.Buffer(), "");
  EXPECT_EQ(a.Token(), CAnaLex::TOK_FA_);
  EXPECT_EQ(a.Lex(), "");
  EXPECT_EQ(a.pBuffer(), 0);

  a.Buffer(T("año"));
  // The buffer holds Windows-1252, so "ñ" is the single byte 0xF1 and positions count one per
  // character.
  EXPECT_EQ(a.Buffer(), std::string("a\xF1o"));
  EXPECT_EQ(a.Buffer(), T("año"));
  // Unicode that the code page cannot hold arrives as "?".
  a.Buffer(T("x€✓"));
  EXPECT_EQ(a.Buffer(), "x\x80?");

  std::string todos;
  // Every byte value, zero included: the text must not be cut at the first zero byte.
  for (int c = 0; c < 256; ++c) todos += static_cast<char>(c);
  a.Buffer(todos);
  EXPECT_EQ(a.Buffer(), todos);

  // Loading resets the read state, keeps Lex, LexCad and LexChar.
  a.Operador_Add(0, "+");
  a.Buffer("\"s\" 'c'\r\nb + #");
  // Reads up to "+", passing the string that sets LexCad and the character literal. The check for
  // the end of text keeps a failure from looping forever.
  while (a.Token() != CAnaLex::TOK_FA_) {
    if (a.Lex() == "+") break;
  }
  a.Token();  // "#": unknown
  ASSERT_EQ(a.LexChar(), '#');
  a.Buffer("zz");
  EXPECT_EQ(a.pBuffer(), 0);
  EXPECT_EQ(a.Lin(), 1);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.UltCol(), 1);
  EXPECT_EQ(a.IndCls(), 4102);
  EXPECT_EQ(a.UltInd(), 4102);
  EXPECT_EQ(a.AntInd(), 4102);
  EXPECT_EQ(a.Lex(), "#");
  // The string was read several tokens earlier; later tokens leave LexCad alone, and so does
  // loading.
  EXPECT_EQ(a.LexCad(), "s");
  EXPECT_EQ(a.LexChar(), '#');

  a.Buffer("");
  EXPECT_EQ(a.Buffer(), "");
  EXPECT_EQ(a.Token(), CAnaLex::TOK_FA_);
  EXPECT_EQ(a.Lex(), "");
}

TEST(CAnaLexConfig, StackKeepsSixteenStates) {
  CAnaLex a;
  EsperaError([&] { a.Pop(); }, 519, "La pila del analizador está vacía");
  std::string texto;
  for (int i = 0; i < 20; ++i) texto += "a" + std::to_string(i) + " ";
  a.Buffer(texto);
  std::vector<int> posiciones;
  for (int i = 0; i < 20; ++i) {
    a.Token();
    posiciones.push_back(a.pBuffer());
    // Twenty saves go into sixteen places. A full stack does not refuse the new state but drops
    // the oldest, so those of a0 to a3 are lost.
    a.Push();
  }
  // Moves on past the last saved state, so that the first Pop has a real change to undo.
  a.Token();
  // States 19 down to 4 are the sixteen kept, returned newest first; the next Pop finds the stack
  // empty.
  for (int i = 19; i >= 4; --i) {
    a.Pop();
    EXPECT_EQ(a.pBuffer(), posiciones[static_cast<std::size_t>(i)]);
    EXPECT_EQ(a.Lex(), "a" + std::to_string(i));
  }
  EsperaError([&] { a.Pop(); }, 519, "La pila del analizador está vacía");
  a.Push();
  a.Push();
  a.Stack_Reset();
  EsperaError([&] { a.Pop(); }, 519, "La pila del analizador está vacía");
}

TEST(CAnaLexConfig, PopRestoresEverySavedFieldButLexChar) {
  CAnaLex a;
  a.Buffer("\"q\" x\r\n#   y");
  a.Token();  // string
  a.Token();  // x
  a.Token();  // line end
  // Saved just after a line end, when line, column, last column and previous class all differ from
  // their initial values.
  a.Push();
  const auto pb = a.pBuffer();
  a.Token();  // "#"
  a.Token();  // y
  a.Buffer("\"other\"");  // loading does not touch the stack
  a.Token();
  EXPECT_EQ(a.LexChar(), '#');
  a.Pop();
  EXPECT_EQ(a.pBuffer(), pb);
  EXPECT_EQ(a.Lin(), 2);
  EXPECT_EQ(a.Col(), 1);
  // `"q" x` is five characters, so the first line ended at column 6.
  EXPECT_EQ(a.UltCol(), 6);
  EXPECT_EQ(a.Lex(), "\r\n");
  EXPECT_EQ(a.LexCad(), "q");
  EXPECT_EQ(a.IndCls(), CAnaLex::TOK_FL_);
  EXPECT_EQ(a.UltInd(), CAnaLex::TOK_FL_);
  EXPECT_EQ(a.AntInd(), CAnaLex::TOK_ID_);
  // LexChar was 0 when the state was saved; "#" was read afterwards and stays, since Pop does not
  // bring this field back.
  EXPECT_EQ(a.LexChar(), '#');
}

// ---- files ------------------------------------------------------------------

class CAnaLexArchivos : public ::testing::Test {
 protected:
  // The process number and the test name make the directory unique, so tests running in parallel
  // do not touch each other's files.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("canalex_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed assertion too. The file left without permissions can still be removed,
  // because deletion depends on the directory.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Ruta(const std::string& nombre) const { return (dir_ / nombre).string(); }
  std::filesystem::path dir_;
};

std::string Bytes(std::size_t n) {
  std::string s;
  // 37 is odd, so 256 consecutive positions give every byte value once (11, 48, 85 and so on),
  // including zeros and line ends.
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>((i * 37 + 11) % 256);
  return s;
}

std::string LeerBytes(const std::string& ruta) {
  // Binary mode avoids any translation of line ends, which would hide a changed byte.
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(CAnaLexArchivos, RoundTripKeepsExactBytes) {
  // Covers the empty text and lengths on both sides of 256.
  for (std::size_t n : {0u, 1u, 255u, 256u, 257u, 512u, 1000u}) {
    CAnaLex a;
    const std::string texto = Bytes(n);
    a.Buffer(texto);
    a.Token();
    const auto pb = a.pBuffer();
    a.SaveFile(Ruta("f.bin"));
    EXPECT_EQ(a.pBuffer(), pb);  // saving changes nothing
    EXPECT_EQ(LeerBytes(Ruta("f.bin")), texto) << n;
    CAnaLex b;
    // Gives `b` a text and an advanced position first, so the checks after LoadFile prove a reset.
    b.Buffer("previo");
    b.Token();
    b.LoadFile(Ruta("f.bin"));
    EXPECT_EQ(b.Buffer(), texto) << n;
    EXPECT_EQ(b.Lin(), 1);
    EXPECT_EQ(b.Col(), 1);
    EXPECT_EQ(b.pBuffer(), 0);
    EXPECT_EQ(b.UltInd(), CAnaLex::TOK_FA_);
  }
}

TEST_F(CAnaLexArchivos, SaveReplacesLongerContent) {
  {
    // The inner block closes the stream, so all 5000 bytes are on disk before SaveFile runs.
    std::ofstream f(Ruta("g.txt"), std::ios::binary);
    f << std::string(5000, 'z');
  }
  CAnaLex a;
  a.Buffer("abc");
  a.SaveFile(Ruta("g.txt"));
  EXPECT_EQ(LeerBytes(Ruta("g.txt")), "abc");
}

TEST_F(CAnaLexArchivos, FailuresKeepTheBuffer) {
  CAnaLex a;
  a.Buffer("x y");
  a.Token();
  EsperaErrorPlataforma([&] { a.LoadFile(Ruta("no_existe.txt")); }, ERR_ARCHIVO_NO_ENCONTRADO);
  // A missing directory gives the same error as a missing file, for loading and saving alike;
  // naming a directory as the file gives ERR_RUTA.
  EsperaErrorPlataforma([&] { a.LoadFile(Ruta("falta/no_existe.txt")); }, ERR_ARCHIVO_NO_ENCONTRADO);
  EsperaErrorPlataforma([&] { a.LoadFile(dir_.string()); }, ERR_RUTA);
  EsperaErrorPlataforma([&] { a.SaveFile(Ruta("falta/f.txt")); }, ERR_ARCHIVO_NO_ENCONTRADO);
  EsperaErrorPlataforma([&] { a.SaveFile(dir_.string()); }, ERR_RUTA);
  // Text, position and last token must survive the five failures, so LoadFile may replace the
  // buffer only once the reading has succeeded.
  EXPECT_EQ(a.Buffer(), "x y");
  EXPECT_EQ(a.pBuffer(), 1);
  EXPECT_EQ(a.Lex(), "x");
}

TEST_F(CAnaLexArchivos, FilesWithoutALengthAreReadToTheirEnd) {
  // Files in /proc report a size of zero although they have content, so trusting the reported size
  // would load nothing.
  if (!std::filesystem::exists("/proc/self/status")) GTEST_SKIP() << "no /proc";
  CAnaLex a;
  a.LoadFile("/proc/self/status");
  EXPECT_EQ(a.Buffer().rfind("Name:", 0), 0u);
}

TEST_F(CAnaLexArchivos, PermissionDenied) {
  if (::geteuid() == 0) {
    // Root passes permission bits; a read-only kernel file still refuses.
    const std::string notas = "/sys/kernel/notes";
    if (!std::filesystem::exists(notas)) GTEST_SKIP() << "root ignores file permissions";
    CAnaLex a;
    a.Buffer("q");
    EsperaErrorPlataforma([&] { a.SaveFile(notas); }, ERR_PERMISO);
    return;
  }
  {
    std::ofstream f(Ruta("p.txt"));
    f << "p";
  }
  // Without any permission bits even the owner is refused, for reading as well as writing.
  std::filesystem::permissions(Ruta("p.txt"), std::filesystem::perms::none);
  CAnaLex a;
  a.Buffer("q");
  EsperaErrorPlataforma([&] { a.LoadFile(Ruta("p.txt")); }, ERR_PERMISO);
  EsperaErrorPlataforma([&] { a.SaveFile(Ruta("p.txt")); }, ERR_PERMISO);
  EXPECT_EQ(a.Buffer(), "q");
}

TEST_F(CAnaLexArchivos, NameIsWindows1252) {
  CAnaLex a;
  a.Buffer("contenido");
  a.SaveFile(Ruta(T("año.txt")));
  // The name was passed with "ñ" as the byte 0xF1 but must exist on disk in UTF-8, so SaveFile
  // converts it; LoadFile has to convert the same way to find it.
  EXPECT_TRUE(std::filesystem::exists(dir_ / std::filesystem::u8path("año.txt")));
  CAnaLex b;
  b.LoadFile(Ruta(T("año.txt")));
  EXPECT_EQ(b.Buffer(), "contenido");
}

}  // namespace
}  // namespace orvanta
