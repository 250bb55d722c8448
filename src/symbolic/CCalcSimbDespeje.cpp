// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, isolating a variable: Desp_axNb solves A*x^N+B = 0 for x and
// simplifies (-B/A)^(1/N); DescomponerAxNb collects A, B and N.
#include <new>

#include "platform/Error.h"
#include "platform/Text1252.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

// Every failure, including the refusal raised here when no A, B and N are found, ends in one of
// the handlers, which set ErrDesc and fall through to false.
bool CCalcSimb::Desp_axNb(std::string& Expr, const std::string& Variable) {
  try {
    LeerSeparador();
    // A fraction equal to zero: only its numerator counts.
    Vista numerador = Expr, den;
    // Both views may point into Expr, so Expr must stay untouched until the decomposition is done.
    PartirFraccion(Expr, numerador, den);
    std::string A, B, N;
    if (!DescomponerAxNb(numerador, Variable, A, B, N)) RaiseErr(ERR_NO_DESPEJABLE);
    // For 2*x^2-8, A holds 2, B holds -8 and N is 2, so the text amounts to (8/2)^(1/2).
    std::string t = "(-(" + B + ")/(" + A + "))^(1/" + N + ")";
    std::string r = Evaluar(t);
    // Assigned only after Evaluar has returned, so an error leaves Expr as it was.
    Expr = std::move(r);
    return true;
  } catch (const Error& e) {
    AsignarErrDesc(e.Number(), e.Source(), e.Description());
  } catch (const std::bad_alloc&) {
    errDesc_ = T("Memoria insuficiente");
  } catch (...) {
    errDesc_ = PlatformDescription(ERR_DESBORDAMIENTO);
  }
  return false;
}

// Sorts the terms by whether the variable is a factor: A gathers their cofactors, B the other
// terms whole.
bool CCalcSimb::DescomponerAxNb(Vista texto, const std::string& variable, std::string& A,
                                std::string& B, std::string& N) const {
  const std::string var = Mayusculas(variable);
  A.clear();
  B.clear();
  std::string E;
  Piezas T;
  SepararTerminos(texto, T);
  for (std::size_t i = 0; i < T.size(); ++i) {
    Vista c, r;
    SepararCoeficiente(T[i], c, r);
    std::string coef(c);
    bool contiene = false;
    if (!r.empty()) {
      Piezas F;
      SepararFactores(r, F);
      for (std::size_t k = 0; k < F.size(); ++k) {
        Vista b, e;
        SepararPotencia(F[k], b, e);
        // The variable in an exponent, as in 2^x, cannot be isolated this way.
        if (util_.PosCad(std::string(e), var, 1, true, 1) > 0) return false;
        if (Mayusculas(b) != var) {
          // Nor can it inside a larger base, as in (x+1)^2.
          if (util_.PosCad(std::string(b), var, 1, true, 1) > 0) return false;
          coef += '*';
          coef.append(F[k]);
        } else {
          contiene = true;
          // The first exponent met becomes N; 2*x^2+3*x^2 passes with A = +2+3, but x^2+x is
          // refused.
          if (E.empty())
            E = e;
          else if (!SumasIguales(e, E))
            return false;
        }
      }
    }
    (contiene ? A : B) += '+';
    (contiene ? A : B) += coef;
  }
  if (A.empty()) return false;
  if (B.empty()) B = "0";
  N = E;
  return true;
}

}  // namespace orvanta
