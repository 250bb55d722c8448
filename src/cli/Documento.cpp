// Reading and safe rewriting of documents.
#include "cli/Documento.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Text1252.h"

namespace orvanta::cli {

namespace {

std::string Causa(int err) {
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
    default: return std::string("error del sistema ") + std::to_string(err);
  }
}

[[noreturn]] void Fallo(const std::string& accion, const std::string& ruta, int err) {
  throw ErrorArchivo(accion + " «", ruta, "»: " + Causa(err));
}

bool EsUtf8Valido(const std::string& bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return LooksLikeUtf8(bytes);
  }
  return true;
}

bool EscribirTodo(int fd, const std::string& bytes) {
  std::size_t hecho = 0;
  while (hecho < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    hecho += static_cast<std::size_t>(n);
  }
  return true;
}

std::string Carpeta(const std::string& ruta) {
  const std::size_t barra = ruta.rfind('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return ruta.substr(0, barra);
}

}  // namespace

std::string LeerBytes(const std::string& ruta) {
  const bool entrada = ruta == "-";
  int fd = STDIN_FILENO;
  if (!entrada) {
    fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fallo("No se puede abrir", ruta, errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      Fallo("No se puede leer", ruta, EISDIR);
    }
  }
  std::string bytes;
  std::vector<char> bloque(1 << 16);
  while (true) {
    const ssize_t n = ::read(fd, bloque.data(), bloque.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      if (entrada) throw ErrorArchivo("No se puede leer la entrada estándar: " + Causa(err));
      ::close(fd);
      Fallo("No se puede leer", ruta, err);
    }
    if (n == 0) break;
    bytes.append(bloque.data(), static_cast<std::size_t>(n));
  }
  if (!entrada) ::close(fd);
  return bytes;
}

Codificacion Detectar(const std::string& bytes, Codificacion pedida) {
  if (pedida != Codificacion::Automatica) return pedida;
  return LooksLikeUtf8(bytes) ? Codificacion::Utf8 : Codificacion::Cp1252;
}

std::string Decodificar(const std::string& bytes, Codificacion codificacion) {
  if (codificacion != Codificacion::Utf8) return bytes;
  if (!EsUtf8Valido(bytes)) throw ErrorArchivo("El documento no está codificado en UTF-8 válido");
  std::string_view texto(bytes);
  if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
  return T(texto);
}

std::string Codificar(const std::string& cp1252, Codificacion codificacion) {
  return codificacion == Codificacion::Utf8 ? ToUtf8(cp1252) : cp1252;
}

void ReemplazarArchivo(const std::string& ruta, const std::string& contenido) {
  // Write next to the file itself, not next to a link that points to it.
  char real[PATH_MAX];
  if (::realpath(ruta.c_str(), real) == nullptr) Fallo("No se puede escribir", ruta, errno);
  const std::string destino(real);
  struct stat st {};
  if (::stat(destino.c_str(), &st) != 0) Fallo("No se puede escribir", ruta, errno);
  if (!S_ISREG(st.st_mode)) throw ErrorArchivo("No se puede escribir «", ruta, "»: no es un archivo normal");
  if (::access(destino.c_str(), W_OK) != 0) Fallo("No se puede escribir", ruta, errno);

  const std::string carpeta = Carpeta(destino);
  std::string plantilla = carpeta + "/.orvanta-XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  const int fd = ::mkstemp(nombre.data());
  if (fd < 0) Fallo("No se puede crear un archivo temporal en", carpeta, errno);
  const std::string temporal(nombre.data());
  auto abandonar = [&](int err) {
    ::close(fd);
    ::unlink(temporal.c_str());
    Fallo("No se puede escribir", ruta, err);
  };
  if (!EscribirTodo(fd, contenido)) abandonar(errno);
  (void)::fchmod(fd, st.st_mode & 07777);
  if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    // Not the owner: the copy stays ours, with the original's permissions.
  }
  if (::fsync(fd) != 0) abandonar(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporal.c_str());
    Fallo("No se puede escribir", ruta, err);
  }
  if (::rename(temporal.c_str(), destino.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporal.c_str());
    Fallo("No se puede escribir", ruta, err);
  }
  const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

}  // namespace orvanta::cli
