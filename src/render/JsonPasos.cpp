// SPDX-License-Identifier: GPL-3.0-or-later
// The steps as JSON: each stage's operations and matrix, the determinants,
// minors, ranks and solutions, and with a parameter the parametric steps.
#include "render/JsonEscritor.h"
#include "render/JsonPasosParametricos.h"

namespace orvanta::json {

namespace {

// Writes the steps of a solve as the "pasos" member of an object that the caller has open.
// EscribirPasos goes through the data in a fixed order and uses EscribirEtapas both for the main
// elimination and for the stages of each determinant. Row indices are stored from 0 and written
// from 1, while columns are replaced by the names of their unknowns. Optional parts are left out
// when empty.
void EscribirOperacion(Escritor& w, const Operacion& op) {
  w.Abrir('{');
  switch (op.tipo) {
    case Operacion::Tipo::Intercambio:
      // Both rows are counted from 1 in the output: fila 0 and otra 2 give "filas":[1,3].
      w.Clave("tipo").Texto("intercambio").Clave("filas").Abrir('[').Numero(op.fila + 1).Numero(op.otra + 1).Cerrar(']');
      break;
    case Operacion::Tipo::Escalar:
      w.Clave("tipo").Texto("escalar").Clave("fila").Numero(op.fila + 1).Clave("factor").Racional_(op.factor);
      break;
    case Operacion::Tipo::Combinacion:
      w.Clave("tipo").Texto("combinacion").Clave("fila").Numero(op.fila + 1).Clave("factor_fila").Racional_(op.factor);
      w.Clave("otra").Numero(op.otra + 1).Clave("factor_otra").Racional_(op.factorOtra);
      break;
  }
  // Every kind also gets a readable text, with "*" as the product sign like the other expressions.
  w.Clave("texto").Texto(TextoOperacion(op, "*"));
  w.Cerrar('}');
}

void EscribirEtapas(Escritor& w, const std::vector<Etapa>& etapas) {
  // Writes a bare array, so the caller must have written its key just before.
  w.Abrir('[');
  for (const Etapa& e : etapas) {
    w.Abrir('{').Clave("clase").Texto(NombreClase(e.clase)).Clave("operaciones").Abrir('[');
    for (const Operacion& op : e.operaciones) EscribirOperacion(w, op);
    w.Cerrar(']').Clave("matriz").Matriz_(e.matriz).Clave("barra").Numero(e.barra);
    w.Clave("notas").Textos(e.notas).Cerrar('}');
  }
  w.Cerrar(']');
}

}  // namespace

const char* NombreClase(ClaseEtapa c) {
  switch (c) {
    case ClaseEtapa::Inicial: return "inicial";
    case ClaseEtapa::Enteros: return "enteros";
    case ClaseEtapa::Eliminacion: return "eliminacion";
    case ClaseEtapa::Ascenso: return "ascenso";
    case ClaseEtapa::Normalizacion: return "normalizacion";
    case ClaseEtapa::Determinante: return "determinante";
  }
  // Reached only by a value outside the enumeration, so the caller still gets a valid string.
  return "eliminacion";
}

void EscribirPasos(Escritor& w, const Pasos& p) {
  w.Clave("pasos").Abrir('{');
  w.Clave("metodo").Texto(NombreMetodo(p.metodo)).Clave("disponible").Logico(p.disponible);
  // With no steps available only the method, the flag and the reason are written. The object is
  // closed here because the return skips the final Cerrar.
  if (!p.disponible) {
    w.Clave("motivo").Texto(p.motivo).Cerrar('}');
    return;
  }
  w.Clave("aplicable").Logico(p.aplicable);
  // A method that does not apply also gives its reason, but unlike the case above the remaining
  // members follow.
  if (!p.aplicable) w.Clave("motivo").Texto(p.motivo);
  w.Clave("fracciones").Logico(p.fracciones).Clave("columnas").Textos(p.nombres);
  w.Clave("lectura").Abrir('[');
  // The equation as written is kept untouched, while its processed form has the middle dot changed
  // to "*".
  for (const auto& [escrita, forma] : p.lectura)
    w.Abrir('{').Clave("ecuacion").Texto(escrita).Clave("forma").Texto(Expr(forma)).Cerrar('}');
  w.Cerrar(']').Clave("decimales").Abrir('[');
  for (const auto& [literal, q] : p.decimales)
    w.Abrir('{').Clave("literal").Texto(literal).Clave("valor").Racional_(q).Cerrar('}');
  w.Cerrar(']').Clave("etapas");
  EscribirEtapas(w, p.etapas);
  if (!p.determinantes.empty()) {
    w.Clave("determinantes").Abrir('[');
    for (const Determinante& d : p.determinantes) {
      w.Abrir('{').Clave("nombre").Texto(d.nombre).Clave("columna");
      // A negative column means that the determinant belongs to no unknown. It must be tested
      // before the cast, which would turn it into a huge index.
      if (d.columna < 0)
        w.Nulo();
      else
        w.Texto(p.nombres[static_cast<std::size_t>(d.columna)]);
      w.Clave("matriz").Matriz_(d.matriz).Clave("desarrollo").Textos(d.desarrollo).Clave("etapas");
      EscribirEtapas(w, d.etapas);
      w.Clave("valor").Racional_(d.valor).Cerrar('}');
    }
    w.Cerrar(']');
  }
  if (!p.inversa.empty()) w.Clave("inversa").Matriz_(p.inversa);
  w.Clave("rango").Abrir('{').Clave("coeficientes").Numero(p.rangoCoeficientes);
  w.Clave("ampliada").Numero(p.rangoAmpliada).Cerrar('}');
  if (!p.menores.empty()) {
    w.Clave("menores").Abrir('[');
    for (const Menor& m : p.menores) {
      w.Abrir('{').Clave("filas").Abrir('[');
      for (std::int32_t f : m.filas) w.Numero(f + 1);
      w.Cerrar(']').Clave("columnas").Abrir('[');
      // The names cover only the unknowns, so an index past them is the column of constants: with
      // x and y, column 2 gives "constantes".
      for (std::int32_t c : m.columnas)
        if (static_cast<std::size_t>(c) < p.nombres.size())
          w.Texto(p.nombres[static_cast<std::size_t>(c)]);
        else
          w.Texto("constantes");
      w.Cerrar(']').Clave("matriz").Matriz_(m.matriz).Clave("valor").Racional_(m.valor).Cerrar('}');
    }
    w.Cerrar(']');
  }
  w.Clave("conclusion").Texto(TextoConclusion(p)).Clave("despejes").Abrir('[');
  for (const Despeje& d : p.despejes) {
    w.Abrir('{').Clave("incognita").Texto(p.nombres[static_cast<std::size_t>(d.columna)]).Clave("libre").Logico(d.libre);
    // A free unknown has no equation, constant or terms to show, so only its name, flag and text
    // are written.
    if (!d.libre) {
      w.Clave("ecuacion").Texto(Expr(d.ecuacion)).Clave("constante").Racional_(d.constante).Clave("terminos").Abrir('[');
      // Each term pairs a column with its coefficient, and the column must be a valid index into
      // the names.
      for (const auto& [c, q] : d.terminos)
        w.Abrir('{').Clave("incognita").Texto(p.nombres[static_cast<std::size_t>(c)]).Clave("coeficiente").Racional_(q).Cerrar('}');
      w.Cerrar(']');
    }
    w.Clave("texto").Texto(TextoDespeje(d, p.nombres, "*")).Cerrar('}');
  }
  w.Cerrar(']');
  // The parametric part is added inside the same object, so it has to come before the closing
  // brace.
  if (p.parametrico != nullptr) EscribirParametrico(w, *p.parametrico, p);
  w.Cerrar('}');
}


}  // namespace orvanta::json
