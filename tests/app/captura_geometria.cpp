// SPDX-License-Identifier: GPL-3.0-or-later
// Saves screenshots of the panel «Interpretación geométrica» for the
// documentation (run on a display with OpenGL, such as xvfb-run):
// captura_geometria CARPETA [SISTEMA...] → geometria-rectas.png,
// geometria-planos.png [, geometria-1.png...]
#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/PanelGeometria.h"
#include "app/frmMain.h"

using namespace orvanta;

namespace {

void Esperar(int ms) {
  for (int i = 0; i < ms / 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

void Capturar(frmMain& v, const QString& sistema, const QString& archivo) {
  Editor(v)->setPlainText(sistema);
  Resolver(v);
  Editor(v)->SelStart(0);
  Esperar(800);
  // The screen's pixels: the 3D view is a window of its own that grab()
  // would leave blank.
  QScreen* pantalla = v.screen();
  const QRect marco = v.frameGeometry();
  pantalla->grabWindow(0, marco.x(), marco.y(), marco.width(), marco.height()).save(archivo);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  AjustesTemporales();
  InicializarRecursosOrvanta();
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  ServiciosPrueba svc;
  frmMain v(svc);
  v.setGeometry(40, 40, 1100, 600);
  v.show();
  Accion(v, "mnInterpretacionGeometrica")->trigger();
  if (auto* panel = v.findChild<PanelGeometria*>()) v.resizeDocks({panel}, {620}, Qt::Horizontal);
  Capturar(v,
           QStringLiteral("// Dos rectas del plano\n"
                          "2*x + y = 5\n"
                          "x - y = 1"),
           carpeta + QStringLiteral("/geometria-rectas.png"));
  Capturar(v,
           QStringLiteral("// Tres planos del espacio\n"
                          "x + y + z = 6\n"
                          "x - y + 2*z = 5\n"
                          "2*x + 3*z = 11"),
           carpeta + QStringLiteral("/geometria-planos.png"));
  // Further arguments: more systems («\n» between equations), one picture each.
  for (int i = 2; i < argc; ++i)
    Capturar(v, QString::fromLocal8Bit(argv[i]).replace(QStringLiteral("\\n"), QStringLiteral("\n")),
             carpeta + QStringLiteral("/geometria-%1.png").arg(i - 1));
  for (const auto& m : svc.mensajes) qWarning("%s", qPrintable(m.texto));
  return 0;
}
