// SPDX-License-Identifier: GPL-3.0-or-later
// Exact substitution of determinate and indeterminate answers (integers
// over one common denominator per component), and the double road's residual.
#include "Comprobacion.h"

#include "Forma.h"
#include "Json.h"

#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tabla {

namespace {

// «x17» -> 16, or -1 when it is not one of x1..xn.
int Columna(const std::string& nombre, int n) {
  // A leading zero is refused, so each column has a single spelling: «x7» is column 6, while «x07»
  // gives -1 and cannot slip past the duplicate checks as another name.
  if (nombre.size() < 2 || nombre[0] != 'x' || nombre[1] == '0') return -1;
  long k = 0;
  for (std::size_t i = 1; i < nombre.size(); ++i) {
    // Testing k > n before the next digit keeps k small however long the name is: with n = 20,
    // «x9999» reaches 99 and stops at the third 9, long before a long could overflow.
    if (nombre[i] < '0' || nombre[i] > '9' || k > n) return -1;
    k = k * 10 + (nombre[i] - '0');
  }
  return k >= 1 && k <= n ? static_cast<int>(k - 1) : -1;
}

// Splits «-3/4» into -3 and 4; with no bar, substr takes the whole text and the denominator is 1.
// The fraction is not reduced, which ComunDenominador tolerates, but the denominator must be
// positive because it is later divided by.
bool Racional(const std::string& t, mpz_class& num, mpz_class& den) {
  const std::size_t barra = t.find('/');
  if (num.set_str(t.substr(0, barra), 10) != 0) return false;
  if (barra == std::string::npos) {
    den = 1;
    return true;
  }
  return den.set_str(t.substr(barra + 1), 10) == 0 && den > 0;
}

// sum_k a_ik * x[col_k], the x integers.
mpz_class Fila_(const Fila& f, const std::vector<mpz_class>& x) {
  mpz_class acc;
  for (std::size_t k = 0; k < f.col.size(); ++k) {
    const mpz_class& v = x[static_cast<std::size_t>(f.col[k])];
    // A row with entries in «grande» takes its coefficients from there, index by index with «col»;
    // otherwise they are the machine integers of «coef».
    if (!f.grande.empty()) {
      mpz_addmul(acc.get_mpz_t(), f.grande[k].get_mpz_t(), v.get_mpz_t());
    } else if (f.coef[k] >= 0) {
      mpz_addmul_ui(acc.get_mpz_t(), v.get_mpz_t(), static_cast<unsigned long>(f.coef[k]));
    } else {
      // The GMP call takes an unsigned factor, so a negative coefficient is negated and its
      // product subtracted.
      mpz_submul_ui(acc.get_mpz_t(), v.get_mpz_t(), static_cast<unsigned long>(-f.coef[k]));
    }
  }
  return acc;
}

// Puts the rationals num/den over their least common denominator, which it
// returns; num then holds the scaled numerators.
mpz_class ComunDenominador(std::vector<mpz_class>& num, std::vector<mpz_class>& den) {
  mpz_class l = 1;
  // Example: 1/2, 5/6 and 3/1 give l = 1, 2, 6, 6, and the numerators become 3, 5 and 18. The
  // divisibility test spares the lcm when d already divides l.
  for (const mpz_class& d : den)
    if (!mpz_divisible_p(l.get_mpz_t(), d.get_mpz_t())) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), d.get_mpz_t());
  // l is a multiple of each denominator, so l / den[j] is an exact integer division.
  for (std::size_t j = 0; j < num.size(); ++j)
    if (den[j] != l) num[j] *= l / den[j];
  den.clear();
  return l;
}

// The first equation that sum a_ij x_j = factor*b_i (or 0) does not hold for.
long PrimeraFalsa(const Sistema& s, const std::vector<mpz_class>& x, const mpz_class& l, bool conB) {
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    // The unknowns arrive multiplied by l, so the right side is multiplied too and the comparison
    // stays between integers, with no rounding. Without conB the row must cancel to 0.
    const mpz_class esperado = conB ? mpz_class(s.filas[i].b * l) : mpz_class(0);
    if (Fila_(s.filas[i], x) != esperado) return static_cast<long>(i) + 1;
  }
  return 0;
}

