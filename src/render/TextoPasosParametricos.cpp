// SPDX-License-Identifier: GPL-3.0-or-later
// Comment lines of the parametric steps, from the data of
// CalcularPasosParametricos.
#include "render/TextoPasosParametricos.h"

#include "platform/Text1252.h"
#include "render/TextoPasos.h"

namespace orvanta {

// Writes the steps of a solve with a parameter as plain lines appended to the caller's vector.
// TextosMatriz turns the polynomial entries into strings, so that LineasMatriz can align them like
// numeric ones. LineasParametricas then writes the stages with their conditions, the ranks and
// solution for general values, and the discussion by cases. A case with numeric steps calls back
// into LineasPasos and copies its lines without the repeated heading.
std::vector<std::vector<std::string>> TextosMatriz(const MatrizParametrica& a, const std::string& m,
                                                   const std::string& producto) {
  std::vector<std::vector<std::string>> t;
  for (const auto& f : a) {
    t.emplace_back();
    for (const Fraccion& x : f) t.back().push_back(TextoEntrada(x, m, producto));
  }
  return t;
}

// v must already hold the title and the columns as its first two lines, as LineasPasos leaves it;
// the cases below compare against v[1].
void LineasParametricas(const PasosParametricos& p, const std::vector<std::string>& nombres,
                         std::vector<std::string>& v) {
  const std::string& m = p.parametro;
  v.push_back(T("Parámetro: ") + m + T(" (las entradas son polinomios en ") + m + ")");
  for (std::size_t k = 0; k < p.etapas.size(); ++k) {
    const EtapaParametrica& e = p.etapas[k];
    v.emplace_back();
    std::string ops;
    for (const OperacionParametrica& op : e.operaciones) ops += (ops.empty() ? "" : ";  ") + TextoOperacion(op, m);
    if (e.clase == ClaseEtapa::Inicial)
      v.push_back("Matriz ampliada (A|B):");
    else if (e.clase == ClaseEtapa::Enteros)
      v.push_back(T("Filas sin denominadores: ") + ops);
    else
      v.push_back(ops);
    for (const std::string& l : LineasMatriz(TextosMatriz(e.matriz, m), static_cast<std::size_t>(e.barra)))
      v.push_back("  " + l);
    for (const std::string& n : e.notas) v.push_back(n);
    // Conditions name their stage by index, so each is printed under the matrix of that stage,
    // after its notes.
    for (const CondicionParametrica& c : p.condiciones)
      if (static_cast<std::size_t>(c.etapa) == k) v.push_back(c.texto);
  }
  v.emplace_back();
  v.push_back((p.metodo == Metodo::GaussJordan ? T("Forma reducida: para un valor de ") : T("Forma triangular: para un valor de ")) + m + T(" que no anula ninguno de esos polinomios, rango(A) = ") +
              std::to_string(p.rangoCoeficientes) + ", rango(A|B) = " + std::to_string(p.rangoAmpliada));
  if (!p.despejes.empty()) {
    v.emplace_back();
    v.push_back(p.metodo == Metodo::GaussJordan ? T("La solución, leída de la forma reducida, para esos valores de ") + m + ":"
                                                : T("Sustitución hacia atrás, para esos valores de ") + m + ":");
    // d.fila refers to a row of the last stage's matrix, so there must be at least one stage
    // whenever there are solved unknowns.
    const MatrizParametrica& a = p.etapas.back().matriz;
    for (const DespejeParametrico& d : p.despejes) {
      const std::string x = TextoDespeje(d, nombres, m);
      // A free unknown comes from no row, so only its own text is shown; the others show the row,
      // numbered from 1, and what follows from it.
      if (d.libre)
        v.push_back("  " + x);
      else
        v.push_back("  F" + std::to_string(d.fila + 1) + ": " +
                    TextoFila(a[static_cast<std::size_t>(d.fila)], nombres, m) + "  ->  " + x);
    }
  }
  v.emplace_back();
  v.push_back(T("Discusión según ") + m + ":");
  for (const CasoPasos& c : p.casos) {
    v.push_back(c.texto);
    if (c.pasos == nullptr) continue;
    v.emplace_back();
    v.push_back("Con " + m + " = " + c.valor + ":");
    const std::vector<std::string> sub = LineasPasos(*c.pasos);
    // The title is this one's, and so are the columns when they agree; the
    // rest as the numeric steps write it.
    const std::size_t desde = sub.size() > 1 && v.size() > 1 && sub[1] == v[1] ? 2 : 1;
    // If the case has no steps available, its second line is the reason instead of the columns; it
    // then differs from v[1] and is kept.
    for (std::size_t i = desde; i < sub.size(); ++i) v.push_back(sub[i]);
    v.emplace_back();
  }
  // A case with steps ends in a blank line as a separator; after the last one it would leave an
  // empty comment at the end.
  if (!v.empty() && v.back().empty()) v.pop_back();
}

}  // namespace orvanta
