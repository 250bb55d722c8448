// SPDX-License-Identifier: GPL-3.0-or-later
// A smoke test of the window under a real X server and window manager
// (started by humo-x11.sh): open a document, type, F5, save, and recover
// the copy of a window that was killed.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "ServiciosPrueba.h"
#include "app/Arranque.h"
#include "app/EditorTexto.h"
#include "app/Recuperacion.h"
#include "app/frmMain.h"

using namespace orvanta;

// Exercises the window with real key events, where focus and activation depend on the X server and
// window manager. One test takes a document from opening through solving to the saved bytes; the
// other kills a child process and recovers its text in a new window. Both wait on signals or
// conditions with a time limit, because the results arrive through the event loop or from another
// process.
class HumoX11 : public QObject {
  Q_OBJECT
  QTemporaryDir dir;

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
    // Under another platform plugin, such as offscreen, the tests would not touch the X server at
    // all.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  void abrirTeclearResolverGuardar() {
    const QString doc = dir.filePath("humo.txt");
    {
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x+y=3\n") == 6);
    }
    Banco b;
    b.ventana->show();
    QVERIFY(QTest::qWaitForWindowActive(b.ventana.get()));
    b.svc.abrir = {doc};
    QTest::keyClick(b.ventana.get(), Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(Editor(*b.ventana)->toPlainText(), QStringLiteral("x+y=3\n"));
    // The file ends in a line break, so the typed equation becomes the second line.
    Editor(*b.ventana)->moveCursor(QTextCursor::End);
    QTest::keyClicks(Editor(*b.ventana), "x-y=1");
    QSignalSpy fin(b.ventana.get(), &frmMain::ResolucionTerminada);
    QTest::keyClick(Editor(*b.ventana), Qt::Key_F5);
    QVERIFY(fin.count() > 0 || fin.wait(30000));
    QVERIFY(Editor(*b.ventana)->toPlainText().endsWith("// x = 2\n// y = 1"));
    QTest::keyClick(Editor(*b.ventana), Qt::Key_S, Qt::ControlModifier);
    QFile f(doc);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The document was read with plain \n breaks but is written with \r\n.
    QVERIFY(f.readAll().startsWith("x+y=3\r\nx-y=1\r\n\r\n// Sistema compatible determinado."));
    QVERIFY(!b.ventana->Modificado());
    QVERIFY2(b.Faltas().isEmpty(), qPrintable(b.Faltas()));
  }

  void recuperarTrasMatar() {
    QProcess hijo;
    hijo.start(QCoreApplication::applicationDirPath() + "/hijo_ventana", {"a+b=2"});
    QVERIFY(hijo.waitForStarted(10000));
    QByteArray salida;
    // At most 200 waits of 100 ms, about 20 seconds; output may come in pieces, so it is gathered
    // before the search.
    for (int i = 0; i < 200 && !salida.contains("listo"); ++i) {
      hijo.waitForReadyRead(100);
      salida += hijo.readAllStandardOutput();
    }
    QVERIFY(salida.contains("listo"));
    ::kill(static_cast<pid_t>(hijo.processId()), SIGKILL);
    // SIGKILL lets the child clean up nothing, so its recovery copy stays; the wait makes sure the
    // process is gone before recovery looks for it.
    QVERIFY(hijo.waitForFinished(10000));
    ServiciosPrueba svc;
    svc.elecciones = {"Recuperar"};
    Ventanas ventanas(svc);
    ventanas.Nueva();
    OfrecerRecuperacion(svc, ventanas);
    QCOMPARE(Editor(*ventanas.Todas().first())->toPlainText(), QStringLiteral("a+b=2"));
    svc.respuestas = {Respuesta::No};
    for (frmMain* v : ventanas.Todas()) v->close();
  }
};

QTEST_MAIN(HumoX11)
#include "humo_x11.moc"
