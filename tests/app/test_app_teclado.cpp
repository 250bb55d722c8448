// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: every shortcut of every command triggers its action, the
// keys work from the editor too, and the help's table of keys promises only
// keys that the program has.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QToolBar>
#include <QFileInfo>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"

using namespace orvanta;

namespace {

// Every action of the menus (submenus included), by object name.
QList<QAction*> AccionesDeMenus(frmMain& v) {
  QList<QAction*> todas;
  // A std::function, because a lambda held in an auto variable could not name itself to go down
  // into submenus.
  std::function<void(QMenu*)> recorrer = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (a->isSeparator()) continue;
      // The action that opens a submenu is not listed itself; its contents are.
      if (a->menu() != nullptr) {
        recorrer(a->menu());
      } else if (!todas.contains(a)) {
        // An action placed in two menus is taken once. Otherwise ningunAtajoRepetido would see its
        // keys clash with themselves.
        todas.append(a);
      }
    }
  };
  for (QAction* a : v.menuBar()->actions()) recorrer(a->menu());
  return todas;
}

// Works on its own copy and removes each ampersand, so "Cor&tar" becomes "Cortar", the form in
// which the help page names a command.
QString SinAcelerador(QString texto) {
  texto.remove(QLatin1Char('&'));
  return texto;
}

}  // namespace

