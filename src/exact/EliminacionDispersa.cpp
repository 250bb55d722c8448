// SPDX-License-Identifier: GPL-3.0-or-later
// The sparse method of the exact elimination: rational elimination by
// columns in order, the shortest candidate row as pivot, then back
// substitution; its cost follows the non-zeros.
#include "exact/EliminacionExacta.h"
#include "exact/MemoriaGmp.h"

#include <utility>

#include "platform/Cancel.h"

namespace orvanta {

namespace {

// Limbs of a rational: the measure of the work its products take.
std::size_t Miembros(const Racional& q) {
  return mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t());
}

// A cancellation check once per so much work (rational operations weighed
// by the sizes of their operands), so that a check neither costs more than
// the work between two nor waits long behind it.
class Presupuesto {
 public:
  void Gastar(std::size_t unidades) {
    hecho_ += unidades;
    if (hecho_ >= kPaso) {
      hecho_ = 0;
      CheckCancel();
    }
  }

 private:
  static constexpr std::size_t kPaso = std::size_t{1} << 14;
  std::size_t hecho_ = 0;
};

// Row s minus f times row p, keeping the columns in order and dropping zeros.
void RestarFila(FilaExacta& s, const FilaExacta& p, const Racional& f, FilaExacta& tmp, Presupuesto& trabajo) {
  const std::size_t escala = Miembros(f);
  tmp.clear();
  tmp.reserve(s.size() + p.size());
  std::size_t i = 0, j = 0;
  while (i < s.size() || j < p.size()) {
    if (j >= p.size() || (i < s.size() && s[i].first < p[j].first)) {
      tmp.push_back(std::move(s[i++]));
    } else if (i >= s.size() || p[j].first < s[i].first) {
      trabajo.Gastar(escala * Miembros(p[j].second));
      tmp.emplace_back(p[j].first, -f * p[j].second);
      ++j;
    } else {
      trabajo.Gastar(escala * Miembros(p[j].second) + Miembros(s[i].second));
      Racional v = s[i].second - f * p[j].second;
      if (sgn(v) != 0) tmp.emplace_back(s[i].first, std::move(v));
      ++i;
      ++j;
    }
  }
  s.swap(tmp);
}

// a += f * b for sparse vectors by column.
void SumarEscalado(FilaExacta& a, const FilaExacta& b, const Racional& f, FilaExacta& tmp, Presupuesto& trabajo) {
  RestarFila(a, b, Racional(-f), tmp, trabajo);
}

}  // namespace

SolucionExacta ResolverDisperso(const SistemaExacto& s) {
  SolucionExacta r;
  ResolverDisperso(s, 0, r);
  return r;
}

bool ResolverDisperso(const SistemaExacto& s, std::size_t limite, SolucionExacta& resultado) {
  InstalarMemoriaGmp();  // an allocation failure is an error, not an abort
  const std::int32_t n = s.n;
  const std::size_t m = s.filas.size();
  std::vector<FilaExacta> filas = s.filas;
  std::vector<Racional> t = s.terminos;
  std::vector<std::vector<std::size_t>> porColumna(static_cast<std::size_t>(n));
  SolucionExacta r;
  for (std::size_t i = 0; i < m; ++i) {
    if (filas[i].empty()) {
      if (sgn(t[i]) != 0) r.incompatible = true;
    } else {
      porColumna[static_cast<std::size_t>(filas[i][0].first)].push_back(i);
    }
  }
  std::vector<long> filaPivote(static_cast<std::size_t>(n), -1);
  FilaExacta tmp;
  Presupuesto trabajo;
  std::size_t ocupadas = 0;  // non-zeros of the rows still to be reduced
  for (const FilaExacta& f : filas) ocupadas += f.size();
  for (std::int32_t c = 0; c < n; ++c) {
    std::vector<std::size_t>& cand = porColumna[static_cast<std::size_t>(c)];
    if (cand.empty()) continue;
    CheckCancel();
    // The shortest row is the pivot: the others lose the least sparsity.
    std::size_t mejor = 0;
    for (std::size_t k = 1; k < cand.size(); ++k)
      if (filas[cand[k]].size() < filas[cand[mejor]].size()) mejor = k;
    const std::size_t p = cand[mejor];
    filaPivote[static_cast<std::size_t>(c)] = static_cast<long>(p);
    for (std::size_t k = 0; k < cand.size(); ++k) {
      const std::size_t q = cand[k];
      if (q == p) continue;
      const Racional f = filas[q][0].second / filas[p][0].second;
      ocupadas -= filas[q].size();
      RestarFila(filas[q], filas[p], f, tmp, trabajo);
      ocupadas += filas[q].size();
      // Filled in past the limit: the dense method does better.
      if (limite != 0 && ocupadas > limite) return false;
      t[q] -= f * t[p];
      if (filas[q].empty()) {
        if (sgn(t[q]) != 0) r.incompatible = true;
      } else {
        porColumna[static_cast<std::size_t>(filas[q][0].first)].push_back(q);
      }
    }
    cand.clear();
    cand.shrink_to_fit();
    ++r.rango;
  }
  if (r.incompatible) {
    resultado = std::move(r);
    return true;
  }
  r.pivote.assign(static_cast<std::size_t>(n), 0);
  r.valor.assign(static_cast<std::size_t>(n), Racional());
  r.libres.assign(static_cast<std::size_t>(n), FilaExacta());
  // Back substitution, from the last pivot column to the first.
  for (std::int32_t c = n - 1; c >= 0; --c) {
    const long p = filaPivote[static_cast<std::size_t>(c)];
    if (p < 0) continue;
    CheckCancel();
    const FilaExacta& fila = filas[static_cast<std::size_t>(p)];
    const Racional& piv = fila[0].second;
    Racional v = t[static_cast<std::size_t>(p)];
    FilaExacta libres;
    for (std::size_t k = 1; k < fila.size(); ++k) {
      const std::int32_t j = fila[k].first;
      const Racional& a = fila[k].second;
      if (filaPivote[static_cast<std::size_t>(j)] >= 0) {
        trabajo.Gastar(Miembros(a) * Miembros(r.valor[static_cast<std::size_t>(j)]));
        v -= a * r.valor[static_cast<std::size_t>(j)];
        SumarEscalado(libres, r.libres[static_cast<std::size_t>(j)], Racional(-a), tmp, trabajo);
      } else {
        FilaExacta unidad{{j, Racional(-a)}};
        SumarEscalado(libres, unidad, Racional(1), tmp, trabajo);
      }
    }
    v /= piv;
    for (auto& x : libres) {
      trabajo.Gastar(1 + Miembros(x.second));
      x.second /= piv;
    }
    r.pivote[static_cast<std::size_t>(c)] = 1;
    r.valor[static_cast<std::size_t>(c)] = std::move(v);
    r.libres[static_cast<std::size_t>(c)] = std::move(libres);
  }
  resultado = std::move(r);
  return true;
}

}  // namespace orvanta
