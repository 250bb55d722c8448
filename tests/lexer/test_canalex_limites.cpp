// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: look-ahead operations, the 16-bit column limit, and arbitrary bytes
// read to the end of the text under every configuration.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lexer/CAnaLex.h"
#include "platform/Error.h"

namespace orvanta {
namespace {

// Every readable field of the analyser.
struct Foto {
  // The position and line have 32 bits but the columns only 16, which is where the limit of 32767
  // comes from.
  std::int32_t pBuffer, lin;
  std::int16_t col, ultCol, lexChar, indCls, ultInd, antInd;
  std::string lex, lexCad;
  bool operator==(const Foto&) const = default;
};

Foto Tomar(const CAnaLex& a) {
  // The values are matched to the fields by position, so this order must follow the declaration of
  // Foto.
  return {a.pBuffer(), a.Lin(),    a.Col(),    a.UltCol(), a.LexChar(),
          a.IndCls(),  a.UltInd(), a.AntInd(), a.Lex(),    a.LexCad()};
}

std::ostream& operator<<(std::ostream& os, const Foto& f) {
  // Used by gtest to print a failed comparison. It shows the length of the token and not its text,
  // which may run to thousands of characters.
  return os << "p=" << f.pBuffer << " lin=" << f.lin << " col=" << f.col << " ult=" << f.ultCol
            << " ind=" << f.ultInd << " lex.size=" << f.lex.size();
}

void EsperaDesbordamiento(CAnaLex& a) {
  // Taken before the failing call: Token must either finish or leave every field as it was, so the
  // caller can go on after the error.
  const Foto antes = Tomar(a);
  try {
    a.Token();
    ADD_FAILURE() << "no overflow";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), ERR_DESBORDAMIENTO);
    EXPECT_EQ(e.Source(), PLATFORM_SOURCE);
    EXPECT_EQ(e.Description(), PlatformDescription(ERR_DESBORDAMIENTO));
  }
  EXPECT_EQ(Tomar(a), antes);
}

TEST(CAnaLexLookAhead, LeavesTheStateUnchanged) {
  CAnaLex a;
  a.Operador_Add(0, "+");
  a.Buffer("x \"s\"\"\" + 'c'\r\n  y");
  a.Token();  // x
  // At each token: ask about every class and a few values, then read it.
  const std::int16_t preguntas[] = {0, 1, CAnaLex::TOK_ID_, CAnaLex::TOK_CAD_, CAnaLex::TOK_OPR_,
                                    CAnaLex::TOK_FL_, CAnaLex::TOK_FA_, CAnaLex::TOK_CARACTER_};
  // Counts the positive answers. "+" answers to 0 by value and to TOK_OPR_ by class; tokens
  // without a user index answer to their class in both.
  int verdaderas = 0;
  for (int paso = 0; paso < 6; ++paso) {
    const Foto antes = Tomar(a);
    for (std::int16_t q : preguntas) {
      verdaderas += a.VieneToken(q) ? 1 : 0;
      EXPECT_EQ(Tomar(a), antes) << "VieneToken " << q;
      verdaderas += a.EsClaseToken(q) ? 1 : 0;
      EXPECT_EQ(Tomar(a), antes) << "EsClaseToken " << q;
    }
    a.Token();
  }
  EXPECT_EQ(verdaderas, 12);  // each of the 6 tokens once by value, once by class

  a.Buffer("+ x\ny");
  EXPECT_TRUE(a.VieneToken(0));
  EXPECT_TRUE(a.EsClaseToken(CAnaLex::TOK_OPR_));
  // For an operator the two questions part: its index 0 is not a class, and its class is not its
  // value.
  EXPECT_FALSE(a.EsClaseToken(0));
  EXPECT_FALSE(a.VieneToken(CAnaLex::TOK_OPR_));
  EXPECT_TRUE(a.LeerToken(0));
  EXPECT_EQ(a.Lex(), "+");
  EXPECT_EQ(a.pBuffer(), 1);
  const Foto antes = Tomar(a);
  // LeerToken advances only on a match; a refusal leaves the state as a look-ahead does.
  EXPECT_FALSE(a.LeerToken(CAnaLex::TOK_FL_));
  EXPECT_EQ(Tomar(a), antes);
  EXPECT_TRUE(a.LeerToken(CAnaLex::TOK_ID_));
  EXPECT_TRUE(a.LeerToken(CAnaLex::TOK_FL_));
  EXPECT_EQ(a.Lin(), 2);
  // "+ x" is three characters, so the first line ended at column 4.
  EXPECT_EQ(a.UltCol(), 4);
  EXPECT_EQ(a.AntInd(), CAnaLex::TOK_ID_);
}

