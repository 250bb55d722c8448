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
  tmp.clear();
  tmp.reserve(q.size() + p.size());
  const std::uint32_t menosF = static_cast<std::uint32_t>(nmod_neg(f, mod));
  std::size_t i = 1, j = 1;
  while (i < q.size() || j < p.size()) {
    if (j >= p.size() || (i < q.size() && q[i].first < p[j].first)) {
      tmp.push_back(q[i++]);
    } else if (i >= q.size() || p[j].first < q[i].first) {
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

LuDispersa::Estado LuDispersa::Descomponer(std::vector<FilaModular> filas, std::int32_t n, std::uint32_t p, std::size_t limite) {
  nmod_init(&mod_, p);
  n_ = n;
  const std::size_t N = static_cast<std::size_t>(n);
  filaPivote_.assign(N, -1);
  std::vector<std::vector<std::int32_t>> porColumna(N);
  std::size_t ocupadas = 0;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    ocupadas += filas[i].size();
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
    for (std::size_t k = 1; k < cand.size(); ++k)
      if (filas[static_cast<std::size_t>(cand[k])].size() < filas[static_cast<std::size_t>(cand[mejor])].size()) mejor = k;
    const std::int32_t piv = cand[mejor];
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
      if (limite != 0 && ocupadas > limite) return Estado::Llena;
      filaOp.push_back(q);
      factorOp.push_back(f);
      if (!fq.empty()) porColumna[static_cast<std::size_t>(fq[0].first)].push_back(q);
    }
    std::vector<std::int32_t>().swap(cand);
  }
  inicioOps[N] = filaOp.size();
  // Only the operations on rows that end as pivots count in a solve.
  std::vector<char> esPivote(filas.size(), 0);
  for (std::int32_t f : filaPivote_) esPivote[static_cast<std::size_t>(f)] = 1;
  inicioL_.assign(N + 1, 0);
  filaL_.clear();
  factor_.clear();
  for (std::size_t c = 0; c < N; ++c) {
    inicioL_[c] = filaL_.size();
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
    for (std::size_t k = 1; k < u.size(); ++k) {
      columnaU_.push_back(u[k].first);
      valorU_.push_back(u[k].second);
    }
  }
  inicioU_[N] = columnaU_.size();
  return Estado::Hecha;
}

void LuDispersa::Resolver(std::vector<std::uint32_t>& t, std::uint32_t* x) const {
  const std::size_t N = static_cast<std::size_t>(n_);
  const mp_limb_t p = mod_.n;
  for (std::size_t c = 0; c < N; ++c) {
    const mp_limb_t tp = p - t[static_cast<std::size_t>(filaPivote_[c])];
    if (tp == p) continue;
    for (std::size_t k = inicioL_[c]; k < inicioL_[c + 1]; ++k) {
      std::uint32_t& v = t[static_cast<std::size_t>(filaL_[k])];
      v = static_cast<std::uint32_t>(nmod_add(v, nmod_mul(factor_[k], tp, mod_), mod_));
    }
  }
  for (std::size_t c = N; c-- > 0;) {
    // Products of two residues below 2^31, summed a few at a time in 64
    // bits without reduction.
    mp_limb_t suma = t[static_cast<std::size_t>(filaPivote_[c])];
    std::size_t k = inicioU_[c];
    const std::size_t fin = inicioU_[c + 1];
    while (k < fin) {
      const std::size_t tramo = std::min(fin, k + 3);
      mp_limb_t resta = 0;
      for (; k < tramo; ++k) resta += static_cast<mp_limb_t>(valorU_[k]) * x[columnaU_[k]];
      NMOD_RED(resta, resta, mod_);
      suma = nmod_sub(suma, resta, mod_);
    }
    x[c] = static_cast<std::uint32_t>(nmod_mul(suma, inversaDiagonal_[c], mod_));
  }
}

}  // namespace orvanta
