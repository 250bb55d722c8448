// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of file-error messages.
#include "document/ErroresArchivo.h"

#include <cerrno>

#include "platform/Error.h"
#include "platform/SafeRead.h"

namespace orvanta {

// Maps the int code of a failed file operation to a cause, a platform error number and advice, and
// FalloArchivo wraps the cause in the exception it throws. The safe reader's own reasons travel in
// the same int as errno values, so they must stay distinct from them; a clash with a value listed
// here would be a duplicate case and not compile.
std::string CausaArchivo(int err) {
  switch (err) {
    case ENOENT: return "no existe";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EACCES:
    case EPERM: return "permiso denegado";
    case EISDIR: return "es una carpeta";
    case EROFS: return "el sistema de archivos es de solo lectura";
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha superado la cuota de disco";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ELOOP: return "demasiados enlaces simbólicos";
    case EIO: return "error de entrada/salida";
    case EFBIG: return "el archivo es demasiado grande";
    case EBUSY:
    case ETXTBSY: return "el archivo está en uso";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    case ENOMEM: return "memoria insuficiente";
    case LECTURA_NO_REGULAR: return "no es un archivo normal";
    case LECTURA_DEMASIADO_GRANDE: return "el documento supera el máximo de 64 MB";
    default: return "error del sistema " + std::to_string(err);
  }
}

// Whatever is not listed falls to ERR_RUTA, including 0, the reader's reasons and EROFS, although
// ConsejoGuardar groups EROFS with the permission errors.
std::int32_t NumeroErrorArchivo(int err) {
  if (err == ENOENT) return ERR_ARCHIVO_NO_ENCONTRADO;
  if (err == EACCES || err == EPERM) return ERR_PERMISO;
  return ERR_RUTA;
}

std::string ConsejoGuardar(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return "Guárdelo en otra carpeta con «Guardar como…».";
    case ENOSPC:
    case EDQUOT: return "Libere espacio en el disco o guárdelo en otro con «Guardar como…».";
    case ENOENT:
    case ENOTDIR: return "Elija una carpeta que exista con «Guardar como…».";
    case ENAMETOOLONG: return "Elija un nombre más corto con «Guardar como…».";
    case 0: return "Guárdelo en otra carpeta o con otro nombre con «Guardar como…».";
    // For causes such as EIO no advice is offered, so callers must cope with an empty string.
    default: return "";
  }
}

// The pieces go in separately so that the exception keeps the bare name apart from the message.
// With "No se puede abrir", "a.txt" and ENOENT, what() reads: No se puede abrir «a.txt»: no
// existe.
void FalloArchivo(const std::string& accion, const std::string& ruta, int err) {
  throw ErrorArchivo(accion + " «", ruta, "»: " + CausaArchivo(err), err);
}

}  // namespace orvanta
