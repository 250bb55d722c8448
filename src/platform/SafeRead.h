// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a document without blocking or flooding: a path is opened only
// when it names a regular file (checked before and after a non-blocking
// open, so a FIFO or a device is refused without waiting for a writer or
// reading a byte), and no more than MAX_DOCUMENTO bytes are ever kept.
#pragma once

#include <sys/stat.h>

#include <string>

namespace orvanta {

// Results besides 0 (success) and the errno values of the system calls.
inline constexpr int LECTURA_NO_REGULAR = -1;       // a FIFO, device or socket
inline constexpr int LECTURA_DEMASIADO_GRANDE = -2;  // more than MAX_DOCUMENTO bytes

// Opens `ruta` read-only for a document: the descriptor (blocking again,
// close-on-exec) and its status in `info`, or -1 with the reason in `err`
// (an errno value, EISDIR for a folder, or LECTURA_NO_REGULAR).
int AbrirDocumentoSeguro(const std::string& ruta, struct stat& info, int& err);

// Reads `fd` to its end into `bytes`, at most MAX_DOCUMENTO of them; an
// interrupted read is retried unless `interrumpido` says to stop (then
// EINTR). Answers 0, an errno value or LECTURA_DEMASIADO_GRANDE.
int LeerAcotado(int fd, std::string& bytes, bool (*interrumpido)() = nullptr);

// Both: the whole document at `ruta`, with its status when it was read.
int LeerDocumentoSeguro(const std::string& ruta, std::string& bytes, struct stat& info,
                        bool (*interrumpido)() = nullptr);

}  // namespace orvanta
