// SPDX-License-Identifier: GPL-3.0-or-later
// The row operations of the steps: applying them exactly, choosing them as a
// teacher would, and grouping them into stages.
#include "methods/Eliminador.h"

#include <utility>

#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {

// Performs Gaussian elimination on an exact matrix and records the row operations in stages.
// Adelante picks pivots and clears below them, Atras clears above them and Normalizar turns them
// into 1; the last two work from the pivotes_ that Adelante leaves, so it must run first. Changes
// to a_ go through Hacer, which applies and logs an operation, and Cerrar stores the log with a
// copy of the matrix. DeterminanteDe stands apart and records nothing.
void Aplicar(const Operacion& op, Matriz& a) {
  auto& f = a.at(static_cast<std::size_t>(op.fila));
  switch (op.tipo) {
    case Operacion::Tipo::Intercambio:
      std::swap(f, a.at(static_cast<std::size_t>(op.otra)));
      return;
    case Operacion::Tipo::Escalar:
      for (Racional& x : f) x *= op.factor;
      return;
    case Operacion::Tipo::Combinacion: {
      const auto& g = a.at(static_cast<std::size_t>(op.otra));
      for (std::size_t j = 0; j < f.size(); ++j) f[j] = op.factor * f[j] + op.factorOtra * g[j];
      return;
    }
  }
}

namespace pasos {

namespace {

bool EsCero(const std::vector<Racional>& fila, std::size_t hasta) {
  for (std::size_t j = 0; j < hasta; ++j)
    if (sgn(fila[j]) != 0) return false;
  return true;
}

// Smaller is a better pivot: 1 or -1 first, then by absolute value.
bool Mejor(const Racional& u, const Racional& v) {
  const bool u1 = cmp(abs(u), 1) == 0, v1 = cmp(abs(v), 1) == 0;
  if (u1 != v1) return u1;
  return cmp(abs(u), abs(v)) < 0;
}

}  // namespace

// notada_ takes its size from a_ because the parameter a has already been moved from; this needs
// a_ to be declared before notada_ in the class.
Eliminador::Eliminador(Matriz a, std::int32_t barra, bool enteros, std::vector<Etapa>& etapas)
    : a_(std::move(a)), barra_(barra), enteros_(enteros), etapas_(etapas), notada_(a_.size(), 0) {
  for (std::size_t i = 0; i < a_.size(); ++i) origen_.push_back(static_cast<std::int32_t>(i));
}

void Eliminador::Cerrar(ClaseEtapa clase, std::vector<Operacion> ops) {
  Etapa e;
  e.clase = clase;
  e.operaciones = std::move(ops);
  e.matriz = a_;
  e.barra = barra_;
  const std::size_t b = static_cast<std::size_t>(barra_);
  // notada_[i] remembers the row's last note: 0 none, 1 all zeros, 2 a contradiction such as 0 =
  // 5. A note is written only when that state changes, so later stages do not repeat it.
  // Contradictions are looked for only when a single column stands right of the bar.
  for (std::size_t i = 0; i < a_.size(); ++i) {
    const std::string fi = "F" + std::to_string(i + 1);
    if (EsCero(a_[i], a_[i].size())) {
      if (notada_[i] != 1) e.notas.push_back(fi + T(" = 0: no aporta ninguna condición"));
      notada_[i] = 1;
    } else if (b + 1 == a_[i].size() && EsCero(a_[i], b)) {
      if (notada_[i] != 2)
        e.notas.push_back(fi + ": 0 = " + TextoNumero(a_[i][b]) + T(", ninguna solución la cumple"));
      notada_[i] = 2;
    } else {
      notada_[i] = 0;
    }
  }
  etapas_.push_back(std::move(e));
}

void Eliminador::EtapaInicial(ClaseEtapa clase) { Cerrar(clase, {}); }

void Eliminador::Hacer(const Operacion& op, std::vector<Operacion>& ops) {
  Aplicar(op, a_);
  if (op.tipo == Operacion::Tipo::Intercambio) {
    std::swap(origen_[static_cast<std::size_t>(op.fila)], origen_[static_cast<std::size_t>(op.otra)]);
    // A zero row already noted is not noted again where it moved.
    std::swap(notada_[static_cast<std::size_t>(op.fila)], notada_[static_cast<std::size_t>(op.otra)]);
    ++intercambios_;
  }
  ops.push_back(op);
}

void Eliminador::QuitarFactorComun(std::int32_t i, std::vector<Operacion>& ops) {
  // The row's entries over their common denominator, divided by the gcd of
  // their numerators: integers in lowest terms.
  const auto& f = a_[static_cast<std::size_t>(i)];
  // 0 and 1 are the neutral starts for gcd and lcm. For the row 2/3, 4/5 they reach 2 and 15, and
  // the factor 15/2 gives 5, 6. Both stay non-negative, so no sign changes. A zero row leaves mcd
  // at 0 and must return before the division.
  Entero mcd = 0, mcm = 1;
  for (const Racional& x : f) {
    if (sgn(x) == 0) continue;
    mpz_gcd(mcd.get_mpz_t(), mcd.get_mpz_t(), x.get_num_mpz_t());
    mpz_lcm(mcm.get_mpz_t(), mcm.get_mpz_t(), x.get_den_mpz_t());
  }
  if (sgn(mcd) == 0) return;
  Racional factor(mcm, mcd);
  factor.canonicalize();
  if (factor == 1) return;
  Operacion op;
  op.tipo = Operacion::Tipo::Escalar;
  op.fila = i;
  op.factor = factor;
  Hacer(op, ops);
}

void Eliminador::AEnteros(ClaseEtapa clase) {
  if (!enteros_) return;
  std::vector<Operacion> ops;
  for (std::size_t i = 0; i < a_.size(); ++i) QuitarFactorComun(static_cast<std::int32_t>(i), ops);
  if (!ops.empty()) Cerrar(clase, std::move(ops));
}

// F(i) -> f*F(i) + g*F(k), which makes column c of row i 0.
void Eliminador::Combinar(std::int32_t i, std::int32_t k, std::int32_t c, std::vector<Operacion>& ops) {
  // p and q refer to entries of a_, so both multipliers have to be computed before Hacer changes
  // the row.
  const Racional& p = a_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
  const Racional& q = a_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
  Operacion op;
  op.tipo = Operacion::Tipo::Combinacion;
  op.fila = i;
  op.otra = k;
  if (enteros_) {
    // Integers: the smallest integer multipliers, the replaced row's positive.
    Entero g;
    // Only numerators are used, so both rows must already hold integers, which AEnteros provides.
    // With p = -4 and q = 6, g is 2 and the multipliers -2 and -3 become 2 and 3: 2*6 + 3*(-4) =
    // 0.
    mpz_gcd(g.get_mpz_t(), p.get_num_mpz_t(), q.get_num_mpz_t());
    op.factor = Racional(p.get_num() / g);
    op.factorOtra = Racional(-q.get_num() / g);
    if (sgn(op.factor) < 0) {
      op.factor = -op.factor;
      op.factorOtra = -op.factorOtra;
    }
  } else {
    op.factor = 1;
    op.factorOtra = -q / p;
  }
  Hacer(op, ops);
  if (enteros_) QuitarFactorComun(i, ops);
}

void Eliminador::Adelante(std::int32_t hasta, ClaseEtapa clase) {
  const auto m = static_cast<std::int32_t>(a_.size());
  // k is the row that takes the next pivot; the rows above it are finished, so a further call goes
  // on from the pivots already found.
  std::int32_t k = static_cast<std::int32_t>(pivotes_.size());
  for (std::int32_t c = 0; c < hasta && k < m; ++c) {
    CheckCancel();
    std::int32_t mejor = -1;
    for (std::int32_t i = k; i < m; ++i) {
      const Racional& x = a_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
      if (sgn(x) == 0) continue;
      // Mejor is strict, so the first row wins a tie: among 3, -1 and 1 the -1 is taken.
      if (mejor < 0 || Mejor(x, a_[static_cast<std::size_t>(mejor)][static_cast<std::size_t>(c)])) mejor = i;
    }
    if (mejor < 0) continue;
    std::vector<Operacion> ops;
    if (mejor != k) {
      Operacion op;
      op.tipo = Operacion::Tipo::Intercambio;
      op.fila = k;
      op.otra = mejor;
      Hacer(op, ops);
    }
    for (std::int32_t i = k + 1; i < m; ++i)
      if (sgn(a_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]) != 0) Combinar(i, k, c, ops);
    // The pivot is recorded even if the column needed no operation; only the empty stage is left
    // out.
    pivotes_.push_back(c);
    ++k;
    if (!ops.empty()) Cerrar(clase, std::move(ops));
  }
}

