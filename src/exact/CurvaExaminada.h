// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion on one curve of degree above 1 in both parameters, shared
// by the files that examine its general case and its points.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exact/DiscusionCurva.h"
#include "exact/PolinomiosCurva.h"

namespace orvanta::dos {

// The largest degree of the number field of a group of conjugate points.
inline constexpr long kGradoMaximo = 48;
// The largest degree of the resultant of the curve and a candidate.
inline constexpr long kGradoResultante = 200;

// Q(t)[u]/(f): quotients kept reduced modulo f in u, so that an element is
// zero exactly when its numerator is.
struct CampoCurva {
  using E = FraccionDos;
  const PoliDos* f = nullptr;
  int u = 1;
  std::string nombres[2];
  std::vector<PoliDos> candidatos;
  bool Cero(const E& a) const { return a.EsCero(); }
  void Dividir(E& a, const E& p) const {
    a.Dividir(p);
    a = ReducidaEnCurva(a, *f, u);
  }
  void RestarProducto(E& a, const E& x, const E& b) const {
    E t = x.Copia();
    t.Multiplicar(b);
    a.Restar(t);
    a = ReducidaEnCurva(a, *f, u);
  }
  int Signo(const E& a) const { return a.Signo(); }
  void Negar(E& a) const { a.Negar(); }
  std::string Texto(const E& a, const std::string&) const { return TextoFraccionDos(a, nombres); }
  void Anotar(const PoliDos& p) {
    if (p.Constante()) return;
    for (const PoliDos& c : candidatos)
      if (fmpz_mpoly_equal(c.get(), p.get(), ContextoDos())) return;
    candidatos.push_back(p.Copia());
  }
  void Observar(const E& a, bool pivote) {
    if (pivote) Anotar(a.num);
    Anotar(a.den);
  }
};

// A group of points of the curve: the coordinate `fija` at a rational
// value, the other at the real roots of the irreducible h.
struct Grupo {
  int fija = 0;
  Racional valor;
  Poli h;
};

std::string Texto(const PoliDos& p, const Discusion& d);

using eliminacion::Forma;
using eliminacion::Matriz;

// The cases on one curve: its general case, and its points that differ.
class Curva {
 public:
  Curva(const Discusion& d, const PoliDos& f, const std::vector<Exclusion>& anteriores);

  Rama Casos(std::vector<CasoDos>& rama, std::vector<Exclusion>& exclusiones);

 private:
  bool Sistema(std::vector<std::int32_t>& indefinidas);
  void Puntos(int fija, const Racional& v, bool soloIrracionales, std::vector<CasoDos>& puntos);
  CasoDos Punto(const Grupo& g, const CasoParametro& c) const;
  void Condicion(CasoDos& general) const;
  void Candidatos(std::vector<Racional>& valoresT, std::vector<Racional>& valoresU,
                  std::vector<std::pair<Poli, Poli>>& pares) const;
  void Exclusiones(std::vector<Exclusion>& puntos) const;
  void Conjugados(const std::vector<std::pair<Poli, Poli>>& pares, std::vector<CasoDos>& puntos);
  void Examinar(const Poli& q, const Poli* s, const PuntosConjugados& g, std::vector<CasoDos>& puntos);
  CasoDos PuntoConjugado(const Poli& q, const Poli* s, const PuntosConjugados& g, const CasoParametro& c,
                         const PoliDos& zeta);
  std::vector<std::int32_t> SistemaEnPuntos(const PuntosConjugados& g, SistemaParametrico& sub, Matriz<Fraccion>& R,
                                            bool& comparable);

  const Discusion& d_;
  const PoliDos& f_;
  const std::vector<Exclusion>& anteriores_;
  const int u_;
  CampoCurva K_;
  Matriz<FraccionDos> M_;
  Forma fk_;
  // Whether the general case holds on the curve: then its points are
  // compared with the general case itself.
  bool igual_ = false;
  const Matriz<FraccionDos>& Comparada() const { return igual_ ? d_.G : M_; }
  std::vector<Grupo> excluidos_;       // listed points, or points of earlier curves
  std::vector<Racional> rectas_;       // values of t whose every real point is excluded
  std::vector<Exclusion> conjugados_;  // listed points, both coordinates irrational
};

}  // namespace orvanta::dos
