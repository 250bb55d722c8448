// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion on a curve of degree above 1 in both parameters: the
// elimination in the curve's function field, then the points of the curve
// where it does not carry over, each examined over a rational coordinate.
#include "exact/DiscusionCurva.h"

#include <algorithm>

#include "exact/CurvaExaminada.h"
#include "exact/PolinomiosCurva.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta::dos {

using namespace eliminacion;

namespace {

// The parameter in which f is simplest: monic in it if possible, then of
// the lower degree.
int Algebraica(const PoliDos& f) {
  auto monico = [&](int v) {
    PoliDos c;
    const slong vars[1] = {v};
    const ulong exps[1] = {static_cast<ulong>(f.Grado(v))};
    fmpz_mpoly_get_coeff_vars_ui(c.get(), f.get(), vars, exps, 1, ContextoDos());
    return c.Constante();
  };
  if (monico(0) != monico(1)) return monico(0) ? 0 : 1;
  return f.Grado(0) < f.Grado(1) ? 0 : 1;
}

// x^2 + y^2, which vanishes for real values exactly where both do.
PoliDos SumaDeCuadrados(PoliDos x, PoliDos y) {
  fmpz_mpoly_mul(x.get(), x.get(), x.get(), ContextoDos());
  fmpz_mpoly_mul(y.get(), y.get(), y.get(), ContextoDos());
  fmpz_mpoly_add(x.get(), x.get(), y.get(), ContextoDos());
  return x;
}

// The polynomial of a group that vanishes exactly at it:
// (fija - valor)^2 + h^2.
PoliDos FueraDe(const Grupo& g) {
  return SumaDeCuadrados(PoliDeValor(g.fija, g.valor), PoliDeUnivariado(g.h, 1 - g.fija));
}

// A point «(1; 2)», or the points over a rational coordinate in words.
std::string TextoFueraDe(const Grupo& g, const Discusion& d) {
  const std::string* P = d.parametros;
  const int otra = 1 - g.fija;
  if (g.h.Grado() == 1) {
    const Racional w = RaicesReales(g.h.get()).front();
    const std::string x = TextoRacionalExacto(g.fija == 0 ? g.valor : w);
    const std::string y = TextoRacionalExacto(g.fija == 0 ? w : g.valor);
    return "(" + x + "; " + y + ")";
  }
  return "(" + P[0] + "; " + P[1] + T(") no es uno de los puntos con ") + P[g.fija] + " = " +
         TextoRacionalExacto(g.valor) + " y " + TextoPolinomio(g.h.get(), P[otra]) + " = 0";
}

// The curve's reduced form with one coordinate at a value, as quotients in
// the other; false where a denominator vanishes on that whole line.
bool EnRecta(const Matriz<FraccionDos>& M, int fija, const Racional& v, Matriz<Fraccion>& R) {
  const Fraccion valor = Fraccion::Numero(v);
  for (const auto& fila : M) {
    R.emplace_back();
    for (const FraccionDos& e : fila) {
      const Fraccion den = Sustituir(e.den, 1 - fija, valor);
      if (den.EsCero()) return false;
      Fraccion x = Sustituir(e.num, 1 - fija, valor);
      fmpz_poly_q_div(x.get(), x.get(), den.get());
      R.back().push_back(std::move(x));
    }
  }
  return true;
}

// Whether the general reduced form over Q(a,b) is, on the curve, the one
// found in its function field.
bool IgualQueGeneral(const Discusion& d, const Matriz<FraccionDos>& M, const Forma& fk, const PoliDos& f) {
  if (d.fg.incompatible != fk.incompatible || d.fg.columnas.size() != fk.columnas.size()) return false;
  if (fk.incompatible) return true;
  if (d.fg.columnas != fk.columnas) return false;
  for (std::size_t k = 0; k < fk.columnas.size(); ++k)
    for (std::size_t j = 0; j < M[k].size(); ++j) {
      const FraccionDos& g = d.G[k][j];
      if (DivideDos(f, g.den)) return false;
      PoliDos x, y;
      fmpz_mpoly_mul(x.get(), g.num.get(), M[k][j].den.get(), ContextoDos());
      fmpz_mpoly_mul(y.get(), M[k][j].num.get(), g.den.get(), ContextoDos());
      fmpz_mpoly_sub(x.get(), x.get(), y.get(), ContextoDos());
      if (!DivideDos(f, x)) return false;
    }
  return true;
}

// The values of one coordinate over which the curve meets the zeros of the
// candidates: rational ones; `irracional` when some are not.
void Valores(const Poli& r, std::vector<Racional>& valores, std::vector<Poli>& irracionales) {
  std::vector<Poli> factores;
  AnadirFactores(r.get(), factores);
  for (Poli& q : factores) {
    const std::vector<Racional> raices = RaicesReales(q.get());
    if (raices.empty()) continue;
    if (q.Grado() > 1) {
      irracionales.push_back(std::move(q));
    } else if (std::find(valores.begin(), valores.end(), raices.front()) == valores.end()) {
      valores.push_back(raices.front());
    }
  }
}

}  // namespace

