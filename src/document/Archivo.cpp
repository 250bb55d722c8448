// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and safe rewriting of documents.
#include "document/Archivo.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "document/ErroresArchivo.h"
#include "platform/Limits.h"
#include "platform/SafeRead.h"

namespace orvanta {

namespace {

bool EscribirTodo(int fd, std::string_view bytes) {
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

Huella HuellaDe(const struct stat& st) {
  Huella h;
  h.valida = true;
  h.dispositivo = static_cast<unsigned long long>(st.st_dev);
  h.nodo = static_cast<unsigned long long>(st.st_ino);
  h.tamano = static_cast<long long>(st.st_size);
  h.mtimeSeg = static_cast<long long>(st.st_mtim.tv_sec);
  h.mtimeNs = static_cast<long long>(st.st_mtim.tv_nsec);
  h.ctimeSeg = static_cast<long long>(st.st_ctim.tv_sec);
  h.ctimeNs = static_cast<long long>(st.st_ctim.tv_nsec);
  return h;
}

}  // namespace

bool MismaHuella(const Huella& a, const Huella& b) {
  return a.valida && b.valida && a.dispositivo == b.dispositivo && a.nodo == b.nodo &&
         a.tamano == b.tamano && a.mtimeSeg == b.mtimeSeg && a.mtimeNs == b.mtimeNs &&
         a.ctimeSeg == b.ctimeSeg && a.ctimeNs == b.ctimeNs;
}

std::string LeerBytes(const std::string& ruta, Huella* huella, const Vigia& vigia) {
  auto Interrumpido = [&] { return vigia.interrumpido != nullptr && vigia.interrumpido(); };
  std::string bytes;
  if (ruta == "-") {
    const int err = LeerAcotado(STDIN_FILENO, bytes, vigia.interrumpido);
    if (err == EINTR && Interrumpido()) throw Interrupcion{};
    if (err != 0) throw ErrorArchivo("No se puede leer la entrada estándar: " + CausaArchivo(err), "", "", err);
    return bytes;
  }
  struct stat st {};
  int err = 0;
  const int fd = AbrirDocumentoSeguro(ruta, st, err);
  if (fd < 0) {
    if (err == EISDIR || err == LECTURA_NO_REGULAR) FalloArchivo("No se puede leer", ruta, err);
    FalloArchivo("No se puede abrir", ruta, err);
  }
  // A regular file says its size: one past the maximum is refused unread.
  if (static_cast<unsigned long long>(st.st_size) > MAX_DOCUMENTO) {
    ::close(fd);
    FalloArchivo("No se puede leer", ruta, LECTURA_DEMASIADO_GRANDE);
  }
  err = LeerAcotado(fd, bytes, vigia.interrumpido);
  ::close(fd);
  if (err == EINTR && Interrumpido()) throw Interrupcion{};
  if (err != 0) FalloArchivo("No se puede leer", ruta, err);
  if (huella != nullptr) *huella = HuellaDe(st);
  return bytes;
}

namespace {

// Copies every extended attribute of `origen` to `destino` (ACLs included);
// false when one cannot be read or set. A file system without extended
// attributes has none to copy.
bool CopiarAtributos(int origen, int destino) {
  ssize_t largo = ::flistxattr(origen, nullptr, 0);
  if (largo < 0) return errno == ENOTSUP;
  if (largo == 0) return true;
  std::vector<char> nombres(static_cast<std::size_t>(largo));
  largo = ::flistxattr(origen, nombres.data(), nombres.size());
  if (largo < 0) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(largo);) {
    const char* nombre = nombres.data() + i;
    i += std::strlen(nombre) + 1;
    const ssize_t n = ::fgetxattr(origen, nombre, nullptr, 0);
    if (n < 0) return false;
    std::vector<char> valor(static_cast<std::size_t>(n) + 1);
    const ssize_t m = ::fgetxattr(origen, nombre, valor.data(), valor.size());
    if (m < 0) return false;
    // One the new file already has with that value (a security label the
    // system gives every file of the folder) needs no setting, which an
    // ordinary user might not be allowed.
    std::vector<char> actual(valor.size() + 1);
    const ssize_t k = ::fgetxattr(destino, nombre, actual.data(), actual.size());
    if (k == m && std::equal(valor.begin(), valor.begin() + m, actual.begin())) continue;
    if (::fsetxattr(destino, nombre, valor.data(), static_cast<std::size_t>(m), 0) != 0) return false;
  }
  return true;
}

// True when the file at `ruta` is still the one read: same identity, size
// and times, and the same bytes.
bool SigueIgual(const std::string& ruta, const std::string& leido, const Huella& huella) {
  struct stat st {};
  int err = 0;
  const int fd = AbrirDocumentoSeguro(ruta, st, err);
  if (fd < 0) return false;
  std::string ahora;
  const int r = LeerAcotado(fd, ahora);
  struct stat despues {};
  const bool estable = ::fstat(fd, &despues) == 0 && MismaHuella(HuellaDe(st), HuellaDe(despues));
  ::close(fd);
  return r == 0 && estable && MismaHuella(HuellaDe(st), huella) && ahora == leido;
}

// True when the file that the swap took out of the document's place is
// still the one read. The swap itself changed its status time, so this
// look leaves that out.
bool SinCambiosTrasCanje(const std::string& ruta, const std::string& leido, const Huella& huella) {
  struct stat st {};
  int err = 0;
  const int fd = AbrirDocumentoSeguro(ruta, st, err);
  if (fd < 0) return false;
  std::string ahora;
  const int r = LeerAcotado(fd, ahora);
  ::close(fd);
  Huella h = HuellaDe(st);
  h.ctimeSeg = huella.ctimeSeg;
  h.ctimeNs = huella.ctimeNs;
  return r == 0 && MismaHuella(h, huella) && ahora == leido;
}

// Puts the new file `temporal` in the place of `destino`. Where the file
// system can swap two names in one step, it does, and then looks once more
// at the old file: one that another program changed after the last look
// is swapped back, so that its change is not lost. Elsewhere, a rename.
template <typename Abandonar>
void Colocar(const std::string& temporal, const std::string& destino, const std::string& leido,
             const Huella& huella, const std::string& ruta, Abandonar&& abandonar) {
  if (::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, destino.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) abandonar(errno);
    if (::rename(temporal.c_str(), destino.c_str()) != 0) abandonar(errno);
    return;
  }
  if (!SinCambiosTrasCanje(temporal, leido, huella)) {
    if (::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, destino.c_str(), RENAME_EXCHANGE) == 0) {
      ::unlink(temporal.c_str());
      throw ErrorArchivo("El archivo «", ruta, "» ha cambiado mientras se resolvía; no se ha modificado");
    }
    // The other program's version stays beside the document, named.
    throw ErrorArchivo("El archivo «", ruta,
                       "» ha cambiado mientras se escribía; su versión anterior se ha guardado en «" +
                           temporal + "»");
  }
  ::unlink(temporal.c_str());
}

}  // namespace

