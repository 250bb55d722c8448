// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of messages to the terminal's character set, which is read
// once from the locale (LC_ALL, LC_CTYPE, LANG).
#include "cli/Terminal.h"

#include <langinfo.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <memory>

#include "platform/Text1252.h"

namespace orvanta::cli {

namespace {

// The character set named by the locale variable in force for LC_CTYPE
// («es_ES.UTF-8» names «UTF-8»); "" when it names none.
std::string JuegoNombrado() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* valor = std::getenv(variable);
    if (valor == nullptr || *valor == '\0') continue;
    std::string nombre(valor);
    const std::size_t punto = nombre.find('.');
    if (punto == std::string::npos) return "";
    return nombre.substr(punto + 1, nombre.find('@', punto) - punto - 1);
  }
  return "";
}

std::string JuegoDelTerminal() {
  static const std::string juego = [] {
    // A locale that the C library has not generated (a Spanish desktop's
    // «es_ES.UTF-8» on a machine with only C.UTF-8) leaves the C library in
    // ASCII; the terminal still uses the set that the locale's name gives.
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
      const std::string nombrado = JuegoNombrado();
      if (!nombrado.empty()) return nombrado;
    }
    const char* nombre = nl_langinfo(CODESET);
    return std::string(nombre != nullptr ? nombre : "");
  }();
  return juego;
}

bool EsUtf8(const std::string& juego) {
  std::string s;
  for (char c : juego) {
    if (c != '-' && c != '_') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s == "utf8";
}

// UTF-8 -> the terminal's set through ICU, "?" for the unrepresentable.
std::string Convertir(std::string_view utf8, const std::string& juego) {
  UErrorCode estado = U_ZERO_ERROR;
  std::int32_t largo = 0;
  u_strFromUTF8WithSub(nullptr, 0, &largo, utf8.data(), static_cast<std::int32_t>(utf8.size()),
                       0xFFFD, nullptr, &estado);
  estado = U_ZERO_ERROR;
  std::u16string unicode(static_cast<std::size_t>(largo), u'\0');
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(unicode.data()), largo, nullptr, utf8.data(),
                       static_cast<std::int32_t>(utf8.size()), 0xFFFD, nullptr, &estado);
  if (U_FAILURE(estado)) return std::string(utf8);
  UConverter* destino = ucnv_open(juego.c_str(), &estado);
  if (U_FAILURE(estado) || destino == nullptr) return std::string(utf8);
  std::unique_ptr<UConverter, void (*)(UConverter*)> cerrar(destino, ucnv_close);
  ucnv_setSubstChars(destino, "?", 1, &estado);
  estado = U_ZERO_ERROR;
  std::string salida(unicode.size() * 4 + 4, '\0');
  const std::int32_t n =
      ucnv_fromUChars(destino, salida.data(), static_cast<std::int32_t>(salida.size()),
                      reinterpret_cast<const UChar*>(unicode.data()),
                      static_cast<std::int32_t>(unicode.size()), &estado);
  if (U_FAILURE(estado)) return std::string(utf8);
  salida.resize(static_cast<std::size_t>(n));
  return salida;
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

}  // namespace

std::string ParaTerminal(std::string_view utf8) {
  const std::string juego = JuegoDelTerminal();
  if (juego.empty() || EsUtf8(juego)) return std::string(utf8);
  return Convertir(utf8, juego);
}

std::string ParaTerminal1252(std::string_view cp1252) { return ParaTerminal(ToUtf8(cp1252)); }

void EscribirError(const std::string& bytes) { (void)EscribirTodo(STDERR_FILENO, bytes); }

bool EscribirSalida(const std::string& bytes) { return EscribirTodo(STDOUT_FILENO, bytes); }

}  // namespace orvanta::cli
