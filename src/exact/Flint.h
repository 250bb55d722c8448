// SPDX-License-Identifier: GPL-3.0-or-later
// Owners of FLINT objects: each initialises its object in the constructor
// and clears it in the destructor, and can be moved but not copied, so that
// an exception (a cancellation, an allocation failure) frees everything on
// its way out. Each converts to the pointer that FLINT's functions take.
#pragma once

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <flint/nmod_mat.h>

#include <utility>

namespace orvanta {

// The common shape: a FLINT struct, an init that the constructor forwards
// to, and its clear. A moved-from owner holds an empty object of the same
// kind (0 x 0, or the integer 0), so its destructor stays harmless.
class Fmpz {
 public:
  Fmpz() { fmpz_init(v_); }
  ~Fmpz() { fmpz_clear(v_); }
  Fmpz(Fmpz&& o) noexcept {
    fmpz_init(v_);
    fmpz_swap(v_, o.v_);
  }
  Fmpz& operator=(Fmpz&& o) noexcept {
    fmpz_swap(v_, o.v_);
    return *this;
  }
  Fmpz(const Fmpz&) = delete;
  Fmpz& operator=(const Fmpz&) = delete;
  operator fmpz*() { return v_; }
  operator const fmpz*() const { return v_; }

 private:
  fmpz_t v_;
};

class Fmpq {
 public:
  Fmpq() { fmpq_init(v_); }
  ~Fmpq() { fmpq_clear(v_); }
  Fmpq(Fmpq&& o) noexcept {
    fmpq_init(v_);
    fmpq_swap(v_, o.v_);
  }
  Fmpq& operator=(Fmpq&& o) noexcept {
    fmpq_swap(v_, o.v_);
    return *this;
  }
  Fmpq(const Fmpq&) = delete;
  Fmpq& operator=(const Fmpq&) = delete;
  operator fmpq*() { return v_; }
  operator const fmpq*() const { return v_; }

 private:
  fmpq_t v_;
};

class FmpzMat {
 public:
  FmpzMat(slong filas, slong columnas) { fmpz_mat_init(v_, filas, columnas); }
  FmpzMat() : FmpzMat(0, 0) {}
  ~FmpzMat() { fmpz_mat_clear(v_); }
  FmpzMat(FmpzMat&& o) noexcept : FmpzMat() { fmpz_mat_swap(v_, o.v_); }
  FmpzMat& operator=(FmpzMat&& o) noexcept {
    fmpz_mat_swap(v_, o.v_);
    return *this;
  }
  FmpzMat(const FmpzMat&) = delete;
  FmpzMat& operator=(const FmpzMat&) = delete;
  operator fmpz_mat_struct*() { return v_; }
  operator const fmpz_mat_struct*() const { return v_; }
  slong Filas() const { return fmpz_mat_nrows(v_); }
  slong Columnas() const { return fmpz_mat_ncols(v_); }
  fmpz* operator()(slong i, slong j) { return fmpz_mat_entry(v_, i, j); }
  const fmpz* operator()(slong i, slong j) const { return fmpz_mat_entry(v_, i, j); }

 private:
  fmpz_mat_t v_;
};

class FmpqMat {
 public:
  FmpqMat(slong filas, slong columnas) { fmpq_mat_init(v_, filas, columnas); }
  FmpqMat() : FmpqMat(0, 0) {}
  ~FmpqMat() { fmpq_mat_clear(v_); }
  FmpqMat(FmpqMat&& o) noexcept : FmpqMat() { fmpq_mat_swap(v_, o.v_); }
  FmpqMat& operator=(FmpqMat&& o) noexcept {
    fmpq_mat_swap(v_, o.v_);
    return *this;
  }
  FmpqMat(const FmpqMat&) = delete;
  FmpqMat& operator=(const FmpqMat&) = delete;
  operator fmpq_mat_struct*() { return v_; }
  operator const fmpq_mat_struct*() const { return v_; }
  fmpq* operator()(slong i, slong j) { return fmpq_mat_entry(v_, i, j); }

