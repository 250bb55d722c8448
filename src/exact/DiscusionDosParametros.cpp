// SPDX-License-Identifier: GPL-3.0-or-later
// The discussion by two parameters: the general case over Q(a,b), then
// each curve where it may fail, parametrized by one parameter and
// discussed by it.
#include "exact/DiscusionDosParametros.h"

#include <algorithm>

#include "exact/DiscusionCurva.h"
#include "exact/PolinomiosCurva.h"
#include "exact/GaussJordan.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {

using namespace eliminacion;

namespace dos {

std::string Enumerar(const std::vector<std::string>& v, const std::string& enlace) {
  std::string t;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i > 0) t += i + 1 == v.size() ? " y " + enlace : ", " + enlace;
    t += v[i];
  }
  return t;
}

std::string Aproximaciones(const std::vector<Racional>& raices, char sep) {
  std::string t;
  for (const Racional& q : raices) t += (t.empty() ? "" : "; ") + TextoRacional(q, sep);
  return t;
}

// The values of t that a factor q stands for, as a condition in words.
std::string ValoresDe(const Poli& q, const std::vector<Racional>& raices, const std::string& t, char sep) {
  const std::string p = TextoPolinomio(q.get(), t);
  if (q.Grado() == 1) return t + " = " + TextoRacionalExacto(raices.front());
  if (q.Grado() == 2) {
    const std::vector<std::string> r = RaicesCuadraticas(q.get());
    return t + " = " + r[0] + " o " + t + " = " + r[1] + " (aproximadamente " + Aproximaciones(raices, sep) + ")";
  }
  return t + (raices.size() == 1 ? T(" es la raíz real de ") : T(" es una de las raíces reales de ")) + p +
         " = 0 (aproximadamente " + Aproximaciones(raices, sep) + ")";
}

CasoDos Copiar(const CasoParametro& c) {
  CasoDos d;
  d.indefinidas = c.indefinidas;
  d.incompatible = c.incompatible;
  d.rangoCoeficientes = c.rangoCoeficientes;
  d.rangoAmpliada = c.rangoAmpliada;
  d.pivote = c.pivote;
  d.solucion = c.solucion;
  return d;
}

// The system with x = g(t): its rows and divisors in t; answers the
// equations that are not defined anywhere on the curve.
std::vector<std::int32_t> SistemaEnCurva(const SistemaDosParametros& s, int libre, const Fraccion& g,
                                         SistemaParametrico& sub) {
  std::vector<std::int32_t> indefinidas;
  sub.n = s.n;
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    std::vector<Fraccion> fila;
    bool indefinida = false;
    for (const FraccionDos& e : s.filas[i]) {
      Fraccion den = Sustituir(e.den, libre, g);
      Fraccion v = Sustituir(e.num, libre, g);
      if (den.EsCero())
        indefinida = true;
      else
        fmpz_poly_q_div(v.get(), v.get(), den.get());
      fila.push_back(std::move(v));
    }
    sub.divisores.emplace_back();
    for (const PoliDos& d : s.divisores[i]) {
      Fraccion v = Sustituir(d, libre, g);
      if (v.EsCero()) indefinida = true;
      if (fmpz_poly_degree(v.Num()) > 0) {
        sub.divisores.back().emplace_back();
        fmpz_poly_set(sub.divisores.back().back().get(), v.Num());
      }
    }
    if (indefinida) indefinidas.push_back(static_cast<std::int32_t>(i));
    sub.filas.push_back(std::move(fila));
  }
  return indefinidas;
}

}  // namespace dos

using namespace dos;

