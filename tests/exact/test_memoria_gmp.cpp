// SPDX-License-Identifier: GPL-3.0-or-later
// An allocation of GMP or FLINT that fails is the platform's error
// «Memoria insuficiente», not the library's abort: tried in a child process
// whose address space is limited to a little more than it uses.
#include <gtest/gtest.h>

#include <flint/fmpz_mat.h>
#include <gmpxx.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "exact/EliminacionExacta.h"
#include "exact/MemoriaGmp.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

// Under AddressSanitizer a failed allocation must come back as a null
// pointer (as it does without it) instead of ending the process.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace orvanta {
namespace {

// Bytes of address space the process holds now (VmSize).
unsigned long long EspacioActual() {
  std::ifstream f("/proc/self/status");
  std::string clave;
  unsigned long long kb = 0;
  while (f >> clave) {
    if (clave == "VmSize:") {
      f >> kb;
      break;
    }
  }
  return kb * 1024;
}

// Runs `f` in a child with 256 MB of address space to spare. The child's
// exit status: 0 when f raised «Memoria insuficiente», 1 for another
// error, 2 when it returned; a signal when it aborted.
int EnHijoConPocaMemoria(const std::function<void()>& f) {
  const pid_t hijo = fork();
  if (hijo == 0) {
    const rlim_t limite = EspacioActual() + (rlim_t{256} << 20);
    const rlimit r{limite, limite};
    setrlimit(RLIMIT_AS, &r);
    int estado = 2;
    try {
      f();
    } catch (const Error& e) {
      estado = e.Number() == ERR_MEMORIA && e.Source() == PLATFORM_SOURCE && e.Description() == T("Memoria insuficiente")
                   ? 0
                   : 1;
    }
    _exit(estado);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  return estado;
}

TEST(MemoriaGmp, UnaReservaFallidaEsMemoriaInsuficiente) {
  InstalarMemoriaGmp();
  InstalarMemoriaGmp();  // a second call changes nothing
  EXPECT_EQ(PlatformDescription(ERR_MEMORIA), T("Memoria insuficiente"));
  struct Caso {
    const char* nombre;
    std::function<void()> f;
  };
  const Caso casos[] = {
      // A number of 2^36 bits (8 GB), and a product that needs one.
      {"mpz de 8 GB", [] {
         mpz_class x;
         mpz_realloc2(x.get_mpz_t(), mp_bitcnt_t{1} << 36);
       }},
      {"potencia", [] {
         mpz_class x;
         mpz_ui_pow_ui(x.get_mpz_t(), 3, 1UL << 34);
       }},
      // A FLINT matrix of 2^30 entries, and a FLINT integer of 2^36 bits.
      {"matriz de FLINT", [] {
         fmpz_mat_t m;
         fmpz_mat_init(m, 1 << 15, 1 << 15);
         fmpz_mat_clear(m);
       }},
      {"fmpz", [] {
         fmpz_t x;
         fmpz_init(x);
         fmpz_one(x);
         fmpz_mul_2exp(x, x, mp_bitcnt_t{1} << 36);
         fmpz_clear(x);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const int estado = EnHijoConPocaMemoria(c.f);
    EXPECT_TRUE(WIFEXITED(estado)) << c.nombre << ": ended by signal " << WTERMSIG(estado);
    if (WIFEXITED(estado)) {
      EXPECT_EQ(WEXITSTATUS(estado), 0) << c.nombre;
    }
  }
}

// A solve whose numbers outgrow the memory ends with the same error: a·x + y
// = 1, x + a·y = 2 with a = 2^(2^30) + 1 (128 MB) needs a^2 to eliminate x.
TEST(MemoriaGmp, UnaResolucionSinMemoriaTerminaConElError) {
  Entero a;
  mpz_setbit(a.get_mpz_t(), mp_bitcnt_t{1} << 30);
  a += 1;
  SistemaExacto s;
  s.n = 2;
  s.filas = {{{0, Racional(a)}, {1, Racional(1)}}, {{0, Racional(1)}, {1, Racional(a)}}};
  s.terminos = {Racional(1), Racional(2)};
  const int estado = EnHijoConPocaMemoria([&] { ResolverExacto(s); });
  EXPECT_TRUE(WIFEXITED(estado)) << "ended by signal " << WTERMSIG(estado);
  if (WIFEXITED(estado)) {
    EXPECT_EQ(WEXITSTATUS(estado), 0);
  }
}

}  // namespace
}  // namespace orvanta
