// SPDX-License-Identifier: GPL-3.0-or-later
// Solution texts from a Resultado.
#include "solver/TextoSolucion.h"

#include "conversions/CConverMat.h"
#include "platform/Cancel.h"
#include "platform/NumberText.h"

namespace orvanta {

namespace {

void Agregar(std::string& acc, const std::string& pieza) {
  if (!acc.empty() && pieza[0] != '-') acc += '+';
  acc += pieza;
}

// Decimals correctly rounded; a coefficient whose text is «1» or «-1» is
// not written, as the calculator writes such a term.
std::string Decimal(const SolucionIncognita& s, const Resultado& r) {
  std::string t;
  if (sgn(s.constante) != 0) t = TextoRacional(s.constante, r.separador);
  std::size_t k = 0;
  for (const auto& [columna, q] : s.terminos) {
    if ((++k & 255) == 0) CheckCancel();
    const std::string& nombre = r.incognitas[static_cast<std::size_t>(columna)];
    const std::string tq = TextoRacional(q, r.separador);
    if (tq == "1" || tq == "-1")
      Agregar(t, (sgn(q) < 0 ? "-" : "") + nombre);
    else
      Agregar(t, tq + "*" + nombre);
  }
  return t.empty() ? std::string("0") : t;
}

// Exact fractions, products with the middle dot; only an exact 1 goes
// unwritten.
std::string Fraccion(const SolucionIncognita& s, const Resultado& r) {
  std::string t;
  if (sgn(s.constante) != 0) t = (sgn(s.constante) < 0 ? "-" : "") + FraccionRacional(s.constante, r.separador);
  std::size_t k = 0;
  for (const auto& [columna, q] : s.terminos) {
    if ((++k & 255) == 0) CheckCancel();
    const std::string& nombre = r.incognitas[static_cast<std::size_t>(columna)];
    const std::string signo = sgn(q) < 0 ? "-" : "";
    if (cmp(abs(q.get_num()), q.get_den()) == 0)
      Agregar(t, signo + nombre);
    else
      Agregar(t, signo + FraccionRacional(q, r.separador) + "\xB7" + nombre);
  }
  return t.empty() ? std::string("0") : t;
}

}  // namespace

std::string TextoSolucion(const Resultado& r, std::size_t columna, bool fracciones, CConverMat& conversor) {
  CheckCancel();
  const SolucionIncognita& s = r.soluciones.at(columna);
  if (s.libre) return r.incognitas[columna];
  if (r.Exacto()) return fracciones ? Fraccion(s, r) : Decimal(s, r);
  if (!fracciones) return s.texto;
  const ThreadSeparatorScope separador(r.separador);
  return conversor.CExprToFrac(s.texto);
}

}  // namespace orvanta
