// SPDX-License-Identifier: GPL-3.0-or-later
// A sparse LU decomposition modulo a word-size prime, and the solves with
// it: the elimination of the sparse rows by columns in order (a banded
// matrix keeps its band), the row with the fewest non-zeros as the pivot of
// each column among those whose entry is not zero modulo the prime.
#pragma once

#include <flint/nmod_vec.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvanta {

// (column, value modulo the prime), by column.
using FilaModular = std::vector<std::pair<std::int32_t, std::uint32_t>>;

class LuDispersa {
 public:
  // Decomposes the m rows of n columns modulo p (below 2^31, so that a
  // product of two residues fits in 64 bits). SinPivote when some column
  // has no pivot modulo p (the matrix has rank below n there); Llena when
  // the rows and L would hold more than `limite` non-zeros (0: no limit).
  enum class Estado { Hecha, SinPivote, Llena };
  Estado Descomponer(std::vector<FilaModular> filas, std::int32_t n, std::uint32_t p, std::size_t limite = 0);

  // The pivot row of each column (an index of the rows given).
  const std::vector<std::int32_t>& FilasPivote() const { return filaPivote_; }
  std::uint32_t Primo() const { return static_cast<std::uint32_t>(mod_.n); }
  // Non-zeros of L and U: the work of one solve.
  std::size_t Entradas() const { return factor_.size() + valorU_.size(); }

  // x = A_P^-1 · t modulo p, where A_P is the square matrix of the pivot
  // rows and t holds a residue for every row given (only the pivot rows
  // count; t is overwritten).
  void Resolver(std::vector<std::uint32_t>& t, std::uint32_t* x) const;

 private:
  nmod_t mod_{};
  std::int32_t n_ = 0;
  std::vector<std::int32_t> filaPivote_;
  // L as the row operations of the elimination, column by column: t[q] -=
  // factor · t[pivot row of the column], for the operations of column c at
  // [inicioL_[c], inicioL_[c + 1]).
  std::vector<std::size_t> inicioL_;
  std::vector<std::int32_t> filaL_;
  std::vector<std::uint32_t> factor_;
  // U by rows (one per column, its diagonal apart as an inverse).
  std::vector<std::size_t> inicioU_;
  std::vector<std::int32_t> columnaU_;
  std::vector<std::uint32_t> valorU_;
  std::vector<std::uint32_t> inversaDiagonal_;
  // Shoup's quotients of the factors, of U and of the inverses.
  std::vector<std::uint32_t> factorShoup_, valorUShoup_, inversaShoup_;
};

// w·t modulo p for w, t < p < 2^31, with ws = floor(w·2^32/p): the quotient
// estimate is at most one short, so one subtraction corrects it.
inline std::uint32_t PorShoup(std::uint32_t w, std::uint32_t ws, std::uint32_t t, std::uint32_t p) {
  const std::uint64_t q = (static_cast<std::uint64_t>(ws) * t) >> 32;
  const std::uint64_t r = static_cast<std::uint64_t>(w) * t - q * p;
  return static_cast<std::uint32_t>(r >= p ? r - p : r);
}

}  // namespace orvanta
