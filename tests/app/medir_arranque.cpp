// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the time to the first window (not a test): what main() does —
// the application, Qt's Spanish translation, the window with its settings —
// until the window is exposed, then quits. medir_arranque [VECES]
#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QtTest>

#include <cstdio>

#include "app/ServiciosQt.h"
#include "app/Traducciones.h"
#include "app/frmMain.h"

int main(int argc, char* argv[]) {
  QElapsedTimer reloj;
  reloj.start();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanta"));
  QApplication::setOrganizationName(QStringLiteral("Orvanta"));
  InicializarRecursosOrvanta();
  orvanta::InstalarTraducciones();
  const qint64 aplicacion = reloj.elapsed();
  orvanta::ServiciosQt servicios;
  orvanta::frmMain ventana(servicios);
  const qint64 construida = reloj.elapsed();
  ventana.show();
  if (!QTest::qWaitForWindowExposed(&ventana)) return 1;
  const qint64 expuesta = reloj.elapsed();
  std::printf("aplicación %lld ms, ventana construida %lld ms, ventana en pantalla %lld ms\n",
              aplicacion, construida, expuesta);
  return 0;
}
