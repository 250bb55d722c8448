// SPDX-License-Identifier: GPL-3.0-or-later
// The Spanish messages for files: one table of causes (errno values and the
// reader's own reasons) for both front ends, and the exception that carries
// a message around a file's name.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace orvanta {

// The cause of a failed file operation, as a phrase in UTF-8 without a
// capital or a full stop («no existe», «permiso denegado»): an errno value,
// or LECTURA_NO_REGULAR / LECTURA_DEMASIADO_GRANDE of the safe reader.
std::string CausaArchivo(int err);

// The platform error number for a file failure: 53 (not found), 70
// (permission) or 75 (any other).
std::int32_t NumeroErrorArchivo(int err);

// What a person can do after a failed save, as a sentence («Guárdelo en
// otra carpeta con «Guardar como…».»), or "" when nothing useful is known.
// An err of 0 (the system's reason was not diagnosed) gets the advice that
// fits any cause.
std::string ConsejoGuardar(int err);

// A failure of a file operation: a UTF-8 message around a file name that is
// kept as given (bytes of the file system), so that each front end can show
// the name in its own way. The message reads «antes» «ruta» «despues» with
// no full stop: a terminal line as it stands, a window's sentence with one
// added.
class ErrorArchivo : public std::runtime_error {
 public:
  explicit ErrorArchivo(std::string antes, std::string ruta = "", std::string despues = "",
                        int err = 0)
      : std::runtime_error(antes + ruta + despues),
        antes_(std::move(antes)),
        ruta_(std::move(ruta)),
        despues_(std::move(despues)),
        err_(err) {}
  const std::string& Antes() const { return antes_; }
  const std::string& Ruta() const { return ruta_; }
  const std::string& Despues() const { return despues_; }
  // The errno value (or reader's reason) behind it; 0 when there is none.
  int Errno() const { return err_; }
  std::int32_t Numero() const { return NumeroErrorArchivo(err_); }

 private:
  std::string antes_, ruta_, despues_;
  int err_;
};

// Raises «<accion> «ruta»: <causa>», e.g. accion "No se puede abrir".
[[noreturn]] void FalloArchivo(const std::string& accion, const std::string& ruta, int err);

}  // namespace orvanta