void ReemplazarArchivo(const std::string& ruta, const std::string& leido, const Huella& huella,
                       const std::string& contenido, const Vigia& vigia) {
  auto Interrumpido = [&] { return vigia.interrumpido != nullptr && vigia.interrumpido(); };
  auto RegistrarTemporal = [&](const char* nombre) {
    if (vigia.temporal != nullptr) vigia.temporal(nombre);
  };
  // Write next to the file itself, not next to a link that points to it.
  char real[PATH_MAX];
  if (::realpath(ruta.c_str(), real) == nullptr) FalloArchivo("No se puede escribir", ruta, errno);
  const std::string destino(real);
  struct stat st {};
  int errAbrir = 0;
  const int original = AbrirDocumentoSeguro(destino, st, errAbrir);
  if (original < 0) {
    if (errAbrir == LECTURA_NO_REGULAR || errAbrir == EISDIR) {
      FalloArchivo("No se puede escribir", ruta, LECTURA_NO_REGULAR);
    }
    FalloArchivo("No se puede escribir", ruta, errAbrir);
  }
  struct Cerrar {
    int fd;
    ~Cerrar() { ::close(fd); }
  } cerrarOriginal{original};
  if (!MismaHuella(HuellaDe(st), huella)) {
    throw ErrorArchivo("El archivo «", ruta, "» ha cambiado mientras se resolvía; no se ha modificado");
  }
  if (::access(destino.c_str(), W_OK) != 0) FalloArchivo("No se puede escribir", ruta, errno);
  // A rename gives the path a new file: the file's other names would keep
  // the old content.
  if (st.st_nlink > 1) {
    throw ErrorArchivo("No se puede escribir «", ruta,
                       "»: tiene varios enlaces físicos, que dejarían de compartir su contenido; "
                       "no se ha modificado");
  }

  const std::string carpeta = Carpeta(destino);
  // The new content goes first to a file without a name (O_TMPFILE), which
  // a kill at any moment cannot leave behind; it gets its temporary name
  // only for the instant before the rename. Where the file system has no
  // such files, a named temporary file from the start.
  std::string temporal;
  int fd = -1;
  const bool conProc = ::access("/proc/self/fd", X_OK) == 0;
  if (conProc) {
    fd = ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
      FalloArchivo("No se puede crear un archivo temporal en", carpeta, errno);
    }
  }
  const bool anonimo = fd >= 0;
  if (!anonimo) {
    std::string plantilla = carpeta + "/.orvanta-XXXXXX";
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    fd = ::mkostemp(nombre.data(), O_CLOEXEC);
    if (fd < 0) FalloArchivo("No se puede crear un archivo temporal en", carpeta, errno);
    temporal = nombre.data();
    RegistrarTemporal(temporal.c_str());
  }
  bool abierto = true;
  auto descartar = [&] {
    if (abierto) ::close(fd);
    abierto = false;
    if (!temporal.empty()) ::unlink(temporal.c_str());
    RegistrarTemporal(nullptr);
  };
  auto abandonar = [&](int err) {
    descartar();
    if (Interrumpido()) throw Interrupcion{};
    FalloArchivo("No se puede escribir", ruta, err);
  };
  auto rechazar = [&](const char* motivo) {
    descartar();
    throw ErrorArchivo("No se puede escribir «", ruta, std::string("»: ") + motivo + "; no se ha modificado",
                       EPERM);
  };

  // Owner and group first (a change of owner clears the set-id bits), then
  // the permissions, then the attributes (an ACL among them).
  const bool otroDueno = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
  if (otroDueno && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    rechazar("pertenece a otro usuario o grupo, que la copia no podría conservar");
  }
  if (::fchmod(fd, st.st_mode & 07777) != 0) abandonar(errno);
  if (!CopiarAtributos(original, fd)) rechazar("sus atributos extendidos no se pueden conservar");

  // The bytes in blocks, so that an interruption is seen between them.
  constexpr std::size_t kBloque = 1 << 20;
  for (std::size_t hecho = 0; hecho < contenido.size(); hecho += kBloque) {
    if (Interrumpido()) abandonar(EINTR);
    const std::size_t n = std::min(kBloque, contenido.size() - hecho);
    if (!EscribirTodo(fd, std::string_view(contenido).substr(hecho, n))) abandonar(errno);
  }
  if (::fsync(fd) != 0) abandonar(errno);
  if (Interrumpido()) abandonar(EINTR);

  // The last look before the rename: another program may have written the
  // file while it was being solved.
  if (!SigueIgual(destino, leido, huella)) {
    descartar();
    throw ErrorArchivo("El archivo «", ruta, "» ha cambiado mientras se resolvía; no se ha modificado");
  }
  if (Interrumpido()) abandonar(EINTR);
  if (anonimo) {
    // A name next to the document, for the rename.
    const std::string enlace = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned intento = 0;; ++intento) {
      const std::string nombre = carpeta + "/.orvanta-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(intento);
      RegistrarTemporal(nombre.c_str());
      if (::linkat(AT_FDCWD, enlace.c_str(), AT_FDCWD, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporal = nombre;
        break;
      }
      RegistrarTemporal(nullptr);
      if (errno != EEXIST || intento > 100) abandonar(errno);
    }
  }
  abierto = false;
  if (::close(fd) != 0) abandonar(errno);
  if (vigia.antesDeReemplazar != nullptr) vigia.antesDeReemplazar(destino);
  Colocar(temporal, destino, leido, huella, ruta, abandonar);
  RegistrarTemporal(nullptr);
  const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

