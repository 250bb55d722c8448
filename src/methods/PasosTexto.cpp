// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the steps that every view shares: numbers as exact
// fractions, equations, row operations, solutions and the conclusion.
#include <array>

#include "methods/Pasos.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

// Turns the exact values of a worked solution into display strings, and maps methods between enum
// value, short name and title. Multiplicador writes a magnitude without its sign, Suma joins such
// magnitudes into a signed sum, and TextoFila and TextoDespeje build whole equations on Suma. The
// product sign is passed in as producto all the way down. Nothing here keeps state, so the
// functions can be called in any order.
struct NombreDeMetodo {
  Metodo metodo;
  const char* nombre;
  const char* titulo;  // UTF-8
};
// The first entry doubles as the fallback title of TituloMetodo, while NombreMetodo falls back to
// the literal "gauss"; the two agree only while Gauss stays first.
constexpr std::array<NombreDeMetodo, 5> kMetodos{{
    {Metodo::Gauss, "gauss", "Método de Gauss"},
    {Metodo::GaussJordan, "gauss-jordan", "Método de Gauss-Jordan"},
    {Metodo::Cramer, "cramer", "Regla de Cramer"},
    {Metodo::Inversa, "inversa", "Método de la matriz inversa"},
    {Metodo::Discusion, "discusion", "Discusión por rangos (teorema de Rouché-Frobenius)"},
}};

// A coefficient before a name or a row: "" for 1, "(1/2)·", "3·".
std::string Multiplicador(const Racional& magnitud, const std::string& producto) {
  // Callers pass a magnitude and write the sign themselves; a -1 would not be shortened here.
  if (magnitud == 1) return "";
  if (magnitud.get_den() == 1) return magnitud.get_num().get_str() + producto;
  return "(" + TextoNumero(magnitud) + ")" + producto;
}

// «a·X + b·Y - c·Z» from (coefficient, name) pairs; "0" when there are none.
std::string Suma(const std::vector<std::pair<Racional, std::string>>& terminos, const std::string& producto) {
  std::string t;
  for (const auto& [q, nombre] : terminos) {
    if (sgn(q) == 0) continue;
    const Racional m = abs(q);
    // An empty t marks the first term, whose minus is glued on; later signs become spaced
    // operators. With "·" as producto, (-1/2, x), (0, y), (3, z) gives "-(1/2)·x + 3·z".
    if (t.empty())
      t = (sgn(q) < 0 ? "-" : "") + Multiplicador(m, producto) + nombre;
    else
      t += (sgn(q) < 0 ? " - " : " + ") + Multiplicador(m, producto) + nombre;
  }
  return t.empty() ? "0" : t;
}

}  // namespace

std::optional<Metodo> MetodoDeNombre(std::string_view nombre) {
  for (const auto& m : kMetodos)
    if (nombre == m.nombre) return m.metodo;
  return std::nullopt;
}

const char* NombreMetodo(Metodo m) {
  for (const auto& x : kMetodos)
    if (x.metodo == m) return x.nombre;
  return "gauss";
}

std::string TituloMetodo(Metodo m) {
  for (const auto& x : kMetodos)
    if (x.metodo == m) return T(x.titulo);
  return T(kMetodos[0].titulo);
}

std::string TextoNumero(const Racional& q) {
  if (q.get_den() == 1) return q.get_num().get_str();
  return q.get_num().get_str() + "/" + q.get_den().get_str();
}

std::string TextoFila(const std::vector<Racional>& fila, const std::vector<std::string>& nombres,
                      const std::string& producto) {
  std::vector<std::pair<Racional, std::string>> t;
  // The last element is the right-hand side, so fila must not be empty. With names x, y, z the row
  // 2, 0, -1, 5 reads "2·x - z = 5", and 0, 0, 0, 5 reads "0 = 5".
  for (std::size_t j = 0; j + 1 < fila.size() && j < nombres.size(); ++j) t.emplace_back(fila[j], nombres[j]);
  return Suma(t, producto) + " = " + TextoNumero(fila.back());
}

std::string TextoDespeje(const Despeje& d, const std::vector<std::string>& nombres, const std::string& producto) {
  const std::string& x = nombres.at(static_cast<std::size_t>(d.columna));
  if (d.libre) return x + " = " + x + T(" (incógnita libre)");
  std::vector<std::pair<Racional, std::string>> t;
  if (sgn(d.constante) != 0) {
    // The constant as a term with an empty name.
    t.emplace_back(d.constante, std::string());
  }
  std::string s;
  for (const auto& [c, q] : d.terminos) t.emplace_back(q, nombres.at(static_cast<std::size_t>(c)));
  // Suma writes a term with an empty name as its bare magnitude, except that
  // a constant of 1 would vanish: written out here.
  if (!t.empty() && t[0].second.empty()) {
    s = TextoNumero(t[0].first);
    t.erase(t.begin());
    if (!t.empty()) {
      const std::string resto = Suma(t, producto);
      // The leading minus of the rest becomes a spaced operator: constant 3 with -1 for z and 1/2
      // for t gives "x = 3 - z + (1/2)·t".
      s += resto[0] == '-' ? " - " + resto.substr(1) : " + " + resto;
    }
  } else {
    s = Suma(t, producto);
  }
  return x + " = " + s;
}

std::string TextoOperacion(const Operacion& op, const std::string& producto) {
  const std::string fi = "F" + std::to_string(op.fila + 1);
  const std::string fo = "F" + std::to_string(op.otra + 1);
  switch (op.tipo) {
    case Operacion::Tipo::Intercambio:
      return fi + " <-> " + fo;
    case Operacion::Tipo::Escalar:
      return fi + " -> " + (sgn(op.factor) < 0 ? "-" : "") + Multiplicador(abs(op.factor), producto) + fi;
    case Operacion::Tipo::Combinacion:
      break;
  }
  // A combination leaves the switch to be written here. Rows count from 0 but are shown from 1:
  // fila 1, otra 0, factor 1, factorOtra -3 reads "F2 -> F2 - 3·F1".
  std::string t = fi + " -> " + (sgn(op.factor) < 0 ? "-" : "") + Multiplicador(abs(op.factor), producto) + fi;
  if (sgn(op.factorOtra) != 0)
    t += (sgn(op.factorOtra) < 0 ? " - " : " + ") + Multiplicador(abs(op.factorOtra), producto) + fo;
  return t;
}

std::string TextoConclusion(const Pasos& p) {
  const std::string ra = "rango(A) = " + std::to_string(p.rangoCoeficientes);
  const std::string rab = "rango(A|B) = " + std::to_string(p.rangoAmpliada);
  const std::size_t n = p.nombres.size();
  // The wording follows tipo and does not compare the ranks; a value other than the two tested
  // gets the indeterminate text.
  if (p.tipo == Resultado::SIS_INCOMPATIBLE) return ra + " < " + rab + ": sistema incompatible";
  const std::string iguales = "rango(A) = rango(A|B) = " + std::to_string(p.rangoCoeficientes);
  if (p.tipo == Resultado::SIS_DETERMINADO)
    return iguales + T(" = número de incógnitas: sistema compatible determinado");
  // The rank must not exceed n, or this unsigned difference wraps. Three names and rank 2 leave 1,
  // which selects the singular ending below.
  const std::size_t libres = n - static_cast<std::size_t>(p.rangoCoeficientes);
  return iguales + " < " + std::to_string(n) + T(" = número de incógnitas: sistema compatible indeterminado (") +
         std::to_string(libres) + (libres == 1 ? T(" incógnita libre)") : T(" incógnitas libres)"));
}

}  // namespace orvanta
