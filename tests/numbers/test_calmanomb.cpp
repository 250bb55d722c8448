// SPDX-License-Identifier: GPL-3.0-or-later
// CAlmaNomb: insertion and alphabetical order, lookups, errors, messages.
#include <gtest/gtest.h>

#include "EntornoPrueba.h"

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/CAlmaNomb.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {
// Forwards to GetMsgErr so that MessageTable can ask for the text of any error number without
// having to raise that error first.
struct CAlmaNombPrueba {
  static std::string GetMsgErr(const CAlmaNomb& a, std::int32_t numero) {
    return a.GetMsgErr(numero);
  }
};
}  // namespace orvanta

using namespace orvanta;

namespace {

using CollationScope = orvanta::prueba::ColacionFija;

// Runs f and compares the number, source and description of the Error it throws. A call that
// returns normally is reported as a failure. An exception of another type is not caught here and
// goes on to the test framework.
template <typename F>
void ExpectError(F&& f, std::int32_t numero, const std::string& fuente,
                 const std::string& descripcion) {
  try {
    f();
    ADD_FAILURE() << "no error raised, expected " << numero;
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), numero);
    EXPECT_EQ(e.Source(), fuente);
    EXPECT_EQ(e.Description(), descripcion);
  }
}

// The escapes are Windows-1252 bytes, \xE1 for "á" and \xED for "í". A hex escape takes in every
// hex digit that follows it, so the next character must not be 0-9 or a-f unless the literal is
// split.
const std::string kNoValido = "Nombre de identificador no v\xE1lido";
const std::string kNoExiste = "No existe el nombre";
const std::string kFuera = "El \xEDndice est\xE1 fuera del intervalo";

void ExpectNombreNoValido(CAlmaNomb& a, const std::string& nombre) {
  ExpectError([&] { a.AddNom(nombre, 1); }, ERROR_BASE + 513, "CAlmaNomb", kNoValido);
}

// Both orders of the store, to compare before and after a failed operation.
std::vector<std::string> Contenido(const CAlmaNomb& a) {
  // Entry i joins the i-th name by insertion with the i-th by alphabet: after adding "b" and "a"
  // the result is "b|a", "a|b". A change in either order or in the count makes two snapshots
  // differ.
  std::vector<std::string> v;
  for (std::int16_t i = 0; i < a.Count(); ++i) v.push_back(a.ListUnSort(i) + "|" + a.ListSort(i));
  return v;
}

// The framework builds a new fixture for each test, so every test starts with an empty store.
// Members are built in declaration order and destroyed in reverse: the collation scope is in place
// before the store exists and outlives it.
class CAlmaNombTest : public ::testing::Test {
 protected:
  CollationScope collation;
  CAlmaNomb a;
};

}  // namespace

TEST_F(CAlmaNombTest, BothOrders) {
  // The numbers 5 to 7 cannot be mistaken for the positions 0 to 2, so a lookup that returned the
  // wrong kind of value would show.
  a.AddNom("b", 5);
  a.AddNom("a", 6);
  a.AddNom("c", 7);
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a.ListUnSort(0), "b");
  EXPECT_EQ(a.ListUnSort(1), "a");
  EXPECT_EQ(a.ListUnSort(2), "c");
  EXPECT_EQ(a.ListSort(0), "a");
  EXPECT_EQ(a.ListSort(1), "b");
  EXPECT_EQ(a.ListSort(2), "c");
  // OrdNom gives the insertion position and PosNom the alphabetical one: "a" was added second, so
  // its ordinal is 1 although it sorts first.
  EXPECT_EQ(a.OrdNom("a"), 1);
  EXPECT_EQ(a.PosNom("c"), 2);
  EXPECT_EQ(a.IndNom("c"), 7);
  EXPECT_EQ(a.IndNom("B"), 5);
}

