// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its parts, status bar, clipboard commands, settings,
// font command, help, web and about items.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/EditorTexto.h"
#include "app/VentanaAyuda.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "solver/CSistLin.h"
#include "platform/NumberText.h"

using namespace orvanta;

namespace {

// Each call gives a separate QSettings object that the caller owns and that dies with the returned
// pointer. Tests that write settings hold it in an inner block, so it is gone before a window
// opens the store itself.
std::unique_ptr<QSettings> Ajustes() {
  return std::unique_ptr<QSettings>(AbrirAjustes());
}

// sync() writes the emptied store out at once, so whoever opens the settings next does not meet
// keys left by the previous test.
void BorrarAjustes() {
  auto s = Ajustes();
  s->clear();
  s->sync();
}

// A missing key and a key stored as empty text both come back as an empty string. Tests rely on
// this to ask whether closing the window wrote a value.
QString Valor(const char* clave) {
  auto s = Ajustes();
  return s->value(QStringLiteral("Settings/") + QLatin1String(clave)).toString();
}

// Where a window without stored geometry goes: two thirds of the available
// area, at least 800x600 (within the area), centred.
QRect Defecto() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // The margin is taken off the right and bottom only; the origin stays that of the available
  // area. Both the size limit and the centring below use this reduced rectangle.
  const QRect zona = area.adjusted(0, 0, -MARCO_ANCHO, -MARCO_ALTO);
  // expandedTo() takes the larger value in each dimension separately. An area of 1920x1080 gives
  // 1280x720, which stands; 1024x768 gives 682x512, which is raised to 800x600.
  QSize t = QSize(area.width() * 2 / 3, area.height() * 2 / 3).expandedTo(QSize(800, 600));
  // The bound comes after the minimum so that the screen wins: on an area smaller than 800x600 the
  // window shrinks instead of sticking out.
  t = t.boundedTo(zona.size());
  return QRect(QPoint(zona.x() + (zona.width() - t.width()) / 2, zona.y() + (zona.height() - t.height()) / 2), t);
}

}  // namespace

