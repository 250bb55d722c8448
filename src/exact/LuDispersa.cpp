// SPDX-License-Identifier: GPL-3.0-or-later
// The sparse LU decomposition modulo a prime: the rows reduced by columns
// in order, each row filed under its first non-zero column; the operations
// kept as L, the pivot rows as U.
#include "exact/LuDispersa.h"

#include <flint/ulong_extras.h>

#include <algorithm>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Row q minus f times row p, both without their first entries (which
// cancel), into tmp; zeros modulo the prime are dropped.
void RestarFila(const FilaModular& q, const FilaModular& p, std::uint32_t f, nmod_t mod, FilaModular& tmp) {
  // A merge of two rows sorted by column, which leaves the result sorted as well. Modulo 7, with q
  // = (0:3, 2:4), p = (0:1, 2:6, 5:2) and f = 3, column 2 gives 4 + 4·6 = 28 ≡ 0 and is dropped,
  // and column 5 gives 4·2 ≡ 1, leaving (5:1).
  tmp.clear();
  tmp.reserve(q.size() + p.size());
  const std::uint32_t menosF = static_cast<std::uint32_t>(nmod_neg(f, mod));
  std::size_t i = 1, j = 1;
  while (i < q.size() || j < p.size()) {
    if (j >= p.size() || (i < q.size() && q[i].first < p[j].first)) {
      tmp.push_back(q[i++]);
    } else if (i >= q.size() || p[j].first < q[i].first) {
      // No zero test is needed: the product of two non-zero residues modulo a prime is not zero.
      // Only the sum below can vanish.
      tmp.emplace_back(p[j].first, static_cast<std::uint32_t>(nmod_mul(menosF, p[j].second, mod)));
      ++j;
    } else {
      const mp_limb_t v = nmod_add(q[i].second, nmod_mul(menosF, p[j].second, mod), mod);
      if (v != 0) tmp.emplace_back(q[i].first, static_cast<std::uint32_t>(v));
      ++i;
      ++j;
    }
  }
}

// Shoup's precomputed quotients floor(w·2^32/p) of fixed multipliers w.
std::vector<std::uint32_t> Shoup(const std::vector<std::uint32_t>& w, std::uint32_t p) {
  std::vector<std::uint32_t> r(w.size());
  // Widened to 64 bits before the shift; as w < p, the quotient fits in 32 bits.
  for (std::size_t k = 0; k < w.size(); ++k) r[k] = static_cast<std::uint32_t>((static_cast<std::uint64_t>(w[k]) << 32) / p);
  return r;
}

// A cancellation check once per so many operations on entries.
class Trabajo {
 public:
  void Gastar(std::size_t unidades) {
    hecho_ += unidades;
    if (hecho_ >= (std::size_t{1} << 16)) {
      hecho_ = 0;
      CheckCancel();
    }
  }

 private:
  std::size_t hecho_ = 0;
};

}  // namespace

