// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: the file form of the buffer. LoadFile and SaveFile move the exact
// bytes in blocks of 256 (SaveFile writes the remainder one byte at a time);
// every failure of the file system reaches the caller as a platform file error.
//
// Folder src/lexer/: the lexer layer, above numbers/ and below symbolic/,
// conversions/ and analysis/, which all read text through it.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

#include "lexer/CAnaLex.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

constexpr std::size_t kBloque = 256;

struct CerrarArchivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

// Opens a file whose name is a Windows-1252 text; the file system takes UTF-8.
Archivo Abrir(const std::string& nombre, const char* modo) {
  errno = 0;
  std::FILE* f = std::fopen(ToUtf8(nombre).c_str(), modo);
  if (f == nullptr) RaiseFileError(errno != 0 ? errno : EIO);
  return Archivo(f);
}

[[noreturn]] void FalloES() { RaiseFileError(errno != 0 ? errno : EIO); }

}  // namespace

void CAnaLex::LoadFile(const std::string& nombreArchivo) {
  Archivo f = Abrir(nombreArchivo, "rb");
  struct stat st {};
  if (fstat(fileno(f.get()), &st) != 0) FalloES();
  if (S_ISDIR(st.st_mode)) RaiseFileError(EISDIR);
  if (st.st_size > std::numeric_limits<std::int32_t>::max()) RaisePlatform(ERR_DESBORDAMIENTO);

  // Read into a new buffer first, so a failed read leaves the old text. The
  // file is read to its end rather than to the length stat reported, which
  // is 0 for many special files.
  std::string datos;
  datos.reserve(static_cast<std::size_t>(st.st_size));
  char bloque[kBloque];
  errno = 0;
  for (;;) {
    const std::size_t leidos = std::fread(bloque, 1, kBloque, f.get());
    if (leidos > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - datos.size())
      RaisePlatform(ERR_DESBORDAMIENTO);
    datos.append(bloque, leidos);
    if (leidos < kBloque) break;
  }
  if (std::ferror(f.get())) FalloES();
  f.reset();
  buffer_ = std::move(datos);
  Reiniciar();
}

void CAnaLex::SaveFile(const std::string& nombreArchivo) const {
  Archivo f = Abrir(nombreArchivo, "wb");
  const std::size_t n = buffer_.size();
  std::size_t hecho = 0;
  errno = 0;
  while (n - hecho >= kBloque) {
    if (std::fwrite(buffer_.data() + hecho, 1, kBloque, f.get()) != kBloque) FalloES();
    hecho += kBloque;
  }
  while (hecho < n) {
    if (std::fputc(static_cast<unsigned char>(buffer_[hecho]), f.get()) == EOF) FalloES();
    ++hecho;
  }
  // Closing flushes: a full disk shows here.
  std::FILE* raw = f.release();
  if (std::fclose(raw) != 0) FalloES();
}

}  // namespace orvanta
