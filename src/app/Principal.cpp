// SPDX-License-Identifier: GPL-3.0-or-later
// Principal: start-up of the desktop program. Creates the main window, shows
// it and runs the event loop until it is closed. "orvanta ARCHIVO" opens
// that document; "orvanta --version" prints the version and the licence
// without opening a window (so it works without a display too).
#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "app/ServiciosQt.h"
#include "app/frmMain.h"

namespace orvanta {
// The one main window of the program.
frmMain* VentanaPrincipal = nullptr;
}  // namespace orvanta

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    const bool escrito =
        std::fputs("orvanta " ORVANTA_VERSION "\n"
                   "Licencia GPLv3+: GPL de GNU versión 3 o posterior "
                   "<https://gnu.org/licenses/gpl.html>.\n"
                   "Esto es software libre: puede modificarlo y redistribuirlo.\n"
                   "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n",
                   stdout) >= 0;
    return std::fflush(stdout) == 0 && escrito ? 0 : 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  QApplication::setOrganizationName(QStringLiteral("Orvanta"));
  QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("orvanta"));
  InicializarRecursosOrvanta();

  // Qt's own dialogs and menus (file, print and font dialogs, the editor's
  // context menu) in Spanish, like the rest of the program.
  QTranslator traduccionQt;
  if (traduccionQt.load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&traduccionQt);
  }

  orvanta::ServiciosQt servicios;
  orvanta::frmMain ventana(servicios);
  orvanta::VentanaPrincipal = &ventana;
  ventana.show();

  const QStringList argumentos = QApplication::arguments();
  if (argumentos.size() > 1) ventana.AbrirAlInicio(argumentos.at(1));

  return QApplication::exec();
}
