// SPDX-License-Identifier: GPL-3.0-or-later
// Documents on disk: whole-file reading, and the safe rewrite (new file in
// the same folder, flushed, then put in the old one's place) that goes
// ahead only while the file is still the one read.
#pragma once

#include <string>

namespace orvanta {

// The identity of a document when it was read: a rewrite goes ahead only
// if the file is still this one, with the same bytes.
struct Huella {
  bool valida = false;
  unsigned long long dispositivo = 0, nodo = 0;
  long long tamano = 0;
  long long mtimeSeg = 0, mtimeNs = 0, ctimeSeg = 0, ctimeNs = 0;
};

bool MismaHuella(const Huella& a, const Huella& b);

// The file was interrupted (the caller's `interrumpido` said so) while it
// was being read or written; nothing was changed.
struct Interrupcion {};

// What the caller lets the file code know and do: whether to stop (a
// signal arrived), and where a temporary file is announced so that a
// second signal can remove it. The test hook runs just before the new file
// takes the old one's place.
struct Vigia {
  bool (*interrumpido)() = nullptr;
  void (*temporal)(const char* ruta) = nullptr;
  void (*antesDeReemplazar)(const std::string& ruta) = nullptr;
};

// Reads every byte of the file ("-": standard input), at most
// MAX_DOCUMENTO of them. Only a regular file is opened: a folder, FIFO,
// device or socket is refused before any byte is read (a pipe can still
// come through standard input). The file's identity goes to `huella`.
// Raises ErrorArchivo or Interrupcion.
std::string LeerBytes(const std::string& ruta, Huella* huella, const Vigia& vigia);

// Replaces the file's content by `contenido` without ever leaving it half
// written: the bytes go to a new file in the same folder, which is flushed
// to disk and then put in the original's place (a symbolic link is
// followed and kept: the target changes, the link stays). Just before, the
// file must still be the one read (`huella`, and the same bytes as
// `leido`); and where the file system can swap two names at once, the file
// that was swapped out is checked again and swapped back if it changed in
// that last instant. Otherwise nothing changes. The new file keeps the
// original's permissions, owner, group and extended attributes; where it
// could not (another owner, a group the user is not in, attributes that
// cannot be copied) or where the swap would split the file from its other
// names (hard links), the file is refused and left as it was. The
// temporary file is removed on every failure and on an interruption.
// Raises ErrorArchivo or Interrupcion.
void ReemplazarArchivo(const std::string& ruta, const std::string& leido, const Huella& huella,
                       const std::string& contenido, const Vigia& vigia);

// Whether a file may be written at `ruta`: 0 when nothing is there yet or
// it is (through any links) a regular file; EISDIR or LECTURA_NO_REGULAR
// for a folder, FIFO, device or socket, which must never be replaced by a
// file; another errno value when the path cannot be looked at.
int ComprobarDestino(const std::string& ruta);

// Why writing a file at `ruta` would fail (an errno value: the folder is
// missing or not writable, the file is read-only, the disk is full), or 0
// when no reason is seen; for a message after a failed write.
int DiagnosticarEscritura(const std::string& ruta);

// The identity of the file at `ruta` now (not valid when it cannot be
// looked at).
Huella HuellaActual(const std::string& ruta);

}  // namespace orvanta
