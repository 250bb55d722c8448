// SPDX-License-Identifier: GPL-3.0-or-later
// A window run as a child of a test, to be killed: hijo_ventana TEXTO
// types TEXTO into a new window, writes its recovery copy, says «listo» on
// standard output and waits. The test gives it its settings and data
// folders through the environment.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "ServiciosPrueba.h"
#include "app/Arranque.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InicializarRecursosOrvanta();
  orvanta::ServiciosPrueba servicios;
  // A window as the program makes it (with its presence for others).
  orvanta::Ventanas ventanas(servicios);
  orvanta::frmMain& ventana = *ventanas.Nueva();
  orvanta::Editor(ventana)->insertPlainText(QString::fromUtf8(argc > 1 ? argv[1] : "x+y=1"));
  ventana.IntervaloAutoguardado(50);
  QTimer listo;
  QObject::connect(&listo, &QTimer::timeout, [&] {
    if (!ventana.CopiaRecuperacion().Existe()) return;
    std::puts("listo");
    std::fflush(stdout);
    listo.stop();
  });
  listo.start(20);
  return QApplication::exec();
}
