// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the parametric steps that every view shares: an entry as a
// product of its factors or expanded, a row operation with polynomial
// multipliers, and the values at which a polynomial vanishes.
#include <algorithm>

#include "exact/Flint.h"
#include "methods/PasosParametricos.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

// Texts are assembled with '*' and converted here as the last step, so helpers such as Opuesto
// work on the plain syntax. The replacement may be longer than one character.
std::string ConProducto(std::string t, const std::string& producto) {
  std::string r;
  for (char c : t) r += c == '*' ? producto : std::string(1, c);
  return r;
}

// Counts non-zero coefficients: m^2-1 has two terms, m^2 only one. The zero polynomial has degree
// -1 in FLINT, so the loop does not run and the result is false.
bool VariosTerminos(const fmpz_poly_struct* p) {
  slong n = 0;
  for (slong i = 0; i <= fmpz_poly_degree(p); ++i) n += fmpz_is_zero(p->coeffs + i) ? 0 : 1;
  return n > 1;
}

// A polynomial with at least two irreducible factors (counted with their
// powers) as their product, the integer content first; empty otherwise.
std::string Factorizado(const fmpz_poly_struct* p, const std::string& m) {
  if (fmpz_poly_degree(p) < 2) return {};
  FactoresPoli f;
  fmpz_poly_factor(f.get(), p);
  // Multiplicities count, so (m-1)^2 has two factors and is written as a power. The integer
  // content does not count: 2m^2+2 has a single factor and yields the empty string, which sends
  // the caller to the expanded form.
  slong total = 0;
  for (slong i = 0; i < f.get()->num; ++i) total += f.get()->exp[i];
  if (total < 2) return {};
  std::vector<std::pair<std::string, slong>> lista;
  Fmpz signo;
  fmpz_set(signo, &f.get()->c);
  for (slong i = 0; i < f.get()->num; ++i) {
    Poli q;
    fmpz_poly_set(q.get(), f.get()->p + i);
    // Each factor is shown with a positive leading coefficient. Negating one changes the sign of
    // the product only when its exponent is odd, and signo, which starts as FLINT's signed
    // constant, absorbs that change.
    if (fmpz_sgn(fmpz_poly_lead(q.get())) < 0) {
      fmpz_poly_neg(q.get(), q.get());
      if (f.get()->exp[i] % 2) fmpz_neg(signo, signo);
    }
    std::string t = TextoPolinomio(q.get(), m);
    if (VariosTerminos(q.get())) t = "(" + t + ")";
    lista.emplace_back(t, f.get()->exp[i]);
  }
  // Factors without parentheses go first, so m precedes (m-1); within each group the order is that
  // of the text, which makes the output stable.
  std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
    const bool ga = a.first.front() == '(', gb = b.first.front() == '(';
    return ga != gb ? !ga : a < b;
  });
  std::string t;
  Fmpz magnitud;
  fmpz_abs(magnitud, signo);
  // A constant of 1 or -1 is not written as a number; its sign is added at the end. The string
  // comes from FLINT's allocator because of the null buffer, so it must be released with
  // flint_free.
  if (!fmpz_is_one(magnitud)) {
    char* s = fmpz_get_str(nullptr, 10, magnitud);
    t = s;
    flint_free(s);
  }
  // For -2m^3+2m the magnitude 2 and the factors m, m+1 and m-1 give "2*m*(m+1)*(m-1)", and
  // Opuesto then applies the negative sign.
  for (const auto& [x, e] : lista) t += (t.empty() ? "" : "*") + (e > 1 ? x + "^" + std::to_string(e) : x);
  return fmpz_sgn(signo) < 0 ? Opuesto(t) : t;
}

// A multiplier before a row: "" for 1, «m·», «2·», «(m-1)·».
std::string Multiplicador(const std::string& t, const std::string& producto) {
  // Expects an unsigned text, since the callers write the sign themselves. A quotient also gets
  // parentheses, so 1/2 becomes (1/2) before the product sign.
  if (t == "1") return "";
  return (NecesitaParentesis(t) || t.find('/') != std::string::npos ? "(" + t + ")" : t) + producto;
}

// The sign of the leading coefficient of the numerator.
int Signo(const Fraccion& f) { return f.EsCero() ? 0 : fmpz_sgn(fmpz_poly_lead(f.Num())); }

// Pairs with Signo: the caller prints the sign and this the rest, so 1-m appears as a minus
// followed by m-1. The numerator's sign is enough because FLINT keeps the denominator's leading
// coefficient positive.
std::string Magnitud(const Fraccion& f, const std::string& m, const std::string& producto) {
  Fraccion a = f.Copia();
  if (Signo(a) < 0) fmpz_poly_q_neg(a.get(), a.get());
  return TextoEntrada(a, m, producto);
}

}  // namespace

std::string TextoEntrada(const Fraccion& f, const std::string& m, const std::string& producto) {
  // Only polynomials are tried as a product; quotients, and polynomials that Factorizado leaves
  // empty, go through TextoFraccion.
  if (fmpz_poly_is_one(f.Den())) {
    const std::string t = Factorizado(f.Num(), m);
    if (!t.empty()) return ConProducto(t, producto);
  }
  return ConProducto(TextoFraccion(f, m), producto);
}

