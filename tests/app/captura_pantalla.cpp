// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a screenshot of the main window with a solved system, for the
// documentation: captura_pantalla ARCHIVO.png [ayuda.png [CARPETA for the dialogs]]
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/VentanaAyuda.h"
#include "app/frmMain.h"

using namespace orvanta;

// Drives one window through its own actions and saves what it shows, with each further argument
// adding a step. It always solves a small system and grabs the window; a second name adds the help
// window, and a folder adds the dialogs. Those reach the svc.dialogo callback instead of running
// modally, so it must be set before their actions are triggered. Messages the double recorded are
// printed at the end.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  AjustesTemporales();
  InicializarRecursosOrvanta();
  ServiciosPrueba svc;
  frmMain v(svc);
  v.resize(760, 520);
  // Substituting gives 4*blas + 100 = 1200, so blas = 275, ana = 550 and carmen = 375.
  Editor(v)->setPlainText(QStringLiteral(
      "// Reparto de 1200 € entre tres socios:\n"
      "// Ana recibe el doble que Blas y Carmen, 100 € más que Blas.\n"
      "ana + blas + carmen = 1200\n"
      "ana = 2*blas\n"
      "carmen = blas + 100"));
  v.show();
  Resolver(v);
  Editor(v)->SelStart(0);
  QApplication::processEvents();
  v.grab().save(QString::fromLocal8Bit(argv[1]));
  if (argc > 2) {
    v.CarpetaAyuda(QStringLiteral(ORVANTA_FUENTE_AYUDA));
    Accion(v, "mnuHelpContents")->trigger();
    if (v.findChild<VentanaAyuda*>() != nullptr) {
      v.findChild<VentanaAyuda*>()->resize(900, 600);
      v.findChild<VentanaAyuda*>()->AbrirPagina(2);
      QApplication::processEvents();
      v.findChild<VentanaAyuda*>()->grab().save(QString::fromLocal8Bit(argv[2]));
    }
  }
  if (argc > 3) {
    // The two dialogs, as the commands show them.
    const QString carpeta = QString::fromLocal8Bit(argv[3]);
    svc.dialogo = [&](QDialog& d) {
      d.show();
      QApplication::processEvents();
      d.grab().save(carpeta + QLatin1Char('/') + d.objectName() + QStringLiteral(".png"));
      d.hide();
      // 0 is QDialog::Rejected, so the command sees a cancelled dialog.
      return 0;
    };
    Accion(v, "mnConfiguración")->trigger();
    Accion(v, "mnuHelpAbout")->trigger();
  }
  for (const auto& m : svc.mensajes) qWarning("%s", qPrintable(m.texto));
  return 0;
}
