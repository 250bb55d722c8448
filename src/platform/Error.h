// SPDX-License-Identifier: GPL-3.0-or-later
// The one exception type of the program, and the platform's run-time errors.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace orvanta {

// Base of class-defined error numbers (hexadecimal 80040000); a class error is
// ERROR_BASE + its code (513 and up).
constexpr std::int32_t ERROR_BASE = -2147221504;

// Number, Source and Description of a failure. Source and Description are
// Windows-1252 texts, like every engine string.
class Error : public std::runtime_error {
 public:
  Error(std::int32_t number, std::string source, std::string description);

  std::int32_t Number() const { return number_; }
  const std::string& Source() const { return source_; }
  const std::string& Description() const { return description_; }

 private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
};

// Run-time errors of the platform; they keep their small numbers.
enum PlatformError : std::int32_t {
  ERR_ARGUMENTO = 5,         // invalid procedure call or argument
  ERR_DESBORDAMIENTO = 6,    // overflow
  ERR_MEMORIA = 7,           // out of memory (an allocation of the exact arithmetic failed)
  ERR_SUBINDICE = 9,         // subscript out of range
  ERR_DIVISION_CERO = 11,    // division by zero
  ERR_TIPOS = 13,            // type mismatch (a text that is not a number)
  ERR_INTERRUPCION = 18,     // the user interrupted the operation (CheckCancel)
  ERR_PILA = 28,             // out of stack space
  ERR_ARCHIVO_NO_ENCONTRADO = 53,
  ERR_PERMISO = 70,
  ERR_RUTA = 75,             // path/file access error
};

// Source used for platform errors.
inline constexpr const char* PLATFORM_SOURCE = "Orvanta";

// Spanish description (Windows-1252) of a platform error; "" for an unknown one.
std::string PlatformDescription(std::int32_t number);

// Raises the platform error `number` with its Source and Description.
[[noreturn]] void RaisePlatform(std::int32_t number);

// Raises a platform file error for the errno value `err` (53, 70 or 75).
[[noreturn]] void RaiseFileError(int err);

}  // namespace orvanta
