// SPDX-License-Identifier: GPL-3.0-or-later
// Platform error table and raisers.
#include "platform/Error.h"

#include <cerrno>

#include "platform/Text1252.h"

namespace orvanta {

// Turns failure numbers into exceptions: RaiseFileError reduces an errno value to a platform
// number, RaisePlatform pairs that number with its text from PlatformDescription, and the result
// is thrown as an Error. The constructor copies description into the runtime_error base before
// moving it into the member; bases are initialized before members, so the base still sees the full
// text.
Error::Error(std::int32_t number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

std::string PlatformDescription(std::int32_t number) {
  const char* utf8 = "";
  switch (number) {
    case ERR_ARGUMENTO: utf8 = "Llamada a procedimiento o argumento no válidos"; break;
    case ERR_DESBORDAMIENTO: utf8 = "Desbordamiento"; break;
    case ERR_MEMORIA: utf8 = "Memoria insuficiente"; break;
    case ERR_SUBINDICE: utf8 = "El subíndice está fuera del intervalo"; break;
    case ERR_DIVISION_CERO: utf8 = "División por cero"; break;
    case ERR_TIPOS: utf8 = "No coinciden los tipos"; break;
    case ERR_INTERRUPCION: utf8 = "Operación cancelada por el usuario"; break;
    case ERR_PILA: utf8 = "Espacio de pila insuficiente"; break;
    case ERR_ARCHIVO_NO_ENCONTRADO: utf8 = "No se encontró el archivo"; break;
    case ERR_PERMISO: utf8 = "Permiso denegado"; break;
    case ERR_RUTA: utf8 = "Error de acceso a la ruta o el archivo"; break;
    default: break;
  }
  return T(utf8);
}

void RaisePlatform(std::int32_t number) {
  throw Error(number, PLATFORM_SOURCE, PlatformDescription(number));
}

void RaiseFileError(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      // RaisePlatform never returns, so control cannot fall into the next case.
      RaisePlatform(ERR_ARCHIVO_NO_ENCONTRADO);
    case EACCES:
    case EPERM:
    case EROFS:
      RaisePlatform(ERR_PERMISO);
    default:
      // Any other errno value, such as EIO or EISDIR, ends up as the general path error.
      RaisePlatform(ERR_RUTA);
  }
}

}  // namespace orvanta
