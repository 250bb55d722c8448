// SPDX-License-Identifier: GPL-3.0-or-later
// Document conveniences: the title with the modified mark, recent
// documents, search and replace, zoom, the folders and names the dialogs
// propose, and the help window's keys.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/BarraBuscar.h"
#include "app/EditorTexto.h"
#include "app/VentanaAyuda.h"
#include "app/frmMain.h"

using namespace orvanta;

// Checks the window's conveniences through its actions, widgets and stored settings, as a user
// would meet them. Each test starts with emptied settings and a new Banco, queues the dialog
// answers it expects in b->svc, triggers actions and compares the visible state with what was
// stored. Answers must be queued before the action that needs them, since cleanup fails the test
// for any request left unanswered. The folder dir is shared by all the tests, so files written by
// one are still there for the next.
class PruebaComodidades : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::unique_ptr<Banco> b;
  // Looked up at each call because some tests replace b->ventana; a reference kept across that
  // would dangle.
  frmMain& v() { return *b->ventana; }
  QString Ruta(const QString& nombre) { return dir.filePath(nombre); }
  // A failing QVERIFY returns from this helper only, so the calling test is marked as failed but
  // still runs on.
  void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Gives the texts as the menu shows them, including the final entry that empties the list, so a
  // filled menu yields one more text than it has documents.
  QStringList Recientes() {
    QStringList r;
    for (QAction* a : Parte<QMenu>(v(), "mnuFileMRU")->actions()) {
      if (!a->isSeparator()) r << a->text();
    }
    return r;
  }
  // Opens the settings anew, so it sees what was really stored and not what the menu holds.
  QStringList RecientesGuardados() {
    std::unique_ptr<QSettings> s(AbrirAjustes());
    return s->value("Recientes/Documentos").toStringList();
  }
  // Needed by tests that check keyboard focus, since a widget only has it while its window is
  // active.
  void Mostrar() {
    v().show();
    v().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v()));
  }
  BarraBuscar* Barra() { return v().findChild<BarraBuscar*>(); }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
    QVERIFY(dir.isValid());
  }
  void init() {
    {
      // Must happen before the Banco below is made, because its window reads the settings when it
      // is built; the inner block also closes this object first.
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->clear();
      s->sync();
    }
    b = std::make_unique<Banco>();
  }
  void cleanup() {
    // Read before the reset, which destroys the lists it is built from. The check comes last
    // because a failing QVERIFY2 returns at once and would leave the window alive.
    QString faltas = b->Faltas();
    b.reset();
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void tituloConNombreYMarca() {
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it unchanged in
    // both states, so the mark itself is checked through isWindowModified().
    QCOMPARE(v().windowTitle(), QStringLiteral("Sin título[*] — Orvanta"));
    QVERIFY(!v().isWindowModified());
    Editor(v())->insertPlainText("x=1");
    QVERIFY(v().isWindowModified());
    Accion(v(), "mnuEditUndo")->trigger();
    QVERIFY(!v().isWindowModified());

    Escribir(Ruta("sistema.txt"), "x+y=3");
    v().LeerDocumento(Ruta("sistema.txt"));
    QCOMPARE(v().windowTitle(), QStringLiteral("sistema.txt[*] — Orvanta"));
    QVERIFY(!v().isWindowModified());
    Editor(v())->insertPlainText("// nota\n");
    QVERIFY(v().isWindowModified());
    // No answer is queued: the document already has a name, and a save dialog here would count as
    // a fault.
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(!v().isWindowModified());
    b->svc.guardar = {Ruta("otro.txt")};
    Accion(v(), "mnuFileSaveAs")->trigger();
    QCOMPARE(v().windowTitle(), QStringLiteral("otro.txt[*] — Orvanta"));
    // A solve changes the document: marked.
    QVERIFY(Resolver(v()));
    QVERIFY(v().isWindowModified());
    b->svc.respuestas = {Respuesta::No};
    Accion(v(), "mnuFileNew")->trigger();
    QCOMPARE(v().windowTitle(), QStringLiteral("Sin título[*] — Orvanta"));
    QVERIFY(!v().isWindowModified());
  }

  void documentosRecientes() {
    QVERIFY(!Parte<QMenu>(v(), "mnuFileMRU")->isEnabled());
    for (int i = 1; i <= 10; ++i) Escribir(Ruta(QStringLiteral("d%1.txt").arg(i)), "x=1");
    for (int i = 1; i <= 3; ++i) v().LeerDocumento(Ruta(QStringLiteral("d%1.txt").arg(i)));
    QVERIFY(Parte<QMenu>(v(), "mnuFileMRU")->isEnabled());
    QCOMPARE(Recientes(), (QStringList{"&1 d3.txt", "&2 d2.txt", "&3 d1.txt", "&Vaciar la lista"}));
    QCOMPARE(Accion(v(), "mnuFileMRU1")->statusTip(), QDir::toNativeSeparators(Ruta("d3.txt")));
    // Opened again: to the top, once.
    v().LeerDocumento(Ruta("d1.txt"));
    QCOMPARE(RecientesGuardados(), (QStringList{Ruta("d1.txt"), Ruta("d3.txt"), Ruta("d2.txt")}));
    // A save under a new name counts too; never more than eight.
    b->svc.guardar = {Ruta("nuevo.txt")};
    Accion(v(), "mnuFileSaveAs")->trigger();
    // The list was nuevo, d1, d3, d2. Seven more documents would make eleven, so the last three
    // drop out and d10 to d4 remain, followed by nuevo.
    for (int i = 4; i <= 10; ++i) v().LeerDocumento(Ruta(QStringLiteral("d%1.txt").arg(i)));
    QStringList guardados = RecientesGuardados();
    QCOMPARE(guardados.size(), 8);
    QCOMPARE(guardados.first(), Ruta("d10.txt"));
    QVERIFY(guardados.contains(Ruta("nuevo.txt")));
    QVERIFY(!guardados.contains(Ruta("d2.txt")));

    // Kept for the next window; choosing one opens it.
    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(Recientes().size(), 8 + 1);
    QCOMPARE(Recientes().first(), QStringLiteral("&1 d10.txt"));
    // The order is d10, d9, d8, so the third entry is d8, which then moves to the top.
    Accion(v(), "mnuFileMRU3")->trigger();
    QCOMPARE(Editor(v())->NombreArchivo(), Ruta("d8.txt"));
    QCOMPARE(Recientes().first(), QStringLiteral("&1 d8.txt"));

    // One that no longer exists: a message, and it leaves the list.
    QVERIFY(QFile::remove(Ruta("d9.txt")));
    const int antes = Recientes().size();
    const QString texto = Editor(v())->toPlainText();
    QAction* falta = nullptr;
    for (QAction* a : Parte<QMenu>(v(), "mnuFileMRU")->actions()) {
      // The space keeps the match to the whole file name, since entries read like «&3 d9.txt».
      if (a->text().endsWith(" d9.txt")) falta = a;
    }
    QVERIFY(falta != nullptr);
    falta->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("No se encontró el archivo «%1». Se quita de la lista de documentos "
                            "recientes.")
                 .arg(QDir::toNativeSeparators(Ruta("d9.txt"))));
    QCOMPARE(Recientes().size(), antes - 1);
    QVERIFY(!RecientesGuardados().contains(Ruta("d9.txt")));
    // The failed opening must leave both the text and the name of the current document alone.
    QCOMPARE(Editor(v())->toPlainText(), texto);
    QCOMPARE(Editor(v())->NombreArchivo(), Ruta("d8.txt"));

    // «Vaciar la lista».
    Accion(v(), "mnuFileMRUClear")->trigger();
    QVERIFY(RecientesGuardados().isEmpty());
    QVERIFY(!Parte<QMenu>(v(), "mnuFileMRU")->isEnabled());
  }

  // Each row gives a stored value and how many documents may survive it. The test creates none of
  // these files, so the counts do not depend on their existence.
  void documentosRecientesConAjustesRaros_data() {
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<int>("quedan");
    // A list of one item can come back from an INI file as a plain string, so this must still
    // count as one document.
    QTest::newRow("un texto suelto") << QVariant(QStringLiteral("/tmp/uno.txt")) << 1;
    QTest::newRow("nombres relativos y vacíos")
        << QVariant(QStringList{"rel.txt", "", "/tmp/a.txt", "../b.txt"}) << 1;
    // The second copy of a.txt is dropped, which leaves a.txt and b.txt.
    QTest::newRow("repetidos") << QVariant(QStringList{"/tmp/a.txt", "/tmp/a.txt", "/tmp/b.txt"}) << 2;
    QStringList muchos;
    for (int i = 0; i < 50; ++i) muchos << QStringLiteral("/tmp/m%1.txt").arg(i);
    QTest::newRow("demasiados") << QVariant(muchos) << 8;
    QTest::newRow("un número") << QVariant(12) << 0;
  }
  void documentosRecientesConAjustesRaros() {
    QFETCH(QVariant, valor);
    QFETCH(int, quedan);
    {
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->setValue("Recientes/Documentos", valor);
      s->sync();
    }
    // The window made in init() was built before the value was stored, so a new one has to read
    // it.
    b->ventana = std::make_unique<frmMain>(b->svc);
    QStringList r = Recientes();
    if (!r.isEmpty()) r.removeLast();  // «Vaciar la lista»
    QCOMPARE(r.size(), quedan);
  }

  void buscarYBuscarSiguiente() {
    Mostrar();
    // The lines start at positions 0, 6 and 12, which are the numbers the selections below begin
    // with.
    Editor(v())->setPlainText("x+y=3\nX-y=1\nx+2*y=4");
    QVERIFY(Barra()->isHidden());
    QTest::keySequence(&v(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(Barra()->isVisible());
    auto* campo = Parte<QLineEdit>(v(), "txtBuscarDocumento");
    // Retried because focus may only arrive once the event loop has run.
    QTRY_VERIFY(campo->hasFocus());
    QVERIFY(!Parte<QLineEdit>(v(), "txtReemplazar")->isVisible());
    QTest::keyClicks(campo, "x");
    QTest::keyClick(campo, Qt::Key_Return);
    auto seleccion = [this] {
      QTextCursor c = Editor(v())->textCursor();
      return QStringLiteral("%1:%2").arg(c.selectionStart()).arg(c.selectedText());
    };
    QCOMPARE(seleccion(), QStringLiteral("0:x"));
    // F3: the next one, upper case too; round the end back to the first.
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("6:X"));
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("12:x"));
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("0:x"));
    // From the first match, searching backwards goes round to the last one.
    Accion(v(), "mnuEditFindPrevious")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("12:x"));
    // Case matters when asked.
    Parte<QCheckBox>(v(), "chkMayusculas")->setChecked(true);
    campo->setText("X");
    Editor(v())->SelStart(0);
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("6:X"));
    // With case respected there is a single X, so the search goes round and selects the same one
    // again.
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("6:X"));
    // Nothing found: said in the status bar, the selection stays.
    campo->setText("zz");
    Accion(v(), "mnuEditFindNext")->trigger();
    QCOMPARE(seleccion(), QStringLiteral("6:X"));
    QCOMPARE(Parte<QStatusBar>(v(), "sbStatusBar")->currentMessage(),
             QStringLiteral("No se ha encontrado «zz»."));
    // Escape closes the bar and gives the document the focus again.
    QTest::keyClick(campo, Qt::Key_Escape);
    QVERIFY(Barra()->isHidden());
    // Neither a failed search nor a search that goes round the end may open a message box.
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x+y=3\nX-y=1\nx+2*y=4"));
  }

  void reemplazar() {
    Mostrar();
    Editor(v())->setPlainText("x+y=3\nX-y=1\nx+2*y=4");
    Editor(v())->document()->setModified(false);
    Accion(v(), "mnuEditReplace")->trigger();
    QVERIFY(Parte<QLineEdit>(v(), "txtReemplazar")->isVisible());
    Parte<QLineEdit>(v(), "txtBuscarDocumento")->setText("y");
    Parte<QLineEdit>(v(), "txtReemplazar")->setText("b");
    // The first press finds, the second replaces that one and finds the next.
    Parte<QPushButton>(v(), "cmdReemplazar")->click();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x+y=3\nX-y=1\nx+2*y=4"));
    Parte<QPushButton>(v(), "cmdReemplazar")->click();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x+b=3\nX-y=1\nx+2*y=4"));
    // The replacement has the same length, so the next y is still at 8: the second line starts at
    // 6, followed by X and the minus sign.
    QCOMPARE(Editor(v())->textCursor().selectionStart(), 8);
    // All at once, upper and lower case, as one edit.
    Parte<QLineEdit>(v(), "txtBuscarDocumento")->setText("x");
    Parte<QLineEdit>(v(), "txtReemplazar")->setText("xx");
    // The new text contains the searched one, so replaced text must not be searched again: three
    // matches give exactly three replacements.
    Parte<QPushButton>(v(), "cmdReemplazarTodo")->click();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("xx+b=3\nxx-y=1\nxx+2*y=4"));
    QCOMPARE(Parte<QStatusBar>(v(), "sbStatusBar")->currentMessage(),
             QStringLiteral("Reemplazos hechos: 3."));
    QVERIFY(v().Modificado());
    // A single undo has to bring back all three places, including the upper-case X.
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x+b=3\nX-y=1\nx+2*y=4"));
    // While a solve runs nothing is replaced.
    QStringList lineas;
    // Makes a chain of 800 equations, starting with 2*x1 - x2 = 1, so that the solve is still
    // running when the replacement is tried.
    for (int i = 1; i < 800; ++i) lineas << QStringLiteral("2*x%1 - x%2 = %1").arg(i).arg(i + 1);
    lineas << "x800 + x1 = 1";
    Editor(v())->setPlainText(lineas.join('\n'));
    const QString antes = Editor(v())->toPlainText();
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    Accion(v(), "mnResolver")->trigger();
    QVERIFY(!Accion(v(), "mnuEditReplace")->isEnabled());
    // Clicks the bar's button directly, since the disabled menu action does not stop a bar that is
    // already open. The search text is still x, which occurs in every line.
    Parte<QPushButton>(v(), "cmdReemplazarTodo")->click();
    QCOMPARE(Editor(v())->toPlainText(), antes);
    Accion(v(), "mnCancelar")->trigger();
    QVERIFY(fin.count() == 1 || fin.wait(60000));
    // A cancelled solve must write nothing into the document either.
    QCOMPARE(Editor(v())->toPlainText(), antes);
  }

  void ampliarSoloCambiaLaVista() {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    // A known size makes the steps exact: 11 goes to 13, back to 12, and to 13 again with the
    // wheel.
    f.setPointSizeF(11);
    b->svc.fuentes = {f};
    Accion(v(), "mnFuente")->trigger();
    Editor(v())->setPlainText("x=1");
    Editor(v())->document()->setModified(false);
    const double base = Editor(v())->font().pointSizeF();
    Accion(v(), "mnAmpliar")->trigger();
    Accion(v(), "mnAmpliar")->trigger();
    QCOMPARE(Editor(v())->font().pointSizeF(), base + 2);
    Accion(v(), "mnReducir")->trigger();
    QCOMPARE(Editor(v())->font().pointSizeF(), base + 1);
    // Ctrl and the wheel over the text.
    QWheelEvent rueda(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    // The viewport is the widget that receives wheel events in a text editor. An angle of 120 is
    // one notch, so it counts as one step.
    QApplication::sendEvent(Editor(v())->viewport(), &rueda);
    QCOMPARE(Editor(v())->font().pointSizeF(), base + 2);
    QCOMPARE(Editor(v())->FuenteElegida().pointSizeF(), base);
    QVERIFY(!v().Modificado());
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x=1"));
    // The font dialog starts from the chosen font, and the settings keep it.
    b->svc.fuentes = {std::nullopt};
    Accion(v(), "mnFuente")->trigger();
    QCOMPARE(b->svc.fuenteInicial.pointSizeF(), base);
    b->svc.respuestas = {Respuesta::No};  // untitled, with text
    QVERIFY(v().close());
    std::unique_ptr<QSettings> s(AbrirAjustes());
    // The chosen 11 is stored although the text was being shown at 13.
    QCOMPARE(s->value("Settings/FontSize").toString(), QStringLiteral("11"));
    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(Editor(v())->font().pointSizeF(), 11.0);
    // Ctrl+0: back to the chosen size; never below a readable minimum.
    for (int i = 0; i < 30; ++i) Accion(v(), "mnReducir")->trigger();
    // Thirty steps down from 11 would pass zero without a lower limit.
    QVERIFY(Editor(v())->font().pointSizeF() >= 2);
    Accion(v(), "mnTamanoNormal")->trigger();
    QCOMPARE(Editor(v())->font().pointSizeF(), 11.0);
  }

  void dialogosEnLaCarpetaDelDocumento() {
    QDir().mkpath(Ruta("sub"));
    Escribir(Ruta("sub/tema.txt"), "a=1");
    // Untitled and no recent documents: the folder the program started in.
    b->svc.abrir = {std::nullopt};
    Accion(v(), "mnuFileOpen")->trigger();
    QCOMPARE(b->svc.carpetaAbrir, QDir::currentPath());
    // Returning false plays a cancelled print. The proposed PDF name can still be checked, because
    // the double stores it before calling this.
    b->svc.imprimir = [](QPrinter&, bool) { return false; };
    Accion(v(), "mnuFilePrint")->trigger();
    QCOMPARE(b->svc.archivoPdf, QDir::current().filePath("sin_nombre.pdf"));

    v().LeerDocumento(Ruta("sub/tema.txt"));
    b->svc.abrir = {std::nullopt};
    Accion(v(), "mnuFileOpen")->trigger();
    QCOMPARE(b->svc.carpetaAbrir, QFileInfo(Ruta("sub/tema.txt")).absolutePath());
    b->svc.guardar = {std::nullopt};
    Accion(v(), "mnuFileSaveAs")->trigger();
    QCOMPARE(b->svc.inicialGuardar, Ruta("sub/tema.txt"));
    // The PDF is named after the document, beside it.
    QString nombreTrabajo;
    // The printer is only within reach during this call, so its job name is copied out here.
    b->svc.imprimir = [&](QPrinter& p, bool) {
      nombreTrabajo = p.docName();
      return false;
    };
    Accion(v(), "mnuFilePrint")->trigger();
    QCOMPARE(b->svc.archivoPdf, QFileInfo(Ruta("sub/tema.pdf")).absoluteFilePath());
    QCOMPARE(nombreTrabajo, QStringLiteral("tema"));

    // After «Nuevo», the dialogs start where the last document was.
    Accion(v(), "mnuFileNew")->trigger();
    b->svc.guardar = {std::nullopt};
    // An untitled document has no file to write to, so a plain save asks for a name too.
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.inicialGuardar, QFileInfo(Ruta("sub/sin_nombre.txt")).absoluteFilePath());
  }

  void guardarDesdeLaBarraInformaDelFallo() {
    // The toolbar's button is the menu's action: a failed save is reported
    // (here the document's folder was removed after it was opened).
    QDir().mkpath(Ruta("ido"));
    Escribir(Ruta("ido/doc.txt"), "viejo");
    v().LeerDocumento(Ruta("ido/doc.txt"));
    Editor(v())->insertPlainText("nuevo ");
    // With the folder gone there is nowhere to write, so the save fails whatever the user's
    // permissions are.
    QVERIFY(QDir(Ruta("ido")).removeRecursively());
    QAction* boton = nullptr;
    // Searches the toolbar's own actions, which shows that the button and the menu entry are the
    // same object.
    for (QAction* a : Parte<QToolBar>(v(), "tbToolBar")->actions()) {
      if (a->objectName() == "mnuFileSave") boton = a;
    }
    QVERIFY(boton != nullptr);
    boton->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QVERIFY(b->svc.mensajes[0].texto.startsWith("No se puede guardar el documento en"));
    // The text exists only in the window now, so it must stay marked as modified.
    QVERIFY(v().Modificado());
  }

  void ventanaDeAyudaTeclas() {
    Mostrar();
    v().CarpetaAyuda(QStringLiteral(ORVANTA_FUENTE_AYUDA));
    Accion(v(), "mnuHelpSearchForHelpOn")->trigger();
    VentanaAyuda* ayuda = v().findChild<VentanaAyuda*>();
    QVERIFY(ayuda != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(ayuda));
    // «Buscar» puts the cursor in the search field.
    QTRY_VERIFY(ayuda->txtBuscar->hasFocus());
    // Leaves the search tab and moves the focus to the contents list, so that the focus seen
    // afterwards can only come from switching back.
    ayuda->pestanas->setCurrentIndex(0);
    ayuda->lstContenido->setFocus();
    ayuda->pestanas->setCurrentIndex(1);
    QTRY_VERIFY(ayuda->txtBuscar->hasFocus());
    // Escape closes the window.
    QTest::keyClick(ayuda->txtBuscar, Qt::Key_Escape);
    // Closing may hide the window or delete it, so it is looked up again at each try instead of
    // using ayuda, which could dangle.
    QTRY_VERIFY(v().findChild<VentanaAyuda*>() == nullptr || !v().findChild<VentanaAyuda*>()->isVisible());
  }
};

QTEST_MAIN(PruebaComodidades)
#include "test_app_comodidades.moc"
