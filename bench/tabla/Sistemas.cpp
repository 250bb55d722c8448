// SPDX-License-Identifier: GPL-3.0-or-later
// The generators of the table's systems (matrices and plain texts); the messy
// writing of a dense matrix lives in Desordenado.cpp.
#include "Sistemas.h"

#include "Escritura.h"

#include <array>
#include <algorithm>
#include <cstdlib>

namespace tabla {

namespace {

// Builds the rows of each class of test system from pseudo-random draws and turns them into the
// text that the solvers read. Generar picks the row builder by class, sets the expected rank, lets
// ConFunciones attach function factors where the class has them, and writes the text last, from
// the finished rows. Each builder seeds its own generator with a constant plus the size, so the
// same class and size give the same system again. The draws are taken in a fixed sequence: adding,
// removing or reordering one changes all that follow it.
Fila FilaDensa(Rng& g, int n) {
  Fila f;
  f.col.resize(static_cast<std::size_t>(n));
  f.coef.resize(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    f.col[static_cast<std::size_t>(j)] = j;
    f.coef[static_cast<std::size_t>(j)] = g.NoNulo(99);
  }
  f.b = g.Entre(-999, 999);
  return f;
}

// A random integer of exactly 20 digits, with a random sign.
mpz_class Veinte(Rng& g) {
  // The two declarators are evaluated in order, so alto takes the earlier draw; swapping them
  // would change the generated numbers.
  mpz_class alto = static_cast<unsigned long>(g.Siguiente() >> 1), bajo = static_cast<unsigned long>(g.Siguiente() >> 1);
  mpz_class v = (alto << 63) + bajo;
  mpz_class base;
  mpz_ui_pow_ui(base.get_mpz_t(), 10, 19);
  // With base = 10^19, the remainder lies in 0..9*10^19-1, so v lies in 10^19..10^20-1: 20 digits
  // at both ends. That is beyond a 64-bit long, hence the use of grande for these rows.
  v = base + v % (9 * base);
  return (g.Siguiente() & 1) ? mpz_class(-v) : v;
}

std::vector<Fila> Densas(int n) {
  Rng g(0x5EED0000u + static_cast<std::uint64_t>(n));
  std::vector<Fila> filas;
  filas.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) filas.push_back(FilaDensa(g, n));
  return filas;
}

// Fills grande and leaves coef empty, so code that reads these rows must take the coefficient from
// grande; col and grande stay parallel.
std::vector<Fila> Veintes(int n) {
  Rng g(0x20D16170u + static_cast<std::uint64_t>(n));
  std::vector<Fila> filas(static_cast<std::size_t>(n));
  for (Fila& f : filas) {
    for (int j = 0; j < n; ++j) {
      f.col.push_back(j);
      f.grande.push_back(Veinte(g));
    }
    f.b = g.Entre(-999, 999);
  }
  return filas;
}

// Rank n/2: each later row is m1*row p + m2*row q of two of the first n/2
// rows (right-hand sides too), so the system stays compatible.
std::vector<Fila> Indeterminadas(int n) {
  const int h = n / 2;
  Rng g(0x1DE7E000u + static_cast<std::uint64_t>(n));
  std::vector<Fila> filas;
  filas.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < h; ++i) filas.push_back(FilaDensa(g, n));
  for (int i = h; i < n; ++i) {
    // p and q index only the first h rows. Those are dense, so coef[u] there is the coefficient of
    // column u; the later rows may have dropped terms and could not be read that way.
    const auto p = static_cast<std::size_t>(g.Entre(0, h - 1));
    auto q = static_cast<std::size_t>(g.Entre(0, h - 2));
    // Skips over p so that the two rows differ while each remaining row stays equally reachable.
    // With h = 200 and p = 50, a draw of 50 becomes 51 and a draw of 198 becomes 199.
    if (q >= p) ++q;
    const long m1 = g.NoNulo(3), m2 = g.NoNulo(3);
    Fila f;
    for (int j = 0; j < n; ++j) {
      const auto u = static_cast<std::size_t>(j);
      const long c = m1 * filas[p].coef[u] + m2 * filas[q].coef[u];
      // Terms that cancel are left out of both vectors, which keeps col and coef aligned: with m1
      // = 1, m2 = -1 and two equal coefficients, the column does not appear.
      if (c == 0) continue;
      f.col.push_back(j);
      f.coef.push_back(c);
    }
    f.b = m1 * filas[p].b + m2 * filas[q].b;
    filas.push_back(std::move(f));
  }
  return filas;
}

