// SPDX-License-Identifier: GPL-3.0-or-later
// The README's run command on a machine without a display: it says so,
// solves the example with orvanta-resolver and shows how to start the window,
// and ends well. The test runs the script on this build (ORVANTA_BUILD_DIR),
// so it neither installs nor builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Proceso.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaProgramas;
using prueba::EjecutarPrograma;

TEST(Arranque, SinPantallaResuelveElEjemploYExplicaComoAbrirLaVentana) {
  const fs::path raiz = ORVANTA_RAIZ;
  const fs::path build = CarpetaProgramas().parent_path();
  const bool hayVentana = fs::exists(CarpetaProgramas() / "orvanta");
  const prueba::Salida esperado = prueba::Resolutor({(raiz / "examples/sistema.txt").string()});
  ASSERT_EQ(esperado.estado, 0) << esperado.error;
  ASSERT_EQ(esperado.salida,
            "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n");

  // No display at all, and a Qt platform that shows nothing.
  for (const std::optional<std::string>& plataforma :
       {std::optional<std::string>(), std::optional<std::string>("offscreen")}) {
    SCOPED_TRACE(plataforma.value_or("(sin QT_QPA_PLATFORM)"));
    const prueba::Salida s = EjecutarPrograma(
        "bash", {(raiz / "scripts/build-and-run").string()}, "",
        {{"DISPLAY", std::nullopt},
         {"WAYLAND_DISPLAY", std::nullopt},
         {"QT_QPA_PLATFORM", plataforma},
         {"ORVANTA_BUILD_DIR", build.string()},
         {"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(s.estado, 0) << s.error;
    EXPECT_EQ(s.error, "");
    EXPECT_NE(s.salida.find(esperado.salida), std::string::npos) << s.salida;
    if (hayVentana) {
      EXPECT_EQ(s.salida.rfind("No hay pantalla gráfica (no están definidas DISPLAY ni "
                               "WAYLAND_DISPLAY)", 0),
                0u)
          << s.salida;
      EXPECT_NE(s.salida.find("/bin/orvanta "), std::string::npos) << s.salida;
    }
  }
}

}  // namespace
}  // namespace orvanta
