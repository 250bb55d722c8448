// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin, the discussion by parameters: a system whose coefficients
// depend on a declared parameter is read with quotients of polynomials in
// it, discussed exactly for every real value of it, and returned as its
// cases, each with its condition, kind, ranks and solutions.
#include <algorithm>
#include <memory>
#include <type_traits>

#include "exact/DiscusionDosParametros.h"
#include "exact/DiscusionParametro.h"
#include "exact/LectorParametrico.h"
#include "exact/Racional.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

namespace {

// Accepts a non-empty text that starts with a letter and goes on with letters, digits or
// underscores. Letters are the ASCII ones plus the Windows-1252 bytes of the acute vowels and of
// Ñ, in both cases, so «x_1» passes while «1x», «_x» and an empty text do not.
bool EsNombre(const std::string& t) {
  auto letra = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC1 || c == 0xC9 || c == 0xCD ||
           c == 0xD3 || c == 0xDA || c == 0xD1 || c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 ||
           c == 0xFA || c == 0xF1;
  };
  if (t.empty() || !letra(static_cast<unsigned char>(t[0]))) return false;
  for (const char ch : t) {
    // A plain char may be signed, and then bytes from 0x80 up would be negative and match none of
    // the codes that `letra` compares.
    const auto c = static_cast<unsigned char>(ch);
    if (!letra(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

// «1», «1 y de -2», «1, de -2 y de 3».
std::string Enumerar(const std::vector<std::string>& v, const std::string& enlace) {
  std::string t;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The first item goes without `enlace`, because the caller has already written the link before
    // the list. An empty `enlace` joins whole phrases instead of values.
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

// The condition, values and texts of a special case.
void CondicionEspecial(const CasoParametro& c, const std::string& m, char sep, CasoDiscusion& d) {
  const std::string p = TextoPolinomio(c.factor.get(), m);
  d.condicion.push_back(AtomoCondicion{p, true});
  // The degree of the factor decides how its roots are told. Degree 1 has a single rational root,
  // so the case gets one exact value and neither approximations nor `modulo`: the factor of root 2
  // gives «Si m = 2».
  const long grado = c.factor.Grado();
  if (grado == 1) {
    d.valores.push_back(TextoRacionalExacto(c.raices.front()));
    d.texto = "Si " + m + " = " + d.valores.front();
    return;
  }
  for (const Racional& q : c.raices) d.aproximaciones.push_back(TextoRacional(q, sep));
  d.modulo = p;
  if (grado == 2) {
    // Both entries are indexed just below, so this branch counts on two root texts for a degree 2
    // factor.
    d.valores = RaicesCuadraticas(c.factor.get());
    d.texto = "Si " + m + " = " + d.valores[0] + " o " + m + " = " + d.valores[1] + " (aproximadamente " +
              Aproximaciones(c.raices, sep) + ")";
    return;
  }
  // From degree 3 on, `valores` stays empty and the text names the polynomial itself. The wording
  // follows the number of real roots: m^3 - 2 has one, so the singular form is used.
  d.texto = "Si " + m + (c.raices.size() == 1 ? T(" es la raíz real de ") : T(" es una de las raíces reales de ")) +
            p + " = 0 (aproximadamente " + Aproximaciones(c.raices, sep) + ")";
}

// The generic case holds wherever none of the excluded factors vanishes. Factors of degree 1 and 2
// are told by their roots in one shared phrase, and those of higher degree by a phrase each.
// Excluding the roots 1 and -2 gives «Si m distinto de 1 y de -2».
void CondicionGeneral(const CasoParametro& c, const std::string& m, CasoDiscusion& d) {
  if (c.excluidos.empty()) {
    d.texto = "Para todo valor de " + m;
    return;
  }
  std::vector<std::string> valores, otros;
  for (const Poli& q : c.excluidos) {
    // The atom is stored for each excluded factor whatever its degree, so `condicion` is complete
    // even though the text groups the factors. False marks «distinct from 0», where a special case
    // stores true for «equal to 0».
    d.condicion.push_back(AtomoCondicion{TextoPolinomio(q.get(), m), false});
    if (q.Grado() == 1) {
      valores.push_back(TextoRacionalExacto(RaicesReales(q.get()).front()));
    } else if (q.Grado() == 2) {
      for (std::string& r : RaicesCuadraticas(q.get())) valores.push_back(std::move(r));
    } else {
      otros.push_back(TextoPolinomio(q.get(), m) + " distinto de 0");
    }
  }
  std::vector<std::string> partes;
  if (!valores.empty()) partes.push_back(m + " distinto de " + Enumerar(valores, "de "));
  for (std::string& o : otros) partes.push_back(std::move(o));
  d.texto = "Si " + Enumerar(partes, "");
}

// The kind, ranks and solutions of a case, in the block's order.
void Completar(const std::vector<std::int32_t>& indefinidas, bool incompatible, std::int32_t rangoA,
               std::int32_t rangoAmpliada, const std::vector<char>& pivote, const std::vector<std::string>& solucion,
               const Resultado& r, CasoDiscusion& d) {
  // Equations are numbered from 0 in the code and from 1 for the reader, as in the error messages.
  for (std::int32_t e : indefinidas) d.ecuacionesIndefinidas.push_back(e + 1);
  d.rangoCoeficientes = rangoA;
  d.rangoAmpliada = rangoAmpliada;
  // The order of the tests matters: one undefined equation settles the kind whatever the ranks
  // say, and neither that kind nor an incompatible one gets solutions.
  if (!indefinidas.empty()) {
    d.tipo = CasoDiscusion::NO_DEFINIDO;
  } else if (incompatible) {
    d.tipo = Resultado::SIS_INCOMPATIBLE;
  } else {
    // Full column rank leaves no free unknown. With three unknowns, rank 3 is determinate and rank
    // 2 leaves one free.
    d.tipo = rangoA == static_cast<std::int32_t>(r.incognitas.size()) ? Resultado::SIS_DETERMINADO
                                                                      : Resultado::SIS_INDETERMINADO;
    for (std::int32_t col : r.ordenBloque) {
      const auto cc = static_cast<std::size_t>(col);
      if (!pivote[cc]) d.libres.push_back(col);
      // A column without a pivot is free, so its solution is its own name.
      d.soluciones.emplace_back(col, pivote[cc] ? solucion[cc] : r.incognitas[cc]);
    }
  }
}

}  // namespace

// Checks the parameter names, splits the system into equations, reads them through `leer` with the
// coefficient type that one or two parameters need, and turns each case of the discussion into a
// CasoDiscusion. `parametros` must not be empty, since the first name is used directly.
// `declarados` is false when the names come from outside the system's text.
void CSistLin::ResolverParametrico(const std::string& sistema, const std::vector<std::string>& parametros,
                                   bool declarados, Resultado& r) {
  CFunConst funConst;
  for (const std::string& p : parametros) {
    if (!EsNombre(p)) RaiseMsg(T("Se esperaba el nombre de un parámetro: ") + p);
    if (funConst.PosFunc(p) >= 0 || funConst.PosConst(p) >= 0)
      RaiseMsg(T("Un parámetro no puede llamarse como una función o una constante: ") + p);
  }
  if (parametros.size() > 2) RaiseMsg(T("Se pueden declarar uno o dos parámetros"));
  std::vector<std::string> nombres = parametros;
  DividirSistema(sistema);
  TrasponerMiembros();
  const std::size_t filas = ecuaciones_.size();
  // Filled in by `leer` through its reference capture, so `sis.n` can be set only after that call.
  std::int32_t n = 0;
  // Reads every equation with `lector` into rows of n coefficients and the
  // right-hand side, numbering the unknowns that keep a coefficient
  // («m*x-m*x» leaves no x, as on the other roads) by first appearance.
  auto leer = [&]<class Lector, class F, class D>(Lector& lector, std::vector<std::vector<F>>& filasLeidas,
                                                  std::vector<std::vector<D>>& divisores) {
    // A parameter given from outside must occur in some equation; a declared one may be absent
    // without an error.
    if (!declarados) {
      for (std::size_t k = 0; k < nombres.size(); ++k) {
        bool aparece = false;
        for (std::size_t i = 0; i < filas && !aparece; ++i) aparece = lector.Aparece(ecuaciones_[i].texto, k);
        if (!aparece) RaiseMsg(T("El parámetro no aparece en ninguna ecuación: ") + nombres[k]);
      }
    }
    std::string todos = nombres[0];
    if (nombres.size() == 2) todos += " y de " + nombres[1];
    std::vector<FormaParametricaT<F>> formas(filas);
    divisores.resize(filas);
    // Equations are read to the end before columns are numbered, because only the finished forms
    // show which unknowns keep a coefficient.
    for (std::size_t i = 0; i < filas; ++i) {
      CheckCancel();
      const std::string ecuacion = T("La ecuación n.º ") + std::to_string(i + 1);
      switch (lector.Leer(ecuaciones_[i].texto, r.separador, formas[i], divisores[i])) {
        case LecturaParametrica::Exacta:
          break;
        case LecturaParametrica::NoExacta:
          RaiseEcuacion(i, ecuacion + T(" tiene funciones, constantes o potencias no enteras, y la discusión "
                                        "según parámetros es exacta"));
        case LecturaParametrica::NoLineal:
          RaiseEcuacion(i, ecuacion + T(" no tiene el formato de una ecuación lineal") +
                               (lector.TerminoNoLineal().empty()
                                    ? T(".")
                                    : T(": el término «") + lector.TerminoNoLineal() +
                                          T("» multiplica incógnitas o las eleva a una potencia.")));
        case LecturaParametrica::IncognitaDivisor:
          RaiseEcuacion(i, ecuacion + T(" tiene incógnitas en un denominador, y la discusión según parámetros "
                                        "las necesita en los numeradores"));
        case LecturaParametrica::DivisionCero:
          RaiseEcuacion(i, ecuacion + T(" divide por cero para todo valor de ") + todos);
        case LecturaParametrica::Enorme:
          RaiseEcuacion(i, ecuacion + T(" da un polinomio de grado mayor que ") +
                               std::to_string(LectorParametrico::GRADO_MAXIMO) + T(" o un número demasiado grande"));
      }
    }
    // Given from outside, a parameter is written as the equations write it.
    for (std::size_t k = 0; k < nombres.size(); ++k)
      if (!declarados && !lector.NombreParametro(k).empty()) nombres[k] = lector.NombreParametro(k);
    // Here -1 means that no form keeps the unknown, and 0 is a provisional mark that the numbering
    // loop replaces. If x, y and z have keys 0, 1 and 2 and y cancels out, the columns end as 0,
    // -1 and 1, with n = 2.
    std::vector<std::int32_t> columna(lector.Incognitas().size(), -1);
    for (const auto& f : formas)
      for (const auto& x : f.t)
        if (x.clave >= 0) columna[static_cast<std::size_t>(x.clave)] = 0;
    CAlmaNomb& incognitas = comp_->incognitas;
    incognitas.EraseNom();
    for (std::size_t k = 0; k < columna.size(); ++k) {
      if (columna[k] < 0) continue;
      columna[k] = n++;
      incognitas.AddNom(lector.Incognitas()[k], 0);
    }
    // Checked before the dense rows of n + 1 cells are built.
    if (n > 0) ComprobarTamano(static_cast<std::int64_t>(filas), n);
    numIncog_ = static_cast<std::int16_t>(n);
    bool algo = false;
    for (std::size_t i = 0; i < filas; ++i) {
      std::vector<F> fila(static_cast<std::size_t>(n) + 1);
      for (auto& x : formas[i].t) {
        if (x.clave < 0) {
          // The constant passes to the other side of the equation, hence the change of sign: a
          // form m*x + 3 gives the row (m, -3). The one-parameter fraction is a FLINT object
          // negated by its C function, while the other type has its own method.
          fila.back() = std::move(x.coef);
          if constexpr (std::is_same_v<F, Fraccion>) {
            fmpz_poly_q_neg(fila.back().get(), fila.back().get());
          } else {
            fila.back().Negar();
          }
        } else {
          fila[static_cast<std::size_t>(columna[static_cast<std::size_t>(x.clave)])] = std::move(x.coef);
        }
        algo = true;
      }
      filasLeidas.push_back(std::move(fila));
    }
    // A constant alone also sets `algo`, so a contradiction without unknowns still reaches the
    // discussion. The error is left for systems whose forms keep no term.
    if (!algo) RaiseErr(514);
    r.camino = Camino::Exacto;
    r.parametros = nombres;
    NombrarColumnas(r);
    for (std::int32_t c = 0; c < n; ++c) r.ordenAparicion.push_back(c);
  };
  if (nombres.size() == 2) {
    LectorDosParametros lector(nombres);
    SistemaDosParametros sis;
    leer(lector, sis.filas, sis.divisores);
    sis.n = n;
    // Copied after `leer`, which may have replaced the names with the spelling used in the
    // equations.
    const std::string dos[2] = {nombres[0], nombres[1]};
    std::vector<CasoDos> casos;
    try {
      // A curve that the discussion cannot handle arrives as an exception and becomes a message
      // naming the curve, worded by whether the points were too many or had both coordinates
      // irrational.
      casos = DiscutirDos(sis, dos, r.incognitas, r.ordenBloque, r.separador);
    } catch (const CurvaNoDiscutible& c) {
      RaiseMsg(T("La discusión según ") + dos[0] + " y " + dos[1] +
               (c.demasiados ? T(" necesita examinar demasiados puntos de la curva ") + c.polinomio +
                                   T(" = 0, y Orvanta no sabe discutirlos todavía")
                             : T(" necesita examinar puntos de la curva ") + c.polinomio +
                                   T(" = 0 con las dos coordenadas irracionales, y Orvanta no sabe discutirlos "
                                     "todavía")));
    }
    for (CasoDos& c : casos) {
      CheckCancel();
      CasoDiscusion d;
      for (AtomoDos& x : c.condicion) d.condicion.push_back(AtomoCondicion{std::move(x.polinomio), x.igual});
      // With two parameters the discussion already brings its condition and text, so they are
      // moved over; with one, they are composed here from the factors.
      d.texto = std::move(c.texto);
      d.modulo = std::move(c.modulo);
      Completar(c.indefinidas, c.incompatible, c.rangoCoeficientes, c.rangoAmpliada, c.pivote, c.solucion, r, d);
      r.casos.push_back(std::move(d));
    }
  } else {
    LectorParametrico lector(nombres);
    SistemaParametrico sis;
    leer(lector, sis.filas, sis.divisores);
    sis.n = n;
    const std::string& m = nombres[0];
    for (const CasoParametro& c : Discutir(sis, m, r.incognitas, r.ordenBloque)) {
      CheckCancel();
      CasoDiscusion d;
      if (c.generico)
        CondicionGeneral(c, m, d);
      else
        CondicionEspecial(c, m, r.separador, d);
      Completar(c.indefinidas, c.incompatible, c.rangoCoeficientes, c.rangoAmpliada, c.pivote, c.solucion, r, d);
      r.casos.push_back(std::move(d));
    }
    // Moved only once the cases are built, as `sis` is not used again. The result keeps the system
    // as shared read-only data.
    r.sistemaParametrico = std::make_shared<const SistemaParametrico>(std::move(sis));
  }
  // The first case stands for the whole system in the result's own kind and ranks, so the
  // discussion must return at least one case, and the order of its cases matters.
  const CasoDiscusion& general = r.casos.front();
  r.tipo = general.tipo;
  r.rangoCoeficientes = general.rangoCoeficientes;
  r.rangoAmpliada = general.rangoAmpliada;
}

}  // namespace orvanta