// Returns the first disagreement between the answer's header and the system, or an empty string.
// The solver's error goes first because the other fields may then still hold their defaults; a
// rank missing from the JSON stays at -1 and so fails the comparison.
std::string Cabecera(const Respuesta& r, const Sistema& s, const char* tipo, long rango) {
  if (!r.error.empty()) return "el resolutor dio un error: " + r.error;
  if (r.tipo != tipo) return "tipo «" + r.tipo + "», se esperaba «" + tipo + "»";
  if (r.rangoCoeficientes != rango || r.rangoAmpliada != rango)
    return "rangos " + std::to_string(r.rangoCoeficientes) + " y " + std::to_string(r.rangoAmpliada) +
           ", se esperaba " + std::to_string(rango);
  if (static_cast<int>(r.incognitas.size()) != s.n) return "número de incógnitas distinto";
  return {};
}

// Stores each value as it is streamed in, and judges the header only once the document has been
// read, since its fields may come after the solutions. The substitution comes last, when each
// column is known to be filled.
Veredicto Determinado(const Sistema& s, const std::string& archivo) {
  const auto n = static_cast<std::size_t>(s.n);
  std::vector<mpz_class> num(n), den(n);
  std::vector<char> visto(n, 0);
  Respuesta r;
  std::string fallo = LeerJson(archivo, r, [&](const std::string& x, const std::string&, const std::string& v) {
    const int j = Columna(x, s.n);
    if (j < 0 || visto[static_cast<std::size_t>(j)]) return "incógnita inesperada o repetida: " + x;
    visto[static_cast<std::size_t>(j)] = 1;
    if (!Racional(v, num[static_cast<std::size_t>(j)], den[static_cast<std::size_t>(j)]))
      return "valor exacto ilegible de " + x + ": «" + v.substr(0, 40) + "»";
    return std::string();
  });
  if (fallo.empty()) fallo = Cabecera(r, s, "determinado", s.n);
  if (fallo.empty() && !r.exacto) fallo = "la respuesta no es exacta";
  // Without this test a missing unknown would be substituted as the initial 0/1 or 0/0 left in the
  // vectors, not reported.
  for (std::size_t j = 0; fallo.empty() && j < n; ++j)
    if (!visto[j]) fallo = "falta la solución de x" + std::to_string(j + 1);
  if (!fallo.empty()) return {false, fallo};
  const mpz_class l = ComunDenominador(num, den);
  if (const long i = PrimeraFalsa(s, num, l, true); i != 0)
    return {false, "la solución no cumple la ecuación " + std::to_string(i)};
  return {true, "exacto ✓"};
}

