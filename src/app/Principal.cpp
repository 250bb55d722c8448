// SPDX-License-Identifier: GPL-3.0-or-later
// Principal: start-up of the desktop program. Answers --help and --version
// without a window, creates the main window (and one more per document
// named after the first), offers what a crash left unsaved, and runs the
// event loop until the last window has closed.
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <cstdio>

#include "app/Arranque.h"
#include "app/ServiciosQt.h"
#include "app/Traducciones.h"
#include "app/frmMain.h"

namespace orvanta {
// The one main window of the program.
// A guarded pointer: with several windows the first may close before the
// others.
QPointer<frmMain> VentanaPrincipal;
}  // namespace orvanta

int main(int argc, char* argv[]) {
  using namespace orvanta;
  // Before any window system is touched, so they work without a display.
  if (PideAyudaOVersion(argc, argv)) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos.append(QString::fromLocal8Bit(argv[i]));
    const LineaDeOrdenes l = LeerLineaDeOrdenes(argumentos);
    const QString texto = l.ayuda ? TextoAyudaVentana() : TextoVersionVentana();
    std::fputs(texto.toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  QApplication::setOrganizationName(QStringLiteral("Orvanta"));
  QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("orvanta"));
  InicializarRecursosOrvanta();

  const LineaDeOrdenes l = LeerLineaDeOrdenes(QApplication::arguments().mid(1));
  if (!l.error.isEmpty()) {
    std::fputs(l.error.toLocal8Bit().constData(), stderr);
    return 2;
  }

  // Qt's own dialogs and menus (file, print and font dialogs, the editor's
  // context menu) and the key names in Spanish, like the rest of the
  // program, whatever the locale: the program has no other language.
  InstalarTraducciones();

  ServiciosQt servicios;
  Ventanas ventanas(servicios);
  VentanaPrincipal = ventanas.Nueva();
  AbrirArchivos(ventanas, l.archivos);
  OfrecerRecuperacion(servicios, ventanas);

  return QApplication::exec();
}