void Eliminador::Atras() {
  // Going from the last pivot upwards, row k already has zeros in the later pivot columns, so
  // adding it to other rows does not refill them.
  for (std::int32_t k = static_cast<std::int32_t>(pivotes_.size()) - 1; k > 0; --k) {
    CheckCancel();
    const std::int32_t c = pivotes_[static_cast<std::size_t>(k)];
    std::vector<Operacion> ops;
    for (std::int32_t i = 0; i < k; ++i)
      if (sgn(a_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]) != 0) Combinar(i, k, c, ops);
    if (!ops.empty()) Cerrar(ClaseEtapa::Ascenso, std::move(ops));
  }
}

void Eliminador::Normalizar() {
  std::vector<Operacion> ops;
  for (std::size_t k = 0; k < pivotes_.size(); ++k) {
    const Racional& p = a_[k][static_cast<std::size_t>(pivotes_[k])];
    if (p == 1) continue;
    Operacion op;
    op.tipo = Operacion::Tipo::Escalar;
    op.fila = static_cast<std::int32_t>(k);
    op.factor = 1 / p;
    Hacer(op, ops);
  }
  if (!ops.empty()) Cerrar(ClaseEtapa::Normalizacion, std::move(ops));
}

// Expects a square matrix and reduces its own copy. With exact arithmetic the first non-zero pivot
// serves. A swap flips the sign, while subtracting rows changes nothing: rows (0, 2) and (3, 4)
// are swapped, giving -1 * 3 * 2 = -6. A column without a pivot means 0, and an empty matrix gives
// 1.
Racional DeterminanteDe(Matriz a) {
  const std::size_t n = a.size();
  Racional det = 1;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (p < n && sgn(a[p][c]) == 0) ++p;
    if (p == n) return 0;
    if (p != c) {
      std::swap(a[p], a[c]);
      det = -det;
    }
    det *= a[c][c];
    for (std::size_t i = c + 1; i < n; ++i) {
      if (sgn(a[i][c]) == 0) continue;
      const Racional m = a[i][c] / a[c][c];
      for (std::size_t j = c; j < n; ++j) a[i][j] -= m * a[c][j];
    }
  }
  return det;
}

}  // namespace pasos
}  // namespace orvanta