// Each unknown's answer as constant + sum of coefficients times the free
// unknowns; the equations must hold identically, component by component.
Veredicto Indeterminado(const Sistema& s, const std::string& archivo) {
  const auto n = static_cast<std::size_t>(s.n);
  std::vector<Forma> formas(n);
  std::vector<char> visto(n, 0);
  std::map<std::string, int> libres;
  Respuesta r;
  std::string fallo = LeerJson(archivo, r, [&](const std::string& x, const std::string& texto, const std::string&) {
    // The map of free unknowns is filled at the first solution, from what has been read so far, so
    // «libres» has to precede «soluciones» in the document for the forms to find their names.
    if (libres.empty())
      for (const std::string& l : r.libres) libres.emplace(l, Columna(l, s.n));
    const int j = Columna(x, s.n);
    if (j < 0 || visto[static_cast<std::size_t>(j)]) return "incógnita inesperada o repetida: " + x;
    visto[static_cast<std::size_t>(j)] = 1;
    try {
      formas[static_cast<std::size_t>(j)] = LeerForma(texto, libres);
    } catch (const std::exception& e) {
      // The reader's exception becomes a returned message here, so that it names the unknown and
      // stops the reading as a verdict and not as malformed JSON.
      return "solución ilegible de " + x + ": " + e.what();
    }
    return std::string();
  });
  if (fallo.empty()) fallo = Cabecera(r, s, "indeterminado", s.rango);
  if (fallo.empty() && !r.exacto) fallo = "la respuesta no es exacta";
  if (fallo.empty() && r.libres.size() != n - static_cast<std::size_t>(s.rango)) fallo = "número de libres distinto";
  for (std::size_t j = 0; fallo.empty() && j < n; ++j)
    if (!visto[j]) fallo = "falta la solución de x" + std::to_string(j + 1);
  for (const auto& [nombre, j] : libres) {
    if (!fallo.empty()) break;
    const Forma& f = formas[static_cast<std::size_t>(j)];
    // A free unknown must be written as itself: constant 0 and the single coefficient 1 at its own
    // index. This makes the solution's directions linearly independent, so n - rango of them span
    // the whole null space when the rank is right.
    if (j < 0 || f.constante != 0 || f.coef.size() != 1 || f.coef.begin()->first != j || f.coef.begin()->second != 1)
      fallo = "la libre " + nombre + " no vale ella misma";
  }
  if (!fallo.empty()) return {false, fallo};
  // Component -1 is the constant, then one per free unknown.
  std::vector<int> componentes{-1};
  for (const auto& entrada : libres) componentes.push_back(entrada.second);
  for (int c : componentes) {
    std::vector<mpz_class> num(n), den(n);
    for (std::size_t j = 0; j < n; ++j) {
      const Forma& f = formas[j];
      // With x1 = 2 - (1/3)*x3, component -1 takes 2/1 for x1 and component 2 takes -1/3. An
      // unknown whose form lacks the component contributes 0/1.
      mpq_class q = 0;
      if (c < 0) q = f.constante;
      else if (const auto it = f.coef.find(c); it != f.coef.end()) q = it->second;
      num[j] = q.get_num();
      den[j] = q.get_den();
    }
    const mpz_class l = ComunDenominador(num, den);
    // Only the constants must reproduce b; the coefficients of each free unknown must solve the
    // homogeneous system, or the equation would change with that unknown's value.
    if (const long i = PrimeraFalsa(s, num, l, c < 0); i != 0)
      return {false, "la solución no cumple la ecuación " + std::to_string(i) +
                         (c < 0 ? std::string(" (término constante)") : " (coeficiente de x" + std::to_string(c + 1) + ")")};
  }
  return {true, "exacto ✓"};
}

// Checks a rounded answer by its residual, since exact equality cannot be asked of doubles.
// Reading and header checks follow the same order as in Determinado, but «exacto» is not required.
Veredicto Dobles(const Sistema& s, const std::string& archivo) {
  const auto n = static_cast<std::size_t>(s.n);
  std::vector<double> x(n);
  std::vector<char> visto(n, 0);
  Respuesta r;
  std::string fallo = LeerJson(archivo, r, [&](const std::string& nombre, const std::string&, const std::string& v) {
    const int j = Columna(nombre, s.n);
    if (j < 0 || visto[static_cast<std::size_t>(j)]) return "incógnita inesperada o repetida: " + nombre;
    visto[static_cast<std::size_t>(j)] = 1;
    char* fin = nullptr;
    x[static_cast<std::size_t>(j)] = std::strtod(v.c_str(), &fin);
    // strtod stops at the first character it cannot use, so the whole text counts as a number only
    // if it ends at the terminator; an empty text needs its own test.
    if (v.empty() || *fin != '\0') return "valor ilegible de " + nombre + ": «" + v.substr(0, 40) + "»";
    return std::string();
  });
  if (fallo.empty()) fallo = Cabecera(r, s, "determinado", s.n);
  for (std::size_t j = 0; fallo.empty() && j < n; ++j)
    if (!visto[j]) fallo = "falta la solución de x" + std::to_string(j + 1);
  if (!fallo.empty()) return {false, fallo};
  double peor = 0;
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    const Fila& f = s.filas[i];
    // The residual is measured against the sum of the absolute terms, |b| included. For 3*x1 = 6
    // and x1 = 2.0000001 it is 3e-7 over about 12, or 2.5e-8, which is refused.
    double suma = -f.b.get_d(), escala = std::fabs(f.b.get_d());
    for (std::size_t k = 0; k < f.col.size(); ++k) {
      // In the row's function column the coefficient is multiplied by the numeric «factor»; the
      // other columns use it as it is.
      const double a = static_cast<double>(f.coef[k]) * (f.col[k] == f.colFuncion ? f.factor : 1.0);
      const double t = a * x[static_cast<std::size_t>(f.col[k])];
      suma += t;
      escala += std::fabs(t);
    }
    const double relativo = std::fabs(suma) / escala;
    // Written as a negation so that a NaN, from an infinite value or from 0/0, is refused too.
    if (!(relativo <= 1e-9)) return {false, "residuo relativo " + std::to_string(relativo) + " en la ecuación " + std::to_string(i + 1)};
    peor = std::max(peor, relativo);
  }
  char texto[64];
  std::snprintf(texto, sizeof texto, "residuo %.0e ✓", peor);
  return {true, texto};
}

