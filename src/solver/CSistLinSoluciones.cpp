// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: the solution texts of a compatible system, by back substitution
// for a single solution and as expressions in the free unknowns otherwise.
#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"

namespace orvanta {

// Works from the last of the rango_ rows up to the first, so the unknowns to the right of column c
// are already in x when row i needs them. For x+2y=5 and 3y=6, y=6/3=2 comes first, then
// x=(5-2*2)/1=1.
void CSistLin::ResolverDeterminado() {
  const std::size_t n = static_cast<std::size_t>(numIncog_);
  soluciones_.assign(n, std::string());
  std::vector<double> x(n, 0.0);
  for (std::int16_t i = static_cast<std::int16_t>(rango_ - 1); i >= 0; --i) {
    const Ecuacion& e = ecuaciones_[static_cast<std::size_t>(i)];
    const std::size_t c = static_cast<std::size_t>(PrimeraColumna(i));
    double v = e.termino;
    for (std::size_t j = c + 1; j < n; ++j) v = checked::sub(v, checked::mul(e.coef[j], x[j]));
    v = checked::div(v, e.coef[c]);
    x[c] = v;
    soluciones_[c] = text(v);
  }
}

void CSistLin::ResolverIndeterminado() {
  const std::size_t n = static_cast<std::size_t>(numIncog_);
  soluciones_.assign(n, std::string());
  std::vector<std::string>& S = soluciones_;
  for (std::int16_t i = static_cast<std::int16_t>(rango_ - 1); i >= 0; --i) {
    const Ecuacion& e = ecuaciones_[static_cast<std::size_t>(i)];
    const std::size_t c = static_cast<std::size_t>(PrimeraColumna(i));
    S[c] = text(e.termino);
    for (std::size_t j = c + 1; j < n; ++j) {
      CheckCancel();
      // Still empty here means that no row solved so far gives column j: the unknown is free,
      // stands for itself, and keeps its own name as its solution.
      if (S[j].empty()) S[j] = NombreColumna(static_cast<std::int16_t>(j));
      // The brackets apply the coefficient to the whole of S[j]: a term 5, a coefficient 2 and
      // S[j] = 3-z give 5-2*(3-z).
      S[c] += "-" + text(e.coef[j]) + "*(" + S[j] + ")";
      if (!Simplificar(S[c])) RaiseMsg(T("Imposible resolver el sistema"));
    }
    S[c] = "(" + S[c] + ")/" + text(e.coef[c]);
    if (!Simplificar(S[c])) RaiseMsg(T("Imposible resolver el sistema"));
  }
}

}  // namespace orvanta
