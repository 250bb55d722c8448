// SPDX-License-Identifier: GPL-3.0-or-later
// The dense exact method: the rank and pivots modulo a word-size prime, the
// pivot block solved exactly for all right-hand sides at once (Dixon's
// lifting or the multimodular solve), and the solution checked exactly
// against every equation before it is trusted.
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include "exact/EliminacionDensa.h"
#include "exact/LuModular.h"
#include "exact/MemoriaGmp.h"
#include "exact/SolucionRegular.h"
#include "platform/Cancel.h"

namespace orvanta {

SistemaEntero FilasEnteras(const SistemaExacto& s) {
  const std::size_t m = s.filas.size();
  SistemaEntero e;
  e.n = static_cast<std::size_t>(s.n);
  e.filas.resize(m);
  e.terminos.resize(m);
  Entero l, f, v;
  for (std::size_t i = 0; i < m; ++i) {
    if (i % 64 == 0) CheckCancel();
    l = s.terminos[i].get_den();
    bool enteros = l == 1;
    for (const auto& x : s.filas[i]) {
      if (x.second.get_den() == 1) continue;
      enteros = false;
      mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), x.second.get_den_mpz_t());
    }
    FilaEntera& fila = e.filas[i];
    fila.resize(s.filas[i].size());
    for (std::size_t k = 0; k < s.filas[i].size(); ++k) {
      const auto& x = s.filas[i][k];
      fila[k].first = x.first;
      if (enteros) {
        fmpz_set_mpz(fila[k].second, x.second.get_num_mpz_t());  // a row of integers as it is
      } else {
        mpz_divexact(f.get_mpz_t(), l.get_mpz_t(), x.second.get_den_mpz_t());
        mpz_mul(v.get_mpz_t(), x.second.get_num_mpz_t(), f.get_mpz_t());
        fmpz_set_mpz(fila[k].second, v.get_mpz_t());
      }
    }
    mpz_divexact(f.get_mpz_t(), l.get_mpz_t(), s.terminos[i].get_den_mpz_t());
    mpz_mul(v.get_mpz_t(), s.terminos[i].get_num_mpz_t(), f.get_mpz_t());
    fmpz_set_mpz(e.terminos[i], v.get_mpz_t());
  }
  return e;
}

Bloque MontarBloque(const SistemaEntero& e, const Pivotes& p) {
  const std::size_t n = e.n;
  const slong k = static_cast<slong>(p.columnas.size());
  std::vector<long> posPiv(n, -1), posLibre(n, -1);
  for (std::size_t q = 0; q < p.columnas.size(); ++q) posPiv[p.columnas[q]] = static_cast<long>(q);
  Bloque b;
  for (std::size_t c = 0; c < n; ++c)
    if (posPiv[c] < 0) {
      posLibre[c] = static_cast<long>(b.libres.size());
      b.libres.push_back(c);
    }
  const slong nl = static_cast<slong>(b.libres.size());
  b.A = FmpzMat(k, k);
  b.B = FmpzMat(k, 1 + nl);
  b.X = FmpzMat(k, 1 + nl);
  for (slong i = 0; i < k; ++i) {
    if (i % 64 == 0) CheckCancel();
    const std::size_t f = p.filas[static_cast<std::size_t>(i)];
    for (const auto& x : e.filas[f]) {
      const std::size_t c = static_cast<std::size_t>(x.first);
      if (posPiv[c] >= 0)
        fmpz_set(b.A(i, posPiv[c]), x.second);
      else
        fmpz_set(b.B(i, 1 + posLibre[c]), x.second);
    }
    fmpz_set(b.B(i, 0), e.terminos[f]);
  }
  return b;
}

