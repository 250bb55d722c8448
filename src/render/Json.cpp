// SPDX-License-Identifier: GPL-3.0-or-later
// JSON of a solve: the Resultado's data, the steps and the check, written
// with exact numbers as strings and texts converted to UTF-8.
#include "render/Json.h"
#include "render/JsonEscritor.h"

#include <optional>

#include "methods/Geometria.h"

#include "conversions/CConverMat.h"
#include "platform/Text1252.h"
#include "solver/ErrorSintaxis.h"
#include "solver/TextoSolucion.h"

namespace orvanta {

using namespace json;

namespace {

// Serialises a solve, or an error, as one JSON object by chaining calls on an Escritor.
// JsonResultado is the entry point for solves and hands over to JsonDiscusion when the result has
// cases. The writer places commas but does not check nesting, so each Abrir needs its matching
// Cerrar, and a Clave must be followed by exactly one value. Texts go in as Windows-1252 and are
// converted and escaped by CadenaJson.
const char* NombreTipo(std::int16_t tipo) {
  return tipo == Resultado::SIS_DETERMINADO     ? "determinado"
         : tipo == Resultado::SIS_INDETERMINADO ? "indeterminado"
                                                : "incompatible";
}

const char* NombreVeredicto(Comprobacion::Veredicto v) {
  switch (v) {
    case Comprobacion::Veredicto::Solucion: return "solucion";
    case Comprobacion::Veredicto::UnaDeInfinitas: return "una_de_infinitas";
    case Comprobacion::Veredicto::Incompatible: return "incompatible";
    // Leaves the switch for the final return, which also gives any value outside the enumeration a
    // name.
    case Comprobacion::Veredicto::NoEsSolucion: break;
  }
  return "no_es_solucion";
}

void EscribirComprobacion(Escritor& w, const Comprobacion& c) {
  // Adds a member to the object the caller has open, so it must be called before that object is
  // closed.
  w.Clave("comprobacion").Abrir('{').Clave("valores").Abrir('[');
  for (const auto& [x, q] : c.valores) w.Abrir('{').Clave("incognita").Texto(x).Clave("valor").Racional_(q).Cerrar('}');
  w.Cerrar(']').Clave("ecuaciones").Abrir('[');
  for (const auto& e : c.ecuaciones) {
    w.Abrir('{').Clave("ecuacion").Numero(e.ecuacion).Clave("forma").Texto(Expr(e.forma));
    w.Clave("izquierda").Racional_(e.izquierda).Clave("derecha").Racional_(e.derecha).Clave("cumple").Logico(e.cumple);
    w.Cerrar('}');
  }
  w.Cerrar(']').Clave("veredicto").Texto(NombreVeredicto(c.veredicto)).Clave("texto").Texto(TextoVeredicto(c));
  w.Cerrar('}');
}

// The solution text as the result block writes it, locale-independent:
// `punto` is the exact Resultado's solutions with «.» as the separator.
std::string TextoJson(const Resultado& r, const Resultado& punto, std::size_t c, bool fracciones,
                      CConverMat& conversor) {
  // Only an exact result may use punto: JsonResultado fills it just in that case, and otherwise it
  // holds no solutions to index.
  if (r.Exacto()) return Expr(TextoSolucion(punto, c, fracciones, conversor));
  std::string t = TextoSolucion(r, c, fracciones, conversor);
  // An approximate text is written with the solve's own separator and corrected afterwards,
  // character by character.
  if (r.separador != '.')
    for (char& ch : t)
      if (ch == r.separador) ch = '.';
  return Expr(t);
}

}  // namespace

std::string CadenaJson(const std::string& cp1252) {
  const std::string u = ToUtf8(cp1252);
  std::string t = "\"";
  for (const char ch : u) {
    // Without the unsigned type, UTF-8 bytes from 0x80 up could be negative and be taken for
    // control characters below.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      t += '\\';
      t += ch;
    } else if (c < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      t += "\\u00";
      t += kHex[c >> 4];
      t += kHex[c & 15];
    } else {
      t += ch;
    }
  }
  return t + "\"";
}

const char* NombreTipoCaso(std::int16_t tipo) {
  // NombreTipo calls any kind it does not know "incompatible", so the undefined case has to be
  // caught first.
  return tipo == CasoDiscusion::NO_DEFINIDO ? "no_definido" : NombreTipo(tipo);
}

