// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the systems: the plain form and the messy form of the same
// integer matrix (every decimal written is exact, so the messy text has the
// very same solution).
#include "Escritura.h"

#include <algorithm>
#include <cstdlib>

namespace tabla {

namespace {

// Appends «t» to a side of an equation, as «-t» first and « - t» later.
void Sumar(std::string& lado, bool negativo, const std::string& t) {
  if (lado.empty()) {
    if (negativo) lado += '-';
  } else {
    lado += negativo ? " - " : " + ";
  }
  lado += t;
}

std::string Incognita(std::int32_t j) { return "x" + std::to_string(j + 1); }

// A number given in hundredths, as an exact decimal with «.»: 1250 -> 12.5.
std::string Decimal(long centesimas) {
  const long a = std::labs(centesimas), e = a / 100, f = a % 100;
  std::string t = std::to_string(e);
  if (f != 0) t += (f % 10 == 0) ? "." + std::to_string(f / 10) : (f < 10 ? ".0" : ".") + std::to_string(f);
  return t;
}

// Terms of a messy side: a coefficient (in hundredths) written as one
// decimal term or as two that add up to it.
void Termino(std::string& lado, Rng& g, long centesimas, std::int32_t j) {
  if (g.Entre(0, 2) == 0) {
    const long p = g.Entre(-999, 999), q = centesimas - p;
    if (p != 0) Sumar(lado, p < 0, Decimal(p) + "*" + Incognita(j));
    if (q != 0) Sumar(lado, q < 0, Decimal(q) + "*" + Incognita(j));
    return;
  }
  Sumar(lado, centesimas < 0, Decimal(centesimas) + "*" + Incognita(j));
}

// «f*(c1*xa + c2*xb ...)» with every ci = sign*ai/f an exact decimal.
void Grupo(std::string& lado, Rng& g, const Fila& f, std::size_t k, std::size_t t, long signo) {
  static const long factores[] = {200, 400, 500, 2000, 2500, 50, 25};  // in hundredths
  const long factor = factores[g.Entre(0, 6)];
  std::string dentro;
  for (std::size_t u = k; u < k + t; ++u) {
    const long c = signo * f.coef[u] * 10000 / factor;  // exact for these factors
    Sumar(dentro, c < 0, Decimal(c) + "*" + Incognita(f.col[u]));
  }
  Sumar(lado, false, Decimal(factor) + "*(" + dentro + ")");
}

void FilaDesordenada(std::string& texto, Rng& g, const Fila& f) {
  std::string izquierda, derecha;
  const std::size_t m = f.col.size();
  for (std::size_t k = 0; k < m;) {
    const std::size_t t = std::min<std::size_t>(m - k, static_cast<std::size_t>(g.Entre(1, 6)));
    const bool aLaDerecha = g.Entre(0, 1) == 1;
    std::string& lado = aLaDerecha ? derecha : izquierda;
    const long signo = aLaDerecha ? -1 : 1;
    if (t >= 2 && g.Entre(0, 1) == 0) {
      Grupo(lado, g, f, k, t, signo);
    } else {
      for (std::size_t u = k; u < k + t; ++u) Termino(lado, g, signo * f.coef[u] * 100, f.col[u]);
    }
    k += t;
  }
  // The constant split across both sides: left l, right b + l.
  const long l = g.NoNulo(99999);
  const long r = f.b.get_si() * 100 + l;
  Sumar(izquierda, l < 0, Decimal(l));
  Sumar(derecha, r < 0, Decimal(r));
  texto += izquierda + " = " + derecha + "\n";
}

}  // namespace

std::string EscribirLimpio(const std::vector<Fila>& filas, bool conFunciones) {
  std::string texto, lado;
  for (const Fila& f : filas) {
    lado.clear();
    for (std::size_t k = 0; k < f.col.size(); ++k) {
      const bool negativo = f.grande.empty() ? f.coef[k] < 0 : sgn(f.grande[k]) < 0;
      std::string c = f.grande.empty() ? std::to_string(std::labs(f.coef[k])) : mpz_class(abs(f.grande[k])).get_str();
      if (conFunciones && f.col[k] == f.colFuncion) c += std::string("*") + f.funcion;
      Sumar(lado, negativo, c + "*" + Incognita(f.col[k]));
    }
    if (lado.empty()) lado = "0";
    texto += lado + " = " + f.b.get_str() + "\n";
  }
  return texto;
}

std::string EscribirDesordenado(const std::vector<Fila>& filas, int n) {
  Rng g(0xDE50DE00u + static_cast<std::uint64_t>(n));
  std::string texto;
  for (const Fila& f : filas) FilaDesordenada(texto, g, f);
  return texto;
}

}  // namespace tabla
