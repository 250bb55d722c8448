// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin.ResolverSistema on arbitrary text, then every result read with
// fractions on and off. Properties: the solve raises an orvanta::Error or
// leaves consistent results:
//  - a kind 0, 1 or 2 and a rank within the number of unknowns (equal to it
//    for one solution, below it for infinitely many);
//  - NSols names, identifiers in alphabetical order, none twice;
//  - for a compatible system one text per unknown (numbers when there is
//    one solution; at least NSols - Rango free unknowns standing for
//    themselves otherwise); with fractions on a text or an orvanta::Error;
//  - for an incompatible one, reading a solution raises an orvanta::Error;
//  - the solution satisfies every equation of the checked system (with
//    infinitely many, for chosen values of the free unknowns), as far as an
//    evaluator of its own (Evaluador.h) can read the equations;
//  - a system solved on the exact road is checked exactly: its fraction
//    texts, read back as rationals and put into every equation's exact
//    linear form, leave 0 in every equation (as an identity in the free
//    unknowns); an incompatible one without unknowns has a contradiction.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Evaluador.h"
#include "FuzzCommon.h"
#include "analysis/CSintaxExp.h"
#include "numbers/CUtil.h"
#include "platform/Locale.h"
#include "solver/CSistLin.h"
#include "exact/LectorExacto.h"

using orvanta::CSistLin;

