// SPDX-License-Identifier: GPL-3.0-or-later
// A solve on the worker: the window keeps running, nothing typed meanwhile
// reaches the document, a cancelled solve leaves it byte for byte as it
// was, one solve at a time, and the decimal separator setting.
//
// ORVANTA_INCOGNITAS=800 runs the responsiveness case on a dense system of
// that many unknowns and reports the longest gap between timer ticks.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/Resolucion.h"
#include "app/EditorTexto.h"
#include "app/frmConfig.h"
#include "app/frmMain.h"
#include "platform/Cancel.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

#include <thread>

using namespace orvanta;

namespace {

// A dense system of n unknowns with one solution (diagonally dominant).
QString SistemaDenso(int n) {
  QStringList lineas;
  for (int i = 1; i <= n; ++i) {
    QStringList terminos;
    for (int j = 1; j <= n; ++j) {
      const int c = i == j ? n : (i * j) % 5;
      if (c != 0) terminos << QStringLiteral("%1*x%2").arg(c).arg(j);
    }
    lineas << terminos.join(QStringLiteral(" + ")) + QStringLiteral(" = %1").arg(i);
  }
  return lineas.join(QLatin1Char('\n'));
}

// A chain x1 … xn that takes the solver a while (about 2 s at 800).
QString SistemaCadena(int n) {
  QStringList lineas;
  for (int i = 1; i < n; ++i) lineas << QStringLiteral("2*x%1 - x%2 = %1").arg(i).arg(i + 1);
  lineas << QStringLiteral("x%1 + x1 = 1").arg(n);
  return lineas.join(QLatin1Char('\n'));
}

// Holds every solve open on its worker until released or cancelled: the
// worker waits in the engine's cancellation checks, so a test can act during
// a solve whatever the speed of the engine.
struct Retencion {
  std::shared_ptr<std::atomic<bool>> liberar = std::make_shared<std::atomic<bool>>(false);
  // ms > 0: the hold also ends by itself after that many milliseconds.
  explicit Retencion(int ms = 0) {
    Resolucion::AntesDeResolver([l = liberar, ms] {
      QElapsedTimer t;
      t.start();
      while (!l->load() && (ms == 0 || t.elapsed() < ms)) {
        CheckCancel();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  // Releases the solves held so far; later ones run at once.
  void Liberar() {
    liberar->store(true);
    Resolucion::AntesDeResolver({});
  }
};

// Counts timer ticks and keeps the longest gap between two of them.
struct Pulso {
  QTimer timer;
  QElapsedTimer reloj;
  qint64 ultimo = 0;
  qint64 mayorHueco = 0;
  int ticks = 0;
  Pulso() {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 t = reloj.elapsed();
      mayorHueco = std::max(mayorHueco, t - ultimo);
      ultimo = t;
      ++ticks;
    });
  }
  void Empezar() {
    reloj.start();
    ultimo = 0;
    timer.start();
  }
};

}  // namespace

class PruebaResolucion : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  frmMain& v() { return *b->ventana; }
  QString Texto() { return Editor(v())->Texto(); }

