// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt services: message boxes show the Spanish buttons and map the button
// pressed (or closing the box) to the answer.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/ServiciosQt.h"

using namespace orvanta;

class PruebaServicios : public QObject {
  Q_OBJECT

  // Presses `boton` (by its text, or Escape when empty) on the message box
  // once it is open, remembering the buttons it had.
  void Pulsar(const QString& boton, QStringList& vistos, QString& titulo, QMessageBox::Icon& icono) {
    QTimer::singleShot(0, this, [=, &vistos, &titulo, &icono] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caja == nullptr) return;
      titulo = caja->windowTitle();
      icono = caja->icon();
      for (QAbstractButton* b : caja->buttons()) vistos.append(b->text());
      if (boton.isEmpty()) {
        QTest::keyClick(caja, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* b : caja->buttons()) {
        if (b->text() == boton) b->click();
      }
    });
  }

 private slots:
  void mensajes_data() {
    QTest::addColumn<int>("botones");
    QTest::addColumn<QString>("pulsa");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QStringList>("textos");
    const QStringList snc{"&Sí", "&No", "Cancelar"};
    QTest::newRow("aceptar") << int(Botones::Aceptar) << "Aceptar" << int(Respuesta::Aceptar)
                             << QStringList{"Aceptar"};
    QTest::newRow("sí") << int(Botones::SiNoCancelar) << "&Sí" << int(Respuesta::Si) << snc;
    QTest::newRow("no") << int(Botones::SiNoCancelar) << "&No" << int(Respuesta::No) << snc;
    QTest::newRow("cancelar") << int(Botones::SiNoCancelar) << "Cancelar"
                              << int(Respuesta::Cancelar) << snc;
    QTest::newRow("cerrar es cancelar") << int(Botones::SiNoCancelar) << QString()
                                        << int(Respuesta::Cancelar) << snc;
    const QStringList gnc{"&Guardar", "&No guardar", "Cancelar"};
    const int g = int(Botones::GuardarNoGuardarCancelar);
    QTest::newRow("guardar") << g << "&Guardar" << int(Respuesta::Si) << gnc;
    QTest::newRow("no guardar") << g << "&No guardar" << int(Respuesta::No) << gnc;
    QTest::newRow("guardar: cancelar") << g << "Cancelar" << int(Respuesta::Cancelar) << gnc;
    QTest::newRow("guardar: escape es cancelar") << g << QString() << int(Respuesta::Cancelar) << gnc;
    QTest::newRow("sí/no cerrado es no") << int(Botones::SiNo) << QString() << int(Respuesta::No)
                                         << QStringList{"&Sí", "&No"};
  }
  void mensajes() {
    QFETCH(int, botones);
    QFETCH(QString, pulsa);
    QFETCH(int, respuesta);
    QFETCH(QStringList, textos);
    ServiciosQt s;
    QStringList vistos;
    QString titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    Pulsar(pulsa, vistos, titulo, icono);
    Respuesta r = s.Mensaje(nullptr, "¿Seguro?", Botones(botones), Icono::Exclamacion, "Orvanta");
    QCOMPARE(int(r), respuesta);
    vistos.sort();
    textos.sort();
    QCOMPARE(vistos, textos);
    QCOMPARE(titulo, QStringLiteral("Orvanta"));
    QCOMPARE(icono, QMessageBox::Warning);
  }
};

QTEST_MAIN(PruebaServicios)
#include "test_app_servicios.moc"
