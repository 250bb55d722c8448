// SPDX-License-Identifier: GPL-3.0-or-later
// The operators that share a first character are counted in 16 bits: a
// group of 32 767 operators is read with the longest match, one more is the
// overflow error and changes nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "lexer/CAnaLex.h"
#include "platform/Error.h"

namespace orvanta {
namespace {

// n distinct operators "+abc" with a, b, c operator characters.
std::vector<std::string> Operadores(int n) {
  // Printable ASCII punctuation, which operators may be made of.
  std::string signos;
  for (int c = 33; c < 127; ++c) {
    if (std::ispunct(c)) signos += static_cast<char>(c);
  }
  std::vector<std::string> r;
  for (char a : signos)
    for (char b : signos)
      for (char c : signos) {
        if (static_cast<int>(r.size()) == n) return r;
        r.push_back(std::string("+") + a + b + c);
      }
  return r;
}

TEST(CAnaLexLimits, GrupoDeOperadoresAlrededorDe32767) {
  for (int n : {32766, 32767, 32768, 32769}) {
    SCOPED_TRACE(n);
    const std::vector<std::string> ops = Operadores(n - 1);
    ASSERT_EQ(static_cast<int>(ops.size()), n - 1);
    CAnaLex a;
    a.Operador_Add(7, "+");
    int anadidos = 1;
    for (std::size_t i = 0; i < ops.size(); ++i) {
      try {
        a.Operador_Add(static_cast<std::int16_t>(i % 4096), ops[i]);
        ++anadidos;
      } catch (const Error& e) {
        EXPECT_EQ(e.Number(), ERR_DESBORDAMIENTO);
        break;
      }
    }
    EXPECT_EQ(anadidos, std::min(n, 32767));
    // The group still reads: the last operator added, then the bare "+".
    const std::string ultimo = ops[static_cast<std::size_t>(anadidos - 2)];
    a.Buffer(ultimo + "+");
    EXPECT_EQ(a.Token(), static_cast<std::int32_t>((anadidos - 2) % 4096));
    EXPECT_EQ(a.Lex(), ultimo);
    EXPECT_EQ(a.Token(), 7);
    EXPECT_EQ(a.Token(), CAnaLex::TOK_FA_);
  }
}

}  // namespace
}  // namespace orvanta