TEST_F(CAlmaNombTest, CaseInsensitiveDuplicatesKeepTheFirstSpellingAndNumber) {
  a.AddNom("x", 1);
  // The repeated name neither raises an error nor replaces the stored number.
  a.AddNom("X", 2);
  EXPECT_EQ(a.Count(), 1);
  EXPECT_EQ(a.ListUnSort(0), "x");
  EXPECT_EQ(a.IndNom("X"), 1);
  a.AddNom(T("Ñu"), 3);
  a.AddNom(T("ñU"), 4);
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(a.IndNom(T("ÑU")), 3);
  EXPECT_EQ(a.ListUnSort(1), T("Ñu"));
  // Accents count: "n" and "ñ" are different names.
  a.AddNom("nu", 5);
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a.IndNom("NU"), 5);
}

TEST_F(CAlmaNombTest, AlphabeticalOrderIsTheLocalesCaseInsensitiveOne) {
  for (const char* n : {"Zeta", "beta", "nz", "ñu", "Alfa", "árbol", "x_2", "x10", "X1"})
    a.AddNom(T(n), 0);
  std::vector<std::string> orden;
  for (std::int16_t i = 0; i < a.Count(); ++i) orden.push_back(ToUtf8(a.ListSort(i)));
  // Spanish collation: "ñ" after "n", accents secondary, case ignored.
  std::vector<std::string> esperado = {"Alfa", "árbol", "beta", "nz", "ñu", "x_2", "X1", "x10", "Zeta"};
  EXPECT_EQ(orden, esperado);
  // PosNom must be the inverse of ListSort at each position, also for names that differ by accent
  // or case from their neighbours.
  for (std::int16_t i = 0; i < a.Count(); ++i) EXPECT_EQ(a.PosNom(a.ListSort(i)), i);
}

TEST_F(CAlmaNombTest, ManyNamesStayConsistent) {
  std::vector<std::string> nombres;
  std::uint32_t s = 12345;
  for (int i = 0; i < 1500; ++i) {
    // A linear congruential step with a fixed seed, so each run tries the same names. Unsigned
    // arithmetic wraps modulo 2^32 by definition.
    s = s * 1103515245u + 12345u;
    std::string n(1, static_cast<char>('a' + (s >> 16) % 26));
    for (int k = 0; k < 3; ++k) n += static_cast<char>('0' + (s >> (k * 3)) % 10);
    // OrdNom is asked before the insertion, so only the first appearance of a name is recorded.
    // AddNom then gets repeated names too and must ignore them.
    if (a.OrdNom(n) < 0) nombres.push_back(n);
    a.AddNom(n, static_cast<std::int16_t>(-i));
  }
  // The sizes must agree before the loop runs, because i also indexes nombres.
  ASSERT_EQ(a.Count(), static_cast<std::int16_t>(nombres.size()));
  for (std::int16_t i = 0; i < a.Count(); ++i) {
    EXPECT_EQ(a.ListUnSort(i), nombres[i]);
    EXPECT_EQ(a.OrdNom(nombres[i]), i);
    if (i > 0) {
      // Strictly less, not less or equal: two equal neighbours would mean that a duplicate had
      // been stored.
      EXPECT_LT(CompareText(a.ListSort(i - 1), a.ListSort(i)), 0) << i;
    }
  }
}

TEST_F(CAlmaNombTest, NonIdentifiersAreRefusedAndChangeNothing) {
  a.AddNom("b", 1);
  a.AddNom("a", 2);
  auto antes = Contenido(a);
  for (const std::string& n : {std::string(), std::string("2x"), std::string("_x"),
                               std::string("x y"), std::string("x-1"), std::string("x\xFC"),
                               std::string("x\0", 2), std::string(" a")}) {
    ExpectNombreNoValido(a, n);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(Contenido(a), antes);
    // A lookup with an invalid name answers -1 like any absent name; only adding it is an error.
    EXPECT_EQ(a.OrdNom(n), -1);
  }
  a.AddNom("c", 3);
  // "c" takes ordinal 2, which shows that the refused names used up no position.
  EXPECT_EQ(a.OrdNom("c"), 2);
}

