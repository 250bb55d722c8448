// SPDX-License-Identifier: GPL-3.0-or-later
// CFunConst: the table of named functions and named constants that
// expressions may use. Names are looked up without regard to letter case;
// values are computed in double precision with checked arithmetic, so a
// formula outside its domain raises the platform's error (5 invalid
// argument, 11 division by zero, 6 overflow) instead of giving an infinity
// or a NaN.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/CAlmaNomb.h"

namespace orvanta {

class CFunConst {
 public:
  CFunConst();

  // Position of the name among the functions (alphabetical, 0-based), or -1
  // when it is not a function name. Only the sign matters to callers.
  std::int16_t PosFunc(const std::string& nombre) const;
  // Position among the constants, or -1 when it is not a constant name.
  std::int16_t PosConst(const std::string& nombre) const;
  // Both at once, for a caller that asks for both of every name.
  void PosFuncConst(const std::string& nombre, std::int16_t& func, std::int16_t& cons) const;
  // Number stored with a function / constant name; a name that is not in
  // the table raises the name store's error 514.
  std::int16_t IndFunc(const std::string& nombre) const;
  std::int16_t IndConst(const std::string& nombre) const;

  // Value of constant `numero` (26 or 27); another number raises 513.
  double ValConst(std::int16_t numero) const;
  // Value of function `numero` (0..25) at x; another number raises 513.
  double ValFunc(std::int16_t numero, double x) const;

  // Function numbers, in the order in which they are added.
  static constexpr std::int16_t FN_LOG = 0;
  static constexpr std::int16_t FN_LN = 1;
  static constexpr std::int16_t FN_SIN = 2;
  static constexpr std::int16_t FN_COS = 3;
  static constexpr std::int16_t FN_TG = 4;
  static constexpr std::int16_t FN_SEC = 5;
  static constexpr std::int16_t FN_COSEC = 6;
  static constexpr std::int16_t FN_CTG = 7;
  static constexpr std::int16_t FN_ARCSIN = 8;
  static constexpr std::int16_t FN_ARCCOS = 9;
  static constexpr std::int16_t FN_ARCTG = 10;
  static constexpr std::int16_t FN_ARCSEC = 11;
  static constexpr std::int16_t FN_ARCCOSEC = 12;
  static constexpr std::int16_t FN_ARCCTG = 13;
  static constexpr std::int16_t FN_SINH = 14;
  static constexpr std::int16_t FN_COSH = 15;
  static constexpr std::int16_t FN_TGH = 16;
  static constexpr std::int16_t FN_SECH = 17;
  static constexpr std::int16_t FN_COSECH = 18;
  static constexpr std::int16_t FN_CTGH = 19;
  static constexpr std::int16_t FN_ARCSINH = 20;
  static constexpr std::int16_t FN_ARCCOSH = 21;
  static constexpr std::int16_t FN_ARCTGH = 22;
  static constexpr std::int16_t FN_ARCSECH = 23;
  static constexpr std::int16_t FN_ARCCOSECH = 24;
  static constexpr std::int16_t FN_ARCCTGH = 25;
  static constexpr std::int16_t NUM_FUNCIONES = 26;

  // Constant numbers.
  static constexpr std::int16_t CT_PI = 26;
  static constexpr std::int16_t CT_E = 27;

  // The constants' values: the doubles nearest to the 15-digit decimals
  // 3.14159265358979 and 2.71828182845905 (not the exact pi and e).
  static constexpr double VALOR_PI = 3.14159265358979;
  static constexpr double VALOR_E = 2.71828182845905;

  // Error code of this class.
  static constexpr std::int32_t ERR_INDICE_NO_EXISTE = 513;

 private:
  friend struct CFunConstPrueba;  // tests reach the message table

  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t codigo) const;

  CAlmaNomb Funciones;
  CAlmaNomb Constantes;
  struct Tablas;
  static const Tablas& TablasOrdenadas();

  // PosFunc, PosConst and the numbers remembered by exact spelling: every
  // identifier of every expression is looked up in both tables, and a
  // collated search costs far more than a hash. Forgotten when the
  // collation changes.
  struct Posiciones {
    std::int16_t func, cons;
    std::int16_t indFunc, indCons;  // numbers of the names found, else -1
  };
  Posiciones Buscar(const std::string& nombre) const;
  struct Recordada {
    std::string nombre;
    Posiciones pos{-1, -1, -1, -1};
    bool usada = false;
  };
  // Open addressing by a hash of the spelling; at most half full.
  struct Memoria {
    std::vector<Recordada> recordadas;
    std::size_t usadas = 0;
    std::uint64_t generacion = 0;
    // The spelling's entry, or nullptr; first forgets everything when the
    // collation is not the one remembered, and grows the table when half
    // full.
    Recordada* Buscar(const std::string& nombre, std::uint64_t generacion);
    void Guardar(Recordada r);
  };
  static std::size_t Hash(const std::string& nombre);
  static Memoria& MemoriaCompartida();
  // The collation that sorted the tables: while it is the current one the
  // thread's shared memory serves, afterwards this table's own.
  std::uint64_t generacionTablas_ = 0;
  mutable Memoria propia_;
};

}  // namespace orvanta