namespace {

// f = f1(t)*x + f0(t), x the variable `despejada`, t the other.
void Coeficientes(const PoliDos& f, int despejada, Poli& f0, Poli& f1) {
  const auto* ctx = ContextoDos();
  const slong n = fmpz_mpoly_length(f.get(), ctx);
  for (slong i = 0; i < n; ++i) {
    slong e[2];
    fmpz_mpoly_get_term_exp_si(e, f.get(), i, ctx);
    Poli& destino = e[despejada] == 1 ? f1 : f0;
    // One term c * t^k at a time, added with FLINT's own sum.
    Poli termino;
    fmpz_poly_set_coeff_fmpz(termino.get(), e[1 - despejada], f.get()->coeffs + i);
    fmpz_poly_add(destino.get(), destino.get(), termino.get());
  }
}

// The polynomial of q(t) as one in the two parameters.
std::string PolinomioDos(const Poli& q, int libre, const std::string nombres[2]) {
  return TextoPolinomio(q.get(), nombres[libre]);
}

bool DivideAlguno(const Poli& q, const std::vector<Poli>& lista) {
  for (const Poli& p : lista)
    if (Divide(q.get(), p.get())) return true;
  return false;
}

// The general reduced form's pivot rows with x = g(t); false where a
// denominator vanishes on the whole curve.
bool Restringida(const Matriz<FraccionDos>& G, const Forma& fg, int libre, const Fraccion& g, Matriz<Fraccion>& M) {
  for (std::size_t k = 0; k < fg.columnas.size(); ++k) {
    M.emplace_back();
    for (const FraccionDos& e : G[k]) {
      Fraccion den = Sustituir(e.den, libre, g);
      if (den.EsCero()) return false;
      Fraccion v = Sustituir(e.num, libre, g);
      fmpz_poly_q_div(v.get(), v.get(), den.get());
      M.back().push_back(std::move(v));
    }
  }
  return true;
}

// Whether the general reduced form, restricted to the curve (M, when
// defined there), is the one that the discussion of the curve found for
// its general case.
bool IgualQueGeneral(const Matriz<Fraccion>* M, const Forma& fg, const std::vector<std::string>& nombres,
                     const std::vector<std::int32_t>& orden, const std::string& t, std::int32_t n,
                     const CasoParametro& sub) {
  // Incompatible alike: only the ranks tell, whatever the entries there.
  if (fg.incompatible && sub.incompatible && sub.indefinidas.empty())
    return static_cast<std::int32_t>(fg.columnas.size()) == sub.rangoCoeficientes;
  if (M == nullptr) return false;
  CasoParametro restringido;
  CampoFunciones Q;
  Clasificar(Q, *M, fg, n, t, nombres, orden, restringido);
  return restringido.incompatible == sub.incompatible && restringido.rangoCoeficientes == sub.rangoCoeficientes &&
         restringido.pivote == sub.pivote && restringido.solucion == sub.solucion && sub.indefinidas.empty();
}

// The other parameter on the curve f = 0, x = -f0(t)/f1(t), with f1.
Fraccion Despejar(const PoliDos& f, int despejada, Poli& f1) {
  Poli f0;
  Coeficientes(f, despejada, f0, f1);
  Fraccion g;
  fmpz_poly_neg(fmpz_poly_q_numref(g.get()), f0.get());
  fmpz_poly_set(fmpz_poly_q_denref(g.get()), f1.get());
  fmpz_poly_q_canonicalise(g.get());
  return g;
}

// «a distinto de 1» for the line a = 1, «a*b-1 distinto de 0» otherwise.
std::string TextoDistinto(const PoliDos& c, const std::string parametros[2]) {
  // A value of one parameter is written as such: «a distinto de 1».
  const int sola = c.Grado(1) == 0 ? 0 : c.Grado(0) == 0 ? 1 : -1;
  if (sola >= 0 && c.Grado(sola) == 1) {
    const Poli u = Univariado(c, sola);
    return parametros[sola] + " distinto de " + TextoRacionalExacto(RaicesReales(u.get()).front());
  }
  return TextoPoliDos(c, parametros) + " distinto de 0";
}

// The general case's condition: off every kept curve and listed point.
void CondicionGeneralDos(const std::vector<Exclusion>& previos, const std::string parametros[2], CasoDos& d) {
  std::vector<std::string> partes;
  for (const Exclusion& c : previos) {
    d.condicion.push_back(AtomoDos{TextoPoliDos(c.p, parametros), false});
    partes.push_back(c.texto);
  }
  d.texto = partes.empty() ? "Para todo valor de " + parametros[0] + " y de " + parametros[1]
                           : "Si " + Enumerar(partes, "");
}

// Points of the curve f = 0 where q(t) = 0, as the one polynomial
// f^2 + q^2 that vanishes exactly there.
Exclusion PuntosDeRecta(const PoliDos& f, const Poli& q, int libre, const std::string& texto) {
  Exclusion e{PoliDeUnivariado(q, libre), texto};
  PoliDos f2;
  fmpz_mpoly_mul(f2.get(), f.get(), f.get(), ContextoDos());
  fmpz_mpoly_mul(e.p.get(), e.p.get(), e.p.get(), ContextoDos());
  fmpz_mpoly_add(e.p.get(), e.p.get(), f2.get(), ContextoDos());
  return e;
}

}  // namespace

