// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a student's answer: values read exactly, substituted into
// every equation of the augmented matrix, and the verdict.
#include "methods/Comprobacion.h"

#include <cctype>

#include "methods/Pasos.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

// Turns a typed list of values into a verdict on a linear system, working in exact rationals.
// Comprobar cuts the text into name=value pieces, matches each name to an unknown and has
// LeerValor read its number; it then puts the values into the rows of r.matrizExacta and compares
// both sides. The result keeps one record per equation, from which the two text functions build
// their Spanish sentences. Bad input leaves through Falla as an Error, so no partial result is
// returned.
[[noreturn]] void Falla(const std::string& mensaje) { throw Error(ERR_ARGUMENTO, PLATFORM_SOURCE, mensaje); }

std::string Recortar(std::string_view s) {
  std::size_t i = 0, j = s.size();
  while (i < j && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  while (j > i && std::isspace(static_cast<unsigned char>(s[j - 1]))) --j;
  return std::string(s.substr(i, j - i));
}

// Compares byte by byte without regard to case, so X matches x. The casts matter because tolower
// is undefined for a negative char, which a Windows-1252 letter above 127 can be.
bool MismoNombre(std::string_view u, std::string_view v) {
  if (u.size() != v.size()) return false;
  for (std::size_t i = 0; i < u.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(u[i])) != std::tolower(static_cast<unsigned char>(v[i]))) return false;
  return true;
}

// «-3», «0,25», «+1/3», «-2,5/3».
bool LeerValor(std::string texto, char separador, Racional& q) {
  // The sign is looked for at index 0, so the caller passes trimmed text. It is taken off first
  // and applied to the whole quotient: with a comma as separator, «-2,5/3» gives p = 5/2, d = 3
  // and q = -5/6.
  bool negativo = false;
  if (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) {
    negativo = texto[0] == '-';
    texto = Recortar(texto.substr(1));
  }
  const std::size_t barra = texto.find('/');
  Racional p, d = 1;
  if (barra == std::string::npos) {
    if (!LeerRacional(texto, separador, p)) return false;
  } else if (!LeerRacional(Recortar(texto.substr(0, barra)), separador, p) ||
             !LeerRacional(Recortar(texto.substr(barra + 1)), separador, d) || sgn(d) == 0) {
    return false;
  }
  q = p / d;
  if (negativo) q = -q;
  return true;
}

}  // namespace