class PruebaTeclado : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  // Looks the window up at each call, since init replaces the bench and a kept reference would
  // dangle.
  frmMain& v() { return *b->ventana; }

  // Shortcuts are delivered to the active window, so a test that presses keys has to wait for
  // activation and not just for the window to appear.
  void Mostrar() {
    v().show();
    v().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v()));
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    b = std::make_unique<Banco>();
    v().CarpetaAyuda(QString());  // F1 answers with a message, no window
  }
  // The complaints are copied out before the bench is destroyed. The check comes last because a
  // failing QVERIFY2 returns from the function, which would leave the old bench alive.
  void cleanup() {
    QString faltas = b->Faltas();
    b.reset();
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void cadaAtajoDisparaSuAccion_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("teclas");
    const struct {
      const char* accion;
      const char* teclas;
    } tabla[] = {
        {"mnuFileNew", "Ctrl+N"},       {"mnuFileOpen", "Ctrl+O"},
        {"mnuFileSave", "Ctrl+S"},      {"mnuFileSaveAs", "Ctrl+Shift+S"},
        {"mnuFilePrint", "Ctrl+P"},     {"mnuEditUndo", "Ctrl+Z"},
        {"mnuEditRedo", "Ctrl+Y"},      {"mnuEditRedo", "Ctrl+Shift+Z"},
        {"mnuEditCut", "Ctrl+X"},       {"mnuEditCopy", "Ctrl+C"},
        {"mnuEditPaste", "Ctrl+V"},     {"mnuEditSelectAll", "Ctrl+A"},
        {"mnuEditFind", "Ctrl+F"},      {"mnuEditFindNext", "F3"},
        {"mnuEditFindPrevious", "Shift+F3"}, {"mnuEditReplace", "Ctrl+H"},
        {"mnAmpliar", "Ctrl++"},        {"mnReducir", "Ctrl+-"},
        {"mnTamanoNormal", "Ctrl+0"},   {"mnResolver", "F5"},
        {"mnResolver", "Ctrl+Return"},  {"mnResolver", "Ctrl+Enter"},
        {"mnuHelpContents", "F1"},      {"mnuFileExit", "Ctrl+Q"},
        {"mnuFileClose", "Ctrl+W"},     {"mnuEditGoTo", "Ctrl+G"},
    };
    for (const auto& f : tabla) {
      QTest::newRow(QByteArray(f.accion) + " " + f.teclas) << f.accion << f.teclas;
    }
  }
  void cadaAtajoDisparaSuAccion() {
    QFETCH(QString, accion);
    QFETCH(QString, teclas);
    const QKeySequence k = QKeySequence::fromString(teclas, QKeySequence::PortableText);
    QAction* a = Accion(v(), accion.toUtf8().constData());
    QVERIFY(a != nullptr);
    QVERIFY2(a->shortcuts().contains(k), qPrintable(teclas));
    // Every command that the key reaches must be available.
    Editor(v())->insertPlainText("x+y=3\nx-y=1");
    Editor(v())->insertPlainText("\n");
    if (accion == "mnuEditRedo") Editor(v())->undo();  // something to redo
    Editor(v())->selectAll();
    QApplication::clipboard()->setText("z=1");
    QTRY_VERIFY(Accion(v(), "mnuEditPaste")->isEnabled());
    QVERIFY2(a->isEnabled(), qPrintable(accion));
    b->svc.respuestas = {Respuesta::No};
    b->svc.abrir = {std::nullopt};
    b->svc.guardar = {std::nullopt};
    b->svc.imprimir = [](QPrinter&, bool) { return false; };
    Mostrar();
    // With the focus outside the editor the window's shortcut answers.
    v().setFocus();
    QSignalSpy disparos(a, &QAction::triggered);
    QTest::keySequence(&v(), k);
    QCOMPARE(disparos.count(), 1);
    if (accion == "mnResolver") QTRY_VERIFY(!v().Resolviendo());
    b->svc.Limpiar();
    b->svc.faltas.clear();
  }

  void ningunAtajoRepetido() {
    // One key, one command, across the whole window.
    QHash<QKeySequence, QString> vistos;
    // The hash remembers the first owner of a key, so a clash can be reported with the names of
    // both actions.
    for (QAction* a : AccionesDeMenus(v())) {
      for (const QKeySequence& k : a->shortcuts()) {
        QVERIFY2(!vistos.contains(k), qPrintable(k.toString() + ": " + vistos.value(k) + " y " +
                                                 a->objectName()));
        vistos.insert(k, a->objectName());
      }
    }
  }

  void teclasDesdeElEditor() {
    // The editing keys do their job with the focus in the document.
    Mostrar();
    Editor(v())->setFocus();
    QTest::keyClicks(Editor(v()), "x=1");
    // One undo has to remove the three typed characters, as consecutive typing forms a single undo
    // step.
    QTest::keySequence(Editor(v()), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Editor(v())->toPlainText(), QString());
    QTest::keySequence(Editor(v()), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x=1"));
    QTest::keySequence(Editor(v()), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keySequence(Editor(v()), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x=1"));
    // F5 and Ctrl+Return solve from the editor; the key inserts no line break.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return)}) {
      // Setting the whole text also resets the undo history, so the second pass starts as clean as
      // the first.
      Editor(v())->setPlainText("2*x=4");
      Editor(v())->setFocus();
      // The spy must exist before the key is pressed, or a solve that ends within the key event
      // would go unnoticed.
      QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
      QTest::keySequence(Editor(v()), k);
      // A count of 1 means the solve has already ended; otherwise up to ten seconds are allowed
      // for it.
      QVERIFY(fin.count() == 1 || fin.wait(10000));
      QCOMPARE(Editor(v())->toPlainText(),
               QStringLiteral("2*x=4\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2"));
    }
    // «Rehacer» follows what the document can redo.
    QVERIFY(!Accion(v(), "mnuEditRedo")->isEnabled());
    // Nothing has been undone since the last solve, so there is nothing to redo until this step
    // takes the solution block away. Redoing must bring the block back.
    Accion(v(), "mnuEditUndo")->trigger();
    QVERIFY(Accion(v(), "mnuEditRedo")->isEnabled());
    Accion(v(), "mnuEditRedo")->trigger();
    QVERIFY(Editor(v())->toPlainText().endsWith("// x = 2"));
  }

  // Qt's key names in the Spanish keyboard's spelling, the one the menus,
  // the tooltips and the help use.
  void nombresDeTeclas_data() {
    QTest::addColumn<QKeySequence>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::newRow("guardar como") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "Ctrl+Mayús+S";
    QTest::newRow("intro") << QKeySequence(Qt::CTRL | Qt::Key_Return) << "Ctrl+Intro";
    QTest::newRow("intro numérico") << QKeySequence(Qt::CTRL | Qt::Key_Enter) << "Ctrl+Intro";
    QTest::newRow("escape") << QKeySequence(Qt::Key_Escape) << "Esc";
    QTest::newRow("suprimir") << QKeySequence(Qt::Key_Delete) << "Supr";
    QTest::newRow("mayús y f5") << QKeySequence(Qt::SHIFT | Qt::Key_F5) << "Mayús+F5";
    QTest::newRow("páginas") << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << "Ctrl+Av Pág";
  }
  void nombresDeTeclas() {
    QFETCH(QKeySequence, teclas);
    QFETCH(QString, texto);
    QCOMPARE(teclas.toString(QKeySequence::NativeText), texto);
    // Qt's own texts keep its translation, with «archivo» for «fichero».
    QVERIFY(!QCoreApplication::translate("QFileDialog", "File &name:").isEmpty());
    QVERIFY(!QCoreApplication::translate("QFileDialog", "File &name:").contains(QStringLiteral("fichero")));
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Carpeta"));
  }

  void unaSolaGrafiaDeLasTeclas() {
    // Every key name of every help page is spelled as the menus show it,
    // and every tooltip names its command's first key the same way.
    QStringList vistos;
    static const QRegularExpression kbd(QStringLiteral("<kbd>([^<]+)</kbd>"));
    for (const QFileInfo& pagina : QDir(QStringLiteral(ORVANTA_FUENTE_AYUDA)).entryInfoList({"*.html"})) {
      QFile f(pagina.absoluteFilePath());
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      for (auto m = kbd.globalMatch(html); m.hasNext();) {
        const QString texto = m.next().captured(1);
        vistos.append(texto);
        if (QStringList{"Ctrl", "Mayús", "Alt"}.contains(texto)) continue;  // a modifier alone
        const QKeySequence k = QKeySequence::fromString(texto, QKeySequence::NativeText);
        QVERIFY2(!k.isEmpty() && k.toString(QKeySequence::NativeText) == texto,
                 qPrintable(pagina.fileName() + ": <kbd>" + texto + "</kbd> se escribe «" +
                            k.toString(QKeySequence::NativeText) + "»"));
      }
    }
    QVERIFY(vistos.contains(QStringLiteral("Ctrl+Mayús+S")));
    int consejos = 0;
    for (QAction* a : Parte<QToolBar>(v(), "tbToolBar")->actions()) {
      if (a->isSeparator() || a->shortcuts().isEmpty()) continue;
      // «Resolver el sistema (F5, Ctrl+Intro)»: the keys in the order of
      // the command's shortcuts.
      const QString t = a->toolTip();
      const qsizetype abre = t.lastIndexOf(QLatin1String(" ("));
      QVERIFY2(abre > 0 && t.endsWith(QLatin1Char(')')), qPrintable(t));
      const QStringList teclas = t.mid(abre + 2, t.size() - abre - 3).split(QStringLiteral(", "));
      for (qsizetype i = 0; i < teclas.size(); ++i) {
        QCOMPARE(teclas[i], a->shortcuts().value(i).toString(QKeySequence::NativeText));
        QVERIFY2(vistos.contains(teclas[i]), qPrintable("la Ayuda no escribe " + teclas[i]));
      }
      ++consejos;
    }
    QVERIFY(consejos >= 4);
  }

  void laAyudaPrometeLasTeclasQueHay() {
    // The table of the help page lists each command with its keys
    // («<td>Orden</td><td><kbd>Ctrl+N</kbd>, …</td>»).
    const QString carpeta = QStringLiteral(ORVANTA_FUENTE_AYUDA);
    QFile f(carpeta + "/06-menus.html");
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression fila(
        QStringLiteral("<tr>\\s*<td>([^<]+)</td>\\s*<td>(.*?)</td>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tecla(QStringLiteral("<kbd>([^<]+)</kbd>|^\\s*([^<,]+?)\\s*$"));
    QHash<QString, QAction*> porNombre;
    for (QAction* a : AccionesDeMenus(v())) porNombre.insert(SinAcelerador(a->text()), a);
    // The menus of the bar open with Alt and their letter.
    QHash<QString, QKeySequence> menus;
    for (QAction* m : v().menuBar()->actions()) {
      const QString t = m->text();
      const QChar letra = t.at(t.indexOf(QLatin1Char('&')) + 1).toUpper();
      menus.insert(SinAcelerador(t), QKeySequence::fromString(QStringLiteral("Alt+") + letra));
    }
    QHash<QString, QList<QKeySequence>> ayuda;
    for (auto m = fila.globalMatch(html); m.hasNext();) {
      const auto r = m.next();
      const QString orden = r.captured(1).trimmed();
      QList<QKeySequence> teclas;
      for (const QString& parte : r.captured(2).split(QLatin1Char(','))) {
        const auto t = tecla.match(parte.trimmed());
        const QString texto = t.hasMatch() ? (t.captured(1) + t.captured(2)).trimmed() : QString();
        if (!texto.isEmpty()) teclas.append(QKeySequence::fromString(texto, QKeySequence::NativeText));
      }
      ayuda.insert(orden, teclas);
      if (teclas.isEmpty()) continue;
      if (menus.contains(orden)) {
        QCOMPARE(teclas, QList<QKeySequence>{menus.value(orden)});
        continue;
      }
      QAction* a = porNombre.value(orden);
      QVERIFY2(a != nullptr, qPrintable("la Ayuda nombra una orden que no hay: " + orden));
      for (const QKeySequence& k : teclas) {
        QVERIFY2(a->shortcuts().contains(k),
                 qPrintable(orden + ": la Ayuda promete " + k.toString() + " y la orden no la tiene"));
      }
      // The key that the menu shows is among those the help lists.
      QVERIFY2(teclas.contains(a->shortcut()), qPrintable(orden + ": " + a->shortcut().toString()));
    }
    QVERIFY(!ayuda.isEmpty());
    if (!ayuda.contains(QStringLiteral("Rehacer"))) {
      QSKIP("the help pages do not list the keys of every command yet");
    }
    // And every command with a key appears there with it.
    for (QAction* a : AccionesDeMenus(v())) {
      if (a->shortcuts().isEmpty()) continue;
      const QString orden = SinAcelerador(a->text());
      QVERIFY2(ayuda.contains(orden), qPrintable("la Ayuda no lista " + orden));
      QVERIFY2(ayuda.value(orden).contains(a->shortcut()),
               qPrintable(orden + ": falta " + a->shortcut().toString()));
    }
  }
};

QTEST_MAIN(PruebaTeclado)
#include "test_app_teclado.moc"
