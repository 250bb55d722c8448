// SPDX-License-Identifier: GPL-3.0-or-later
// The components a solver owns: its lexer, name store of unknowns, symbolic
// calculator, syntax checker and fraction converter.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "lexer/CAnaLex.h"
#include "analysis/CSintaxExp.h"
#include "conversions/CConverMat.h"
#include "symbolic/CCalcSimb.h"
#include "numbers/CAlmaNomb.h"
#include "solver/CSistLin.h"

namespace orvanta {

struct CSistLin::Componentes {
  CAnaLex lexico;
  CAlmaNomb incognitas;
  CCalcSimb calculadora;
  CSintaxExp sintaxis;
  CConverMat conversor;
  // Columns of the unknowns by exact spelling, filled while the equations
  // are read: a spelling met again needs no collated search of the store.
  std::unordered_map<std::string, std::int16_t> columnas;
  // Coefficients as they are read, in order; the rows are allocated only
  // once the number of unknowns is known and the size has been checked.
  struct Entrada {
    std::int16_t fila;
    std::int16_t columna;
    double valor;
  };
  std::vector<Entrada> entradas;
};

}  // namespace orvanta