std::string Texto(const PoliDos& p, const Discusion& d) { return TextoPoliDos(p, d.parametros); }

Curva::Curva(const Discusion& d, const PoliDos& f, const std::vector<Exclusion>& anteriores)
    : d_(d), f_(f), anteriores_(anteriores), u_(Algebraica(f)) {}

// The system's rows reduced on the curve; the equations not defined on it.
bool Curva::Sistema(std::vector<std::int32_t>& indefinidas) {
  K_.f = &f_;
  K_.u = u_;
  K_.nombres[0] = d_.parametros[0];
  K_.nombres[1] = d_.parametros[1];
  for (std::size_t i = 0; i < d_.s.filas.size(); ++i) {
    bool indefinida = false;
    for (const PoliDos& x : d_.s.divisores[i]) {
      indefinida = indefinida || DivideDos(f_, x);
      K_.Anotar(x);
    }
    M_.emplace_back();
    for (const FraccionDos& e : d_.s.filas[i]) {
      indefinida = indefinida || DivideDos(f_, e.den);
      M_.back().push_back(indefinida ? FraccionDos() : ReducidaEnCurva(e, f_, u_));
      K_.Observar(M_.back().back(), false);
    }
    if (indefinida) indefinidas.push_back(static_cast<std::int32_t>(i));
  }
  return indefinidas.empty();
}

CasoDos Curva::Punto(const Grupo& g, const CasoParametro& c) const {
  const std::string* P = d_.parametros;
  const int otra = 1 - g.fija;
  CasoDos caso = Copiar(c);
  caso.condicion.push_back(AtomoDos{Texto(f_, d_), true});
  caso.condicion.push_back(AtomoDos{Texto(PoliDeValor(g.fija, g.valor), d_), true});
  caso.condicion.push_back(AtomoDos{Texto(PoliDeUnivariado(g.h, otra), d_), true});
  const std::string fijo = P[g.fija] + " = " + TextoRacionalExacto(g.valor);
  const std::vector<Racional> raices = RaicesReales(g.h.get());
  if (g.h.Grado() == 1) {
    const std::string otro = P[otra] + " = " + TextoRacionalExacto(raices.front());
    caso.texto = "Si " + (g.fija == 0 ? fijo + " y " + otro : otro + " y " + fijo);
  } else {
    caso.texto = "Si " + fijo + " y " + ValoresDe(g.h, raices, P[otra], d_.sep);
    caso.modulo = TextoPolinomio(g.h.get(), P[otra]);
  }
  return caso;
}