// At step c, porColumna[c] holds the unused rows whose first entry lies in column c. One becomes
// the pivot; the others lose that entry and move to a later column's list. `filas` is a copy,
// reduced in place. After SinPivote or Llena the members are only partly renewed, so Resolver and
// FilasPivote need a result of Hecha.
LuDispersa::Estado LuDispersa::Descomponer(std::vector<FilaModular> filas, std::int32_t n, std::uint32_t p, std::size_t limite) {
  nmod_init(&mod_, p);
  n_ = n;
  const std::size_t N = static_cast<std::size_t>(n);
  filaPivote_.assign(N, -1);
  std::vector<std::vector<std::int32_t>> porColumna(N);
  std::size_t ocupadas = 0;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    ocupadas += filas[i].size();
    // Relies on rows sorted by column with non-zero residues: the first entry decides the list and
    // is later inverted.
    if (!filas[i].empty()) porColumna[static_cast<std::size_t>(filas[i][0].first)].push_back(static_cast<std::int32_t>(i));
  }
  std::vector<std::size_t> inicioOps(N + 1, 0);
  std::vector<std::int32_t> filaOp;
  std::vector<std::uint32_t> factorOp;
  FilaModular tmp;
  Trabajo trabajo;
  for (std::size_t c = 0; c < N; ++c) {
    inicioOps[c] = filaOp.size();
    std::vector<std::int32_t>& cand = porColumna[c];
    if (cand.empty()) return Estado::SinPivote;
    trabajo.Gastar(cand.size());
    std::size_t mejor = 0;
    // A short pivot row adds fewer new entries to the rows it is subtracted from; on a tie the
    // earliest candidate stays.
    for (std::size_t k = 1; k < cand.size(); ++k)
      if (filas[static_cast<std::size_t>(cand[k])].size() < filas[static_cast<std::size_t>(cand[mejor])].size()) mejor = k;
    const std::int32_t piv = cand[mejor];
    // The pivot row goes into no further list, so it is not changed again and ends as row c of U.
    filaPivote_[c] = piv;
    const FilaModular& fp = filas[static_cast<std::size_t>(piv)];
    const std::uint32_t inv = static_cast<std::uint32_t>(n_invmod(fp[0].second, mod_.n));
    for (std::int32_t q : cand) {
      if (q == piv) continue;
      FilaModular& fq = filas[static_cast<std::size_t>(q)];
      const std::uint32_t f = static_cast<std::uint32_t>(nmod_mul(fq[0].second, inv, mod_));
      trabajo.Gastar(fq.size() + fp.size());
      ocupadas -= fq.size();
      RestarFila(fq, fp, f, mod_, tmp);
      fq.swap(tmp);
      ocupadas += fq.size() + 1;  // the row and its operation
      // The count can fall as well as rise, since cancelled entries are taken off; what is limited
      // is the current size, not a running total.
      if (limite != 0 && ocupadas > limite) return Estado::Llena;
      filaOp.push_back(q);
      factorOp.push_back(f);
      // The new first column is greater than c, so this never appends to the list being looped
      // over. A row left empty depended on the pivot rows and drops out.
      if (!fq.empty()) porColumna[static_cast<std::size_t>(fq[0].first)].push_back(q);
    }
    // Swapping with a temporary frees the list's memory, which clear() would keep.
    std::vector<std::int32_t>().swap(cand);
  }
  inicioOps[N] = filaOp.size();
  // Only the operations on rows that end as pivots count in a solve.
  std::vector<char> esPivote(filas.size(), 0);
  // With more rows than columns, the extra rows have been reduced to nothing by now. Their
  // operations can't affect x, so they are left out of L. Each filaPivote_ entry is valid here, as
  // a column without a pivot has already returned.
  for (std::int32_t f : filaPivote_) esPivote[static_cast<std::size_t>(f)] = 1;
  inicioL_.assign(N + 1, 0);
  filaL_.clear();
  factor_.clear();
  for (std::size_t c = 0; c < N; ++c) {
    inicioL_[c] = filaL_.size();
    // The order of elimination is kept, because Resolver replays these operations column by
    // column.
    for (std::size_t k = inicioOps[c]; k < inicioOps[c + 1]; ++k) {
      if (!esPivote[static_cast<std::size_t>(filaOp[k])]) continue;
      filaL_.push_back(filaOp[k]);
      factor_.push_back(factorOp[k]);
    }
  }
  inicioL_[N] = filaL_.size();
  inicioU_.assign(N + 1, 0);
  columnaU_.clear();
  valorU_.clear();
  inversaDiagonal_.resize(N);
  for (std::size_t c = 0; c < N; ++c) {
    trabajo.Gastar(1);
    const FilaModular& u = filas[static_cast<std::size_t>(filaPivote_[c])];
    inicioU_[c] = columnaU_.size();
    inversaDiagonal_[c] = static_cast<std::uint32_t>(n_invmod(u[0].second, mod_.n));
    // Starts at 1 because the diagonal is stored apart, already inverted, which spares Resolver a
    // division.
    for (std::size_t k = 1; k < u.size(); ++k) {
      columnaU_.push_back(u[k].first);
      valorU_.push_back(u[k].second);
    }
  }
  inicioU_[N] = columnaU_.size();
  factorShoup_ = Shoup(factor_, p);
  valorUShoup_ = Shoup(valorU_, p);
  inversaShoup_ = Shoup(inversaDiagonal_, p);
  return Estado::Hecha;
}

void LuDispersa::Resolver(std::vector<std::uint32_t>& t, std::uint32_t* x) const {
  const std::size_t N = static_cast<std::size_t>(n_);
  const std::uint32_t p = static_cast<std::uint32_t>(mod_.n);
  // Forward pass: repeats on t the row operations of the elimination. When column c is reached,
  // its pivot's entry has had all its updates, since they come from earlier columns; if it is 0
  // there is nothing to subtract.
  for (std::size_t c = 0; c < N; ++c) {
    const std::uint32_t tp = t[static_cast<std::size_t>(filaPivote_[c])];
    if (tp == 0) continue;
    for (std::size_t k = inicioL_[c]; k < inicioL_[c + 1]; ++k) {
      std::uint32_t& v = t[static_cast<std::size_t>(filaL_[k])];
      const std::uint32_t f = PorShoup(factor_[k], factorShoup_[k], tp, p);
      // Subtraction modulo p without going below 0: with p = 7, v = 2 and f = 5 it gives 2 + 2 =
      // 4. Entries of t must come in below p.
      v = v >= f ? v - f : v + (p - f);
    }
  }
  // Back substitution from the last column; the test before the decrement lets the unsigned index
  // reach 0 and stop. Row c of U refers only to columns after c, whose x is already known, so x
  // needs room for n values but no initial contents.
  for (std::size_t c = N; c-- > 0;) {
    std::uint32_t suma = t[static_cast<std::size_t>(filaPivote_[c])];
    for (std::size_t k = inicioU_[c]; k < inicioU_[c + 1]; ++k) {
      const std::uint32_t u = PorShoup(valorU_[k], valorUShoup_[k], x[columnaU_[k]], p);
      suma = suma >= u ? suma - u : suma + (p - u);
    }
    x[c] = PorShoup(inversaDiagonal_[c], inversaShoup_[c], suma, p);
  }
}

}  // namespace orvanta
