// SPDX-License-Identifier: GPL-3.0-or-later
// «Resolver paso a paso», the panel «Pasos» and «Comprobar una solución…»,
// driven through the window's actions: the steps come from the worker, the
// document changes only on «Insertar en el documento», and the check
// answers through a message box.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/PanelPasos.h"
#include "app/frmComprobar.h"
#include "app/frmMain.h"
#include "methods/Pasos.h"
#include "platform/NumberText.h"
#include "render/TextoPasos.h"
#include "solver/Resolver.h"

using namespace orvanta;

// Runs a real window through its named actions and compares panel text, document, clipboard,
// printed file and recorded messages with what each case expects. Each test gets its own Banco
// from init(), and v() always refers to the window of the current one. Most solves go through
// Ejecutar(), which triggers an action and waits for ResolucionTerminada, so the checks after it
// see finished results. The decimal separator is process-wide state that cleanup() resets, while
// saved settings outlive a single test.
class PruebaPasos : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  // Looks the window up on every call, so it follows a replaced bench; a reference kept across
  // b.reset() would dangle.
  frmMain& v() { return *b->ventana; }
  QString Texto() { return Editor(v())->toPlainText(); }

  // Returns false for a missing or disabled action, or if the solve has not ended within 120 s, so
  // callers wrap it in QVERIFY.
  bool Ejecutar(const char* accion) {
    // The spy must exist before the trigger, or a signal emitted during trigger() would be lost.
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    QAction* a = Accion(v(), accion);
    if (a == nullptr || !a->isEnabled()) return false;
    a->trigger();
    // The count is tested first because wait() only notices a new emission and would time out
    // after one that already came.
    return fin.count() > 0 || fin.wait(120000);
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() { b = std::make_unique<Banco>(); }
  void cleanup() {
    // Read before the bench is destroyed and checked last: a failing QVERIFY2 returns at once and
    // would skip the resets.
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void pasosEnElPanelSinTocarElDocumento() {
    SetDecimalSeparator(',');
    const QString sistema = QStringLiteral("2*x + y = 3\nx - y = 0,5");
    Editor(v())->setPlainText(sistema);
    Editor(v())->document()->setModified(false);
    Accion(v(), "mnPasos_gauss-jordan")->trigger();
    QVERIFY(Ejecutar("mnResolverPasos"));
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(Texto(), sistema);
    QVERIFY(!v().Modificado());
    auto* panel = Parte<PanelPasos>(v(), "panelPasos");
    QVERIFY(panel != nullptr && !panel->isHidden());
    QCOMPARE(panel->MetodoElegido(), Metodo::GaussJordan);
    // The panel shows what the engine writes for the same text and options.
    Opciones o;
    o.separador = ',';
    const std::string motor = TextoMotor(sistema);
    const Pasos p = CalcularPasos(Resolver(motor, o), motor, Metodo::GaussJordan, false);
    QCOMPARE(panel->TextoCopiable(), TextoDeMotor(TextoPasos(p)));
    QVERIFY(Parte<QTextBrowser>(v(), "txtPasos")->toPlainText().contains(QStringLiteral("Gauss-Jordan")));
    Parte<QPushButton>(v(), "cmdCopiar")->click();
    QCOMPARE(QApplication::clipboard()->text(), panel->TextoCopiable());
    Parte<QPushButton>(v(), "cmdCopiarLatex")->click();
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("% Orvanta: amsmath")));
    // Inserted: the steps, then the block, as one edit.
    Parte<QPushButton>(v(), "cmdInsertar")->click();
    QVERIFY(Texto().startsWith(sistema + QStringLiteral("\n\n// Pasos: Método de Gauss-Jordan\n")));
    // Adding the equations gives 3x = 3,5, so x = 1,1666… and y = 3 - 2x = 0,6666…, both written
    // with 15 significant digits.
    QVERIFY(Texto().endsWith(QStringLiteral("\n\n// Sistema compatible determinado. Soluciones:\n\n"
                                            "// x = 1,16666666666667\n// y = 0,666666666666667")));
    // A single undo must restore the text exactly; two separate edits would leave the steps
    // behind.
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Texto(), sistema);
  }

  void pasosConElParametroEnLasEntradas() {
    SetDecimalSeparator(',');
    // The determinant is (m-1)²(m+2), so m = 1 and m = -2 are the special values looked for below.
    const QString sistema = QStringLiteral("Parámetro: m\nm*x + y + z = 1\nx + m*y + z = m\nx + y + m*z = m^2");
    Editor(v())->setPlainText(sistema);
    Accion(v(), "mnPasos_gauss")->trigger();
    QVERIFY(Ejecutar("mnResolverPasos"));
    QVERIFY(b->svc.mensajes.isEmpty());
    auto* panel = Parte<PanelPasos>(v(), "panelPasos");
    QVERIFY(panel != nullptr && !panel->isHidden());
    Opciones o;
    o.separador = ',';
    const std::string motor = TextoMotor(sistema);
    const Pasos p = CalcularPasos(Resolver(motor, o), motor, Metodo::Gauss, false);
    // Ensures the parametric branch was taken; the text comparison alone would also pass if both
    // sides lacked it.
    QVERIFY(p.parametrico != nullptr);
    QCOMPARE(panel->TextoCopiable(), TextoDeMotor(TextoPasos(p)));
    const QString visto = Parte<QTextBrowser>(v(), "txtPasos")->toPlainText();
    QVERIFY2(visto.contains(QStringLiteral("El pivote -(m-1) de F2 se anula si m = 1")), qPrintable(visto));
    // This product uses the typographic minus and middle dot, unlike the ASCII hyphen in the pivot
    // sentence above.
    QVERIFY2(visto.contains(QStringLiteral("\u2212(m+2)\u00B7(m\u22121)")), qPrintable(visto));
    QVERIFY(visto.contains(QStringLiteral("Con m = -2:")));
  }

  void imprimirLosPasosEnPdf() {
    Editor(v())->setPlainText(QStringLiteral("x + y = 3\nx - y = 1"));
    QVERIFY(Ejecutar("mnResolverPasos"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pasos.pdf"));
    // Redirects the printer to a file, so no dialog or device is needed. The file is opened right
    // after click(), so printing has to finish inside the handler.
    b->svc.imprimir = [&](QPrinter& p, bool) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    };
    Parte<QPushButton>(v(), "cmdImprimirPasos")->click();
    QVERIFY(b->svc.mensajes.isEmpty());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
  }

  void elMetodoSeRecuerda() {
    Accion(v(), "mnPasos_inversa")->trigger();
    Accion(v(), "mnPasosFracciones")->trigger();
    // Destroys the first window before the second is built; plain assignment would construct the
    // new one while the old still existed.
    b.reset();
    b = std::make_unique<Banco>();
    QVERIFY(Accion(v(), "mnPasos_inversa")->isChecked());
    QVERIFY(Accion(v(), "mnPasosFracciones")->isChecked());
    // init() clears no settings, so the choices are put back for the tests that follow.
    Accion(v(), "mnPasos_gauss")->trigger();
    Accion(v(), "mnPasosFracciones")->trigger();
  }

  void otroMetodoDesdeElPanel() {
    Editor(v())->setPlainText(QStringLiteral("x + y = 3\nx - y = 1"));
    QVERIFY(Ejecutar("mnResolverPasos"));
    auto* panel = Parte<PanelPasos>(v(), "panelPasos");
    auto* combo = Parte<QComboBox>(v(), "cboMetodo");
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    combo->setCurrentIndex(combo->findData(static_cast<int>(Metodo::Cramer)));
    // setCurrentIndex() does not emit activated(), which Qt reserves for user choices, so it is
    // emitted by hand.
    emit combo->activated(combo->currentIndex());
    QVERIFY(fin.count() > 0 || fin.wait(120000));
    QVERIFY(panel->TextoCopiable().startsWith(QStringLiteral("// Pasos: Regla de Cramer")));
    QVERIFY(Accion(v(), "mnPasos_cramer")->isChecked());
  }

  void comprobarUnaSolucion_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("veredicto");
    QTest::newRow("la solución") << "2" << "1" << "Los valores son la solución del sistema";
    QTest::newRow("fracción") << "4/2" << "1,0" << "Los valores son la solución del sistema";
    // 1 + 1 = 2 instead of 3 and 1 - 1 = 0 instead of 1, so both equations are named.
    QTest::newRow("no") << "1" << "1" << "Los valores no son solución: no cumplen las ecuaciones n.º 1 y 2";
  }
  void comprobarUnaSolucion() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, veredicto);
    SetDecimalSeparator(',');
    const QString sistema = QStringLiteral("x + y = 3\nx - y = 1");
    Editor(v())->setPlainText(sistema);
    b->svc.dialogo = [&](QDialog& d) {
      // The cast relies on mnComprobar opening no other kind of dialog.
      auto& c = static_cast<frmComprobar&>(d);
      c.Campo(0)->setText(x);
      c.Campo(1)->setText(y);
      return int(QDialog::Accepted);
    };
    QVERIFY(Ejecutar("mnComprobar"));
    QCOMPARE(Texto(), sistema);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QVERIFY2(b->svc.mensajes[0].texto.endsWith(veredicto), qPrintable(b->svc.mensajes[0].texto));
    QVERIFY(b->svc.mensajes[0].texto.startsWith(QStringLiteral("Ecuación n.º 1: x + y = 3 -> ")));
  }
};

QTEST_MAIN(PruebaPasos)
#include "test_app_pasos.moc"