std::string TextoOperacion(const OperacionParametrica& op, const std::string& m, const std::string& producto) {
  const std::string fi = "F" + std::to_string(op.fila + 1);
  const std::string fo = "F" + std::to_string(op.otra + 1);
  if (op.tipo == Operacion::Tipo::Intercambio) return fi + " <-> " + fo;
  // Rows are numbered from 1 in the text. With fila 2, otra 1, factor m-1 and factorOtra -m-1 the
  // result is "F3 -> (m-1)·F3 - (m+1)·F2"; a factor of 1 leaves just the row name.
  std::string t = fi + " -> " + (Signo(op.factor) < 0 ? "-" : "") +
                  Multiplicador(Magnitud(op.factor, m, producto), producto) + fi;
  if (op.tipo == Operacion::Tipo::Combinacion && !op.factorOtra.EsCero())
    t += (Signo(op.factorOtra) < 0 ? " - " : " + ") + Multiplicador(Magnitud(op.factorOtra, m, producto), producto) +
         fo;
  return t;
}

namespace {

// «a·X + b·Y - c» from (coefficient, name) pairs, a constant's name empty;
// "0" when every coefficient is 0.
std::string Suma(const std::vector<std::pair<const Fraccion*, std::string>>& terminos, const std::string& m,
                 const std::string& producto) {
  std::string t;
  for (const auto& [q, nombre] : terminos) {
    if (q->EsCero()) continue;
    const std::string magnitud = Magnitud(*q, m, producto);
    // A coefficient of 1 disappears before an unknown, but a constant term must still show its 1.
    const std::string factor =
        nombre.empty() ? magnitud : (magnitud == "1" ? "" : Multiplicador(magnitud, producto)) + nombre;
    // The test is on t and not on the position, because leading zero terms are skipped: the first
    // term written takes a tight minus, later ones a spaced sign.
    if (t.empty())
      t = (Signo(*q) < 0 ? "-" : "") + factor;
    else
      t += (Signo(*q) < 0 ? " - " : " + ") + factor;
  }
  return t.empty() ? "0" : t;
}

}  // namespace

std::string TextoFila(const std::vector<Fraccion>& fila, const std::vector<std::string>& nombres,
                      const std::string& m, const std::string& producto) {
  std::vector<std::pair<const Fraccion*, std::string>> t;
  for (std::size_t j = 0; j + 1 < fila.size() && j < nombres.size(); ++j) t.emplace_back(&fila[j], nombres[j]);
  return Suma(t, m, producto) + " = " + TextoEntrada(fila.back(), m, producto);
}

std::string TextoDespeje(const DespejeParametrico& d, const std::vector<std::string>& nombres, const std::string& m,
                         const std::string& producto) {
  const std::string& x = nombres.at(static_cast<std::size_t>(d.columna));
  if (d.libre) return x + " = " + x + T(" (incógnita libre)");
  std::vector<std::pair<const Fraccion*, std::string>> t;
  // The constant goes first, giving "x = 1 - y - z". Pivot columns have coefficient 0 in the form,
  // so Suma leaves them out.
  t.emplace_back(&d.forma.back(), std::string());
  for (std::size_t j = 0; j + 1 < d.forma.size(); ++j) t.emplace_back(&d.forma[j], nombres.at(j));
  return x + " = " + Suma(t, m, producto);
}

std::string TextoAnulacion(const fmpz_poly_struct* p, const std::string& m) {
  std::vector<Poli> factores;
  AnadirFactores(p, factores);
  std::vector<std::pair<Racional, std::string>> racionales;
  std::vector<std::string> otros;
  for (const Poli& q : factores) {
    if (q.Grado() == 1) {
      const Racional r = RaicesReales(q.get()).front();
      racionales.emplace_back(r, m + " = " + TextoRacionalExacto(r));
    } else if (fmpz_poly_num_real_roots(q.get()) == 0) {
      // No real root: it never vanishes (the count needs no isolation).
    } else if (q.Grado() == 2) {
      for (const std::string& r : RaicesCuadraticas(q.get())) otros.push_back(m + " = " + r);
    } else {
      // No closed form is written from degree 3 on, so the polynomial itself is named.
      // pasos::Aparte searches for this wording and for the " o " separator below to choose the
      // plural, so they must change together.
      otros.push_back(m + T(" es una raíz real de ") + TextoPolinomio(q.get(), m));
    }
  }
  // Rational roots are ordered by value, not by text, so -2 comes before 1; the other roots follow
  // in the order of their factors.
  std::sort(racionales.begin(), racionales.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> todos;
  for (auto& [r, t] : racionales) todos.push_back(std::move(t));
  for (std::string& t : otros) todos.push_back(std::move(t));
  std::string t;
  // With no real root the loop adds nothing, and callers read the empty string as "never
  // vanishes".
  for (std::size_t i = 0; i < todos.size(); ++i) t += (i == 0 ? "" : " o ") + todos[i];
  return t;
}

}  // namespace orvanta
