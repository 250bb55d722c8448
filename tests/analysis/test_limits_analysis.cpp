// SPDX-License-Identifier: GPL-3.0-or-later
// Limits of the analysis classes on whole documents: 100 000 lines through
// the lexer and the syntax checker, and every byte value next to a name.
#include <gtest/gtest.h>

#include <string>

#include "lexer/CAnaLex.h"
#include "analysis/CSintaxExp.h"
#include "numbers/CUtil.h"

namespace orvanta {
namespace {

// Lines are counted in 32 bits: a document of 100 000 lines is read to its
// end with the right line numbers, and every equation reaches Sist.
TEST(LimitesDocumentoAnalisis, CienMilLineas) {
  std::string t;
  for (int i = 1; i <= 100000; ++i) t += (i % 2 ? "x = 1 // l\xEDnea\r\n" : "y=2\r\n");
  CAnaLex a;
  a.IgnorarFinalesLinea(false);
  a.Operador_Add(0, "=");
  a.Buffer(t);
  int finales = 0;
  for (std::int32_t k = a.Token(); k != CAnaLex::TOK_FA_; k = a.Token()) finales += k == CAnaLex::TOK_FL_;
  EXPECT_EQ(finales, 100000);
  EXPECT_EQ(a.Lin(), 100001);

  CSintaxExp s;
  ASSERT_TRUE(s.SintaxSist(t));
  std::string esperado;
  for (int i = 1; i <= 100000; ++i) esperado += std::string(i % 2 ? "x=1" : "y=2") + (i < 100000 ? "\r\n" : "");
  EXPECT_EQ(s.Sist(), esperado);

  // An error on the last line is placed there.
  EXPECT_FALSE(s.SintaxSist(t + "z = *"));
  EXPECT_EQ(s.ErrLin(), 100001);
  EXPECT_EQ(s.ErrCol(), 5);
  EXPECT_EQ(s.ErrLen(), 1);
}

// After a name, a letter, digit or "_" extends it and a blank is skipped;
// any other byte value breaks the equation, none breaks the checker.
TEST(LimitesBytesAnalisis, CualquierByteTrasUnNombre) {
  CUtil u;
  CSintaxExp s;
  for (int b = 0; b < 256; ++b) {
    const std::string nombre = std::string("x") + static_cast<char>(b);
    const bool blanco = b == ' ' || b == '\t' || b == '\v' || b == '\f';
    SCOPED_TRACE(b);
    EXPECT_EQ(s.SintaxSist(nombre + " = 1"), u.EsId(nombre) || blanco);
    if (u.EsId(nombre)) {
      EXPECT_EQ(s.Sist(), nombre + "=1");
    } else if (blanco) {
      EXPECT_EQ(s.Sist(), "x=1");
    }
  }
}

}  // namespace
}  // namespace orvanta
