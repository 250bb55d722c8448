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
#include "platform/NumberText.h"

using namespace orvanta;

namespace {

std::unique_ptr<QSettings> Ajustes() {
  return std::unique_ptr<QSettings>(AbrirAjustes());
}

void BorrarAjustes() {
  auto s = Ajustes();
  s->clear();
  s->sync();
}

QString Valor(const char* clave) {
  auto s = Ajustes();
  return s->value(QStringLiteral("Settings/") + QLatin1String(clave)).toString();
}

}  // namespace

class PruebaVentana : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  frmMain& v() { return *b->ventana; }

  // Closes the window answering "No" to the unsaved question.
  void CerrarSinGuardar() {
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    BorrarAjustes();
    b = std::make_unique<Banco>();
  }
  void cleanup() {
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void partesDeLaVentana() {
    QCOMPARE(v().windowTitle(), QStringLiteral("Orvanta"));
    QCOMPARE(v().Edit->objectName(), QStringLiteral("Edit"));
    QCOMPARE(v().Edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(v().tmPegar->interval(), 333);
    QVERIFY(v().tmPegar->isActive());

    struct Item {
      QMenu* menu;
      QString titulo;
      QStringList items;  // caption|shortcut, "-" for a separator
    };
    const QList<Item> menus = {
        {v().mnuFile, "&Archivo",
         {"&Nuevo|Ctrl+N", "A&brir...|", "-", "&Guardar|", "G&uardar como...|", "-",
          "I&mprimir...|", "-", "&Salir|"}},
        {v().mnuEdit, "&Edición",
         {"&Deshacer|", "-", "Cor&tar|Ctrl+X", "&Copiar|Ctrl+C", "&Pegar|Ctrl+V"}},
        {v().mnEcuaciones, "Ecuaciones", {"Resolver|", "-", "Configuración...|"}},
        {v().mnuHelp, "Ay&uda",
         {"&Contenido|", "&Buscar Ayuda acerca de...|", "Web del programa|", "-",
          "&Acerca de Orvanta|"}},
    };
    for (const Item& m : menus) {
      QCOMPARE(m.menu->title(), m.titulo);
      QStringList vistos;
      for (QAction* a : m.menu->actions()) {
        vistos.append(a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + "|" + a->shortcut().toString());
      }
      QCOMPARE(vistos, m.items);
    }
    QCOMPARE(v().mnFormato->title(), QStringLiteral("Formato"));
    QCOMPARE(v().mnFormato->actions().first()->text(), QStringLiteral("Fuente..."));
    QStringList titulos;
    for (QAction* a : v().menuBar()->actions()) titulos.append(a->text());
    QCOMPARE(titulos, (QStringList{"&Archivo", "&Edición", "Formato", "Ecuaciones", "Ay&uda"}));

    // Toolbar: eight buttons in groups, each with its tool tip and an icon
    // from the program's own resources.
    QStringList botones;
    for (QAction* a : v().tbToolBar->actions()) {
      if (a->isSeparator()) {
        botones.append("|");
        continue;
      }
      botones.append(a->data().toString() + ":" + a->toolTip());
      QVERIFY2(!a->icon().pixmap(24, 24).isNull(), qPrintable(a->data().toString()));
    }
    QCOMPARE(botones, (QStringList{"Nuevo:Nuevo", "Abrir:Abrir", "Guardar:Guardar", "|",
                                   "Imprimir:Imprimir", "|", "Cortar:Cortar", "Copiar:Copiar",
                                   "Pegar:Pegar", "|", "Resolver:Resolver sistema"}));
  }

  void dialogoRealNoCuelgaLaPrueba() {
    // A modal dialog that bypasses the services is closed by the guard and
    // reported, so a test fails instead of waiting for a user.
    QMessageBox caja(QMessageBox::Warning, "Orvanta", "real", QMessageBox::Ok, &v());
    caja.exec();
    QCOMPARE(b->guardia.vistas.size(), 1);
    QVERIFY(b->guardia.vistas[0].contains("QMessageBox"));
    b->guardia.vistas.clear();
  }

  void avisosDelMotorComoMensajes() {
    // A window replaced by another: the new one shows the notices.
    b->ventana = std::make_unique<frmMain>(b->svc);
    v().Solver().CifrasRedondeo(23);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("Las cifras de redondeo interno deben estar entre 0 y 22"));
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Exclamacion);
    QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
    QCOMPARE(v().Solver().CifrasRedondeo(), std::int16_t{10});
  }

  void botonDesconocidoNoHaceNada() {
    v().Edit->setPlainText("x=1");
    v().tbToolBar_ButtonClick(QStringLiteral("resolver"));  // keys are case-sensitive
    v().tbToolBar_ButtonClick(QStringLiteral("Otro"));
    QCOMPARE(v().Edit->toPlainText(), QStringLiteral("x=1"));
    QVERIFY(b->svc.mensajes.isEmpty());
  }

  void barraDeEstado() {
    v().show();
    QVERIFY(QTest::qWaitForWindowExposed(&v()));
    v().Edit->setFocus();
    QCOMPARE(v().panelPosicion->text(), QStringLiteral("Lin 1, Col 1"));
    QTest::keyClicks(v().Edit, "x=1");
    QTest::keyClick(v().Edit, Qt::Key_Return);
    QTest::keyClicks(v().Edit, "y");
    QCOMPARE(v().panelPosicion->text(), QStringLiteral("Lin 2, Col 2"));
    v().Edit->SelStart(2);
    QCOMPARE(v().panelPosicion->text(), QStringLiteral("Lin 1, Col 3"));
    // A selection made backwards reports where it starts.
    QTextCursor c = v().Edit->textCursor();
    c.setPosition(5);
    c.setPosition(1, QTextCursor::KeepAnchor);
    v().Edit->setTextCursor(c);
    QCOMPARE(v().panelPosicion->text(), QStringLiteral("Lin 1, Col 2"));
    QVERIFY(!v().panelFecha->text().isEmpty());
    QVERIFY(!v().panelHora->text().isEmpty());
  }

  void cortarCopiarSoloConSeleccion() {
    auto estado = [this] {
      return QList<bool>{v().mnuEditCut->isEnabled(), v().mnuEditCopy->isEnabled(),
                         v().Boton("Cortar")->isEnabled(), v().Boton("Copiar")->isEnabled()};
    };
    v().Edit->setPlainText("x+y=3");
    QCOMPARE(estado(), (QList<bool>{false, false, false, false}));
    QTextCursor c = v().Edit->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    v().Edit->setTextCursor(c);
    QCOMPARE(estado(), (QList<bool>{true, true, true, true}));
    v().mnuEditCut->trigger();
    QCOMPARE(v().Edit->toPlainText(), QStringLiteral("=3"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x+y"));
    QCOMPARE(estado(), (QList<bool>{false, false, false, false}));
  }

  void pegarSigueAlPortapapeles() {
    QApplication::clipboard()->setText(QStringLiteral("a+b=1"));
    QTRY_VERIFY_WITH_TIMEOUT(v().mnuEditPaste->isEnabled(), 1000);
    QVERIFY(v().Boton("Pegar")->isEnabled());
    v().mnuEditPaste->trigger();
    QCOMPARE(v().Edit->toPlainText(), QStringLiteral("a+b=1"));
    QApplication::clipboard()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!v().mnuEditPaste->isEnabled(), 1000);
    QVERIFY(!v().Boton("Pegar")->isEnabled());
  }

  void deshacer() {
    QVERIFY(!v().mnuEditUndo->isEnabled());
    v().Edit->insertPlainText("x=1");
    QVERIFY(v().mnuEditUndo->isEnabled());
    v().mnuEditUndo->trigger();
    QCOMPARE(v().Edit->toPlainText(), QString());
  }

  void primerArranqueUsaLosValoresPorDefecto() {
    QCOMPARE(v().size(), QSize(TwipsAPixeles(6500), TwipsAPixeles(6500)));
    QCOMPARE(v().pos(), QPoint(TwipsAPixeles(1000), TwipsAPixeles(1000)));
    QCOMPARE(v().Edit->font().family(), v().font().family());
    QCOMPARE(v().Edit->font().pointSizeF(), v().font().pointSizeF());
    CerrarSinGuardar();
    for (const char* clave :
         {"MainLeft", "MainTop", "MainWidth", "MainHeight", "FontName", "FontSize"}) {
      QVERIFY2(!Valor(clave).isEmpty(), clave);
    }
    QCOMPARE(Valor("MainWidth"), QStringLiteral("6500"));
    QCOMPARE(Valor("MainLeft"), QStringLiteral("1000"));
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
    SetDecimalSeparator(separador);
    v().resize(TwipsAPixeles(9000), TwipsAPixeles(7000));
    v().move(TwipsAPixeles(1500), TwipsAPixeles(1200));
    QFont elegida(QStringLiteral("DejaVu Sans Mono"));
    elegida.setPointSizeF(13.5);
    b->svc.fuentes = {elegida};
    v().mnFuente->trigger();
    CerrarSinGuardar();
    QCOMPARE(Valor("FontName"), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(Valor("FontSize"), tamano);
    QCOMPARE(Valor("MainWidth"), QStringLiteral("9000"));

    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(v().size(), QSize(TwipsAPixeles(9000), TwipsAPixeles(7000)));
    QCOMPARE(v().pos(), QPoint(TwipsAPixeles(1500), TwipsAPixeles(1200)));
    QCOMPARE(v().Edit->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(v().Edit->font().pointSizeF(), 13.5);
  }

  void ajustesMalformados_data() {
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");
    QTest::newRow("ancho no numérico") << "MainWidth" << "ancho";
    QTest::newRow("ancho vacío") << "MainWidth" << "";
    QTest::newRow("ancho negativo") << "MainWidth" << "-300";
    QTest::newRow("alto cero") << "MainHeight" << "0";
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
    QCOMPARE(v().size(), QSize(TwipsAPixeles(6500), TwipsAPixeles(6500)));
    QCOMPARE(v().pos(), QPoint(TwipsAPixeles(1000), TwipsAPixeles(1000)));
    QCOMPARE(v().Edit->font().pointSizeF(), v().font().pointSizeF());
  }

  void posicionFueraDeLaPantallaVuelveAElla() {
    {
      auto s = Ajustes();
      s->setValue("Settings/MainLeft", "9000000");
      s->setValue("Settings/MainTop", "-9000000");
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(zona.contains(v().pos()), qPrintable(QString("%1,%2").arg(v().x()).arg(v().y())));
  }

  void cerrarMinimizadaNoGuardaNada() {
    {
      auto s = Ajustes();
      s->setValue("Settings/MainWidth", "8000");
      s->sync();
    }
    b->ventana = std::make_unique<frmMain>(b->svc);
    v().resize(TwipsAPixeles(5000), TwipsAPixeles(5000));
    v().showMinimized();
    QVERIFY(v().isMinimized());
    CerrarSinGuardar();
    QCOMPARE(Valor("MainWidth"), QStringLiteral("8000"));
    QVERIFY(Valor("FontName").isEmpty());
  }

  void fuente() {
    QFont antes = v().Edit->font();
    b->svc.fuentes = {std::nullopt};
    v().mnFuente->trigger();
    QCOMPARE(b->svc.titulos, QStringList{"Fuente"});
    QCOMPARE(b->svc.fuenteInicial, antes);
    QCOMPARE(v().Edit->font(), antes);
    QVERIFY(b->svc.mensajes.isEmpty());

    QFont elegida(QStringLiteral("DejaVu Serif"));
    elegida.setPointSize(16);
    elegida.setBold(true);
    elegida.setItalic(true);
    elegida.setUnderline(true);
    elegida.setStrikeOut(true);
    b->svc.fuentes = {elegida};
    v().mnFuente->trigger();
    QFont f = v().Edit->font();
    QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(f.pointSize(), 16);
    QVERIFY(f.bold() && f.italic() && f.underline() && f.strikeOut());
  }

  void margenYComentariosSeApagan() {
    QVERIFY(v().mnNumerosLinea->isChecked());
    QVERIFY(v().Edit->AnchoMargen() > 0);
    v().mnNumerosLinea->trigger();
    QCOMPARE(v().Edit->AnchoMargen(), 0);
    v().mnResaltarComentarios->trigger();
    QVERIFY(!v().Edit->ResaltarComentarios());
  }

  void ayudaSinArchivos() {
    v().CarpetaAyuda(QString());
    for (QAction* a : {v().mnuHelpContents, v().mnuHelpSearchForHelpOn}) {
      b->svc.mensajes.clear();
      a->trigger();
      QCOMPARE(b->svc.mensajes.size(), 1);
      QCOMPARE(b->svc.mensajes[0].texto,
               QStringLiteral("No se puede mostrar el contenido de la Ayuda. No hay Ayuda "
                              "asociada a este proyecto."));
      QCOMPARE(b->svc.mensajes[0].icono, Icono::Informacion);
      QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
    }
    QVERIFY(v().Ayuda() == nullptr);
  }

  void ayudaConContenidoYBusqueda() {
    v().CarpetaAyuda(qEnvironmentVariable("ORVANTA_AYUDA_FUENTE"));
    v().mnuHelpContents->trigger();
    VentanaAyuda* ayuda = v().Ayuda();
    QVERIFY(ayuda != nullptr && ayuda->isVisible());
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(ayuda->pestanas->currentIndex(), 0);
    QVERIFY(ayuda->lstContenido->count() >= 6);
    QVERIFY(!ayuda->visor->toPlainText().isEmpty());

    v().mnuHelpSearchForHelpOn->trigger();
    QCOMPARE(v().Ayuda(), ayuda);
    QCOMPARE(ayuda->pestanas->currentIndex(), 1);
    QVERIFY(ayuda->txtBuscar->text().isEmpty());
    // Upper/lower case and accents do not matter.
    ayuda->txtBuscar->setText(QStringLiteral("ARCSINH"));
    QVERIFY(ayuda->lstResultados->count() >= 1);
    QVERIFY(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt() >= 0);
    ayuda->txtBuscar->setText(QStringLiteral("fraccion"));
    QVERIFY(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt() >= 0);
    ayuda->txtBuscar->setText(QStringLiteral("zzzqqq"));
    QCOMPARE(ayuda->lstResultados->item(0)->data(Qt::UserRole).toInt(), -1);

    // Closing the main window closes the help window too.
    CerrarSinGuardar();
    QTRY_VERIFY(v().Ayuda() == nullptr || !v().Ayuda()->isVisible());
  }

  void web() {
    v().mnWeb->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("Inserte aquí código para navegar"));
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Informacion);
  }

  void acercaDe() {
    bool visto = false;
    b->svc.dialogo = [&](QDialog& d) {
      auto* a = qobject_cast<frmAbout*>(&d);
      if (a == nullptr) return 0;
      visto = true;
      a->cmdOK->click();
      return a->result();
    };
    v().mnuHelpAbout->trigger();
    QVERIFY(visto);
    frmAbout* a = v().AcercaDe();
    QVERIFY(a != nullptr);
    QCOMPARE(a->windowTitle(), QStringLiteral("Acerca de Orvanta"));
    QCOMPARE(a->lblTitle->text(), QStringLiteral("Orvanta"));
    QCOMPARE(a->lblVersion->text(), QStringLiteral("Versión 1.0.0"));
    QCOMPARE(a->lblDescription->text(),
             QStringLiteral("Programa para analisis y resolución de sistemas de ecuaciones lineales"));
    QCOMPARE(a->cmdOK->text(), QStringLiteral("Aceptar"));
    QCOMPARE(a->cmdSysInfo->text(), QStringLiteral("Info. del &sistema..."));
    QVERIFY(!a->picIcon->pixmap().isNull());
  }

  void informacionDelSistema_data() {
    QTest::addColumn<QStringList>("herramientas");
    QTest::addColumn<bool>("arranca");
    QTest::addColumn<QStringList>("iniciados");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("ninguna instalada") << QStringList{"/no/existe/hardinfo"} << true
                                       << QStringList{} << true;
    QTest::newRow("ruta relativa no se usa") << QStringList{"true"} << true << QStringList{} << true;
    QTest::newRow("la primera instalada") << QStringList{"/no/existe", "/bin/true"} << true
                                          << QStringList{"/bin/true"} << false;
    QTest::newRow("no llega a arrancar") << QStringList{"/bin/true"} << false
                                         << QStringList{"/bin/true"} << true;
  }
  void informacionDelSistema() {
    QFETCH(QStringList, herramientas);
    QFETCH(bool, arranca);
    QFETCH(QStringList, iniciados);
    QFETCH(bool, aviso);
    frmAbout a(b->svc);
    a.HerramientasSistema(herramientas);
    b->svc.iniciarDevuelve = arranca;
    a.cmdSysInfo->click();
    QCOMPARE(b->svc.programas, iniciados);
    QCOMPARE(b->svc.mensajes.size(), aviso ? 1 : 0);
    if (aviso) {
      QCOMPARE(b->svc.mensajes[0].texto,
               QStringLiteral("La información del sistema no está disponible en este momento"));
      QCOMPARE(b->svc.mensajes[0].icono, Icono::Ninguno);
      QCOMPARE(b->svc.mensajes[0].botones, Botones::Aceptar);
    }
  }
};

QTEST_MAIN(PruebaVentana)
#include "test_app_ventana.moc"