// Bandwidth 3 (7 non-zeros a row), strictly diagonally dominant.
std::vector<Fila> Bandas(int n, bool tridiagonal) {
  Rng g((tridiagonal ? 0x7D1A0000u : 0xBA4D0000u) + static_cast<std::uint64_t>(n));
  const int w = tridiagonal ? 1 : 3;
  std::vector<Fila> filas(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Fila& f = filas[static_cast<std::size_t>(i)];
    // The band is cut at the matrix edges: with w = 3, row 0 has columns 0 to 3 and only the
    // middle rows have all seven.
    for (int j = std::max(0, i - w); j <= std::min(n - 1, i + w); ++j) {
      f.col.push_back(j);
      // A diagonal of 4 outweighs the two neighbours of -1, whose sizes add up to 2.
      if (tridiagonal) f.coef.push_back(j == i ? 4 : -1);
      else f.coef.push_back(j == i ? 20 + g.Entre(0, 9) : g.NoNulo(3));
    }
    f.b = tridiagonal ? g.Entre(-9, 9) : g.Entre(-999, 999);
  }
  return filas;
}

// One term per row multiplied by a function or constant, as the calculator
// computes them (its Pi and e are stored with 15 digits).
void ConFunciones(std::vector<Fila>& filas, int n) {
  struct Funcion { const char* texto; double valor; };
  static const std::array<Funcion, 5> funciones{{{"Sin(1)", 0.8414709848078965},
                                                 {"Pi", 3.14159265358979},
                                                 {"2^0.5", 1.4142135623730951},
                                                 {"Cos(2)", -0.4161468365471424},
                                                 {"e", 2.71828182845905}}};
  // A separate generator leaves the draws of Densas untouched, so the integer matrix does not
  // depend on the functions chosen.
  Rng g(0xF0C10000u + static_cast<std::uint64_t>(n));
  for (Fila& f : filas) {
    // Any column will do because the rows come from Densas, where every column has an entry.
    f.colFuncion = static_cast<std::int32_t>(g.Entre(0, n - 1));
    const Funcion& fn = funciones[static_cast<std::size_t>(g.Entre(0, 4))];
    f.factor = fn.valor;
    // Points at a string literal, so it stays valid after this function returns. The integer in
    // coef is not multiplied; factor is kept beside it.
    f.funcion = fn.texto;
  }
}

}  // namespace

// ClasePorNombre searches this list, so a new class must be added here as well as in Nombre before
// it can be requested by name.
const std::vector<Clase>& TodasLasClases() {
  static const std::vector<Clase> todas{Clase::Denso,  Clase::Denso20,     Clase::Indeterminado, Clase::Desordenado,
                                        Clase::Banda, Clase::Tridiagonal, Clase::Funciones};
  return todas;
}

const char* Nombre(Clase c) {
  switch (c) {
    case Clase::Denso: return "denso";
    case Clase::Denso20: return "denso20";
    case Clase::Indeterminado: return "indeterminado";
    case Clase::Desordenado: return "desordenado";
    case Clase::Banda: return "banda";
    case Clase::Tridiagonal: return "tridiagonal";
    case Clase::Funciones: return "funciones";
  }
  return "?";
}

// The match is exact, including case, and c is left unchanged when nothing matches.
bool ClasePorNombre(const std::string& nombre, Clase& c) {
  for (Clase k : TodasLasClases())
    if (nombre == Nombre(k)) {
      c = k;
      return true;
    }
  return false;
}

Sistema Generar(Clase c, int n) {
  Sistema s;
  s.clase = c;
  s.n = n;
  s.rango = n;
  switch (c) {
    case Clase::Denso:
    case Clase::Desordenado:
    case Clase::Funciones: s.filas = Densas(n); break;
    case Clase::Denso20: s.filas = Veintes(n); break;
    case Clase::Indeterminado:
      s.filas = Indeterminadas(n);
      // A rank below n also makes Fila_ pass extra options to both solvers.
      s.rango = n / 2;
      break;
    case Clase::Banda: s.filas = Bandas(n, false); break;
    case Clase::Tridiagonal: s.filas = Bandas(n, true); break;
  }
  // Must come before the text is written, since the writer takes the function names from the rows.
  if (c == Clase::Funciones) ConFunciones(s.filas, n);
  if (c == Clase::Desordenado) {
    s.texto = EscribirDesordenado(s.filas, n);
  } else {
    s.texto = EscribirLimpio(s.filas, c == Clase::Funciones);
  }
  return s;
}

}  // namespace tabla