TEST(CAnaLexLookAhead, DoesNotDisturbTheStack) {
  CAnaLex a;
  a.Buffer("a b c d e f g h i j k l m n o p q r s t u v w");
  std::vector<std::int32_t> posiciones;
  // Fills the stack to its sixteen places. A look-ahead that saved its state there would push out
  // the oldest one, and the last Pop of the loop below would fail.
  for (int i = 0; i < 16; ++i) {
    a.Token();
    posiciones.push_back(a.pBuffer());
    a.Push();
  }
  EXPECT_TRUE(a.VieneToken(CAnaLex::TOK_ID_));
  EXPECT_TRUE(a.EsClaseToken(CAnaLex::TOK_ID_));
  EXPECT_FALSE(a.LeerToken(CAnaLex::TOK_FA_));
  EXPECT_TRUE(a.LeerToken(CAnaLex::TOK_ID_));
  for (int i = 15; i >= 0; --i) {
    a.Pop();
    EXPECT_EQ(a.pBuffer(), posiciones[static_cast<std::size_t>(i)]);
  }
  EXPECT_THROW(a.Pop(), Error);
}

TEST(CAnaLexLimits, ColumnsUpTo32767) {
  CAnaLex a;
  // Starting at column 1, 32766 letters lead to column 32767, the highest a signed 16-bit value
  // holds.
  a.Buffer(std::string(32766, 'a') + "\r\nb");
  EXPECT_EQ(a.Token(), CAnaLex::TOK_ID_);
  EXPECT_EQ(a.Col(), 32767);
  EXPECT_EQ(a.Token(), CAnaLex::TOK_FL_);
  EXPECT_EQ(a.UltCol(), 32767);
  EXPECT_EQ(a.Token(), CAnaLex::TOK_ID_);
  EXPECT_EQ(a.Lin(), 2);
  EXPECT_EQ(a.Col(), 2);

  // One letter more would need column 32768.
  a.Buffer(std::string(32767, 'a'));
  EsperaDesbordamiento(a);
  // The line end that would reset the column comes too late, as the identifier before it already
  // overflows.
  a.Buffer(std::string(40000, 'a') + "\nb");
  EsperaDesbordamiento(a);
  EsperaDesbordamiento(a);  // and again: nothing moved
}

TEST(CAnaLexLimits, OverflowLeavesNoCorruptedState) {
  // Single unknown characters: the one that would reach column 32768 fails.
  CAnaLex a;
  a.Buffer(std::string(40000, '#'));
  int leidos = 0;
  // Each token moves one column, so going from 1 to 32767 takes 32766 tokens and the next one
  // fails.
  while (a.Col() < 32767) {
    ASSERT_EQ(a.Token(), CAnaLex::TOK_DESC_);
    ++leidos;
  }
  EXPECT_EQ(leidos, 32766);
  EsperaDesbordamiento(a);
  EXPECT_EQ(a.pBuffer(), 32766);

  // Skipped material: spaces, a comment, the inside of a multi-line comment.
  const std::string largo(40000, ' ');
  for (const std::string& texto : {"x" + largo + "y", "x //" + largo + "\ny",
                                   "x /*" + largo + "\n*/ y"}) {
    CAnaLex b;
    // With line ends skipped as well, a single Token call has to cross the whole stretch from "x"
    // to "y". The error arises midway, yet the position must stay at 1, just after "x".
    b.IgnorarFinalesLinea(true);
    b.Buffer(texto);
    ASSERT_EQ(b.Token(), CAnaLex::TOK_ID_);
    EsperaDesbordamiento(b);
    EXPECT_EQ(b.pBuffer(), 1);
    EXPECT_EQ(b.Lex(), "x");
    // The look-ahead passes the error on and keeps the state too.
    const Foto antes = Tomar(b);
    EXPECT_THROW(b.VieneToken(CAnaLex::TOK_ID_), Error);
    EXPECT_THROW(b.LeerToken(CAnaLex::TOK_ID_), Error);
    EXPECT_EQ(Tomar(b), antes);
    b.Push();
    b.Pop();
  }
}