  void Mostrar() {
    v().show();
    v().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v()));
  }

  // Starts a solve that stays open until `retencion` is released or the
  // solve is cancelled.
  std::unique_ptr<Retencion> retencion;
  void EmpezarLarga() {
    retencion = std::make_unique<Retencion>();
    Editor(v())->setPlainText(SistemaCadena(800));
    Editor(v())->document()->setModified(false);
    Accion(v(), "mnResolver")->trigger();
    QVERIFY(v().Resolviendo());
  }

  void EsperarFin() {
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    if (v().Resolviendo()) QVERIFY(fin.wait(120000));
    QVERIFY(!v().Resolviendo());
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    {
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->clear();
      s->sync();
    }
    b = std::make_unique<Banco>();
  }
  void cleanup() {
    if (retencion) retencion->Liberar();
    Resolucion::AntesDeResolver({});
    QString faltas = b->Faltas();
    b.reset();
    retencion.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void laVentanaSigueVivaMientrasResuelve() {
    const int n = qEnvironmentVariableIntValue("ORVANTA_INCOGNITAS");
    const QString sistema = n > 0 ? SistemaDenso(n) : SistemaCadena(400);
    // Without a size asked for, the solve is held open for 300 ms at least.
    if (n <= 0) retencion = std::make_unique<Retencion>(300);
    Editor(v())->setPlainText(sistema);
    Mostrar();
    Pulso pulso;
    pulso.Empezar();
    QElapsedTimer duracion;
    duracion.start();
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    Accion(v(), "mnResolver")->trigger();
    // Meanwhile: read-only editor, no second solve, progress and «Cancelar».
    QVERIFY(v().Resolviendo());
    QVERIFY(Editor(v())->isReadOnly());
    for (const char* a : {"mnResolver", "mnuFileNew", "mnuFileOpen", "mnConfiguración",
                          "mnuEditPaste", "mnuEditUndo", "mnuEditReplace"}) {
      QVERIFY2(!Accion(v(), a)->isEnabled(), a);
    }
    QVERIFY(Accion(v(), "mnCancelar")->isEnabled());
    QVERIFY(Parte<QPushButton>(v(), "cmdCancelar")->isVisible());
    QLabel* progreso = Parte<QLabel>(v(), "panelProgreso");
    QVERIFY(progreso->isVisible());
    QVERIFY2(QRegularExpression("^Resolviendo… \\d+ s$").match(progreso->text()).hasMatch(),
             qPrintable(progreso->text()));
    // The window repaints while the worker runs.
    v().grab();
    QVERIFY(fin.wait(120000));
    pulso.timer.stop();
    const qint64 ms = duracion.elapsed();
    qInfo("resolución de %s: %lld ms, %d pulsos, mayor hueco entre pulsos %lld ms",
          n > 0 ? qPrintable(QStringLiteral("%1 incógnitas (denso)").arg(n)) : "una cadena de 400",
          ms, pulso.ticks, pulso.mayorHueco);
    // A 10 ms timer went on firing: at least a few ticks during the solve.
    QVERIFY2(pulso.ticks >= 3, qPrintable(QString::number(pulso.ticks)));
    QVERIFY(b->svc.mensajes.isEmpty());
    QVERIFY(Texto().startsWith(QString(sistema).replace('\n', "\r\n") +
                               "\r\n\r\n// Sistema compatible determinado. Soluciones:"));
    QVERIFY(!Editor(v())->isReadOnly());
    QVERIFY(!progreso->isVisible());
    QVERIFY(!Parte<QPushButton>(v(), "cmdCancelar")->isVisible());
    QVERIFY(Accion(v(), "mnResolver")->isEnabled());
    QVERIFY(!Accion(v(), "mnCancelar")->isEnabled());
  }

  void loTecleadoMientrasResuelveNoLlega() {
    Mostrar();
    Editor(v())->setPlainText(SistemaCadena(400));
    Editor(v())->setFocus();
    const QString antes = Texto();
    retencion = std::make_unique<Retencion>();
    Accion(v(), "mnResolver")->trigger();
    QTest::keyClicks(Editor(v()), "abc");
    QTest::keyClick(Editor(v()), Qt::Key_Backspace);
    QTest::keySequence(Editor(v()), QKeySequence(Qt::CTRL | Qt::Key_V));
    retencion->Liberar();
    EsperarFin();
    QVERIFY(Texto().startsWith(antes + "\r\n\r\n// Sistema compatible determinado."));
    QVERIFY(!Texto().contains("abc"));
    // One «Deshacer» takes the whole block away again.
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Texto(), antes);
  }

  void cancelarDejaElDocumentoIgual_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("tecla Esc") << "Esc";
    QTest::newRow("botón Cancelar") << "boton";
    QTest::newRow("orden del menú") << "menu";
  }
  void cancelarDejaElDocumentoIgual() {
    QFETCH(QString, como);
    Mostrar();
    Editor(v())->setPlainText(SistemaCadena(800) + "\n// ñ · €");
    Editor(v())->insertPlainText("\n");  // changed, with something to undo
    Editor(v())->SelStart(7);
    const QString antes = Texto();
    const bool deshacer = Editor(v())->document()->isUndoAvailable();
    const int pasos = Editor(v())->document()->availableUndoSteps();
    retencion = std::make_unique<Retencion>();  // released only by «Cancelar»
    Accion(v(), "mnResolver")->trigger();
    QVERIFY(v().Resolviendo());
    QTest::qWait(50);
    QElapsedTimer espera;
    espera.start();
    if (como == "Esc") {
      Editor(v())->setFocus();
      QTest::keyClick(Editor(v()), Qt::Key_Escape);
    } else if (como == "boton") {
      QTest::mouseClick(Parte<QPushButton>(v(), "cmdCancelar"), Qt::LeftButton);
    } else {
      Accion(v(), "mnCancelar")->trigger();
    }
    EsperarFin();
    qInfo("del «Cancelar» al documento libre: %lld ms", espera.elapsed());
    QCOMPARE(Texto(), antes);
    QCOMPARE(Texto().toUtf8(), antes.toUtf8());
    QVERIFY(v().Modificado());
    QCOMPARE(Editor(v())->document()->isUndoAvailable(), deshacer);
    QCOMPARE(Editor(v())->document()->availableUndoSteps(), pasos);
    QCOMPARE(Editor(v())->SelStart(), 7);
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(Parte<QStatusBar>(v(), "sbStatusBar")->currentMessage(),
             QStringLiteral("Resolución cancelada."));
    // And the next solve runs normally.
    retencion->Liberar();
    Editor(v())->setPlainText("x+y=3\nx-y=1");
    QVERIFY(Resolver(v()));
    QVERIFY(Texto().endsWith("// x = 2\r\n// y = 1"));
  }

  void nuncaDosALaVez() {
    EmpezarLarga();
    const QString antes = Texto();
    // Neither the key, nor the action, nor a direct trigger starts another.
    Accion(v(), "mnResolver")->trigger();
    QTest::keyClick(&v(), Qt::Key_F5);
    retencion->Liberar();
    EsperarFin();
    QCOMPARE(Texto().count("// Sistema compatible"), 1);
    QVERIFY(Texto().startsWith(antes));
  }

  void cerrarMientrasResuelve() {
    // The question about changes comes first, while the solve goes on:
    // «Cancelar» leaves both as they were.
    EmpezarLarga();
    Editor(v())->document()->setModified(true);
    b->svc.respuestas = {Respuesta::Cancelar};
    QVERIFY(!v().close());
    QVERIFY(v().Resolviendo());
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].botones, Botones::GuardarNoGuardarCancelar);
    // Then the solve: «Esperar» keeps the window and the solve.
    b->svc.respuestas = {Respuesta::No};
    b->svc.elecciones = {"Esperar"};
    QVERIFY(!v().close());
    QVERIFY(v().Resolviendo());
    QCOMPARE(b->svc.mensajes.size(), 3);
    QCOMPARE(b->svc.mensajes[2].opciones, (QStringList{"Cerrar sin esperar", "Esperar"}));
    // Only «Cerrar sin esperar» stops it.
    b->svc.respuestas = {Respuesta::No};
    b->svc.elecciones = {"Cerrar sin esperar"};
    QVERIFY(v().close());
    QVERIFY(!v().Resolviendo());
    QCOMPARE(b->svc.mensajes.size(), 5);
    // Destroying a window in the middle of a solve waits for the worker.
    b->ventana = std::make_unique<frmMain>(b->svc);
    EmpezarLarga();
    b->ventana.reset();
    b->ventana = std::make_unique<frmMain>(b->svc);
  }

  void avisosDelMotorDesdeElTrabajador() {
    // A notice the engine raises while solving reaches the window's message
    // box on the interface thread, and the worker is not held up.
    std::thread trabajador([] { MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico); });
    trabajador.join();
    QTRY_COMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("Falta el mensaje de error"));
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Critico);
    QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
  }

  void separadorDecimal_data() {
    QTest::addColumn<char>("delSistema");  // the separator the locale gives
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("solucion");
    QTest::newRow("automático con coma") << ',' << "Automatico" << "2*x=1,5" << "// x = 0,75";
    QTest::newRow("automático con punto") << '.' << "Automatico" << "2*x=1.5" << "// x = 0.75";
    QTest::newRow("punto en un sistema con coma") << ',' << "Punto" << "2*x=1.5" << "// x = 0.75";
    QTest::newRow("coma en un sistema con punto") << '.' << "Coma" << "2*x=1,5" << "// x = 0,75";
    QTest::newRow("ajuste ilegible es automático") << ',' << "ambos" << "2*x=1,5" << "// x = 0,75";
  }
  void separadorDecimal() {
    QFETCH(char, delSistema);
    QFETCH(QString, ajuste);
    QFETCH(QString, sistema);
    QFETCH(QString, solucion);
    SetDecimalSeparator(delSistema);
    {
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->setValue("Settings/SeparadorDecimal", ajuste);
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    Editor(v())->setPlainText(sistema);
    QVERIFY(Resolver(v()));
    QVERIFY2(b->svc.mensajes.isEmpty(), qPrintable(b->svc.mensajes.value(0).texto));
    QVERIFY2(Editor(v())->toPlainText().endsWith(solucion), qPrintable(Editor(v())->toPlainText()));
    // The setting applies to the solve only: afterwards the process has the
    // separator it had, and no override where it had none.
    QCOMPARE(DecimalSeparator(), delSistema);
    QCOMPARE(DecimalSeparatorOverride(), delSistema);
    SetDecimalSeparator('\0');
    Editor(v())->setPlainText(sistema);
    QVERIFY(Resolver(v()));
    QCOMPARE(DecimalSeparatorOverride(), '\0');
  }

  void separadorDecimalEnLaConfiguracion() {
    SetDecimalSeparator(',');
    QStringList opciones;
    b->svc.dialogo = [&](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      for (int i = 0; i < c.cboSeparador->count(); ++i) opciones << c.cboSeparador->itemText(i);
      opciones << c.lblSeparador->text() << c.cboSeparador->currentText();
      c.cboSeparador->setCurrentIndex(2);
      c.cmdOk->click();
      return c.result();
    };
    Accion(v(), "mnConfiguración")->trigger();
    QCOMPARE(opciones, (QStringList{"Automático (según el idioma del sistema)", "Coma", "Punto",
                                    "&Separador decimal:",
                                    "Automático (según el idioma del sistema)"}));
    QCOMPARE(v().Separador(), SeparadorDecimal::Punto);
    {
      std::unique_ptr<QSettings> s(AbrirAjustes());
      QCOMPARE(s->value("Settings/SeparadorDecimal").toString(), QStringLiteral("Punto"));
    }
    Editor(v())->setPlainText("2*x=1.5");
    QVERIFY(Resolver(v()));
    QVERIFY(Editor(v())->toPlainText().endsWith("// x = 0.75"));
    // Kept for the next start; the dialog shows it; Cancelar changes nothing.
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(v().Separador(), SeparadorDecimal::Punto);
    QString mostrado;
    b->svc.dialogo = [&](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      mostrado = c.cboSeparador->currentText();
      c.cboSeparador->setCurrentIndex(1);
      c.cmdCancel->click();
      return c.result();
    };
    Accion(v(), "mnConfiguración")->trigger();
    QCOMPARE(mostrado, QStringLiteral("Punto"));
    QCOMPARE(v().Separador(), SeparadorDecimal::Punto);
  }
};

QTEST_MAIN(PruebaResolucion)
#include "test_app_resolucion.moc"