// Each test function, and each data row, gets a new bench with a main window built on cleared
// settings. A test that needs stored values writes them first and then replaces b->ventana,
// because the window picks them up while it is being built. The bench also holds the scripted
// answers (b->svc) and the record of messages, titles and addresses that the tests compare.
class PruebaVentana : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  // Looks the window up through the bench on each call, so it stays right after a test replaces
  // b->ventana. A reference kept from before the replacement would dangle.
  frmMain& v() { return *b->ventana; }

  // Closes the window answering "No" to the unsaved question.
  void CerrarSinGuardar() {
    // The answer must be queued before close(), which asks the question while it runs. A failing
    // QVERIFY here leaves only this helper: the calling test is marked as failed but carries on.
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
  }

 private slots:
  // Qt Test calls this once, ahead of the first init(), so the settings store and the resources
  // are prepared before any window exists.
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    // The store has to be emptied before the bench is made, since the bench builds a window and
    // the window reads its geometry and font from there.
    BorrarAjustes();
    b = std::make_unique<Banco>();
  }
  void cleanup() {
    // The order matters. The faults are copied out while the bench still exists, and they are
    // checked last because a failing QVERIFY2 returns at once; checked earlier, it would skip the
    // teardown and leave the separator of this test to the next one.
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void partesDeLaVentana() {
    // windowTitle() returns the raw text, in which "[*]" is Qt's placeholder for the mark of a
    // modified document. On screen it is replaced or removed.
    QCOMPARE(v().windowTitle(), QStringLiteral("Sin título[*] — Orvanta"));
    QCOMPARE(Editor(v())->objectName(), QStringLiteral("Edit"));
    QCOMPARE(Editor(v())->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(Parte<QTimer>(v(), "tmPegar")->interval(), 333);
    QVERIFY(Parte<QTimer>(v(), "tmPegar")->isActive());

    struct Item {
      QMenu* menu;
      QString titulo;
      QStringList items;  // caption|first shortcut, "-" for a separator
    };
    // The desktop's first key for «Rehacer» (Ctrl+Y on some, Ctrl+Shift+Z
    // on others; both always work).
    const QString rehacer =
        QKeySequence::keyBindings(QKeySequence::Redo).value(0, QKeySequence(Qt::CTRL | Qt::Key_Y)).toString();
    // Captions, order and separators are all compared, so a new or moved command needs its entry
    // here. An item without a shortcut ends in a bare "|". QMenu::actions() also returns hidden
    // actions, so «Web del programa» is listed whether or not it is visible.
    const QList<Item> menus = {
        {Parte<QMenu>(v(), "mnuFile"), "&Archivo",
         {"&Nuevo|Ctrl+N", "&Abrir...|Ctrl+O", "Documentos &recientes|", "-", "&Guardar|Ctrl+S",
          "Guardar &como...|Ctrl+Shift+S", "-", "&Imprimir...|Ctrl+P", "-", "C&errar|Ctrl+W", "&Salir|Ctrl+Q"}},
        {Parte<QMenu>(v(), "mnuEdit"), "&Edición",
         {"&Deshacer|Ctrl+Z", "&Rehacer|" + rehacer, "-", "Cor&tar|Ctrl+X", "&Copiar|Ctrl+C",
          "&Pegar|Ctrl+V", "Seleccionar t&odo|Ctrl+A", "-", "&Buscar...|Ctrl+F",
          "Buscar &siguiente|F3", "Buscar a&nterior|Shift+F3", "R&eemplazar...|Ctrl+H",
          "&Ir a la línea...|Ctrl+G"}},
        {Parte<QMenu>(v(), "mnFormato"), "&Formato",
         {"&Fuente...|", "-", "&Números de línea|", "Comentarios en &gris|", "-",
          "&Ampliar|Ctrl++", "&Reducir|Ctrl+-", "&Tamaño normal|Ctrl+0"}},
        {Parte<QMenu>(v(), "mnVer"), "&Ver", {"&Interpretación geométrica|"}},
        {Parte<QMenu>(v(), "mnEcuaciones"), "E&cuaciones",
         {"&Resolver|F5", "Resolver &paso a paso|Shift+F5", "&Método de los pasos|",
          "Comprobar una &solución...|", "&Discutir según parámetros...|", "&Cancelar resolución|Esc", "-",
          "C&onfiguración...|"}},
        {Parte<QMenu>(v(), "mnuHelp"), "Ay&uda",
         {"&Contenido|F1", "&Buscar en la Ayuda...|", "&Web del programa|", "-",
          "&Acerca de Orvanta|"}},
    };
    QStringList titulos;
    for (QAction* a : v().menuBar()->actions()) titulos.append(a->text());
    QCOMPARE(titulos, (QStringList{"&Archivo", "&Edición", "&Formato", "&Ver", "E&cuaciones", "Ay&uda"}));
    for (const Item& m : menus) {
      QCOMPARE(m.menu->title(), m.titulo);
      QStringList vistos;
      for (QAction* a : m.menu->actions()) {
        // shortcut() gives the primary key only, which is why the additional keys of «Resolver»
        // and «Rehacer» are checked apart, after the loop.
        vistos.append(a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + "|" + a->shortcut().toString());
        // Every command explains itself in the status bar.
        if (!a->isSeparator() && a->menu() == nullptr) {
          QVERIFY2(!a->statusTip().isEmpty(), qPrintable(a->text()));
        }
      }
      QCOMPARE(vistos, m.items);
    }
    // «Resolver» also answers Ctrl+Return (and Enter of the keypad); «Rehacer»
    // also Ctrl+Shift+Z.
    QVERIFY(Accion(v(), "mnResolver")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
    QVERIFY(Accion(v(), "mnResolver")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Enter)));
    QVERIFY(Accion(v(), "mnuEditRedo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    // Toolbar: the menu's own actions in groups, each tip with its keys and
    // an icon from the program's own resources.
    QStringList botones;
    // By default QAction derives its tip from the caption, without keys. Tips such as "Abrir
    // (Ctrl+O)" therefore have to be set explicitly, and a changed shortcut needs its tip changed
    // as well.
    for (QAction* a : Parte<QToolBar>(v(), "tbToolBar")->actions()) {
      if (a->isSeparator()) {
        botones.append("|");
        continue;
      }
      botones.append(a->objectName() + ":" + a->toolTip());
      // Asking for a 24x24 pixmap goes further than asking whether an icon was set: it also
      // catches one whose image cannot be loaded.
      QVERIFY2(!a->icon().pixmap(24, 24).isNull(), qPrintable(a->objectName()));
    }
    QCOMPARE(botones, (QStringList{"mnuFileNew:Nuevo (Ctrl+N)", "mnuFileOpen:Abrir (Ctrl+O)",
                                   "mnuFileSave:Guardar (Ctrl+S)", "|",
                                   "mnuFilePrint:Imprimir (Ctrl+P)", "|",
                                   "mnuEditCut:Cortar (Ctrl+X)", "mnuEditCopy:Copiar (Ctrl+C)",
                                   "mnuEditPaste:Pegar (Ctrl+V)", "|",
                                   "mnResolver:Resolver el sistema (F5, Ctrl+Intro)"}));
  }

  void aceleradoresUnicos() {
    // One letter per menu of the bar and per item of each menu.
    auto letra = [](const QString& texto) {
      // Takes the character after the first "&" in lower case, because menu keys ignore case:
      // "Cor&tar" gives 't' and "Ay&uda" gives 'u'. Without a marker, or with one at the very end,
      // the result is a null QChar, which the callers treat as a failure.
      const qsizetype i = texto.indexOf(QLatin1Char('&'));
      return i >= 0 && i + 1 < texto.size() ? texto[i + 1].toLower() : QChar();
    };
    QList<QMenu*> menus;
    QString barra;
    for (QAction* a : v().menuBar()->actions()) {
      const QChar c = letra(a->text());
      QVERIFY2(!c.isNull(), qPrintable(a->text()));
      QVERIFY2(!barra.contains(c), qPrintable(a->text()));
      barra.append(c);
      menus.append(a->menu());
    }
    // The loop above collects only the menus that hang directly from the bar. The submenu of
    // recent documents has to be added by hand, and so would any other submenu.
    menus.append(Parte<QMenu>(v(), "mnuFileMRU"));
    for (QMenu* m : menus) {
      // The letters start afresh for each menu, since only items of the same open menu compete:
      // 'n' serves both «Nuevo» in one menu and «Números de línea» in another.
      QString vistas;
      for (QAction* a : m->actions()) {
        // Hidden items are left out because they cannot compete for a letter on screen.
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar c = letra(a->text());
        QVERIFY2(!c.isNull(), qPrintable(m->title() + " ▸ " + a->text()));
        QVERIFY2(!vistas.contains(c), qPrintable(m->title() + " ▸ " + a->text()));
        vistas.append(c);
      }
    }
  }

  void dialogoRealNoCuelgaLaPrueba() {
    // A modal dialog that bypasses the services is closed by the guard and
    // reported, so a test fails instead of waiting for a user.
    QMessageBox caja(QMessageBox::Warning, "Orvanta", "real", QMessageBox::Ok, &v());
    // exec() runs its own event loop and would wait for a click; it returns here only because the
    // guard closes the box from within that loop.
    caja.exec();
    QCOMPARE(b->guardia.vistas.size(), 1);
    QVERIFY(b->guardia.vistas[0].contains("QMessageBox"));
    // The box was expected, so its entry is taken out before cleanup() asks the bench for faults.
    b->guardia.vistas.clear();
  }

  void avisosDelMotorComoMensajes() {
    // A window replaced by another: the new one shows the notices.
    b->ventana = std::make_unique<frmMain>(b->svc);
    // 23 is the first value above the allowed range of 0 to 22.
    v().Solver().CifrasRedondeo(23);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("Las cifras de redondeo interno deben estar entre 0 y 22"));
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Exclamacion);
    QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
    // A rejected value changes nothing: the setting still holds 10. The literal is an std::int16_t
    // because QCOMPARE wants both sides of the same type.
    QCOMPARE(v().Solver().CifrasRedondeo(), std::int16_t{10});
  }

  void barraDeEstado() {
    v().show();
    // The typed keys and the focus need a window that is really on screen, so the test waits for
    // it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&v()));
    Editor(v())->setFocus();
    QCOMPARE(Parte<QLabel>(v(), "panelPosicion")->text(), QStringLiteral("Lín. 1, col. 1"));
    QTest::keyClicks(Editor(v()), "x=1");
    QTest::keyClick(Editor(v()), Qt::Key_Return);
    QTest::keyClicks(Editor(v()), "y");
    QCOMPARE(Parte<QLabel>(v(), "panelPosicion")->text(), QStringLiteral("Lín. 2, col. 2"));
    // Offsets count from 0 and columns from 1. The text is now "x=1", a line break and "y", so
    // offset 2 lies before the "1", in column 3.
    Editor(v())->SelStart(2);
    QCOMPARE(Parte<QLabel>(v(), "panelPosicion")->text(), QStringLiteral("Lín. 1, col. 3"));
    // A selection made backwards reports where it starts.
    QTextCursor c = Editor(v())->textCursor();
    c.setPosition(5);
    c.setPosition(1, QTextCursor::KeepAnchor);
    Editor(v())->setTextCursor(c);
    QCOMPARE(Parte<QLabel>(v(), "panelPosicion")->text(), QStringLiteral("Lín. 1, col. 2"));
    QVERIFY(!Parte<QLabel>(v(), "panelFecha")->text().isEmpty());
    QVERIFY(!Parte<QLabel>(v(), "panelHora")->text().isEmpty());
  }

  void cortarCopiarSoloConSeleccion() {
    auto estado = [this] {
      return QList<bool>{Accion(v(), "mnuEditCut")->isEnabled(), Accion(v(), "mnuEditCopy")->isEnabled(),
                         Accion(v(), "mnuEditCut")->isEnabled(), Accion(v(), "mnuEditCopy")->isEnabled()};
    };
    Editor(v())->setPlainText("x+y=3");
    QCOMPARE(estado(), (QList<bool>{false, false, false, false}));
    QTextCursor c = Editor(v())->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection takes effect only when the cursor is handed
    // back. Offsets 0 to 3 cover "x+y", which leaves "=3" after the cut.
    Editor(v())->setTextCursor(c);
    QCOMPARE(estado(), (QList<bool>{true, true, true, true}));
    Accion(v(), "mnuEditCut")->trigger();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("=3"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x+y"));
    QCOMPARE(estado(), (QList<bool>{false, false, false, false}));
  }

  void pegarSigueAlPortapapeles() {
    QApplication::clipboard()->setText(QStringLiteral("a+b=1"));
    // The command does not have to change at once. The macro keeps processing events until it
    // does, for up to 1000 ms, long enough for three periods of the 333 ms timer tmPegar.
    QTRY_VERIFY_WITH_TIMEOUT(Accion(v(), "mnuEditPaste")->isEnabled(), 1000);
    QVERIFY(Accion(v(), "mnuEditPaste")->isEnabled());
    Accion(v(), "mnuEditPaste")->trigger();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("a+b=1"));
    QApplication::clipboard()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!Accion(v(), "mnuEditPaste")->isEnabled(), 1000);
    QVERIFY(!Accion(v(), "mnuEditPaste")->isEnabled());
  }

  void deshacer() {
    QVERIFY(!Accion(v(), "mnuEditUndo")->isEnabled());
    // insertPlainText() is an edit that can be undone; setPlainText() would reset the undo history
    // and leave nothing to test.
    Editor(v())->insertPlainText("x=1");
    QVERIFY(Accion(v(), "mnuEditUndo")->isEnabled());
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Editor(v())->toPlainText(), QString());
  }

  void primerArranqueUsaLosValoresPorDefecto() {
    // pos() includes the window frame while size() does not. Defecto() describes the same pair, so
    // the two must not be swapped for geometry() or frameGeometry().
    QCOMPARE(QRect(v().pos(), v().size()), Defecto());
    QCOMPARE(Editor(v())->font().family(), v().font().family());
    QCOMPARE(Editor(v())->font().pointSizeF(), v().font().pointSizeF());
    CerrarSinGuardar();
    for (const char* clave :
         {"MainLeft", "MainTop", "MainWidth", "MainHeight", "FontName", "FontSize"}) {
      QVERIFY2(!Valor(clave).isEmpty(), clave);
    }
    // Geometry is stored in twips, not pixels, so the expected value goes through the same
    // conversion.
    QCOMPARE(Valor("MainWidth"), QString::number(PixelesATwips(Defecto().width())));
    QCOMPARE(Valor("MainLeft"), QString::number(PixelesATwips(Defecto().x())));
  }

  void ajustesGuardadosYRestaurados_data() {
    QTest::addColumn<char>("separador");
    QTest::addColumn<QString>("tamano");
    QTest::newRow("coma") << ',' << QStringLiteral("13,5");
    QTest::newRow("punto") << '.' << QStringLiteral("13.5");
  }
  void ajustesGuardadosYRestaurados() {
    QFETCH(char, separador);
    QFETCH(QString, tamano);
    // The separator must be in place before the window closes, because the font size is written as
    // text with it: 13.5 becomes "13,5" or "13.5" according to the row.
    SetDecimalSeparator(separador);
    // The sizes start as twips and are converted for resize(). The later comparison with "9000"
    // holds only if the value survives the trip to whole pixels and back.
    v().resize(TwipsAPixeles(9000), TwipsAPixeles(7000));
    v().move(TwipsAPixeles(1500), TwipsAPixeles(1200));
    QFont elegida(QStringLiteral("DejaVu Sans Mono"));
    elegida.setPointSizeF(13.5);
    b->svc.fuentes = {elegida};
    Accion(v(), "mnFuente")->trigger();
    CerrarSinGuardar();
    QCOMPARE(Valor("FontName"), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(Valor("FontSize"), tamano);
    QCOMPARE(Valor("MainWidth"), QStringLiteral("9000"));

    // The second window reads what the first one saved, still under the same separator, so "13,5"
    // must come back as 13.5.
    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(v().size(), QSize(TwipsAPixeles(9000), TwipsAPixeles(7000)));
    QCOMPARE(v().pos(), QPoint(TwipsAPixeles(1500), TwipsAPixeles(1200)));
    QCOMPARE(Editor(v())->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(Editor(v())->font().pointSizeF(), 13.5);
  }

  void ajustesMalformados_data() {
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");
    QTest::newRow("ancho no numérico") << "MainWidth" << "ancho";
    QTest::newRow("ancho vacío") << "MainWidth" << "";
    QTest::newRow("ancho negativo") << "MainWidth" << "-300";
    QTest::newRow("alto cero") << "MainHeight" << "0";
    // The whole text has to be a number. Reading the leading 12 and ignoring the rest would put
    // the window near the left edge instead of at the centred position.
    QTest::newRow("izquierda con texto detrás") << "MainLeft" << "12abc";
    QTest::newRow("tamaño de letra no numérico") << "FontSize" << "grande";
    QTest::newRow("tamaño de letra negativo") << "FontSize" << "-4";
  }
  void ajustesMalformados() {
    QFETCH(QString, clave);
    QFETCH(QString, valor);
    {
      auto s = Ajustes();
      s->setValue("Settings/" + clave, valor);
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    if (clave.startsWith("Main")) {
      // The other three values stand; the broken one falls back (a size
      // to the default size, a position to the centre).
      const QRect d = Defecto();
      // init() emptied the store, so the broken key is the only one in it. The other dimension is
      // absent and takes its default as well, which allows comparing the whole size.
      if (clave == "MainWidth" || clave == "MainHeight") QCOMPARE(v().size(), d.size());
      if (clave == "MainLeft") QCOMPARE(v().x(), d.x());
    }
    // This holds for all rows: either FontSize is the broken value or it is not stored at all, and
    // in both cases the editor keeps the size of the window's font.
    QCOMPARE(Editor(v())->font().pointSizeF(), v().font().pointSizeF());
  }

  void posicionFueraDeLaPantallaVuelveAElla() {
    {
      auto s = Ajustes();
      // One value is far too large and the other far too small, so both directions of the
      // correction are exercised at once.
      s->setValue("Settings/MainLeft", "9000000");
      s->setValue("Settings/MainTop", "-9000000");
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(zona.contains(v().pos()), qPrintable(QString("%1,%2").arg(v().x()).arg(v().y())));
  }

  void geometriaGuardadaDentroDeLaPantalla_data() {
    QTest::addColumn<QStringList>("valores");  // left, top, width, height (twips)
    // A million twips and more crashed the editor's paint; a window larger
    // than the screen hid the status bar.
    QTest::newRow("un millón de twips") << QStringList{"0", "0", "1000000", "1000000"};
    QTest::newRow("casi el máximo") << QStringList{"1000", "1000", "1439999", "1439000"};
    // "1e300" is a valid floating-point number but far beyond the range of int, so the value has
    // to be limited before it is turned into pixels.
    QTest::newRow("más que el máximo") << QStringList{"1000", "1000", "99999999", "1e300"};
    QTest::newRow("mayor que la pantalla") << QStringList{"300", "300", "30000", "30000"};
    // Checking the corner alone would not be enough here: the right edge lies at 11000 + 6000 =
    // 17000 twips, so position and size have to be judged together.
    QTest::newRow("asomada por la derecha") << QStringList{"11000", "8000", "6000", "6000"};
    QTest::newRow("fuera por arriba y a la izquierda") << QStringList{"-900000", "-900000", "6000", "5000"};
  }
  void geometriaGuardadaDentroDeLaPantalla() {
    QFETCH(QStringList, valores);
    {
      auto s = Ajustes();
      // The keys follow the order of the values in the data rows: left, top, width, height.
      const char* claves[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
      for (int i = 0; i < 4; ++i) s->setValue(QStringLiteral("Settings/") + claves[i], valores[i]);
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect r(v().pos(), v().size());
    QVERIFY2(zona.contains(r), qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    // Shown and painted without trouble, status bar in sight.
    v().show();
    QVERIFY(QTest::qWaitForWindowExposed(&v()));
    Editor(v())->setPlainText("x+y=1");
    // grab() renders the window into a pixmap immediately, so the editor is painted with its text
    // now and not at some later event.
    v().grab();
    QVERIFY(Parte<QStatusBar>(v(), "sbStatusBar")->isVisible());
    // geometry() is relative to the parent, here the main window, hence the mapping through v().
    // QRect::bottomRight() is the last pixel inside the rectangle, so contains() tests exactly
    // what is visible.
    const QPoint abajo = v().mapToGlobal(Parte<QStatusBar>(v(), "sbStatusBar")->geometry().bottomRight());
    QVERIFY2(zona.contains(abajo), qPrintable(QString("%1,%2 en %3,%4 %5x%6 ventana %7,%8 %9x%10").arg(abajo.x()).arg(abajo.y()).arg(zona.x()).arg(zona.y()).arg(zona.width()).arg(zona.height()).arg(v().x()).arg(v().y()).arg(v().width()).arg(v().height())));
    CerrarSinGuardar();
  }

  void cerrarMinimizadaNoGuardaNada() {
    {
      auto s = Ajustes();
      s->setValue("Settings/MainWidth", "8000");
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    // The new size differs from the stored 8000 twips on purpose: if closing saved anything,
    // MainWidth would change.
    v().resize(TwipsAPixeles(5000), TwipsAPixeles(5000));
    v().showMinimized();
    QVERIFY(v().isMinimized());
    CerrarSinGuardar();
    QCOMPARE(Valor("MainWidth"), QStringLiteral("8000"));
    // FontName was never stored, and it must still be missing: a minimised window skips the whole
    // save, not just the geometry.
    QVERIFY(Valor("FontName").isEmpty());
  }

  void fuente() {
    QFont antes = Editor(v())->font();
    // An empty optional plays the user cancelling the font dialog. The dialog must have been
    // offered the editor's current font, and that font must remain.
    b->svc.fuentes = {std::nullopt};
    Accion(v(), "mnFuente")->trigger();
    QCOMPARE(b->svc.titulos, QStringList{"Fuente"});
    QCOMPARE(b->svc.fuenteInicial, antes);
    QCOMPARE(Editor(v())->font(), antes);
    QVERIFY(b->svc.mensajes.isEmpty());

    QFont elegida(QStringLiteral("DejaVu Serif"));
    elegida.setPointSize(16);
    elegida.setBold(true);
    elegida.setItalic(true);
    elegida.setUnderline(true);
    elegida.setStrikeOut(true);
    b->svc.fuentes = {elegida};
    Accion(v(), "mnFuente")->trigger();
    QFont f = Editor(v())->font();
    QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.pointSize(), 16);
    // The style flags travel with the font as well, not just its family and size.
    QVERIFY(f.bold() && f.italic() && f.underline() && f.strikeOut());
  }

  void margenYComentariosSeApagan() {
    QVERIFY(Accion(v(), "mnNumerosLinea")->isChecked());
    QVERIFY(Editor(v())->AnchoMargen() > 0);
    // trigger() flips the checkable action as a click would. With line numbers off the margin
    // gives up its whole width.
    Accion(v(), "mnNumerosLinea")->trigger();
    QCOMPARE(Editor(v())->AnchoMargen(), 0);
    Accion(v(), "mnResaltarComentarios")->trigger();
    QVERIFY(!Editor(v())->ResaltarComentarios());
  }

  void ayudaSinArchivos() {
    v().CarpetaAyuda(QString());
    for (QAction* a : {Accion(v(), "mnuHelpContents"), Accion(v(), "mnuHelpSearchForHelpOn")}) {
      // Cleared on each pass so that a size of 1 means one message for this command, not a running
      // total.
      b->svc.mensajes.clear();
      a->trigger();
      QCOMPARE(b->svc.mensajes.size(), 1);
      QCOMPARE(b->svc.mensajes[0].texto,
               QStringLiteral("No se puede mostrar el contenido de la Ayuda. No hay Ayuda "
                              "asociada a este proyecto."));
      QCOMPARE(b->svc.mensajes[0].icono, Icono::Informacion);
      QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
    }
    QVERIFY(v().findChild<VentanaAyuda*>() == nullptr);
  }

  void ayudaConContenidoYBusqueda() {
    v().CarpetaAyuda(QStringLiteral(ORVANTA_FUENTE_AYUDA));
    Accion(v(), "mnuHelpContents")->trigger();
    VentanaAyuda* ayuda = v().findChild<VentanaAyuda*>();
    QVERIFY(ayuda != nullptr && ayuda->isVisible());
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(ayuda->pestanas->currentIndex(), 0);
    QVERIFY(ayuda->lstContenido->count() >= 6);
    QVERIFY(!ayuda->visor->toPlainText().isEmpty());

    Accion(v(), "mnuHelpSearchForHelpOn")->trigger();
    // The search command must reuse the window already opened by the contents command and only
    // switch its tab; a second window would be a different pointer.
    QCOMPARE(v().findChild<VentanaAyuda*>(), ayuda);
    QCOMPARE(ayuda->pestanas->currentIndex(), 1);
    QVERIFY(ayuda->txtBuscar->text().isEmpty());
    // Upper/lower case and accents do not matter.
    ayuda->txtBuscar->setText(QStringLiteral("ARCSINH"));
    QVERIFY(ayuda->lstResultados->count() >= 1);
    // The number of rows alone does not prove a match, because a search without results also shows
    // one item. That item carries -1 in Qt::UserRole, while a real result carries a value of 0 or
    // more.
    QVERIFY(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt() >= 0);
    ayuda->txtBuscar->setText(QStringLiteral("fraccion"));
    QVERIFY(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt() >= 0);
    ayuda->txtBuscar->setText(QStringLiteral("zzzqqq"));
    QCOMPARE(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt(), -1);

    // Closing the main window closes the help window too.
    CerrarSinGuardar();
    // Either outcome is accepted, the help window destroyed or merely hidden, and the macro allows
    // time for a deletion that waits for the event loop.
    QTRY_VERIFY(v().findChild<VentanaAyuda*>() == nullptr || !v().findChild<VentanaAyuda*>()->isVisible());
  }

  void web() {
    // Without a home page the item is hidden and does nothing.
    PaginaPrograma(QString());
    // The window has to be rebuilt after each change of the page, since the item's visibility is
    // settled when the window is built.
    b->ventana = std::make_unique<frmMain>(b->svc);
    QVERIFY(!Accion(v(), "mnWeb")->isVisible());
    Accion(v(), "mnWeb")->trigger();
    QVERIFY(b->svc.direcciones.isEmpty());
    QVERIFY(b->svc.mensajes.isEmpty());
    // With one, the browser opens it.
    PaginaPrograma(QStringLiteral("https://orvanta.example/"));
    b->ventana = std::make_unique<frmMain>(b->svc);
    QVERIFY(Accion(v(), "mnWeb")->isVisible());
    Accion(v(), "mnWeb")->trigger();
    QCOMPARE(b->svc.direcciones, QStringList{"https://orvanta.example/"});
    QVERIFY(b->svc.mensajes.isEmpty());
    // The page address is not part of the bench and outlives it, so the value from the build's
    // macro is put in place for the tests that follow.
    PaginaPrograma(QString::fromUtf8(ORVANTA_HOMEPAGE_PRUEBA));
  }

  void acercaDe() {
    bool visto = false;
    // The bench hands the dialog to this function instead of leaving it waiting for a user. For a
    // dialog of another type it returns 0 and visto stays false, which the check after the trigger
    // reports.
    b->svc.dialogo = [&](QDialog& d) {
      auto* a = qobject_cast<frmAbout*>(&d);
      if (a == nullptr) return 0;
      visto = true;
      a->cmdOK->click();
      return a->result();
    };
    Accion(v(), "mnuHelpAbout")->trigger();
    QVERIFY(visto);
    // The dialog must still exist as a child of the main window after it was closed; the texts
    // below are read from that object.
    frmAbout* a = v().findChild<frmAbout*>();
    QVERIFY(a != nullptr);
    QCOMPARE(a->windowTitle(), QStringLiteral("Acerca de Orvanta"));
    QCOMPARE(a->lblTitle->text(), QStringLiteral("Orvanta"));
    QCOMPARE(a->lblVersion->text(), QStringLiteral("Versión 1.0.0"));
    QCOMPARE(a->lblDescription->text(),
             QStringLiteral("Programa para el análisis y la resolución de sistemas de ecuaciones lineales"));
    QVERIFY(a->lblLicense->text().contains(
        QStringLiteral("Licencia Pública General de GNU (GPL), versión 3 o posterior")));
    QCOMPARE(a->cmdOK->text(), QStringLiteral("Aceptar"));
    QCOMPARE(a->cmdSysInfo->text(), QStringLiteral("&Información del sistema..."));
    QVERIFY(!a->picIcon->pixmap().isNull());
  }

  void informacionDelSistema_data() {
    QTest::addColumn<char>("separador");
    QTest::addColumn<bool>("automatico");
    QTest::addColumn<QString>("linea");
    QTest::newRow("coma automática") << ',' << true
        << "Separador decimal en uso: coma («,»), según el idioma del sistema";
    QTest::newRow("punto elegido") << '.' << false
        << "Separador decimal en uso: punto («.»), elegido en la configuración";
  }
  void informacionDelSistema() {
    QFETCH(char, separador);
    QFETCH(bool, automatico);
    QFETCH(QString, linea);
    frmAbout a(b->svc);
    a.Separador(separador, automatico);
    // The texts are copied while the information dialog is open, because nothing guarantees that
    // it still exists once the function below has returned.
    QString visto, nombre, titulo, copiado;
    bool ajusta = false;
    b->svc.dialogo = [&](QDialog& d) {
      nombre = d.objectName();
      titulo = d.windowTitle();
      visto = d.findChild<QPlainTextEdit*>("txtInfo")->toPlainText();
      // No line is cut: the text wraps instead of running off the edge.
      ajusta = d.findChild<QPlainTextEdit*>("txtInfo")->lineWrapMode() == QPlainTextEdit::WidgetWidth;
      d.findChild<QPushButton*>("cmdCopiar")->click();
      // Copying says so.
      copiado = d.findChild<QLabel*>("lblCopiado")->text();
      // Closing comes last: the text, the wrap mode and the copy notice have been read by then,
      // and the click sets the result that is returned.
      d.findChild<QPushButton*>("cmdCerrar")->click();
      return d.result();
    };
    a.cmdSysInfo->click();
    QCOMPARE(nombre, QStringLiteral("frmInfoSistema"));
    QCOMPARE(titulo, QStringLiteral("Información del sistema"));
    QCOMPARE(copiado, QStringLiteral("Copiado al portapapeles."));
    QVERIFY(ajusta);
    QVERIFY(b->svc.mensajes.isEmpty());
    // The information is shown by the program itself, so no external program may have been
    // started.
    QVERIFY(b->svc.programas.isEmpty());
    const QStringList lineas = visto.split('\n');
    QCOMPARE(lineas.size(), 8);
    const QStringList claves = {"Sistema operativo: ", "Núcleo: ", "Arquitectura del procesador: ",
                                "Memoria: ", "Versión de Qt: ", "Versión de Orvanta: 1.0.0",
                                "Idioma del sistema: ", "Separador decimal en uso: "};
    for (int i = 0; i < claves.size(); ++i) {
      QVERIFY2(lineas[i].startsWith(claves[i]) && lineas[i].size() > claves[i].size() - 1,
               qPrintable(lineas[i]));
    }
    QVERIFY2(lineas[3].endsWith(" GB"), qPrintable(lineas[3]));
    // qVersion() is the version of the Qt library loaded at run time, which can differ from the
    // one compiled against.
    QVERIFY(lineas[4].contains(QString::fromLatin1(qVersion())));
    QCOMPARE(lineas[7], linea);
    // «Copiar» puts the same text on the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), visto);
  }

  void informacionDelSistemaDesdeLaVentana() {
    // The window tells the dialog which separator solving uses.
    {
      auto s = Ajustes();
      s->setValue("Settings/SeparadorDecimal", "Punto");
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    QString visto;
    // This function is entered twice, one call inside the other. The first call receives the about
    // box and clicks its button, which opens the information dialog and leads to the second call;
    // there the cast fails and the text is read.
    b->svc.dialogo = [&](QDialog& d) {
      if (auto* a = qobject_cast<frmAbout*>(&d)) {
        a->cmdSysInfo->click();
        return 1;
      }
      visto = d.findChild<QPlainTextEdit*>("txtInfo")->toPlainText();
      return 1;
    };
    Accion(v(), "mnuHelpAbout")->trigger();
    // The separator is the last line of the report, so the end of the text is enough. "elegido en
    // la configuración" shows that the stored choice arrived, not just the character.
    QVERIFY2(visto.endsWith("Separador decimal en uso: punto («.»), elegido en la configuración"),
             qPrintable(visto));
  }
};

// Builds the application object and runs the private slots in the order of their declaration. The
// moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(PruebaVentana)
#include "test_app_ventana.moc"
