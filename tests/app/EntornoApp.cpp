// SPDX-License-Identifier: GPL-3.0-or-later
// The surroundings of every window test program, set before main() runs.
#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvanta {

namespace {

// A test program started by hand, from any folder, gets what CTest would
// give it: no display needed, and settings in a fresh folder of its own,
// never the user's.
struct EntornoDePrueba {
  std::filesystem::path carpeta;
  EntornoDePrueba() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string plantilla = (std::filesystem::temp_directory_path() / "orvanta-ajustes-XXXXXX").string();
    if (mkdtemp(plantilla.data()) != nullptr) {
      carpeta = plantilla;
      qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(plantilla));
    }
  }
  ~EntornoDePrueba() {
    std::error_code ec;
    if (!carpeta.empty()) std::filesystem::remove_all(carpeta, ec);
  }
};
const EntornoDePrueba entorno;

}  // namespace

}  // namespace orvanta