int ComprobarDestino(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) {
    // Nothing there (a new file), unless a link points nowhere: writing
    // through it would create a file somewhere else.
    if (errno != ENOENT) return errno;
    return ::lstat(ruta.c_str(), &st) == 0 ? LECTURA_NO_REGULAR : 0;
  }
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return LECTURA_NO_REGULAR;
  return 0;
}

namespace {

// Whether the file system forbids changing `ruta` whatever its permissions
// say (the immutable or append-only attribute, which stops root too).
bool Protegido(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  int atributos = 0;
  const bool protegido =
      ::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0 && (atributos & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
  ::close(fd);
  return protegido;
}

// In a folder with the sticky bit only the owners of a file or of the
// folder may replace it.
bool AjenoEnCarpetaPegajosa(const struct stat& carpeta, const std::string& ruta) {
  if ((carpeta.st_mode & S_ISVTX) == 0 || ::geteuid() == 0 || carpeta.st_uid == ::geteuid()) return false;
  struct stat st {};
  return ::lstat(ruta.c_str(), &st) == 0 && st.st_uid != ::geteuid();
}

}  // namespace

int DiagnosticarEscritura(const std::string& ruta) {
  const int destino = ComprobarDestino(ruta);
  if (destino != 0) return destino;
  const std::string carpeta = Carpeta(ruta);
  struct stat st {};
  if (::stat(carpeta.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  if (::access(carpeta.c_str(), W_OK | X_OK) != 0) return errno;
  if (::access(ruta.c_str(), F_OK) == 0 && ::access(ruta.c_str(), W_OK) != 0) return errno;
  // A save writes a new file and renames it over the old one: both the
  // folder and the file must allow it.
  if (Protegido(carpeta) || Protegido(ruta) || AjenoEnCarpetaPegajosa(st, ruta)) return EPERM;
  struct statvfs vfs {};
  if (::statvfs(carpeta.c_str(), &vfs) == 0) {
    if ((vfs.f_flag & ST_RDONLY) != 0) return EROFS;
    if (vfs.f_bavail == 0) return ENOSPC;
  }
  return 0;
}

Huella HuellaActual(const std::string& ruta) {
  struct stat st {};
  if (::stat(ruta.c_str(), &st) != 0) return {};
  return HuellaDe(st);
}

}  // namespace orvanta
