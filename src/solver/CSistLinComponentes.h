// The components a solver owns: its lexer, name store of unknowns, symbolic
// calculator, syntax checker and fraction converter.
#pragma once

#include "analysis/CAnaLex.h"
#include "analysis/CSintaxExp.h"
#include "numbers/CConverMat.h"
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
};

}  // namespace orvanta