namespace {

// Puts the solution into every equation of the checked system. With
// infinitely many solutions the free unknowns (those whose text is their own
// name) get values of their own and the others are read from their texts.
void Sustituir(CSistLin& s, const std::string& texto, char sep, const std::string& q) {
  std::map<std::string, long double> valores;
  s.CvNumAFracc(false);
  const bool unica = s.TipoSistema() == CSistLin::SIS_DETERMINADO;
  for (int i = 0; i < s.NSols(); ++i) {
    const auto k = static_cast<std::int16_t>(i);
    const std::string id = fuzz::Evaluador::Minusculas(s.IdIncog(k));
    if (unica) {
      valores[id] = orvanta::value(s.Sol(k), sep);
    } else if (fuzz::Evaluador::Minusculas(s.Sol(k)) == id) {
      valores[id] = 1.5L + 0.25L * static_cast<long double>(i % 7);
    }
  }
  if (!unica) {
    std::map<std::string, long double> libres = valores;
    for (int i = 0; i < s.NSols(); ++i) {
      const auto k = static_cast<std::int16_t>(i);
      const std::string id = fuzz::Evaluador::Minusculas(s.IdIncog(k));
      if (libres.count(id)) continue;
      fuzz::Evaluador ev(s.Sol(k), sep, 0, fuzz::Evaluador::Lectura::Resultado);
      ev.Valores(&libres);
      const auto v = ev.Valor();
      if (!v) return;  // a text the evaluator cannot read
      valores[id] = *v;
    }
  }
  orvanta::CSintaxExp sx;
  if (!sx.SintaxSist(texto)) fuzz::Fallo("el comprobador rechaza un sistema resuelto: " + q);
  const std::string& sist = sx.Sist();
  // The residual of an equation is measured against the size of the whole
  // system: elimination mixes the rows, so a large number in one equation
  // legitimately absorbs small terms of another («1E20-2*X+r=0» with
  // «yy-x=2» gives X = yy in doubles, not yy-2).
  struct Residuo {
    std::string ec;
    long double a, b;
  };
  std::vector<Residuo> residuos;
  long double escala = 1;
  for (const auto& [nombre, v] : valores) escala = std::max(escala, std::fabs(v));
  std::size_t ini = 0;
  while (ini <= sist.size()) {
    std::size_t fin = sist.find("\r\n", ini);
    if (fin == std::string::npos) fin = sist.size();
    const std::string ec = sist.substr(ini, fin - ini);
    const std::size_t igual = ec.find('=');
    fuzz::Evaluador izq(ec.substr(0, igual), sep, 0, fuzz::Evaluador::Lectura::Gramatica);
    fuzz::Evaluador der(ec.substr(igual + 1), sep, 0, fuzz::Evaluador::Lectura::Gramatica);
    izq.Valores(&valores);
    der.Valores(&valores);
    const auto a = izq.Valor();
    const auto b = der.Valor();
    if (a && b) {
      residuos.push_back({ec, *a, *b});
      escala = std::max({escala, izq.Escala(), der.Escala()});
    }
    ini = fin + 2;
  }
  for (const Residuo& r : residuos) {
    fuzz::Exigir(std::fabs(r.a - r.b) <= 1e-6L * escala,
                 "la solución no cumple «" + fuzz::Mostrar(r.ec) + "» (" +
                     std::to_string(static_cast<double>(r.a)) + " frente a " +
                     std::to_string(static_cast<double>(r.b)) + "): " + q);
  }
}

void Comprobar(CSistLin& s, const std::string& q) {
  const std::int32_t tipo = s.TipoSistema();
  const int n = s.NSols();
  const int rango = s.Rango();
  fuzz::Exigir(tipo >= 0 && tipo <= 2, "TipoSistema " + std::to_string(tipo) + ": " + q);
  // Without unknowns only a contradiction («x = x + 1») is solved: incompatible.
  fuzz::Exigir(n >= 1 || tipo == CSistLin::SIS_INCOMPATIBLE, "un sistema resuelto sin incógnitas: " + q);
  fuzz::Exigir(rango >= 0 && rango <= n, "Rango " + std::to_string(rango) + " con " +
                                             std::to_string(n) + " incógnitas: " + q);
  if (tipo == CSistLin::SIS_DETERMINADO)
    fuzz::Exigir(rango == n, "determinado con rango menor que las incógnitas: " + q);
  if (tipo == CSistLin::SIS_INDETERMINADO)
    fuzz::Exigir(rango < n, "indeterminado con rango completo: " + q);

  orvanta::CUtil util;
  std::string anterior;
  for (int i = 0; i < n; ++i) {
    const std::string id = s.IdIncog(static_cast<std::int16_t>(i));
    fuzz::Exigir(util.EsId(id), "IdIncog(" + std::to_string(i) + ") = \"" + fuzz::Mostrar(id) +
                                    "\" no es un identificador: " + q);
    if (i > 0)
      fuzz::Exigir(orvanta::CompareText(anterior, id) < 0,
                   "incógnitas desordenadas o repetidas: \"" + fuzz::Mostrar(anterior) +
                       "\", \"" + fuzz::Mostrar(id) + "\": " + q);
    anterior = id;
  }
  bool fuera = false;
  try {
    s.IdIncog(static_cast<std::int16_t>(n));
  } catch (const orvanta::Error&) {
    fuera = true;
  }
  fuzz::Exigir(fuera, "IdIncog(NSols) no falla: " + q);

  if (tipo == CSistLin::SIS_INCOMPATIBLE) {
    bool falla = false;
    try {
      s.Sol(0);
    } catch (const orvanta::Error&) {
      falla = true;
    }
    fuzz::Exigir(falla, "Sol de un sistema incompatible no falla: " + q);
    return;
  }
  int libres = 0;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::int16_t>(i);
    s.CvNumAFracc(false);
    const std::string sol = s.Sol(k);
    fuzz::Exigir(!sol.empty(), "solución vacía: " + q);
    if (tipo == CSistLin::SIS_DETERMINADO) {
      try {
        orvanta::value(sol);
      } catch (const orvanta::Error&) {
        fuzz::Fallo("la solución \"" + fuzz::Mostrar(sol) + "\" no es un número: " + q);
      }
    } else if (orvanta::CompareText(sol, s.IdIncog(k)) == 0) {
      ++libres;
    }
    s.CvNumAFracc(true);
    try {
      fuzz::Exigir(!s.Sol(k).empty(), "solución en fracciones vacía: " + q);
    } catch (const orvanta::Error&) {
    }
  }
  if (tipo == CSistLin::SIS_INDETERMINADO)
    fuzz::Exigir(libres >= n - rango, "faltan incógnitas libres: " + q);
}

// The equations of a checked system, each «A=B» as «A-(B)».
std::vector<std::string> Traspuestas(const std::string& sist) {
  std::vector<std::string> r;
  std::size_t ini = 0;
  while (ini <= sist.size()) {
    std::size_t fin = sist.find("\r\n", ini);
    if (fin == std::string::npos) fin = sist.size();
    const std::string ec = sist.substr(ini, fin - ini);
    const std::size_t igual = ec.find('=');
    r.push_back(ec.substr(0, igual) + "-(" + ec.substr(igual + 1) + ")");
    ini = fin + 2;
  }
  return r;
}