// Line ends (CR LF counting once) in the first `n` bytes.
int FinesDeLinea(const std::string& s, std::size_t n) {
  int r = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (s[i] == '\n') ++r;
    // A CR counts only when no LF follows within the first `n` bytes. For "\r\n" the result is 1
    // with n = 1 and still 1 with n = 2, where the LF is counted instead.
    if (s[i] == '\r' && !(i + 1 < n && s[i + 1] == '\n')) ++r;
  }
  return r;
}

// Deterministic byte soup biased towards the bytes that start tokens.
std::string Sopa(std::uint32_t semilla, std::size_t largo) {
  using namespace std::string_literals;
  // The `s` suffix keeps the length of the literal; without it the leading zero byte would end the
  // string at once.
  static const std::string interesantes = "\0\t\v\f\r\n \"'\\/*_&hHxX0123456789eEdF.,+-<=>\xA1\xB7"
                                          "\xF1\xD1"s;
  std::uint32_t x = semilla * 2654435761u + 1;
  std::string s;
  for (std::size_t i = 0; i < largo; ++i) {
    // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same text on every
    // platform.
    x = x * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after short cycles, so they are dropped.
    const std::uint32_t r = x >> 8;
    // About one byte in three is arbitrary; the rest come from the list above.
    s += (r % 3 == 0) ? static_cast<char>(r >> 8) : interesantes[(r >> 8) % interesantes.size()];
  }
  return s;
}

TEST(CAnaLexLimits, AnyBytesReachTheEnd) {
  struct Config {
    bool finesLinea, comentarios, espacios, contLinea;
    std::int16_t modelo;
  };
  // The first entry must stay first: the check that no byte is lost applies to index 0, where
  // nothing is skipped.
  const Config configs[] = {
      {false, false, false, false, 0},  // everything returned
      {false, false, false, false, 1}, {false, true, true, true, 0},
      {true, true, true, true, 1},     {true, false, true, true, 0},
      {true, false, false, false, 1},
  };
  for (std::uint32_t semilla = 0; semilla < 60; ++semilla) {
    // Lengths run from 50 to 50 + 59 * 37 = 2233, far below the column limit, so no overflow can
    // occur here.
    const std::string texto = Sopa(semilla, 50 + semilla * 37);
    for (std::size_t k = 0; k < std::size(configs); ++k) {
      const Config& c = configs[k];
      CAnaLex a;
      a.IgnorarFinalesLinea(c.finesLinea);
      a.IgnorarComentarios(c.comentarios);
      a.IgnorarEspacios(c.espacios);
      a.IgnorarContLinea(c.contLinea);
      a.ModelChar(c.modelo);
      // Every other seed adds operators that compete with the default markers, such as the quotes
      // and "/", which begins both comment markers.
      if (semilla % 2 == 0)
        for (const char* op : {"+", "-", "<", "<=", "=", "\xB7", "/", "'", "\""})
          a.Operador_Add(1, op);
      a.Buffer(texto);
      std::string todo;
      std::int32_t anterior = 0;
      int v = 0;
      std::size_t llamadas = 0;
      // Each call before the end must consume at least one byte, so this bound is enough and turns
      // an endless loop into a failure.
      for (; llamadas <= texto.size() + 1; ++llamadas) {
        v = a.Token();
        if (v == CAnaLex::TOK_FA_) break;
        ASSERT_GT(a.pBuffer(), anterior) << "semilla " << semilla << " config " << k;
        ASSERT_GE(static_cast<std::size_t>(a.pBuffer()), a.Lex().size());
        anterior = a.pBuffer();
        // The line is worked out again from the raw text, so it must be right whether line ends
        // are returned, skipped or inside a comment.
        ASSERT_EQ(a.Lin(), 1 + FinesDeLinea(texto, static_cast<std::size_t>(a.pBuffer())));
        todo += a.Lex();
      }
      // Tells a loop that met the end of text from one that ran out of calls.
      ASSERT_EQ(v, CAnaLex::TOK_FA_) << "semilla " << semilla << " config " << k;
      EXPECT_EQ(a.Lex(), "");
      EXPECT_EQ(a.pBuffer(), static_cast<std::int32_t>(texto.size()));
      EXPECT_EQ(a.Lin(), 1 + FinesDeLinea(texto, texto.size()));
      if (k == 0) {
        EXPECT_EQ(todo, texto) << "every byte is in one token";
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