// A discussion by parameters: the parameters and every case, with its
// condition as atoms (polynomial = 0 or ≠ 0), its kind, ranks and solutions.
std::string JsonDiscusion(const Resultado& r, const Pasos* pasos) {
  Escritor w;
  // A discussion is reported as exact without asking the result.
  w.Abrir('{').Clave("version").Numero(VERSION_JSON).Clave("exacto").Logico(true);
  w.Clave("incognitas").Abrir('[');
  for (std::int32_t c : r.ordenBloque) w.Texto(r.incognitas[static_cast<std::size_t>(c)]);
  w.Cerrar(']').Clave("parametros").Abrir('[');
  for (const std::string& p : r.parametros) w.Texto(p);
  w.Cerrar(']').Clave("tipo").Texto(NombreTipo(r.tipo));
  w.Clave("rango").Abrir('{').Clave("coeficientes").Numero(r.rangoCoeficientes);
  w.Clave("ampliada").Numero(r.rangoAmpliada).Cerrar('}');
  w.Clave("casos").Abrir('[');
  for (const CasoDiscusion& k : r.casos) {
    w.Abrir('{').Clave("condicion").Abrir('[');
    for (const AtomoCondicion& a : k.condicion) {
      w.Abrir('{').Clave("polinomio").Texto(Expr(a.polinomio)).Clave("relacion");
      // The sign for "not equal" does not exist in Windows-1252, so Texto could not carry it. It
      // is written as a ready JSON escape instead.
      w.Crudo(a.igual ? "\"=\"" : "\"\\u2260\"").Cerrar('}');
    }
    // The condition text may hold decimals with the solve's separator. ConPunto changes it only
    // between two digits, so "1,5" becomes "1.5" while a comma followed by a space stays.
    w.Cerrar(']').Clave("texto").Texto(ConPunto(k.texto, r.separador)).Clave("tipo").Texto(NombreTipoCaso(k.tipo));
    w.Clave("rango").Abrir('{').Clave("coeficientes").Numero(k.rangoCoeficientes);
    w.Clave("ampliada").Numero(k.rangoAmpliada).Cerrar('}');
    w.Clave("valores").Abrir('[');
    for (const std::string& v : k.valores) w.Texto(Expr(v));
    w.Cerrar(']').Clave("aproximaciones").Abrir('[');
    for (const std::string& v : k.aproximaciones) w.Texto(ConPunto(v, r.separador));
    w.Cerrar(']').Clave("ecuaciones_no_definidas").Abrir('[');
    for (std::int32_t e : k.ecuacionesIndefinidas) w.Numero(e);
    w.Cerrar(']').Clave("libres").Abrir('[');
    for (std::int32_t c : k.libres) w.Texto(r.incognitas[static_cast<std::size_t>(c)]);
    w.Cerrar(']').Clave("soluciones").Abrir('[');
    for (const auto& [c, expresion] : k.soluciones)
      w.Abrir('{').Clave("incognita").Texto(r.incognitas[static_cast<std::size_t>(c)]).Clave("expresion")
          .Texto(ConPunto(Expr(expresion), r.separador)).Cerrar('}');
    w.Cerrar(']');
    // This member is left out when empty, unlike the arrays above, which are written even with no
    // items.
    if (!k.modulo.empty()) w.Clave("modulo").Texto(Expr(k.modulo));
    w.Cerrar('}');
  }
  // The key is kept with null so that a discussion has the same "geometria" member as an ordinary
  // result.
  w.Cerrar(']').Clave("geometria").Nulo();
  if (pasos != nullptr) EscribirPasos(w, *pasos);
  w.Cerrar('}');
  return w.Fin();
}

