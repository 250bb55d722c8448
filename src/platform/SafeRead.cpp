// SPDX-License-Identifier: GPL-3.0-or-later
// Non-blocking, bounded reading of documents.
#include "platform/SafeRead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/Limits.h"

namespace orvanta {

namespace {

int Clasificar(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return LECTURA_NO_REGULAR;
  return 0;
}

}  // namespace

int AbrirDocumentoSeguro(const std::string& ruta, struct stat& info, int& err) {
  // A first look spares a device the open itself; the check on the open
  // descriptor closes the gap in which the path could change.
  if (::stat(ruta.c_str(), &info) != 0) {
    err = errno;
    return -1;
  }
  if ((err = Clasificar(info)) != 0) return -1;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  if (::fstat(fd, &info) != 0 || (err = Clasificar(info)) != 0) {
    if (err == 0) err = errno;
    ::close(fd);
    return -1;
  }
  const int banderas = ::fcntl(fd, F_GETFL);
  if (banderas >= 0) (void)::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK);
  err = 0;
  return fd;
}

int LeerAcotado(int fd, std::string& bytes, bool (*interrumpido)()) {
  bytes.clear();
  std::vector<char> bloque(1 << 16);
  while (true) {
    // One byte past the limit is enough to know the document is too large.
    const std::size_t falta = MAX_DOCUMENTO + 1 - bytes.size();
    const ssize_t n = ::read(fd, bloque.data(), std::min(bloque.size(), falta));
    if (n < 0) {
      if (errno == EINTR && !(interrumpido != nullptr && interrumpido())) continue;
      return errno;
    }
    if (n == 0) return 0;
    bytes.append(bloque.data(), static_cast<std::size_t>(n));
    if (bytes.size() > MAX_DOCUMENTO) {
      bytes.clear();
      bytes.shrink_to_fit();
      return LECTURA_DEMASIADO_GRANDE;
    }
  }
}

int LeerDocumentoSeguro(const std::string& ruta, std::string& bytes, struct stat& info,
                        bool (*interrumpido)()) {
  int err = 0;
  const int fd = AbrirDocumentoSeguro(ruta, info, err);
  if (fd < 0) return err;
  err = LeerAcotado(fd, bytes, interrumpido);
  ::close(fd);
  return err;
}

}  // namespace orvanta
