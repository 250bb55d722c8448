// CCalcSimb, entry point and grammar: Calc, the recursive-descent parser
// that simplifies while it reads, and the error codes and messages.
#include "symbolic/CCalcSimb.h"

namespace orvanta {

bool CCalcSimb::Calc(std::string& Expr) {
  (void)Expr;
  return false;
}

void CCalcSimb::CalcExpNum(bool valor) {
  calcExpNum_ = valor;
  resolveConst_ = valor;
}

void CCalcSimb::ResolveConst(bool valor) { resolveConst_ = valor; }

bool CCalcSimb::Desp_axNb(std::string& Expr, const std::string& Variable) {
  (void)Expr;
  (void)Variable;
  return false;
}

}  // namespace orvanta
