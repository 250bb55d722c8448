// SPDX-License-Identifier: GPL-3.0-or-later
// JSON of Gauss's method with a parameter in the entries: every entry and
// multiplier a polynomial (or quotient) in the program's syntax, «*» for
// products, so that a reader can replay each operation exactly.
#include "render/JsonPasosParametricos.h"

#include "platform/Text1252.h"

namespace orvanta::json {

namespace {

// Writes a parametric solve as one JSON object through the streaming writer, so the calls have to
// follow the order of the output and each Abrir needs its matching Cerrar. EscribirParametrico
// goes through stages, conditions, pivots, ranks, solved unknowns and cases, and leaves single
// operations and matrices to the helpers. Rows and stages are counted from 0 in the data and
// written from 1, while columns go out as names, with «constantes» for an index past the last
// name. A case that has numeric steps of its own passes the same writer on to EscribirPasos.
std::string Columna(const Pasos& p, std::int32_t c) {
  return static_cast<std::size_t>(c) < p.nombres.size() ? p.nombres[static_cast<std::size_t>(c)] : "constantes";
}

// The keys depend on «tipo»: an interchange has the pair «filas», a scaling one factor, a
// combination a factor for each of its two rows. Rows 0 and 2 interchanged give «filas» [1, 3].
void Operacion_(Escritor& w, const OperacionParametrica& op, const std::string& m) {
  w.Abrir('{');
  switch (op.tipo) {
    case Operacion::Tipo::Intercambio:
      w.Clave("tipo").Texto("intercambio").Clave("filas").Abrir('[').Numero(op.fila + 1).Numero(op.otra + 1).Cerrar(']');
      break;
    case Operacion::Tipo::Escalar:
      w.Clave("tipo").Texto("escalar").Clave("fila").Numero(op.fila + 1).Clave("factor").Texto(TextoEntrada(op.factor, m, "*"));
      break;
    case Operacion::Tipo::Combinacion:
      w.Clave("tipo").Texto("combinacion").Clave("fila").Numero(op.fila + 1);
      w.Clave("factor_fila").Texto(TextoEntrada(op.factor, m, "*"));
      w.Clave("otra").Numero(op.otra + 1).Clave("factor_otra").Texto(TextoEntrada(op.factorOtra, m, "*"));
      break;
  }
  w.Clave("texto").Texto(TextoOperacion(op, m, "*")).Cerrar('}');
}

void Matriz__(Escritor& w, const MatrizParametrica& a, const std::string& m) {
  w.Abrir('[');
  for (const auto& f : a) {
    w.Abrir('[');
    for (const Fraccion& x : f) w.Texto(TextoEntrada(x, m, "*"));
    w.Cerrar(']');
  }
  w.Cerrar(']');
}

}  // namespace

// The key comes first, so the caller must have an object open in w; the object opened here is
// closed again on the last line.
void EscribirParametrico(Escritor& w, const PasosParametricos& q, const Pasos& p) {
  const std::string& m = q.parametro;
  w.Clave("parametrico").Abrir('{').Clave("parametro").Texto(m).Clave("etapas").Abrir('[');
  for (const EtapaParametrica& e : q.etapas) {
    w.Abrir('{').Clave("clase").Texto(NombreClase(e.clase)).Clave("operaciones").Abrir('[');
    for (const OperacionParametrica& op : e.operaciones) Operacion_(w, op, m);
    w.Cerrar(']').Clave("matriz");
    Matriz__(w, e.matriz, m);
    // Written without adding 1, because it is a count of columns before the bar and not an index.
    w.Clave("barra").Numero(e.barra).Clave("notas").Textos(e.notas).Cerrar('}');
  }
  w.Cerrar(']').Clave("condiciones").Abrir('[');
  for (const CondicionParametrica& c : q.condiciones) {
    w.Abrir('{').Clave("clase").Texto(c.clase == ClaseCondicion::Pivote ? "pivote" : "denominador");
    w.Clave("etapa").Numero(c.etapa + 1).Clave("fila").Numero(c.fila + 1);
    // Only a pivot condition belongs to a column, so a reader must not expect «columna» in a
    // denominator condition.
    if (c.clase == ClaseCondicion::Pivote) w.Clave("columna").Texto(Columna(p, c.columna));
    w.Clave("polinomio").Texto(TextoPolinomio(c.polinomio.get(), m)).Clave("texto").Texto(c.texto).Cerrar('}');
  }
  w.Cerrar(']').Clave("pivotes").Abrir('[');
  for (std::int32_t c : q.pivotes) w.Texto(Columna(p, c));
  w.Cerrar(']').Clave("rango").Abrir('{').Clave("coeficientes").Numero(q.rangoCoeficientes);
  w.Clave("ampliada").Numero(q.rangoAmpliada).Cerrar('}').Clave("despejes").Abrir('[');
  for (const DespejeParametrico& d : q.despejes) {
    w.Abrir('{').Clave("incognita").Texto(Columna(p, d.columna)).Clave("libre").Logico(d.libre);
    if (!d.libre) {
      // The last entry of forma is the constant and those before it are coefficients by column, so
      // forma may not be empty for an unknown that is not free.
      w.Clave("fila").Numero(d.fila + 1).Clave("constante").Texto(TextoEntrada(d.forma.back(), m, "*"));
      w.Clave("terminos").Abrir('[');
      // Comparing j + 1 leaves the constant out. With forma {0, 2, 5} only column 1 gives a term,
      // with coefficient 2, and 5 has gone out as «constante».
      for (std::size_t j = 0; j + 1 < d.forma.size(); ++j)
        if (!d.forma[j].EsCero())
          w.Abrir('{').Clave("incognita").Texto(Columna(p, static_cast<std::int32_t>(j))).Clave("coeficiente")
              .Texto(TextoEntrada(d.forma[j], m, "*")).Cerrar('}');
      w.Cerrar(']');
    }
    w.Clave("texto").Texto(TextoDespeje(d, p.nombres, m, "*")).Cerrar('}');
  }
  w.Cerrar(']').Clave("casos").Abrir('[');
  for (const CasoPasos& c : q.casos) {
    w.Abrir('{').Clave("texto").Texto(ConPunto(c.texto, p.separador)).Clave("generico").Logico(c.generico).Clave("valor");
    // A case without a single value gets null rather than an empty string, so «valor» is present
    // in each case.
    if (c.valor.empty())
      w.Nulo();
    else
      w.Texto(c.valor);
    // No key is written before this call, so EscribirPasos has to supply its own inside the open
    // case object.
    if (c.pasos != nullptr) EscribirPasos(w, *c.pasos);
    w.Cerrar('}');
  }
  w.Cerrar(']').Cerrar('}');
}

}  // namespace orvanta::json