// Exact substitution: every equation «A=B» read as the exact form of
// «A-(B)», every unknown replaced by the exact form of its fraction text.
void SustituirExacto(CSistLin& s, const std::string& texto, const std::string& q) {
  namespace r = orvanta::reglas;
  orvanta::CSintaxExp sx;
  if (!sx.SintaxSist(texto)) fuzz::Fallo("el comprobador rechaza un sistema resuelto: " + q);
  const std::string& sist = sx.Sist();
  orvanta::LectorExacto lector;
  std::map<std::int32_t, orvanta::FormaExacta> valores;
  if (s.TipoSistema() != CSistLin::SIS_INCOMPATIBLE) {
    s.CvNumAFracc(true);
    for (int i = 0; i < s.NSols(); ++i) {
      const auto k = static_cast<std::int16_t>(i);
      orvanta::FormaExacta f;
      const std::string sol = s.Sol(k);
      if (lector.Leer(sol, orvanta::DecimalSeparator(), f) != orvanta::LectorExacto::Lectura::Exacta) fuzz::Fallo("fracciones ilegibles \"" + fuzz::Mostrar(sol) + "\": " + q);
      valores[lector.Clave(s.IdIncog(k))] = f;
    }
  }
  bool contradiccion = false;
  for (const std::string& ec : Traspuestas(sist)) {
    orvanta::FormaExacta f;
    if (lector.Leer(ec, orvanta::DecimalSeparator(), f) != orvanta::LectorExacto::Lectura::Exacta) fuzz::Fallo("una ecuación no exacta en la ruta exacta: " + q);
    if (s.NSols() == 0) {
      contradiccion = contradiccion || !f.EsCero();
    } else if (s.TipoSistema() != CSistLin::SIS_INCOMPATIBLE) {
      orvanta::FormaExacta acc = orvanta::FormaExacta::Cero();
      for (const orvanta::TerminoExacto& t : f.t) {
        if (t.clave < 0) {
          acc = r::Suma(std::move(acc), orvanta::FormaExacta::Numero(t.coef));
        } else {
          const auto v = valores.find(t.clave);
          if (v == valores.end()) fuzz::Fallo("una incógnita sin solución: " + q);
          acc = r::Suma(std::move(acc), r::Producto(orvanta::FormaExacta::Numero(t.coef), v->second));
        }
      }
      fuzz::Exigir(acc.EsCero(), "la solución exacta no cumple «" + fuzz::Mostrar(ec) + "»: " + q);
    }
  }
  if (s.NSols() == 0) fuzz::Exigir(contradiccion, "incompatible sin contradicción: " + q);
}

// A system on the calculator's road must hold an equation that is not
// exact (a function, Pi, e, a non-integer power, or not linear): an exact
// system never leaves the exact road.
void ExigirNoExacto(const std::string& texto, const std::string& q) {
  orvanta::CSintaxExp sx;
  if (!sx.SintaxSist(texto)) return;
  const std::string& sist = sx.Sist();
  orvanta::LectorExacto lector;
  for (const std::string& ec : Traspuestas(sist)) {
    orvanta::FormaExacta f;
    if (lector.Leer(ec, orvanta::DecimalSeparator(), f) != orvanta::LectorExacto::Lectura::Exacta) return;
  }
  fuzz::Fallo("un sistema exacto resuelto con dobles: " + q);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  fuzz::ConAmbosSeparadores([&](char sep) {
    for (int cifras : {10, static_cast<int>(size % 23)}) {
      const std::string q = "sep '" + std::string(1, sep) + "', cifras " +
                            std::to_string(cifras) + ", \"" + fuzz::Mostrar(s) + "\"";
      CSistLin sist;
      sist.CifrasRedondeo(static_cast<std::int16_t>(cifras));
      sist.CvNumAFracc(true);
      try {
        sist.ResolverSistema(s);
      } catch (const orvanta::Error&) {
        continue;
      }
      Comprobar(sist, q);
      if (sist.ResueltoExacto()) {
        SustituirExacto(sist, s, q);
        continue;
      }
      ExigirNoExacto(s, q);
      if (cifras == 10 && sist.TipoSistema() != CSistLin::SIS_INCOMPATIBLE) Sustituir(sist, s, sep, q);
    }
  });
  return 0;
}