Comprobacion Comprobar(const Resultado& r, std::string_view valores, char separador) {
  if (!r.casos.empty())
    Falla(T("La comprobación de una solución no se aplica a un sistema con parámetros: dé un valor al parámetro "
            "en el documento y compruebe ese sistema"));
  if (!r.Exacto())
    Falla(T("La comprobación exacta solo es posible en sistemas sin funciones, Pi, e ni potencias no enteras"));
  const std::size_t n = r.NumIncognitas();
  std::vector<char> dado(n, 0);
  std::vector<Racional> valor(n);
  std::size_t inicio = 0;
  // The <= still ends the loop: the last piece sets fin to size(), so inicio becomes size() + 1. A
  // trailing «;», as in «x=2;», yields an empty piece, which is skipped.
  while (inicio <= valores.size()) {
    std::size_t fin = valores.find_first_of(";\n", inicio);
    if (fin == std::string_view::npos) fin = valores.size();
    const std::string pieza = Recortar(valores.substr(inicio, fin - inicio));
    inicio = fin + 1;
    if (pieza.empty()) continue;
    const std::size_t igual = pieza.find('=');
    if (igual == std::string::npos) Falla(T("Falta el signo = en «") + pieza + T("»"));
    const std::string nombre = Recortar(pieza.substr(0, igual));
    std::size_t c = 0;
    while (c < n && !MismoNombre(r.incognitas[c], nombre)) ++c;
    if (c == n) Falla(T("El sistema no tiene ninguna incógnita llamada «") + nombre + T("»"));
    if (dado[c]) Falla(T("El valor de ") + r.incognitas[c] + T(" está repetido"));
    if (!LeerValor(Recortar(pieza.substr(igual + 1)), separador, valor[c]))
      Falla(T("El valor de ") + r.incognitas[c] + T(" no es un número ni una fracción: «") +
            Recortar(pieza.substr(igual + 1)) + T("»"));
    dado[c] = 1;
  }
  Comprobacion k;
  std::vector<std::string> nombres;
  // Values and rows are shown in this column order, while valor and dado stay indexed by the
  // unknown's own number. A missing value is noticed here, so the first one in this order is
  // reported.
  const std::vector<std::int32_t> columnas = OrdenColumnas(r);
  for (std::int32_t c : columnas) {
    const auto u = static_cast<std::size_t>(c);
    if (!dado[u]) Falla(T("Falta el valor de ") + r.incognitas[u]);
    k.valores.emplace_back(r.incognitas[u], valor[u]);
    nombres.push_back(r.incognitas[u]);
  }
  bool todas = true;
  for (std::size_t i = 0; i < r.matrizExacta.size(); ++i) {
    const FilaExactaAmpliada& f = r.matrizExacta[i];
    EcuacionComprobada e;
    e.ecuacion = static_cast<std::int32_t>(i + 1);
    std::vector<Racional> fila(columnas.size() + 1);
    e.izquierda = 0;
    for (const auto& [c, q] : f.coef) {
      e.izquierda += q * valor[static_cast<std::size_t>(c)];
      // coef is keyed by unknown number and fila by display position: with columnas = {1, 0}, the
      // coefficient of unknown 0 lands in fila[1]. Unknowns absent from coef keep the initial 0.
      for (std::size_t j = 0; j < columnas.size(); ++j)
        if (columnas[j] == c) fila[j] = q;
    }
    e.derecha = f.termino;
    // GMP compares rationals correctly only in lowest terms: 2/4 and 1/2 would count as different
    // in the test below.
    e.derecha.canonicalize();
    fila.back() = e.derecha;
    e.forma = TextoFila(fila, nombres);
    e.cumple = e.izquierda == e.derecha;
    todas = todas && e.cumple;
    k.ecuaciones.push_back(std::move(e));
  }
  // Tested before todas, because in an incompatible system some equation fails whatever the
  // values, and the verdict would otherwise blame the values.
  if (r.tipo == Resultado::SIS_INCOMPATIBLE)
    k.veredicto = Comprobacion::Veredicto::Incompatible;
  else if (!todas)
    k.veredicto = Comprobacion::Veredicto::NoEsSolucion;
  else
    k.veredicto = r.tipo == Resultado::SIS_DETERMINADO ? Comprobacion::Veredicto::Solucion
                                                        : Comprobacion::Veredicto::UnaDeInfinitas;
  return k;
}

std::string TextoEcuacionComprobada(const EcuacionComprobada& e) {
  return T("Ecuación n.º ") + std::to_string(e.ecuacion) + ": " + e.forma + T(" -> ") + TextoNumero(e.izquierda) +
         (e.cumple ? " = " : " <> ") + TextoNumero(e.derecha) + (e.cumple ? ": se cumple" : ": no se cumple");
}

std::string TextoVeredicto(const Comprobacion& c) {
  switch (c.veredicto) {
    case Comprobacion::Veredicto::Solucion:
      return T("Los valores son la solución del sistema");
    case Comprobacion::Veredicto::UnaDeInfinitas:
      return T("Los valores son una de las infinitas soluciones del sistema");
    case Comprobacion::Veredicto::Incompatible:
      return T("El sistema es incompatible: ningunos valores cumplen todas sus ecuaciones");
    case Comprobacion::Veredicto::NoEsSolucion:
      break;
  }
  std::vector<std::string> fallan;
  for (const auto& e : c.ecuaciones)
    if (!e.cumple) fallan.push_back(std::to_string(e.ecuacion));
  std::string lista;
  // The separator goes before each item: 1, 3 and 4 give «1, 3 y 4», two items give «1 y 3», and a
  // single one gets none.
  for (std::size_t i = 0; i < fallan.size(); ++i)
    lista += (i == 0 ? "" : i + 1 == fallan.size() ? " y " : ", ") + fallan[i];
  return T("Los valores no son solución: no cumplen ") +
         (fallan.size() == 1 ? T("la ecuación n.º ") : T("las ecuaciones n.º ")) + lista;
}

}  // namespace orvanta