namespace {

// The matrix of the coefficients modulo a prime (or its transpose).
NmodMat Modular(const SistemaEntero& e, mp_limb_t primo, bool traspuesta = false) {
  const slong m = static_cast<slong>(e.filas.size()), n = static_cast<slong>(e.n);
  NmodMat M(traspuesta ? n : m, traspuesta ? m : n, primo);
  for (slong i = 0; i < m; ++i) {
    if (i % 64 == 0) CheckCancel();
    for (const auto& x : e.filas[static_cast<std::size_t>(i)]) {
      const mp_limb_t v = fmpz_fdiv_ui(x.second, primo);
      if (traspuesta)
        M(x.first, i) = v;
      else
        M(i, x.first) = v;
    }
  }
  return M;
}

// P·M = L·U modulo a prime below 2^27 (fast single-word arithmetic), U in
// row echelon form: its pivot columns are those of the echelon form, and
// rows P[0..r) are independent and span all of them modulo the prime.
std::optional<Pivotes> PivotesLu(const SistemaEntero& e) {
  NmodMat M = Modular(e, n_nextprime(UWORD(1) << 26, 1));
  const LuModular d = DescomponerLu(M, false);
  if (static_cast<long>(d.columnas.size()) != d.rango) return std::nullopt;
  Pivotes p;
  p.columnas = d.columnas;
  for (long i = 0; i < d.rango; ++i) p.filas.push_back(static_cast<std::size_t>(d.perm[static_cast<std::size_t>(i)]));
  return p;
}

// Pivot columns: those of the echelon form modulo a prime near 2^62; pivot
// rows: the pivot columns of the transposed matrix (the first independent
// equations), which span all of them modulo the prime. None when the two
// ranks differ.
std::optional<Pivotes> PivotesEscalonadas(const SistemaEntero& e) {
  const mp_limb_t primo = n_nextprime(UWORD(1) << 62, 1);
  Pivotes p;
  {
    NmodMat M = Modular(e, primo);
    p.columnas = DescomponerLu(M, false).columnas;
  }
  NmodMat T = Modular(e, primo, true);
  p.filas = DescomponerLu(T, false).columnas;
  if (p.filas.size() != p.columnas.size()) return std::nullopt;
  return p;
}

// A·X = den·B for the block; false when A proves singular.
bool ResolverBloque(Bloque& b) {
  CheckCancel();
  if (b.A.Filas() == 0) {
    fmpz_one(b.den);
    return true;
  }
  if (b.B.Columnas() < 9) return ResolverRegular(b.X, b.den, b.A, b.B);
  // Many right-hand sides: from a block of 100 pivots on (where it was
  // measured faster) lifted all at once in machine words, or where the
  // words do not suffice, the multimodular solve.
  if (b.A.Filas() >= 100 && ResolverBloquePalabras(b.X, b.den, b.A, b.B) == Regular::Resuelto) return true;
  return ResolverRegularVarios(b.X, b.den, b.A, b.B);
}

// A square system tried whole: a regular one needs no search for pivots.
// The lifting's own decomposition modulo its prime tells a regular matrix;
// one that is singular modulo that prime (or the rare prime that divides
// the determinant) goes to the search by pivots.
std::optional<Bloque> ResolverCuadrado(const SistemaEntero& e, const Pivotes& todos) {
  Bloque b = MontarBloque(e, todos);
  CheckCancel();
  const Regular palabras = ResolverRegularPalabras(b.X, b.den, b.A, b.B);
  if (palabras == Regular::Resuelto) return b;
  if (palabras == Regular::Singular) return std::nullopt;
  // Regular modulo a prime, so regular: solved whole.
  NmodMat M = Modular(e, n_nextprime(UWORD(1) << 61, 1));
  if (DescomponerLu(M, true).rango < M.Filas()) return std::nullopt;
  if (ResolverRegular(b.X, b.den, b.A, b.B)) return b;
  return std::nullopt;
}

// The part of the block's denominator that any entry shares with it: for
// every entry x, gcd(x, den) = gcd(x, G) with G = gcd(den, the product of
// the non-zero entries), since each prime's power in gcd(x, den) is at most
// its power in G and G divides den. One product modulo den then stands for
// a gcd of full size per entry, and G is mostly 1 or small.
Entero FactorComun(const Bloque& b) {
  Fmpz modulo, producto;
  fmpz_abs(modulo, b.den);
  fmpz_one(producto);
  const slong filas = b.X.Filas(), cols = b.X.Columnas();
  for (slong i = 0; i < filas && !fmpz_is_zero(producto); ++i) {
    CheckCancel();
    for (slong j = 0; j < cols && !fmpz_is_zero(producto); ++j) {
      const fmpz* x = b.X(i, j);
      if (fmpz_is_zero(x)) continue;
      fmpz_mul(producto, producto, x);
      fmpz_mod(producto, producto, modulo);
    }
  }
  fmpz_gcd(producto, producto, modulo);
  Entero g;
  fmpz_get_mpz(g.get_mpz_t(), producto);
  return g;
}

// Entry (q, j) of the block's solution over its denominator, in lowest
// terms (with G from FactorComun) and with a positive denominator.
Racional Entrada(const Bloque& b, const Entero& den, const Entero& comun, std::size_t q, std::size_t j) {
  Racional v;
  fmpz_get_mpz(v.get_num_mpz_t(), b.X(static_cast<slong>(q), static_cast<slong>(j)));
  v.get_den() = den;
  if (sgn(v.get_num()) == 0) {
    v.get_den() = 1;
    return v;
  }
  if (comun != 1) {
    Entero g;
    mpz_gcd(g.get_mpz_t(), v.get_num_mpz_t(), comun.get_mpz_t());
    if (g != 1) {
      mpz_divexact(v.get_num_mpz_t(), v.get_num_mpz_t(), g.get_mpz_t());
      mpz_divexact(v.get_den_mpz_t(), v.get_den_mpz_t(), g.get_mpz_t());
    }
  }
  if (sgn(v.get_den()) < 0) {
    mpz_neg(v.get_num_mpz_t(), v.get_num_mpz_t());
    mpz_neg(v.get_den_mpz_t(), v.get_den_mpz_t());
  }
  return v;
}

// The solution of the system from its checked block.
SolucionExacta Solucion(const SistemaEntero& e, const Pivotes& p, const Bloque& b, const Comprobacion& c) {
  const std::size_t n = e.n, k = p.columnas.size();
  SolucionExacta r;
  r.rango = static_cast<std::int32_t>(k);
  r.incompatible = !c.compatible;
  if (!c.compatible) return r;
  r.pivote.assign(n, 0);
  r.valor.assign(n, Racional());
  r.libres.assign(n, FilaExacta());
  Entero den;
  fmpz_get_mpz(den.get_mpz_t(), b.den);
  const Entero comun = FactorComun(b);
  for (std::size_t q = 0; q < k; ++q) {
    CheckCancel();
    const std::size_t col = p.columnas[q];
    r.pivote[col] = 1;
    r.valor[col] = Entrada(b, den, comun, q, 0);
    for (std::size_t l = 0; l < b.libres.size(); ++l) {
      if (fmpz_is_zero(b.X(static_cast<slong>(q), static_cast<slong>(1 + l)))) continue;
      r.libres[col].emplace_back(static_cast<std::int32_t>(b.libres[l]), -Entrada(b, den, comun, q, 1 + l));
    }
  }
  return r;
}

}  // namespace

