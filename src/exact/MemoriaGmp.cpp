// SPDX-License-Identifier: GPL-3.0-or-later
// GMP's and FLINT's allocation functions: malloc, realloc and free, with a
// failure turned into the platform's out-of-memory error. The error leaves
// through the libraries' C frames (they are built with unwind tables); the
// numbers they were working on keep their previous storage, and the owners
// of the exact road free them on the way out.
#include "exact/MemoriaGmp.h"

#include <flint/flint.h>
#include <gmp.h>

#include <cstdlib>
#include <mutex>

#include "platform/Error.h"

namespace orvanta {
namespace {

void* Reservar(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) RaisePlatform(ERR_MEMORIA);
  return p;
}

void* Ampliar(void* p, std::size_t n) {
  void* q = std::realloc(p, n == 0 ? 1 : n);
  if (q == nullptr) RaisePlatform(ERR_MEMORIA);
  return q;
}

void* ReservarCeros(std::size_t cuantos, std::size_t tam) {
  void* p = std::calloc(cuantos == 0 ? 1 : cuantos, tam == 0 ? 1 : tam);
  if (p == nullptr) RaisePlatform(ERR_MEMORIA);
  return p;
}

// GMP's signatures also pass the old size, which malloc's family ignores.
void* ReservarGmp(std::size_t n) { return Reservar(n); }
void* AmpliarGmp(void* p, std::size_t, std::size_t n) { return Ampliar(p, n); }
void LiberarGmp(void* p, std::size_t) { std::free(p); }
void Liberar(void* p) { std::free(p); }

}  // namespace

void InstalarMemoriaGmp() {
  static std::once_flag una;
  std::call_once(una, [] {
    mp_set_memory_functions(ReservarGmp, AmpliarGmp, LiberarGmp);
    __flint_set_memory_functions(Reservar, ReservarCeros, Ampliar, Liberar);
  });
}

}  // namespace orvanta

namespace orvanta {

void LiberarCachesFlint() { flint_cleanup(); }

}  // namespace orvanta
