// SPDX-License-Identifier: GPL-3.0-or-later
// The storage the sparse eliminations need, predicted from the structure
// alone: the elimination by columns in order with the shortest row as
// pivot, on the columns of each row and without any arithmetic (the rows'
// non-zeros as they fill in, and one entry per row operation).
#include <algorithm>
#include <utility>

#include "exact/EliminacionExacta.h"
#include "platform/Cancel.h"

namespace orvanta {

namespace {

using Columnas = std::vector<std::int32_t>;

// The columns of q after it is reduced by p (both from their first column,
// which cancels), into tmp.
void Unir(const Columnas& q, const Columnas& p, Columnas& tmp) {
  tmp.clear();
  tmp.reserve(q.size() + p.size());
  std::set_union(q.begin() + 1, q.end(), p.begin() + 1, p.end(), std::back_inserter(tmp));
}

}  // namespace

bool RellenoCabe(const SistemaExacto& s, std::size_t maxEntradas) {
  const std::size_t n = static_cast<std::size_t>(s.n);
  std::vector<Columnas> filas(s.filas.size());
  std::vector<std::vector<std::int32_t>> porColumna(n);
  std::size_t entradas = 0;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    for (const auto& x : s.filas[i]) filas[i].push_back(x.first);
    entradas += filas[i].size();
    if (!filas[i].empty()) porColumna[static_cast<std::size_t>(filas[i][0])].push_back(static_cast<std::int32_t>(i));
  }
  if (entradas > maxEntradas) return false;
  Columnas tmp;
  std::size_t trabajo = 0;
  // A structure whose merges alone take far longer than the budget's
  // entries is predicted not to fit either.
  std::size_t trabajoTotal = 0;
  for (std::size_t c = 0; c < n; ++c) {
    std::vector<std::int32_t>& cand = porColumna[c];
    if (cand.empty()) continue;
    std::size_t mejor = 0;
    for (std::size_t k = 1; k < cand.size(); ++k)
      if (filas[static_cast<std::size_t>(cand[k])].size() < filas[static_cast<std::size_t>(cand[mejor])].size()) mejor = k;
    const Columnas& fp = filas[static_cast<std::size_t>(cand[mejor])];
    for (std::int32_t q : cand) {
      if (q == cand[mejor]) continue;
      Columnas& fq = filas[static_cast<std::size_t>(q)];
      trabajo += fq.size() + fp.size();
      trabajoTotal += fq.size() + fp.size();
      if (trabajoTotal > 32 * maxEntradas) return false;
      if (trabajo >= (std::size_t{1} << 16)) {
        trabajo = 0;
        CheckCancel();
      }
      entradas -= fq.size();
      Unir(fq, fp, tmp);
      fq.swap(tmp);
      entradas += fq.size() + 1;
      if (entradas > maxEntradas) return false;
      if (!fq.empty()) porColumna[static_cast<std::size_t>(fq[0])].push_back(q);
    }
    std::vector<std::int32_t>().swap(cand);
  }
  return true;
}

}  // namespace orvanta
