// SPDX-License-Identifier: GPL-3.0-or-later
// The steps as comment lines: the equations as read, each stage's
// operations above the matrix they leave, the discussion and the solution.
#include "render/TextoPasos.h"

#include "platform/Text1252.h"
#include "render/TextoPasosParametricos.h"

namespace orvanta {

namespace {

// Renders the steps of a solve, or the check of a solution, as lines of text that Comentarios
// finally turns into comments. LineasPasos fixes the order: title, columns, equations read, then
// determinants or stages, discussion and solved unknowns, with the helpers appending to one shared
// vector in which an empty string is a blank line. Parametric steps branch off to
// LineasParametricas, which calls LineasPasos again for the numeric steps of its cases. Matrices
// pass through LineasMatriz, which lines up their columns.
std::string Unir(const std::vector<std::string>& v, const std::string& sep) {
  std::string t;
  for (std::size_t i = 0; i < v.size(); ++i) t += (i == 0 ? "" : sep) + v[i];
  return t;
}

// The prefix is added once per entry, so an entry must not contain a line break, or its second
// half would fall outside the comment. Blank entries become a bare «//» without a trailing space.
std::string Comentarios(const std::vector<std::string>& lineas) {
  std::string t;
  for (std::size_t i = 0; i < lineas.size(); ++i)
    t += (i == 0 ? "" : "\r\n") + (lineas[i].empty() ? std::string("//") : "// " + lineas[i]);
  return t;
}

std::string Operaciones(const Etapa& e) {
  std::vector<std::string> ops;
  for (const Operacion& op : e.operaciones) ops.push_back(TextoOperacion(op));
  return Unir(ops, ";  ");
}

void Sangrar(std::vector<std::string>& v, const std::vector<std::string>& lineas) {
  for (const std::string& l : lineas) v.push_back("  " + l);
}

// inicial is the heading of the starting matrix. Determinants pass an empty string, because their
// heading is already in v, and a first stage without operations then adds neither a blank line nor
// a title.
void Etapas(std::vector<std::string>& v, const std::vector<Etapa>& etapas, const char* inicial) {
  for (const Etapa& e : etapas) {
    // A determinant's matrix follows its heading at once.
    if (*inicial || !e.operaciones.empty()) v.emplace_back();
    // A determinant stage that does have operations is not caught here; it reaches the last branch
    // and lists them like an elimination stage.
    if (e.clase == ClaseEtapa::Inicial || (e.clase == ClaseEtapa::Determinante && e.operaciones.empty())) {
      if (*inicial) v.push_back(T(inicial));
    } else if (e.clase == ClaseEtapa::Enteros) {
      v.push_back(T("Filas con números enteros: ") + Operaciones(e));
    } else if (e.clase == ClaseEtapa::Normalizacion) {
      v.push_back(T("Pivotes iguales a 1: ") + Operaciones(e));
    } else {
      v.push_back(Operaciones(e));
    }
    const std::size_t barra = static_cast<std::size_t>(e.barra);
    // Determinants are drawn between vertical strokes and without a bar, since they have no column
    // of constants.
    Sangrar(v, LineasMatriz(e.matriz, e.clase == ClaseEtapa::Determinante ? 0 : barra,
                            e.clase == ClaseEtapa::Determinante ? "|" : "[",
                            e.clase == ClaseEtapa::Determinante ? "|" : "]"));
    for (const std::string& n : e.notas) v.push_back(n);
  }
}

// An index past the last name stands for the column of constants, which a minor of the augmented
// matrix can contain.
std::string ListaNombres(const Pasos& p, const std::vector<std::int32_t>& columnas) {
  std::vector<std::string> v;
  for (std::int32_t c : columnas)
    v.push_back(static_cast<std::size_t>(c) < p.nombres.size() ? p.nombres[static_cast<std::size_t>(c)]
                                                               : T("términos independientes"));
  return Unir(v, ", ");
}

void Determinantes(std::vector<std::string>& v, const Pasos& p) {
  for (const Determinante& d : p.determinantes) {
    v.emplace_back();
    // A negative column marks the determinant of A itself; otherwise it is the unknown whose
    // column was replaced by the constants.
    if (d.columna < 0)
      v.push_back("det A:");
    else
      v.push_back("det " + d.nombre + " (la columna de " + p.nombres[static_cast<std::size_t>(d.columna)] +
                  T(" cambiada por los términos independientes):"));
    // With stages present, their own matrices are printed, so the matrix is written here only when
    // there are none.
    if (d.etapas.empty()) Sangrar(v, LineasMatriz(d.matriz, 0, "|", "|"));
    Etapas(v, d.etapas, "");
    for (const std::string& l : d.desarrollo) v.push_back("  " + l);
  }
}

void Despejes(std::vector<std::string>& v, const Pasos& p) {
  if (p.despejes.empty()) return;
  v.emplace_back();
  switch (p.metodo) {
    case Metodo::Gauss:
      v.push_back(T("Sustitución hacia atrás, desde el último pivote:"));
      break;
    case Metodo::GaussJordan:
      v.push_back(T("La solución, leída de la forma reducida:"));
      break;
    case Metodo::Cramer:
      v.push_back(T("La regla de Cramer:"));
      break;
    case Metodo::Inversa:
      v.push_back("X = A^-1 * B:");
      break;
    case Metodo::Discusion:
      break;
  }
  for (const Despeje& d : p.despejes) {
    // For Cramer and the inverse, ecuacion is only the right-hand side, so the name is put before
    // it; for the other methods it is a complete equation. When it is empty, only the solved form
    // is shown.
    const std::string x = p.nombres[static_cast<std::size_t>(d.columna)];
    if (d.ecuacion.empty())
      v.push_back("  " + TextoDespeje(d, p.nombres));
    else if (p.metodo == Metodo::Cramer || p.metodo == Metodo::Inversa)
      v.push_back("  " + x + " = " + d.ecuacion + "  ->  " + TextoDespeje(d, p.nombres));
    else
      v.push_back("  " + d.ecuacion + "  ->  " + TextoDespeje(d, p.nombres));
  }
}

}  // namespace

std::vector<std::string> LineasMatriz(const Matriz& a, std::size_t barra, const std::string& abre,
                                      const std::string& cierra) {
  std::vector<std::vector<std::string>> t;
  for (const auto& f : a) {
    t.emplace_back();
    for (const Racional& q : f) t.back().push_back(TextoNumero(q));
  }
  return LineasMatriz(t, barra, abre, cierra);
}

// Two passes: the first finds the widest entry of each column, the second pads on the left. Rows
// {1, -2, 3} and {10, 4, 5} with barra 2 have widths 2, 2 and 1, and the first is written «[  1
// -2 |  3 ]». Widths are counted in bytes, which equal characters in Windows-1252.
std::vector<std::string> LineasMatriz(const std::vector<std::vector<std::string>>& a, std::size_t barra,
                                      const std::string& abre, const std::string& cierra) {
  std::vector<std::size_t> ancho;
  for (const auto& f : a)
    for (std::size_t j = 0; j < f.size(); ++j) {
      // Widths grow as longer rows appear, so rows of different lengths are accepted.
      if (ancho.size() <= j) ancho.resize(j + 1, 0);
      ancho[j] = std::max(ancho[j], f[j].size());
    }
  std::vector<std::string> v;
  for (const auto& f : a) {
    std::string l = abre;
    for (std::size_t j = 0; j < f.size(); ++j) {
      if (barra > 0 && j == barra) l += " |";
      // One space after the bracket and two between columns, on top of the padding that aligns the
      // entries to the right.
      l += std::string(ancho[j] - f[j].size() + (j == 0 ? 1 : 2), ' ') + f[j];
    }
    v.push_back(l + " " + cierra);
  }
  return v;
}

std::vector<std::string> LineasPasos(const Pasos& p) {
  std::vector<std::string> v;
  v.push_back("Pasos: " + TituloMetodo(p.metodo));
  if (!p.disponible) {
    v.push_back(p.motivo);
    return v;
  }
  // This has to stay the second line, straight after the title: LineasParametricas compares the
  // second lines of two such lists to avoid repeating the columns.
  v.push_back(T("Columnas: ") + Unir(p.nombres, ", ") + T(" | términos independientes"));
  if (p.parametrico != nullptr) {
    LineasParametricas(*p.parametrico, p.nombres, v);
    return v;
  }
  if (!p.lectura.empty()) {
    v.emplace_back();
    v.push_back(T("Las ecuaciones en la forma a·x + b·y + ... = c:"));
    for (std::size_t i = 0; i < p.lectura.size(); ++i)
      v.push_back("  " + std::to_string(i + 1) + ": " + p.lectura[i].first + "   ->   " + p.lectura[i].second);
  }
  if (!p.decimales.empty()) {
    std::vector<std::string> d;
    for (const auto& [literal, q] : p.decimales) d.push_back(literal + " = " + TextoNumero(q));
    v.push_back("Los decimales como fracciones: " + Unir(d, ";  "));
  }
  // When the method cannot be applied, its determinants are still shown as the evidence, and the
  // solve goes on as a discussion by ranks using p.etapas.
  if (!p.aplicable) {
    v.emplace_back();
    v.push_back(p.motivo);
    Determinantes(v, p);
    v.emplace_back();
    v.push_back(T("Discusión por rangos:"));
  }
  if (p.metodo == Metodo::Cramer && p.aplicable) {
    Determinantes(v, p);
  } else {
    // The heading (A|I) holds only while the inverse is really being computed; if it is not
    // applicable, the stages reduce the augmented matrix instead.
    Etapas(v, p.etapas, p.metodo == Metodo::Inversa && p.aplicable ? "Matriz (A|I):" : "Matriz ampliada (A|B):");
  }
  if (p.metodo == Metodo::Inversa && p.aplicable) {
    v.emplace_back();
    v.push_back("A^-1 =");
    Sangrar(v, LineasMatriz(p.inversa, 0));
  }
  v.emplace_back();
  if (p.metodo == Metodo::Cramer || p.metodo == Metodo::Inversa) {
    if (p.aplicable) v.push_back(T("det A distinto de 0: sistema compatible determinado"));
  }
  // The complement of the case above: a nonzero determinant settles the system by itself, and
  // everything else needs the ranks, the minors that prove them and the conclusion.
  if (!(p.aplicable && (p.metodo == Metodo::Cramer || p.metodo == Metodo::Inversa))) {
    v.push_back("rango(A) = " + std::to_string(p.rangoCoeficientes) + ", rango(A|B) = " +
                std::to_string(p.rangoAmpliada) + T(", número de incógnitas = ") + std::to_string(p.nombres.size()));
    for (const Menor& m : p.menores) {
      std::vector<std::string> filas;
      for (std::int32_t f : m.filas) filas.push_back(std::to_string(f + 1));
      // The order of the minor tells which rank it proves. With rango(A) = 2, a minor of order 2
      // is labelled rango(A) and one of order 3 rango(A|B).
      v.push_back((m.columnas.size() == static_cast<std::size_t>(p.rangoCoeficientes) ? "rango(A) = " : "rango(A|B) = ") +
                  std::to_string(m.columnas.size()) + T(": el menor de las ecuaciones ") + Unir(filas, ", ") +
                  " y las columnas " + ListaNombres(p, m.columnas) + " vale " + TextoNumero(m.valor) +
                  T(", distinto de 0"));
      Sangrar(v, LineasMatriz(m.matriz, 0, "|", "|"));
    }
    v.push_back(TextoConclusion(p));
  }
  Despejes(v, p);
  return v;
}

std::string TextoPasos(const Pasos& p) { return Comentarios(LineasPasos(p)); }

// The values tested come first, then each equation with them substituted, and the verdict last.
std::string TextoComprobacion(const Comprobacion& c) {
  std::vector<std::string> v;
  std::vector<std::string> valores;
  for (const auto& [x, q] : c.valores) valores.push_back(x + " = " + TextoNumero(q));
  v.push_back(T("Comprobación de ") + Unir(valores, ", ") + ":");
  for (const auto& e : c.ecuaciones) v.push_back("  " + TextoEcuacionComprobada(e));
  v.push_back(TextoVeredicto(c));
  return Comentarios(v);
}

}  // namespace orvanta
