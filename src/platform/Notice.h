// SPDX-License-Identifier: GPL-3.0-or-later
// Notices: the engine's few message boxes go through a handler that the front
// end installs (the window shows a QMessageBox, the command-line solver writes
// to standard error, tests record them).
#pragma once

#include <functional>
#include <string>

namespace orvanta {

enum class IconoAviso { Ninguno, Critico, Exclamacion, Informacion, Pregunta };

// texto and titulo are Windows-1252; an empty titulo means the application's
// title ("Orvanta").
using ManejadorAvisos =
    std::function<void(const std::string& texto, IconoAviso icono, const std::string& titulo)>;

void MostrarAviso(const std::string& texto, IconoAviso icono, const std::string& titulo = "");

// Installs a handler and returns the previous one; an empty handler restores
// the default (standard error, UTF-8).
ManejadorAvisos InstalarManejadorAvisos(ManejadorAvisos handler);

inline constexpr const char* APP_TITLE = "Orvanta";

}  // namespace orvanta
