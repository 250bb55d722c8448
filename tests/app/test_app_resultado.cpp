// SPDX-License-Identifier: GPL-3.0-or-later
// The window's result block and messages for what the engine decides: the
// natural order of the unknowns and the word on the decimal separator. The
// parts are found by object name and the end of a solve is awaited, so the
// test holds whether the solve runs on the interface thread or on a worker.
#include <QAction>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/NumberText.h"

using namespace orvanta;

class PruebaResultado : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  EditorTexto* Edit() { return b->ventana->findChild<EditorTexto*>(QStringLiteral("Edit")); }
  QAction* Resolver() { return b->ventana->findChild<QAction*>(QStringLiteral("mnResolver")); }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() { b = std::make_unique<Banco>(); }
  void cleanup() {
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void ordenNatural() {
    QVERIFY(Edit() != nullptr && Resolver() != nullptr);
    const QString sistema = QStringLiteral("x10 = 3\nx2 = 2\nX01 + x1 = 8\nx1 = 1");
    Edit()->setPlainText(sistema);
    Resolver()->trigger();
    QTRY_VERIFY(Edit()->toPlainText().size() > sistema.size());
    QCOMPARE(Edit()->toPlainText(),
             sistema + QStringLiteral("\n\n// Sistema compatible determinado. Soluciones:\n\n"
                                      "// X01 = 7\n// x1 = 1\n// x2 = 2\n// x10 = 3"));
    QVERIFY(b->svc.mensajes.isEmpty());
  }

  void pistaDelSeparador_data() {
    QTest::addColumn<char>("sep");
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("coma") << ',' << QStringLiteral("x + y = 1.5\ny = 2")
                          << QStringLiteral("Error en línea 1, columna 10: Se esperaba el final de la ecuación "
                                            "y se encontró «.». El separador decimal en uso es la coma («,»).");
    QTest::newRow("punto") << '.' << QStringLiteral("x + y = 1,5\ny = 2")
                           << QStringLiteral("Error en línea 1, columna 10: Se esperaba el final de la ecuación "
                                             "y se encontró «,». El separador decimal en uso es el punto («.»).");
    QTest::newRow("sin pista") << ',' << QStringLiteral("x + y = 1,5\ny = 2;")
                               << QStringLiteral("Error en línea 2, columna 6: Se esperaba el final de la ecuación "
                                                               "y se encontró «;»");
  }
  void pistaDelSeparador() {
    QFETCH(char, sep);
    QFETCH(QString, sistema);
    QFETCH(QString, mensaje);
    SetDecimalSeparator(sep);
    Edit()->setPlainText(sistema);
    Resolver()->trigger();
    QTRY_COMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, mensaje);
    QCOMPARE(Edit()->toPlainText(), sistema);
  }
};

QTEST_MAIN(PruebaResultado)
#include "test_app_resultado.moc"
