// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic on a plane curve f(a,b) = 0, f irreducible over Q: quotients
// of polynomials reduced modulo f in one of the parameters (the function
// field Q(t)[u]/(f)), resultants that give the finitely many values of t
// where another polynomial meets the curve, and an exact decision of
// whether the curve has real points.
#pragma once

#include <string>
#include <vector>

#include "exact/PolinomiosMV.h"

namespace orvanta {

// Whether f divides p (f not constant).
bool DivideDos(const PoliDos& f, const PoliDos& p);

// The remainder of lc^e * p by f as polynomials in variable u, with lc the
// leading coefficient of f in u: r of degree below f's in u. Returns e.
unsigned long RestoEnCurva(const PoliDos& p, const PoliDos& f, int u, PoliDos& r);

// x (whose denominator f does not divide) as the quotient of two
// polynomials of degree below f's in u that equals it on the curve.
FraccionDos ReducidaEnCurva(const FraccionDos& x, const PoliDos& f, int u);

// The resultant of f and p in variable u: a polynomial in the other one.
Poli Resultante(const PoliDos& f, const PoliDos& p, int u);

// p with variable `fijada` replaced by the rational v, as a polynomial in
// the other one (up to a positive constant factor).
Poli EnValor(const PoliDos& p, int fijada, const Racional& v);

// The polynomial den*x - num of the value x = num/den in variable i.
PoliDos PoliDeValor(int i, const Racional& v);
// A univariate polynomial in variable i as one in the two parameters.
PoliDos PoliDeUnivariado(const Poli& q, int i);

// The univariate q evaluated at the polynomial w: q(w).
PoliDos Componer(const Poli& q, const PoliDos& w);

// Conjugate points of the curve with both coordinates irrational: the roots
// of the irreducible m(z), z = u + k*t, with t and u as elements of
// Q[z]/(m).
struct PuntosConjugados {
  Poli m;
  long k = 1;
  PoliRac t, u;
};

// The groups of real points of f = 0 with q(t) = 0 and s(u) = 0 (q and s
// irreducible): z = u + k*t takes a different value at each pair of roots
// for a k that makes the resultant in t of q(t) and s(z - k*t) squarefree,
// and at a simple root t = -R_k/R_z. False when no k up to 12 does.
bool PuntosDePar(const PoliDos& f, const Poli& q, int t, const Poli& s, std::vector<PuntosConjugados>& grupos);

// The same for all the points of f = 0 over the roots of q(t), from the
// resultant of q(t) and f(t, z - k*t); false also when f has a multiple
// root in u over a root of q.
bool PuntosSobre(const PoliDos& f, const Poli& q, int t, std::vector<PuntosConjugados>& grupos);

// p at the points, as an element of Q[z]/(m) (t the variable of g.t).
PoliRac EnPuntos(const PoliDos& p, int t, const PuntosConjugados& g);

enum class PuntosReales { Ninguno, Alguno, Indeciso };

// Whether the curve f = 0 has real points. Between consecutive real roots
// of lc·disc of f in u the number of real roots in u is constant, so one
// rational sample in each interval (placed between the roots' isolating
// approximations, within 2^-60) decides the curve's one-dimensional
// branches; isolated points lie over the roots themselves and are checked
// exactly when one of their coordinates is rational. Indeciso: there may be
// an isolated point with both coordinates irrational.
PuntosReales TienePuntosReales(const PoliDos& f, int u);

}  // namespace orvanta
