// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of orvanta-resolver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/Documento.h"

namespace orvanta::cli {

// What is printed: the result block (and the steps as comment lines), one
// JSON object, or a LaTeX fragment.
enum class Formato { Texto, Json, Latex };

struct Opciones {
  std::int16_t cifras = 10;
  bool fracciones = false;
  bool geometria = false;  // the block ends with the geometric position
  char separador = '\0';  // '\0': the locale's
  bool escribir = false;
  bool estadoPorTipo = false;  // exit status 4 and 5 for the kinds of system
  Codificacion codificacion = Codificacion::Automatica;
  // --pasos[=MÉTODO], --pasos-con-fracciones, --formato, --comprobar.
  bool pasos = false;
  std::string metodo = "gauss";
  bool pasosFracciones = false;
  Formato formato = Formato::Texto;
  bool comprobar = false;
  std::string valores;  // UTF-8, as given
  std::vector<std::string> parametros;  // --parametros m[,k], as typed (UTF-8)
  bool ayuda = false;
  bool version = false;
  std::vector<std::string> archivos = {"-"};  // "-": standard input
};

// Bad usage: a UTF-8 message for standard error (exit status 2).
struct ErrorUso {
  std::string mensaje;
};

// Reads the arguments (without the program name) with getopt_long: long
// options may be abbreviated while they stay unambiguous, take their value
// after "=" or in the next argument, and "--" ends them. Raises ErrorUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// The Spanish --help text (UTF-8).
std::string TextoAyuda();

// The Spanish --version text (UTF-8): the version and the licence.
std::string TextoVersion();

}  // namespace orvanta::cli