std::string JsonResultado(const Resultado& r, const Pasos* pasos, const Comprobacion* comprobacion) {
  // For a discussion the check is not passed on, so its JSON has no "comprobacion" member.
  if (!r.casos.empty()) return JsonDiscusion(r, pasos);
  Escritor w;
  w.Abrir('{').Clave("version").Numero(VERSION_JSON).Clave("exacto").Logico(r.Exacto());
  // This order is used for the unknowns, the free ones and the solutions, so the three lists
  // agree.
  const std::vector<std::int32_t> columnas = OrdenColumnas(r);
  w.Clave("incognitas").Abrir('[');
  for (std::int32_t c : columnas) w.Texto(r.incognitas[static_cast<std::size_t>(c)]);
  w.Cerrar(']').Clave("tipo").Texto(NombreTipo(r.tipo));
  w.Clave("rango").Abrir('{').Clave("coeficientes").Numero(r.rangoCoeficientes);
  w.Clave("ampliada").Numero(r.rangoAmpliada).Cerrar('}');
  w.Clave("libres").Abrir('[');
  // The solutions are not read for an incompatible system. Both arrays are still written, empty.
  if (r.tipo != Resultado::SIS_INCOMPATIBLE)
    for (std::int32_t c : columnas)
      if (r.soluciones[static_cast<std::size_t>(c)].libre) w.Texto(r.incognitas[static_cast<std::size_t>(c)]);
  w.Cerrar(']').Clave("soluciones").Abrir('[');
  if (r.tipo != Resultado::SIS_INCOMPATIBLE) {
    CConverMat conversor;
    // Carries the names and solutions of an exact result with "." as separator, so that r itself
    // stays unchanged and its texts need no replacing afterwards.
    Resultado punto;
    if (r.Exacto()) {
      punto.incognitas = r.incognitas;
      punto.soluciones = r.soluciones;
      punto.separador = '.';
    }
    for (std::int32_t c : columnas) {
      const auto u = static_cast<std::size_t>(c);
      w.Abrir('{').Clave("incognita").Texto(r.incognitas[u]).Clave("texto").Texto(TextoJson(r, punto, u, r.fracciones, conversor));
      // Only a determinate system has a single value per unknown, so "valor" is missing when there
      // are free ones.
      if (r.tipo == Resultado::SIS_DETERMINADO) {
        w.Clave("valor");
        if (r.Exacto()) {
          // Works on a copy because r is const. Reducing it makes 2/4 come out as 1/2.
          Racional q = r.soluciones[u].constante;
          q.canonicalize();
          w.Racional_(q);
        } else {
          // The value is asked for without fractions, whatever form "texto" has.
          w.Texto(TextoJson(r, punto, u, false, conversor));
        }
      }
      w.Cerrar('}');
    }
  }
  w.Cerrar(']').Clave("condiciones").Abrir('[');
  for (const Condicion& k : r.condiciones)
    w.Abrir('{').Clave("ecuacion").Numero(k.ecuacion).Clave("denominador").Texto(Expr(k.denominador)).Cerrar('}');
  w.Cerrar(']');
  // The position of the lines or planes (2 or 3 unknowns), its numbers
  // with «.» as everything in the JSON.
  w.Clave("geometria");
  std::optional<InterpretacionGeometrica> g;
  if (r.NumIncognitas() == 2 || r.NumIncognitas() == 3) {
    // The separator is changed in a full copy, since Interpretar receives the whole result.
    Resultado conPunto = r;
    conPunto.separador = '.';
    g = Interpretar(conPunto, r.fracciones);
  }
  // g is empty for other numbers of unknowns and when Interpretar returns nothing; both give null.
  if (g) {
    w.Abrir('{').Clave("codigo").Texto(g->codigo).Clave("texto").Texto(g->texto).Cerrar('}');
  } else {
    w.Nulo();
  }
  // A null pointer leaves its member out altogether instead of writing null.
  if (pasos != nullptr) EscribirPasos(w, *pasos);
  if (comprobacion != nullptr) EscribirComprobacion(w, *comprobacion);
  w.Cerrar('}');
  return w.Fin();
}

std::string JsonError(const Error& e) {
  long long linea = 0, columna = 0;
  // The type of the error decides what position is known: a syntax error has line and column, an
  // equation error only the line, and any other keeps 0 for both.
  if (const auto* s = dynamic_cast<const ErrorSintaxis*>(&e)) {
    linea = s->Linea();
    columna = s->Columna();
  } else if (const auto* q = dynamic_cast<const ErrorEcuacion*>(&e)) {
    linea = q->Linea();
  }
  Escritor w;
  w.Abrir('{').Clave("version").Numero(VERSION_JSON).Clave("error").Abrir('{');
  w.Clave("numero").Numero(e.Number()).Clave("mensaje").Texto(e.Description());
  w.Clave("linea").Numero(linea).Clave("columna").Numero(columna).Cerrar('}').Cerrar('}');
  return w.Fin();
}

}  // namespace orvanta