// The points of the curve with coordinate `fija` at v, each real factor of
// the curve's polynomial there examined; those that differ from the
// curve's general case are cases.
void Curva::Puntos(int fija, const Racional& v, bool soloIrracionales, std::vector<CasoDos>& puntos) {
  CheckCancel();
  const int otra = 1 - fija;
  SistemaParametrico sub;
  const std::vector<std::int32_t> indefinidas = SistemaEnCurva(d_.s, otra, Fraccion::Numero(v), sub);
  Matriz<Fraccion> R;
  const bool comparable = EnRecta(Comparada(), fija, v, R);
  std::vector<Poli> factores;
  const Poli fibra = EnValor(f_, fija, v);
  AnadirFactores(fibra.get(), factores);
  bool todos = true, alguno = false;
  for (Poli& h : factores) {
    if (RaicesReales(h.get()).empty() || (soloIrracionales && h.Grado() == 1)) continue;
    Grupo g{fija, v, std::move(h)};
    const bool ajeno = std::any_of(anteriores_.begin(), anteriores_.end(), [&](const Exclusion& c) {
      const Poli enRecta = EnValor(c.p, fija, v);
      return Divide(g.h.get(), enRecta.get());
    });
    CasoParametro c;
    c.indefinidas = indefinidas;
    const bool distinto =
        !ajeno && (!indefinidas.empty() || ExaminarFactor(sub, g.h, comparable ? &R : nullptr, fk_, d_.parametros[otra],
                                                          d_.nombres, d_.orden, c));
    if (distinto) puntos.push_back(Punto(g, c));
    todos = todos && (ajeno || distinto);
    alguno = alguno || distinto;
    if (!ajeno && distinto) excluidos_.push_back(std::move(g));
  }
  if (todos && alguno && fija == 1 - u_ && !soloIrracionales) {
    rectas_.push_back(v);
    excluidos_.erase(std::remove_if(excluidos_.begin(), excluidos_.end(),
                                    [&](const Grupo& g) { return g.fija == fija && g.valor == v; }),
                     excluidos_.end());
  }
}

// On the curve, off the earlier curves it meets and off the listed points.
void Curva::Condicion(CasoDos& general) const {
  std::vector<std::string> partes{Texto(f_, d_) + " = 0"};
  general.condicion.push_back(AtomoDos{Texto(f_, d_), true});
  for (const Exclusion& c : anteriores_) {
    Poli r = Resultante(f_, c.p, u_);
    std::vector<Racional> racionales;
    std::vector<Poli> irracionales;
    Valores(r, racionales, irracionales);
    if (racionales.empty() && irracionales.empty()) continue;
    general.condicion.push_back(AtomoDos{Texto(c.p, d_), false});
    partes.push_back(c.texto);
  }
  const int t = 1 - u_;
  std::vector<Racional> valores = rectas_;
  std::sort(valores.begin(), valores.end());
  std::vector<std::string> textos;
  for (const Racional& v : valores) {
    general.condicion.push_back(AtomoDos{Texto(PoliDeValor(t, v), d_), false});
    textos.push_back(TextoRacionalExacto(v));
  }
  if (!textos.empty()) partes.push_back(d_.parametros[t] + " distinto de " + Enumerar(textos, "de "));
  std::vector<std::string> racionales;
  for (const Grupo& g : excluidos_) {
    general.condicion.push_back(AtomoDos{Texto(FueraDe(g), d_), false});
    (g.h.Grado() == 1 ? racionales : partes).push_back(TextoFueraDe(g, d_));
  }
  if (!racionales.empty())
    partes.push_back("(" + d_.parametros[0] + "; " + d_.parametros[1] + ") distinto de " + Enumerar(racionales, "de "));
  for (const Exclusion& e : conjugados_) {
    general.condicion.push_back(AtomoDos{Texto(e.p, d_), false});
    partes.push_back(e.texto);
  }
  general.texto = "Si " + Enumerar(partes, "");
}

// The values of each coordinate over which a candidate vanishes on the
// curve, rational ones, and the pairs of irreducible polynomials of points
// with both coordinates irrational.
void Curva::Candidatos(std::vector<Racional>& valoresT, std::vector<Racional>& valoresU,
                       std::vector<std::pair<Poli, Poli>>& pares) const {
  const int t = 1 - u_;
  for (const PoliDos& p : K_.candidatos) {
    CheckCancel();
    const Poli rt = Resultante(f_, p, u_), ru = Resultante(f_, p, t);
    // Beyond kGradoResultante, the values are too many to examine.
    if (fmpz_poly_is_zero(rt.get()) || fmpz_poly_is_zero(ru.get()) || rt.Grado() > kGradoResultante ||
        ru.Grado() > kGradoResultante)
      throw CurvaNoDiscutible{Texto(f_, d_), true};
    std::vector<Poli> irracionalesT, irracionalesU;
    Valores(rt, valoresT, irracionalesT);
    Valores(ru, valoresU, irracionalesU);
    // Points whose two coordinates may both be irrational: over each
    // irrational t, the u of the common points are roots of the gcd of the
    // resultants in t of q with f and with p.
    for (const Poli& q : irracionalesT) {
      const PoliDos pq = PoliDeUnivariado(q, t);
      Poli g;
      fmpz_poly_gcd(g.get(), Resultante(pq, f_, t).get(), Resultante(pq, p, t).get());
      std::vector<Racional> racionales;
      std::vector<Poli> comunes;
      Valores(g, racionales, comunes);
      for (const Poli& r : comunes) {
        const bool visto = std::any_of(pares.begin(), pares.end(), [&](const auto& x) {
          return fmpz_poly_equal(x.first.get(), q.get()) && fmpz_poly_equal(x.second.get(), r.get());
        });
        if (!visto) pares.emplace_back(q.Copia(), r.Copia());
      }
    }
  }
  std::sort(valoresT.begin(), valoresT.end());
  std::sort(valoresU.begin(), valoresU.end());
}