bool ResolverDenso(const SistemaExacto& s, SolucionExacta& r) {
  InstalarMemoriaGmp();  // an allocation failure is an error, not an abort
  const SistemaEntero e = FilasEnteras(s);
  const std::size_t m = e.filas.size(), n = e.n;
  if (m == n) {
    Pivotes todos;
    for (std::size_t i = 0; i < n; ++i) {
      todos.filas.push_back(i);
      todos.columnas.push_back(i);
    }
    if (std::optional<Bloque> b = ResolverCuadrado(e, todos)) {
      // The whole system at once: no other equation to check, no free column.
      r = Solucion(e, todos, *b, Comprobacion{true, true});
      return true;
    }
  }
  // Two tries at the pivots: modulo a prime below 2^27, then, should those
  // pivots fail the exact checks (a prime that divides a minor), modulo a
  // prime near 2^62.
  for (int intento = 0; intento < 2; ++intento) {
    std::optional<Pivotes> p;
    if (intento == 0)
      p = PivotesLu(e);
    else
      p = PivotesEscalonadas(e);
    if (!p) {
      if (intento == 0) continue;
      return false;
    }
    Bloque b = MontarBloque(e, *p);
    if (!ResolverBloque(b)) continue;
    const Comprobacion c = Comprobar(e, *p, b);
    if (!c.fiable) continue;
    r = Solucion(e, *p, b, c);
    return true;
  }
  return false;
}

}  // namespace orvanta