TEST_F(CAlmaNombTest, MissingNamesAndPositions) {
  EXPECT_EQ(a.PosNom("x"), -1);
  EXPECT_EQ(a.OrdNom("x"), -1);
  EXPECT_EQ(a.Count(), 0);
  // IndNom has to raise for a missing name, because -1 is a number that a name may hold. PosNom
  // and OrdNom can return -1, which is no position.
  ExpectError([&] { a.IndNom("x"); }, ERROR_BASE + 514, "CAlmaNomb", kNoExiste);
  ExpectError([&] { a.ListSort(0); }, ERROR_BASE + 515, "CAlmaNomb", kFuera);
  a.AddNom("x", 1);
  ExpectError([&] { a.IndNom("y"); }, ERROR_BASE + 514, "CAlmaNomb", kNoExiste);
  // With one name stored only position 0 exists. The values tried are the neighbours on both sides
  // and the two ends of the 16-bit range.
  for (std::int16_t p : {std::int16_t{-1}, std::int16_t{1}, std::int16_t{-32768},
                         std::int16_t{32767}}) {
    ExpectError([&] { a.ListSort(p); }, ERROR_BASE + 515, "CAlmaNomb", kFuera);
    ExpectError([&] { a.ListUnSort(p); }, ERROR_BASE + 515, "CAlmaNomb", kFuera);
  }
}

TEST_F(CAlmaNombTest, EraseStartsAgainAndNumbersAreSignExtended) {
  a.AddNom("p", 9);
  a.AddNom("q", 9);
  a.EraseNom();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.PosNom("p"), -1);
  a.AddNom("r", -32768);
  // Numbers need not be unique: "s" and "t" both hold -1, and each lookup must return it as a
  // value.
  a.AddNom("s", -1);
  a.AddNom("t", -1);
  EXPECT_EQ(a.OrdNom("r"), 0);
  EXPECT_EQ(a.IndNom("r"), -32768);
  EXPECT_EQ(a.IndNom("s"), -1);
  EXPECT_EQ(a.IndNom("t"), -1);
}

TEST_F(CAlmaNombTest, CountOverflowRaisesBeforeAnythingChanges) {
  // Names in increasing order make each addition a cheap append.
  auto nombre = [](int i) {
    std::string n = "n";
    // Writes i as five base-8 digits, highest first, with letters a to h: 5 gives "naaaaf". Five
    // digits make 32768 different names, enough for the 32767 added below.
    for (int k = 4; k >= 0; --k) n += static_cast<char>('a' + (i >> (k * 3)) % 8);
    return n;
  };
  for (int i = 0; i < 32767; ++i) a.AddNom(nombre(i), 0);
  ASSERT_EQ(a.Count(), 32767);
  // The overflow is the general error 6 with source "Orvanta", not one of the class's own numbers.
  ExpectError([&] { a.AddNom("zz", 1); }, 6, "Orvanta", "Desbordamiento");
  EXPECT_EQ(a.Count(), 32767);
  EXPECT_EQ(a.PosNom("zz"), -1);
  a.AddNom(nombre(5), 1);  // a duplicate is still accepted quietly
  EXPECT_EQ(a.ListUnSort(32766), nombre(32766));
}

TEST_F(CAlmaNombTest, MessageTable) {
  std::vector<std::string> vistos;
  // The handler refers to vistos, a local, so the previous one must be put back before the test
  // ends. The checks are all EXPECT, which carry on after a failure; an ASSERT could return before
  // the restoring line.
  auto previo = InstalarManejadorAvisos(
      [&](const std::string& t, IconoAviso i, const std::string&) {
        EXPECT_EQ(i, IconoAviso::Critico);
        vistos.push_back(t);
      });
  EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, ERROR_BASE + 513), kNoValido);
  EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, ERROR_BASE + 514), kNoExiste);
  EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, ERROR_BASE + 515), kFuera);
  EXPECT_TRUE(vistos.empty());
  for (std::int32_t n : {ERROR_BASE + 516, ERROR_BASE + 65535}) {
    EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, n), "");
  }
  EXPECT_EQ(vistos, (std::vector<std::string>{"Falta el mensaje de error", "Falta el mensaje de error"}));
  // Outside the class range: no message of its own and no notice.
  vistos.clear();
  EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, 6), "");
  // 512 is the number just below the first one with a text, 513.
  EXPECT_EQ(CAlmaNombPrueba::GetMsgErr(a, ERROR_BASE + 512), "");
  EXPECT_TRUE(vistos.empty());
  InstalarManejadorAvisos(previo);
}
