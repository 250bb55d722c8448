// SPDX-License-Identifier: GPL-3.0-or-later
// Documents on disk: whole-file reading, the choice of encoding, and the
// safe rewrite (temporary file in the same folder, flush, rename).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace orvanta::cli {

enum class Codificacion { Automatica, Cp1252, Utf8 };

// A failure of a file operation: a UTF-8 message around a file name that is
// kept as given (bytes in the terminal's own set).
class ErrorArchivo : public std::runtime_error {
 public:
  ErrorArchivo(std::string antes, std::string ruta = "", std::string despues = "")
      : std::runtime_error(antes + ruta + despues),
        antes_(std::move(antes)),
        ruta_(std::move(ruta)),
        despues_(std::move(despues)) {}
  const std::string& Antes() const { return antes_; }
  const std::string& Ruta() const { return ruta_; }
  const std::string& Despues() const { return despues_; }

 private:
  std::string antes_, ruta_, despues_;
};

// The identity of a document when it was read: a rewrite goes ahead only
// if the file is still this one, with the same bytes.
struct Huella {
  bool valida = false;
  unsigned long long dispositivo = 0, nodo = 0;
  long long tamano = 0;
  long long mtimeSeg = 0, mtimeNs = 0, ctimeSeg = 0, ctimeNs = 0;
};

// The program was interrupted (SIGINT, SIGTERM, SIGHUP) while reading or
// writing a file; nothing was changed.
struct Interrupcion {};

// Reads every byte of the file ("-": standard input), at most
// MAX_DOCUMENTO of them. Only a regular file is opened: a folder, FIFO,
// device or socket named as ARCHIVO is refused before any byte is read (a
// pipe can still come through standard input). The file's identity goes to
// `huella`.
std::string LeerBytes(const std::string& ruta, Huella* huella = nullptr);

// The encoding in which the bytes are read: the forced one, or UTF-8 when
// they are valid UTF-8 with a non-ASCII character, else Windows-1252.
Codificacion Detectar(const std::string& bytes, Codificacion pedida);

// The document text (Windows-1252) from its bytes; a UTF-8 byte-order mark
// is skipped. Invalid UTF-8 under a forced UTF-8 raises ErrorArchivo.
std::string Decodificar(const std::string& bytes, Codificacion codificacion);

// A Windows-1252 text in the document's encoding.
std::string Codificar(const std::string& cp1252, Codificacion codificacion);

// Replaces the file's content by `contenido` without ever leaving it half
// written: the bytes go to a new file in the same folder, which is flushed
// to disk and then renamed over the original (a symbolic link is followed
// and kept: the target changes, the link stays). Just before the rename the
// file must still be the one read (`huella`, and the same bytes as
// `leido`); otherwise nothing changes. The new file keeps the original's
// permissions, owner, group and extended attributes; where it could not
// (another owner, a group the user is not in, attributes that cannot be
// copied) or where a rename would split the file from its other names
// (hard links), the file is refused and left as it was. The temporary file
// is removed on every failure and on an interruption.
void ReemplazarArchivo(const std::string& ruta, const std::string& leido, const Huella& huella,
                       const std::string& contenido);

}  // namespace orvanta::cli
