// SPDX-License-Identifier: GPL-3.0-or-later
// Cancellation of the exact elimination: a cancellation at any of its
// checks leaves by Cancelacion and frees everything (the sanitizer build
// runs this with LeakSanitizer), and a cancelled long solve stops soon.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "exact/EliminacionExacta.h"
#include "exact/Flint.h"
#include "exact/LuModular.h"
#include "exact/MemoriaGmp.h"
#include "exact/SistemasDePrueba.h"
#include "platform/Cancel.h"

namespace orvanta {
namespace {

using prueba::Sistema;

// Runs `f` with a cancellation at its check number k, for k = 1, 2, ...
// until it completes: every run before must leave by Cancelacion (the
// leak checker sees whatever one of them left behind). Returns the number
// of checks of the complete run.
std::uint64_t CancelarEnCadaComprobacion(const std::function<void()>& f, const std::string& caso) {
  CancelAtCheck(0);
  f();
  const std::uint64_t total = ChecksDone();
  EXPECT_GT(total, 0u) << caso;
  for (std::uint64_t k = 1; k <= total; ++k) {
    CancelAtCheck(k);
    bool cancelada = false;
    try {
      f();
    } catch (const Cancelacion& e) {
      cancelada = true;
      EXPECT_EQ(e.Number(), ERR_INTERRUPCION);
    }
    EXPECT_TRUE(cancelada) << caso << ": check " << k << " of " << total;
  }
  CancelAtCheck(0);
  return total;
}

TEST(CancelacionExacta, CadaComprobacionLiberaTodo) {
  struct Caso {
    const char* nombre;
    SistemaExacto s;
  };
  std::vector<Caso> casos;
  // Square with small entries: the lifting in words.
  casos.push_back({"cuadrado", Sistema(prueba::Regular(40, 3))});
  // Square with an entry past the words: the lifting with integer residues.
  {
    auto m = prueba::Regular(12, 4);
    m[2][5] = Entero("123456789012345678901");
    casos.push_back({"cuadrado grande", Sistema(m)});
  }
  // Rectangular of rank 10 with many free unknowns: the pivots, the
  // multimodular solve and the checks against the other equations.
  casos.push_back({"indeterminado", Sistema(prueba::DeRango(16, 24, 10, 5))});
  {
    auto m = prueba::DeRango(14, 12, 9, 6);
    m[0].back() += 1;
    casos.push_back({"incompatible", Sistema(m)});
  }
  // Rank one short modulo the first search's prime (8192^2 + 15): the
  // second search, modulo a prime near 2^62.
  {
    auto m = prueba::ConBloque(8192, 15, 10);
    m.push_back(m[0]);
    for (std::size_t j = 0; j < m.back().size(); ++j) m.back()[j] += m[3][j];
    casos.push_back({"segunda busqueda", Sistema(m)});
  }
  // Sparse and filling in: the elimination by columns.
  casos.push_back({"disperso", prueba::DispersoQueSeLlena(60, 7)});
  // Banded: the sparse LU modulo a prime and the lifting.
  casos.push_back({"banda", prueba::Banda(50, 1, 9)});
  for (const Caso& c : casos) {
    CancelarEnCadaComprobacion([&] { ResolverExacto(c.s); }, c.nombre);
    if (c.s.n >= 8) CancelarEnCadaComprobacion([&] { SolucionExacta r; ResolverDenso(c.s, r); }, c.nombre);
    CancelarEnCadaComprobacion([&] { ResolverDisperso(c.s); }, c.nombre);
  }
  // The modular sparse method alone, with its own prime and with one that
  // makes a pivot vanish first.
  for (const char* nombre : {"disperso", "banda"})
    for (std::uint32_t primero : {0u, 3u})
      CancelarEnCadaComprobacion([&] {
        SolucionExacta r;
        ResolverModularDisperso(casos[nombre[0] == 'b' ? casos.size() - 1 : casos.size() - 2].s, r, 0, primero);
      }, nombre);
  // The decomposition by panels, which owns windows of its matrix.
  NmodMat M(30, 30, 1000003);
  for (slong i = 0; i < 30; ++i)
    for (slong j = 0; j < 30; ++j) M(i, j) = static_cast<mp_limb_t>((i * 31 + j * j * 7 + 1) % 1000003);
  EXPECT_GT(CancelarEnCadaComprobacion([&] {
              NmodMat copia(30, 30, 1000003);
              nmod_mat_set(copia, M);
              DescomponerLu(copia, false, 4);
            }, "lu"), 10u);
}

// A long solve on a worker thread, cancelled through its flag after a
// while: it must end by Cancelacion, soon after the flag is set.
TEST(CancelacionExacta, UnaResolucionLargaSeDetienePronto) {
  struct Caso {
    const char* nombre;
    SistemaExacto s;
  };
  std::vector<Caso> casos;
  // 3 000 sparse equations that fill in: far too big for the dense method
  // (9 000 000 cells), so eliminated by columns, for minutes.
  casos.push_back({"disperso grande", prueba::DispersoQueSeLlena(3000, 11)});
  // 3 000 sparse equations whose first column holds numbers of 20 000
  // digits: that one column takes seconds to eliminate.
  casos.push_back({"disperso de numeros grandes", prueba::DispersoConNumerosGrandes(3000, 20000, 13)});
  // 20 000 banded equations, 7 non-zeros a row: the lifting takes seconds.
  casos.push_back({"banda grande", prueba::Banda(20000, 3, 14)});
  // 700 dense equations with entries of 40 digits: the lifting with
  // integer residues and its reconstruction take many seconds.
  {
    auto m = prueba::Regular(700, 12);
    for (auto& f : m)
      for (Entero& x : f) x = x * Entero("1000000000000000000000000000000000000007") + 1;
    casos.push_back({"denso grande", Sistema(m)});
  }
  for (const Caso& c : casos) {
    std::atomic<bool> bandera{false};
    std::atomic<bool> cancelada{false}, terminada{false};
    std::chrono::steady_clock::time_point fin;
    std::thread hilo([&] {
      CancelScope scope(&bandera);
      try {
        ResolverExacto(c.s);
        terminada = true;
      } catch (const Cancelacion&) {
        cancelada = true;
      }
      fin = std::chrono::steady_clock::now();
      LiberarCachesFlint();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto inicio = std::chrono::steady_clock::now();
    bandera = true;
    hilo.join();
    EXPECT_FALSE(terminada) << c.nombre << ": solved before the cancellation; the case is too small";
    EXPECT_TRUE(cancelada) << c.nombre;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(fin - inicio).count();
    // 100 ms in a normal build; the bound leaves room for the sanitizers.
    EXPECT_LT(ms, 1000) << c.nombre;
    RecordProperty(std::string(c.nombre) + " ms", static_cast<int>(ms));
  }
}

}  // namespace
}  // namespace orvanta