// The listed points as polynomials that vanish exactly at them.
void Curva::Exclusiones(std::vector<Exclusion>& puntos) const {
  const int t = 1 - u_;
  const std::string* P = d_.parametros;
  for (const Grupo& g : excluidos_) {
    const std::string texto = TextoFueraDe(g, d_);
    puntos.push_back(
        Exclusion{FueraDe(g), g.h.Grado() == 1 ? "(" + P[0] + "; " + P[1] + ") distinto de " + texto : texto});
  }
  for (const Racional& v : rectas_)
    puntos.push_back(Exclusion{SumaDeCuadrados(f_.Copia(), PoliDeValor(t, v)),
                               "(" + P[0] + "; " + P[1] + T(") no es uno de los puntos de ") + Texto(f_, d_) +
                                   " = 0 con " + P[t] + " = " + TextoRacionalExacto(v)});
  for (const Exclusion& e : conjugados_) puntos.push_back(Exclusion{e.p.Copia(), e.texto});
}

Rama Curva::Casos(std::vector<CasoDos>& rama, std::vector<Exclusion>& exclusiones) {
  switch (TienePuntosReales(f_, u_)) {
    case PuntosReales::Ninguno:
      return Rama::Ninguna;
    case PuntosReales::Indeciso:
      throw CurvaNoDiscutible{Texto(f_, d_)};
    case PuntosReales::Alguno:
      break;
  }
  std::vector<std::int32_t> indefinidas;
  CasoDos general;
  if (!Sistema(indefinidas)) {
    general.indefinidas = indefinidas;
    Condicion(general);
    rama.push_back(std::move(general));
    return Rama::Curva;
  }
  fk_ = GaussJordan(K_, M_, d_.s.n);
  CasoParametro c;
  Clasificar(K_, M_, fk_, d_.s.n, std::string(), d_.nombres, d_.orden, c);
  for (const auto& fila : M_)
    for (const FraccionDos& e : fila) K_.Anotar(e.den);
  std::vector<Racional> valoresT, valoresU;
  std::vector<std::pair<Poli, Poli>> pares;
  Candidatos(valoresT, valoresU, pares);
  igual_ = IgualQueGeneral(d_, M_, fk_, f_);
  std::vector<CasoDos> puntos;
  for (const Racional& v : valoresT) Puntos(1 - u_, v, false, puntos);
  for (const Racional& v : valoresU) Puntos(u_, v, true, puntos);
  Conjugados(pares, puntos);
  const bool igual = igual_;
  if (!igual) {
    general = Copiar(c);
    Condicion(general);
    rama.push_back(std::move(general));
  } else {
    Exclusiones(exclusiones);
  }
  for (CasoDos& p : puntos) rama.push_back(std::move(p));
  return !igual ? Rama::Curva : puntos.empty() ? Rama::Ninguna : Rama::Puntos;
}

Rama CasosEnCurva(const Discusion& d, const PoliDos& f, const std::vector<Exclusion>& anteriores,
                  std::vector<CasoDos>& rama, std::vector<Exclusion>& puntos) {
  Curva curva(d, f, anteriores);
  return curva.Casos(rama, puntos);
}

}  // namespace orvanta::dos