// True when the matrix is square and each diagonal entry exceeds in absolute value the sum of the
// rest of its row, which makes it nonsingular: 5 against -2 and 2 passes, 4 against them does not.
// Rows held in «grande» are not examined and give false.
bool DiagonalDominante(const Sistema& s) {
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    const Fila& f = s.filas[i];
    long diagonal = 0, resto = 0;
    for (std::size_t k = 0; k < f.col.size(); ++k) {
      if (!f.grande.empty()) return false;
      (f.col[k] == static_cast<std::int32_t>(i) ? diagonal : resto) += std::labs(f.coef[k]);
    }
    if (diagonal <= resto) return false;
  }
  return s.filas.size() == static_cast<std::size_t>(s.n);
}

}  // namespace

// The function systems are sent to the double road first, whatever their rank; among the rest, a
// rank below n means free unknowns.
Veredicto Comprobar(const Sistema& s, const std::string& archivoJson) {
  if (s.clase == Clase::Funciones) return Dobles(s, archivoJson);
  if (s.rango < s.n) return Indeterminado(s, archivoJson);
  return Determinado(s, archivoJson);
}

std::string ConfirmarRango(const Sistema& s) {
  if (s.rango == s.n && DiagonalDominante(s)) return {};
  // The elimination below works on a dense matrix with cubic cost: at n = 5000 a square one
  // already takes 200 MB in 8-byte entries.
  if (s.n > 5000) return "sin confirmar: matriz grande y no diagonal dominante";
  // The first prime above 2^62, proved prime by the second argument, still fits in a 64-bit limb.
  const mp_limb_t p = n_nextprime(UWORD(1) << 62, 1);
  nmod_mat_t m;
  nmod_mat_init(m, static_cast<slong>(s.filas.size()), s.n, p);
  for (std::size_t i = 0; i < s.filas.size(); ++i) {
    const Fila& f = s.filas[i];
    for (std::size_t k = 0; k < f.col.size(); ++k) {
      const mpz_class v = f.grande.empty() ? mpz_class(f.coef[k]) : f.grande[k];
      // The floor remainder is never negative, so -3 becomes p - 3, a valid residue. Columns not
      // listed keep the zero set by nmod_mat_init.
      nmod_mat_entry(m, static_cast<slong>(i), f.col[k]) = mpz_fdiv_ui(v.get_mpz_t(), p);
    }
  }
  const slong rango = nmod_mat_rank(m);
  nmod_mat_clear(m);
  if (rango != s.rango) return "rango módulo p " + std::to_string(rango) + " en vez de " + std::to_string(s.rango);
  return {};
}

}  // namespace tabla
