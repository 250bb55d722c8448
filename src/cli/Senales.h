// SPDX-License-Identifier: GPL-3.0-or-later
// Interruption of orvanta-resolver. SIGINT, SIGTERM and SIGHUP set the flag
// that the solve checks (so it ends with the cancellation error) and that
// the rewrite of a document checks between its steps, so the temporary file
// is removed and the document left as it was. A second signal does not wait:
// it removes the temporary file at once and ends the program. SIGPIPE is
// ignored, so a closed standard output is a failed write, not a sudden end.
#pragma once

#include <atomic>

namespace orvanta::cli {

void InstalarSenales();

// The flag for a CancelScope around the solve.
const std::atomic<bool>* BanderaInterrupcion();

// The signal that arrived (0: none yet).
int SenalRecibida();
bool Interrumpido();

// The exit status after an interruption: 128 + the signal's number (130 for
// SIGINT).
int EstadoInterrupcion();

// The temporary file that a second signal must remove (nullptr: none). The
// path is copied; it must be shorter than 4096 bytes.
void RegistrarTemporal(const char* ruta);

}  // namespace orvanta::cli
