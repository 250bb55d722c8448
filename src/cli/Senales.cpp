// SPDX-License-Identifier: GPL-3.0-or-later
// Signal handling of orvanta-resolver: a flag, and the one temporary file a
// second signal removes (only async-signal-safe calls in the handler).
#include "cli/Senales.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace orvanta::cli {

namespace {

std::atomic<bool> gBandera{false};
volatile std::sig_atomic_t gSenal = 0;
// The registered temporary file: its path and whether it is set.
char gTemporal[4096];
volatile std::sig_atomic_t gHayTemporal = 0;

static_assert(std::atomic<bool>::is_always_lock_free, "the handler stores into the flag");

extern "C" void AlRecibir(int senal) {
  if (gSenal != 0) {
    // A second signal: nothing is left half done but the temporary file.
    if (gHayTemporal) ::unlink(gTemporal);
    ::_exit(128 + senal);
  }
  gSenal = senal;
  gBandera.store(true);
}

}  // namespace

void InstalarSenales() {
  struct sigaction accion {};
  accion.sa_handler = AlRecibir;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = 0;  // no SA_RESTART: a blocked read returns and sees the flag
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&accion.sa_mask, s);
  }
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the caller ignores (a background job's SIGINT) stays ignored.
    struct sigaction antes {};
    if (::sigaction(s, nullptr, &antes) == 0 && antes.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &accion, nullptr);
  }
  ::signal(SIGPIPE, SIG_IGN);
}

const std::atomic<bool>* BanderaInterrupcion() { return &gBandera; }

int SenalRecibida() { return gSenal; }

bool Interrumpido() { return gSenal != 0; }

int EstadoInterrupcion() { return 128 + (gSenal != 0 ? gSenal : SIGINT); }

void RegistrarTemporal(const char* ruta) {
  gHayTemporal = 0;
  if (ruta == nullptr) return;
  const std::size_t n = std::strlen(ruta);
  if (n >= sizeof gTemporal) return;
  std::memcpy(gTemporal, ruta, n + 1);
  gHayTemporal = 1;
}

}  // namespace orvanta::cli