 private:
  fmpq_mat_t v_;
};

// A matrix modulo a word-size prime (the modulus stays with its object).
class NmodMat {
 public:
  NmodMat(slong filas, slong columnas, mp_limb_t primo) { nmod_mat_init(v_, filas, columnas, primo); }
  ~NmodMat() { nmod_mat_clear(v_); }
  NmodMat(NmodMat&& o) noexcept {
    nmod_mat_init(v_, 0, 0, o.v_->mod.n);
    nmod_mat_swap(v_, o.v_);
  }
  NmodMat& operator=(NmodMat&& o) noexcept {
    nmod_mat_swap(v_, o.v_);
    return *this;
  }
  NmodMat(const NmodMat&) = delete;
  NmodMat& operator=(const NmodMat&) = delete;
  operator nmod_mat_struct*() { return v_; }
  operator const nmod_mat_struct*() const { return v_; }
  slong Filas() const { return nmod_mat_nrows(v_); }
  slong Columnas() const { return nmod_mat_ncols(v_); }
  mp_limb_t& operator()(slong i, slong j) { return nmod_mat_entry(v_, i, j); }
  mp_limb_t operator()(slong i, slong j) const { return nmod_mat_entry(v_, i, j); }

 private:
  nmod_mat_t v_;
};

// A window onto rows [r1, r2) and columns [c1, c2) of an integer matrix.
class FmpzVentana {
 public:
  FmpzVentana(const fmpz_mat_struct* m, slong r1, slong c1, slong r2, slong c2) {
    fmpz_mat_window_init(v_, m, r1, c1, r2, c2);
  }
  ~FmpzVentana() { fmpz_mat_window_clear(v_); }
  FmpzVentana(const FmpzVentana&) = delete;
  FmpzVentana& operator=(const FmpzVentana&) = delete;
  operator fmpz_mat_struct*() { return v_; }

 private:
  fmpz_mat_t v_;
};

// A precomputed inverse of a divisor, for fmpz_fdiv_qr_preinvn.
class FmpzInversa {
 public:
  explicit FmpzInversa(const fmpz* divisor) { fmpz_preinvn_init(v_, divisor); }
  ~FmpzInversa() { fmpz_preinvn_clear(v_); }
  FmpzInversa(const FmpzInversa&) = delete;
  FmpzInversa& operator=(const FmpzInversa&) = delete;
  operator const fmpz_preinvn_struct*() const { return v_; }

 private:
  fmpz_preinvn_t v_;
};

// The product tree of a list of primes for the Chinese remainder theorem,
// and its scratch space.
class PeineCrt {
 public:
  PeineCrt(const mp_limb_t* primos, slong cuantos) { fmpz_comb_init(v_, primos, cuantos); }
  ~PeineCrt() { fmpz_comb_clear(v_); }
  PeineCrt(const PeineCrt&) = delete;
  PeineCrt& operator=(const PeineCrt&) = delete;
  operator const fmpz_comb_struct*() const { return v_; }

 private:
  fmpz_comb_t v_;
};

class PeineCrtTemp {
 public:
  explicit PeineCrtTemp(const PeineCrt& peine) { fmpz_comb_temp_init(v_, peine); }
  ~PeineCrtTemp() { fmpz_comb_temp_clear(v_); }
  PeineCrtTemp(const PeineCrtTemp&) = delete;
  PeineCrtTemp& operator=(const PeineCrtTemp&) = delete;
  operator fmpz_comb_temp_struct*() { return v_; }

 private:
  fmpz_comb_temp_t v_;
};

// A window onto rows [r1, r2) and columns [c1, c2) of a matrix modulo a
// prime: it shares the matrix's entries and owns only its row pointers.
class NmodVentana {
 public:
  NmodVentana(const nmod_mat_struct* m, slong r1, slong c1, slong r2, slong c2) {
    nmod_mat_window_init(v_, m, r1, c1, r2, c2);
  }
  ~NmodVentana() { nmod_mat_window_clear(v_); }
  NmodVentana(const NmodVentana&) = delete;
  NmodVentana& operator=(const NmodVentana&) = delete;
  operator nmod_mat_struct*() { return v_; }

 private:
  nmod_mat_t v_;
};

}  // namespace orvanta