std::vector<CasoDos> DiscutirDos(const SistemaDosParametros& s, const std::string parametros[2],
                                 const std::vector<std::string>& nombres, const std::vector<std::int32_t>& orden,
                                 char sep) {
  const std::int32_t n = s.n;
  CampoDos Q;
  Q.nombres[0] = parametros[0];
  Q.nombres[1] = parametros[1];
  Matriz<FraccionDos> G;
  for (const auto& fila : s.filas) {
    G.emplace_back();
    for (const FraccionDos& a : fila) {
      Q.Observar(a, false);
      G.back().push_back(a.Copia());
    }
  }
  for (const auto& ds : s.divisores)
    for (const PoliDos& d : ds) Q.Anotar(d);
  const Forma fg = GaussJordan(Q, G, n);
  CasoParametro general;
  Clasificar(Q, G, fg, n, std::string(), nombres, orden, general);

  std::vector<PoliDos> factores;
  for (const PoliDos& c : Q.candidatos) AnadirFactoresDos(c, factores);
  std::sort(factores.begin(), factores.end(), [&](const PoliDos& x, const PoliDos& y) {
    return TextoPoliDos(x, parametros) < TextoPoliDos(y, parametros);
  });
  std::vector<CasoDos> casos(1);
  // The kept curves and the listed points of the curves that are not kept:
  // their points belong to their cases.
  std::vector<Exclusion> previos;
  const Discusion discusion{s, parametros, nombres, orden, sep, G, fg};
  for (const PoliDos& f : factores) {
    CheckCancel();
    if (f.Grado(0) != 1 && f.Grado(1) != 1) {
      std::vector<CasoDos> rama;
      std::vector<Exclusion> puntos;
      const Rama r = CasosEnCurva(discusion, f, previos, rama, puntos);
      if (r == Rama::Curva) previos.push_back(Exclusion{f.Copia(), TextoDistinto(f, parametros)});
      for (Exclusion& e : puntos) previos.push_back(std::move(e));
      for (CasoDos& d : rama) casos.push_back(std::move(d));
      continue;
    }
    // x = g(t) on the curve.
    const int despejada = f.Grado(0) == 1 ? 0 : 1, libre = 1 - despejada;
    const std::string& t = parametros[libre];
    Poli f1;
    const Fraccion g = Despejar(f, despejada, f1);
    const std::string prefijo = parametros[despejada] + " = " + TextoFraccion(g, t);
    // Values of t off the curve (f1 = 0) or on an earlier curve.
    std::vector<Poli> ajenos;
    ajenos.push_back(f1.Copia());
    std::vector<Poli> anteriores;
    for (const Exclusion& c : previos) {
      Fraccion h = Sustituir(c.p, libre, g);
      anteriores.emplace_back();
      fmpz_poly_set(anteriores.back().get(), h.Num());
    }
    SistemaParametrico sub;
    const std::vector<std::int32_t> indefinidasSiempre = SistemaEnCurva(s, libre, g, sub);
    std::vector<CasoDos> rama;
    if (!indefinidasSiempre.empty()) {
      CasoDos d;
      d.indefinidas = indefinidasSiempre;
      d.condicion.push_back(AtomoDos{TextoPoliDos(f, parametros), true});
      d.texto = "Si " + prefijo;
      rama.push_back(std::move(d));
    } else {
      std::vector<CasoParametro> subcasos = Discutir(sub, t, nombres, orden);
      // When the general case holds on the curve, its points are compared
      // with the general case itself.
      Matriz<Fraccion> restringida;
      const bool definida = Restringida(G, fg, libre, g, restringida);
      const Matriz<Fraccion>* R = definida ? &restringida : nullptr;
      const bool igual = IgualQueGeneral(R, fg, nombres, orden, t, n, subcasos[0]);
      // Leave out the values off the curve and those of earlier curves.
      std::vector<Poli> excluir;
      std::vector<Exclusion> puntos;
      for (std::size_t k = 1; k < subcasos.size(); ++k) {
        const Poli& q = subcasos[k].factor;
        if (DivideAlguno(q, ajenos)) continue;
        if (DivideAlguno(q, anteriores)) continue;
        CasoParametro visto;
        if (igual && !ExaminarFactor(sub, q, R, fg, t, nombres, orden, visto)) continue;
        excluir.push_back(q.Copia());
        CasoDos d = Copiar(subcasos[k]);
        d.condicion.push_back(AtomoDos{TextoPoliDos(f, parametros), true});
        d.condicion.push_back(AtomoDos{PolinomioDos(q, libre, parametros), true});
        // Off these points, when the curve's general case is not listed.
        std::string fuera;
        if (q.Grado() == 1) {
          // A point: both values.
          Racional t0 = subcasos[k].raices.front(), x0;
          fmpz_poly_q_evaluate(x0.get_mpq_t(), g.get(), t0.get_mpq_t());
          const std::string a = parametros[despejada] + " = " + TextoRacionalExacto(x0);
          const std::string b = t + " = " + TextoRacionalExacto(t0);
          d.texto = "Si " + (despejada == 0 ? a + " y " + b : b + " y " + a);
          const std::string x = TextoRacionalExacto(despejada == 0 ? x0 : t0);
          const std::string y = TextoRacionalExacto(despejada == 0 ? t0 : x0);
          fuera = "(" + parametros[0] + "; " + parametros[1] + ") distinto de (" + x + "; " + y + ")";
        } else {
          d.texto = "Si " + prefijo + " y " + ValoresDe(q, subcasos[k].raices, t, sep);
          d.modulo = TextoPolinomio(q.get(), t);
          fuera = "(" + parametros[0] + "; " + parametros[1] + T(") no es uno de los puntos con ") + prefijo + " y " +
                  TextoPolinomio(q.get(), t) + " = 0";
        }
        puntos.push_back(PuntosDeRecta(f, q, libre, fuera));
        rama.push_back(std::move(d));
      }
      // Values of earlier curves are not this curve's general case either.
      std::vector<std::string> valores;
      std::vector<Poli> todos;
      for (const Poli& q : excluir) todos.push_back(q.Copia());
      for (const Poli& h : anteriores) AnadirFactores(h.get(), todos);
      std::vector<std::pair<Racional, std::string>> lista;
      std::vector<AtomoDos> atomos;
      for (const Poli& q : todos) {
        if (DivideAlguno(q, ajenos)) continue;
        const std::vector<Racional> r = RaicesReales(q.get());
        if (r.empty()) continue;
        bool visto = false;
        for (const AtomoDos& x : atomos) visto = visto || x.polinomio == PolinomioDos(q, libre, parametros);
        if (visto) continue;
        atomos.push_back(AtomoDos{PolinomioDos(q, libre, parametros), false});
        if (q.Grado() == 1) {
          lista.emplace_back(r.front(), TextoRacionalExacto(r.front()));
        } else if (q.Grado() == 2) {
          const std::vector<std::string> rc = RaicesCuadraticas(q.get());
          lista.emplace_back(r[0], rc[0]);
          lista.emplace_back(r[1], rc[1]);
        } else {
          lista.emplace_back(r.front(), T("las raíces reales de ") + TextoPolinomio(q.get(), t) + " = 0");
        }
      }
      std::sort(lista.begin(), lista.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
      for (auto& [v, texto] : lista) valores.push_back(texto);
      // The general case holds on the whole curve but at its listed points.
      if (igual) {
        for (Exclusion& e : puntos) previos.push_back(std::move(e));
        for (CasoDos& d : rama) casos.push_back(std::move(d));
        continue;
      }
      CasoDos d = Copiar(subcasos[0]);
      d.condicion.push_back(AtomoDos{TextoPoliDos(f, parametros), true});
      for (AtomoDos& x : atomos) d.condicion.push_back(std::move(x));
      d.texto = "Si " + prefijo + (valores.empty() ? "" : " y " + t + " distinto de " + Enumerar(valores, "de "));
      rama.insert(rama.begin(), std::move(d));
    }
    previos.push_back(Exclusion{f.Copia(), TextoDistinto(f, parametros)});
    for (CasoDos& d : rama) casos.push_back(std::move(d));
  }
  casos.front() = Copiar(general);
  CondicionGeneralDos(previos, parametros, casos.front());
  return casos;
}

}  // namespace orvanta
