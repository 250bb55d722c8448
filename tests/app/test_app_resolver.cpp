// SPDX-License-Identifier: GPL-3.0-or-later
// The solve command and the configuration dialog, driven through the
// window's actions.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/frmConfig.h"
#include "app/frmMain.h"
#include "app/Documento.h"
#include "platform/Error.h"
#include "solver/CSistLin.h"
#include "platform/NumberText.h"

using namespace orvanta;

// Drives the main window through its actions and checks what solving and configuring leave behind:
// the text, the caret or selection, the modified flag, the messages shown and the solver's
// settings. Each test, and each row of a test with data, gets a new Banco holding the window and
// the test services in `svc`. Messages collect in `svc.mensajes`, and a dialog is played by
// whatever function sits in `svc.dialogo`, so that function has to be installed before the action
// is triggered. A solve that succeeds appends a commented block to the document; one that fails
// leaves the text alone and reports one message, in most cases with the guilty place selected.
class PruebaResolver : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  frmMain& v() { return *b->ventana; }
  QString Texto() { return Editor(v())->toPlainText(); }

  // Plays the configuration dialog: types `cifras`, sets the check box and
  // presses Aceptar (or Cancelar).
  void Configurar(const QString& cifras, bool fracciones, bool aceptar = true) {
    // The arguments are captured by copy because `dialogo` stays installed after this method
    // returns. The cast holds only while the dialog being opened is the configuration one.
    b->svc.dialogo = [=](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      c.txtCifRed->setText(cifras);
      c.chkCvNumAFracc->setChecked(fracciones);
      (aceptar ? c.cmdOk : c.cmdCancel)->click();
      return c.result();
    };
    Accion(v(), "mnConfiguración")->trigger();
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() { b = std::make_unique<Banco>(); }
  void cleanup() {
    // The pending complaints are read while the bench still exists. The check itself comes last
    // because QVERIFY2 returns from the function when it fails, which would skip the two resets
    // and let a separator set by one row reach the next.
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void bloqueDeResultado_data() {
    QTest::addColumn<char>("sep");
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<bool>("fracciones");
    QTest::addColumn<QString>("bloque");
    // Each system runs under both separators. The character goes into the row name to keep the
    // names distinct, and only the decimal case changes its expected text: one half is written 0,5
    // or 0.5.
    for (char sep : {',', '.'}) {
      const QByteArray s(1, sep);
      QTest::newRow("determinado " + s) << sep << "x+y=3\nx-y=1" << false
          << "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1";
      // The block brings its own two line breaks even if the text already ends in one, so three
      // stand in a row here.
      QTest::newRow("con salto final " + s) << sep << "x+y=3\nx-y=1\n" << false
          << "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1";
      // The unknown b is written first but a is listed first. Adding the equations gives 2b = 4,
      // hence b = 2 and a = 1.
      QTest::newRow("orden alfabético " + s) << sep << "b+a=3\nb-a=1" << false
          << "\n\n// Sistema compatible determinado. Soluciones:\n\n// a = 1\n// b = 2";
      QTest::newRow("incompatible " + s) << sep << "x+y=1\nx+y=2" << false
          << "\n\n// Sistema incompatible";
      QTest::newRow("decimal " + s) << sep << "2*x=1" << false
          << "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 0" + QString(QChar(sep)) + "5";
      QTest::newRow("fracción " + s) << sep << "2*x=1" << true
          << "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = (1/2)";
    }
  }
  void bloqueDeResultado() {
    QFETCH(char, sep);
    QFETCH(QString, sistema);
    QFETCH(bool, fracciones);
    QFETCH(QString, bloque);
    SetDecimalSeparator(sep);
    // The other rows rely on a new window starting with fractions off. Ten is also the starting
    // number of digits, so the check box is the only setting that changes.
    if (fracciones) Configurar("10", true);
    Editor(v())->setPlainText(sistema);
    // With the flag cleared here, a modified document further down can only be the work of the
    // solve.
    Editor(v())->document()->setModified(false);
    Resolver(v());
    // The description may be evaluated even when the check passes, so it must not index an empty
    // list.
    QVERIFY2(b->svc.mensajes.isEmpty(),
             qPrintable(b->svc.mensajes.isEmpty() ? QString() : b->svc.mensajes[0].texto));
    QCOMPARE(Texto(), sistema + bloque);
    QVERIFY(v().Modificado());
    // Caret after the block.
    QCOMPARE(Editor(v())->SelStart(), Editor(v())->document()->characterCount() - 1);
    // One "Deshacer" removes the whole block.
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Texto(), sistema);
  }

  void indeterminado() {
    Editor(v())->setPlainText("x+y=1");
    Resolver(v());
    QStringList lineas = Texto().split('\n');
    // The six lines are the equation, a blank, the heading, a blank and one line for each of the
    // two unknowns.
    QCOMPARE(lineas.size(), 6);
    QCOMPARE(lineas.mid(0, 4), (QStringList{"x+y=1", "", "// Sistema compatible indeterminado. Soluciones:", ""}));
    // The exact spelling of x in terms of y is left open; it only has to depend on y, the free
    // unknown, which the next line expects to be given as itself.
    QVERIFY2(lineas[4].startsWith("// x = ") && lineas[4].contains('y'), qPrintable(lineas[4]));
    QCOMPARE(lineas[5], QStringLiteral("// y = y"));
  }

  void resolverDosVeces() {
    Editor(v())->setPlainText("x+y=3\nx-y=1");
    Resolver(v());
    QString primero = Texto();
    // The second run reads the first block too, but its lines start with // and count as comments.
    // The same two equations are solved again and a second block is added after the first instead
    // of replacing it.
    Resolver(v());
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(Texto(), primero + "\n\n// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1");
  }

  void errorDeSintaxisSeleccionaElLugar_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<int>("linea");
    QTest::newRow("segunda línea") << "x+y=3\nx-*y=1" << 2;
    QTest::newRow("paréntesis sin cerrar") << "x+y=3\n\n(x-y=1" << 3;
    QTest::newRow("sin igual") << "x+y" << 1;
  }
  void errorDeSintaxisSeleccionaElLugar() {
    QFETCH(QString, sistema);
    QFETCH(int, linea);
    Editor(v())->setPlainText(sistema);
    Editor(v())->document()->setModified(false);
    Resolver(v());
    QCOMPARE(b->svc.mensajes.size(), 1);
    const MensajeMostrado& m = b->svc.mensajes[0];
    QVERIFY2(m.texto.startsWith(QStringLiteral("Error en línea %1, columna ").arg(linea)),
             qPrintable(m.texto));
    QCOMPARE(m.icono, Icono::Exclamacion);
    QCOMPARE(m.botones, Botones::Aceptar);
    QCOMPARE(m.titulo, QStringLiteral("Orvanta"));
    QCOMPARE(Texto(), sistema);
    QVERIFY(!v().Modificado());
    // The selection is the place the checker reported (the worker's own
    // solver found it; the window's solver only keeps the settings).
    CSistLin s;
    // The exception is expected and its text was checked above through the window. What is needed
    // here is the position that `s` still holds after throwing.
    try {
      s.ResolverSistema(TextoMotor(sistema));
    } catch (const Error&) {
    }
    QCOMPARE(s.ErrLin(), linea);
    QCOMPARE(Editor(v())->LineaSelStart() + 1, linea);
    // The editor counts lines from 0 and the solver from 1, hence the adjustments. Subtracting the
    // start of the line turns an absolute position into a column that also starts at 1.
    int columna = Editor(v())->SelStart() - Editor(v())->InicioLinea(linea - 1) + 1;
    int largoLinea = sistema.split('\n')[linea - 1].size();
    // The reported place may run past the end of the line, so both column and length are limited
    // to it. For "x+y", 3 characters long, the column can be at most 4, and at column 4 the length
    // becomes min(ErrLen, 3 - 3), which leaves nothing selected.
    QCOMPARE(columna, std::min<int>(s.ErrCol(), largoLinea + 1));
    QCOMPARE(Editor(v())->SelLength(),
             std::max(0, std::min<int>(s.ErrLen(), largoLinea - (columna - 1))));
  }

  void otrosErroresDejanElDocumento_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("linea");  // selected whole; 0: the caret stays
    QTest::newRow("sin incógnitas") << "x=x"
        << "El sistema no tiene ecuaciones: todas se reducen a 0 = 0." << 0;
    QTest::newRow("no lineal") << "x*y=1"
        << "La ecuación n.º 1 no tiene el formato de una ecuación lineal: el término «x*y» no es un número ni un número por una incógnita." << 1;
    // Comments, blank lines and a continuation come before: the equation's
    // own line is the one selected, not the line of its number.
    QTest::newRow("no lineal tras comentarios") << "// datos\n\nx+y=3\n  // otra\nx*y=2\nx-y=1"
        << "La ecuación n.º 2 no tiene el formato de una ecuación lineal: el término «x*y» no es un número ni un número por una incógnita." << 5;
    QTest::newRow("no lineal tras continuación") << "x + _\ny = 3\nx^2 = 4"
        << "La ecuación n.º 2 no tiene el formato de una ecuación lineal: el término «x^2» no es un número ni un número por una incógnita." << 3;
    QTest::newRow("no se simplifica") << "x+y=3\nx/0=1"
        << "La ecuación n.º 2 no pudo simplificarse" << 2;
    // The limits: the first equation too many, the equation too long, the
    // equation that brings the first unknown too many.
    QStringList ecuaciones;
    for (int i = 0; i < 32769; ++i) ecuaciones << QStringLiteral("x = 1");
    // Being different from all the others, the text of the last equation shows that the selection
    // is on that line and not on an earlier one.
    ecuaciones.last() = QStringLiteral("x = 2");
    QTest::newRow("demasiadas ecuaciones") << ecuaciones.join('\n')
        << "El sistema tiene 32 769 ecuaciones; el máximo es 32 768" << 32769;
    QTest::newRow("ecuación demasiado larga") << "// larga\nx = 1 + _\n" + QStringLiteral("1 + _\n").repeated(16381) + "1"
        << "La ecuación n.º 1 tiene 32 767 caracteres sin contar espacios ni comentarios; el máximo es 32 763" << 2;
    QStringList incognitas;
    // The 32 equations name x1 to x32768, 1024 new unknowns in each, and the last equation adds y,
    // for 32 769 in total. The maximum of 32 767 is first passed by x32768, in equation 32, so
    // that line is selected and not the one with y.
    for (int k = 0; k < 32; ++k) {
      QStringList nombres;
      for (int i = 1; i <= 1024; ++i) nombres << QStringLiteral("x%1").arg(k * 1024 + i);
      incognitas << nombres.join('+') + "=1";
    }
    incognitas << "x1 + y = 2";
    QTest::newRow("demasiadas incógnitas") << incognitas.join('\n')
        << "El sistema tiene 32 769 incógnitas; el máximo es 32 767" << 32;
  }
  void otrosErroresDejanElDocumento() {
    QFETCH(QString, sistema);
    QFETCH(QString, mensaje);
    QFETCH(int, linea);
    Editor(v())->setPlainText(sistema);
    // The caret is moved off position 0 so that a row expecting it to stay can tell it apart from
    // one sent back to the start.
    Editor(v())->SelStart(1);
    QVERIFY(Resolver(v()));
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, mensaje);
    QCOMPARE(Texto(), sistema);
    if (linea == 0) {
      QCOMPARE(Editor(v())->SelLength(), 0);
      QCOMPARE(Editor(v())->SelStart(), 1);
    } else {
      const QString esperada = sistema.split('\n')[linea - 1];
      QCOMPARE(Editor(v())->textCursor().selectedText(), esperada);
      QCOMPARE(Editor(v())->LineaSelStart() + 1, linea);
    }
  }

  // A line beyond the limit: the message names it and the characters
  // beyond the limit are selected.
  void lineaDemasiadoLargaSeleccionaLoQueSobra() {
    // The prefix is 9 characters long, so the line has exactly 40 000. Unlike the limit on an
    // equation, this one counts comments and spaces; the 7 234 characters from index 32 766 on are
    // the ones selected.
    const QString larga = "y = 2 // " + QString(40000 - 9, 'c');
    const QString sistema = "x = 1\n" + larga + "\nx - y = 3";
    Editor(v())->setPlainText(sistema);
    QVERIFY(Resolver(v()));
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("La línea 2 tiene 40 000 caracteres; el máximo es 32 766"));
    QCOMPARE(Texto(), sistema);
    QCOMPARE(Editor(v())->LineaSelStart() + 1, 2);
    QCOMPARE(Editor(v())->textCursor().selectedText(), larga.mid(32766));
  }

  void documentoVacio() {
    Resolver(v());
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(Texto(), QString());
  }

  void documentoDeCincoMilLineas() {
    QStringList lineas;
    // The same pair is repeated 2500 times, so the system is large but still has the single
    // solution x = 2, y = 1.
    for (int i = 0; i < 2500; ++i) lineas << "x+y=3" << "x-y=1";
    Editor(v())->setPlainText(lineas.join('\n'));
    Resolver(v());
    QVERIFY2(b->svc.mensajes.isEmpty(),
             qPrintable(b->svc.mensajes.isEmpty() ? QString() : b->svc.mensajes[0].texto));
    QVERIFY(Texto().endsWith("// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1"));
  }

  void configuracionValida_data() {
    QTest::addColumn<QString>("cifras");
    QTest::addColumn<QString>("mensaje");  // empty: accepted
    const QString rango = QStringLiteral("Las cifras de redondeo deben estar entre 0 y 22");
    const QString invalido = QStringLiteral("El número de cifras de redondeo no es válido");
    QTest::newRow("23") << "23" << rango;
    QTest::newRow("-1") << "-1" << rango;
    // A number too large to convert is reported as not valid, while 23 and -1 convert well and
    // fail on the range.
    QTest::newRow("desborda") << "99999999999" << invalido;
    QTest::newRow("abc") << "abc" << invalido;
    QTest::newRow("vacío") << "" << invalido;
    QTest::newRow("decimal") << "2,5" << invalido;
    QTest::newRow("0") << "0" << QString();
    QTest::newRow("22") << "22" << QString();
  }
  void configuracionValida() {
    QFETCH(QString, cifras);
    QFETCH(QString, mensaje);
    bool cerrado = false;
    // Locals are captured by reference, which works because the trigger below plays the dialog
    // before this function goes on.
    b->svc.dialogo = [&](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      c.txtCifRed->setText(cifras);
      c.chkCvNumAFracc->setChecked(true);
      c.cmdOk->click();
      // The result is read straight after pressing Aceptar, since a refused value must leave the
      // dialog open. Cancelling afterwards ends the dialog as a user would.
      cerrado = c.result() == QDialog::Accepted;
      if (!cerrado) c.cmdCancel->click();  // the user gives up
      return c.result();
    };
    Accion(v(), "mnConfiguración")->trigger();
    QCOMPARE(cerrado, mensaje.isEmpty());
    if (mensaje.isEmpty()) {
      QVERIFY(b->svc.mensajes.isEmpty());
      QCOMPARE(v().Solver().CifrasRedondeo(), static_cast<std::int16_t>(cifras.toInt()));
      QVERIFY(v().Solver().CvNumAFracc());
    } else {
      QCOMPARE(b->svc.mensajes.size(), 1);
      QCOMPARE(b->svc.mensajes[0].texto, mensaje);
      QCOMPARE(b->svc.mensajes[0].icono, Icono::Exclamacion);
      QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
      // The check box was ticked as well, yet neither setting reaches the solver: one bad value
      // holds back both.
      QCOMPARE(v().Solver().CifrasRedondeo(), std::int16_t{10});
      QVERIFY(!v().Solver().CvNumAFracc());
    }
  }

  void configuracionMuestraYCancela() {
    frmConfig* visto = nullptr;
    QString texto;
    bool marcado = true;
    b->svc.dialogo = [&](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      visto = &c;
      texto = c.txtCifRed->text();
      marcado = c.chkCvNumAFracc->isChecked();
      c.txtCifRed->setText("3");
      // Both fields are changed from what they showed, so a cancel that let either one through
      // would be noticed in the solver.
      c.chkCvNumAFracc->setChecked(!marcado);
      c.cmdCancel->click();
      return c.result();
    };
    Accion(v(), "mnConfiguración")->trigger();
    QVERIFY(visto != nullptr);
    QCOMPARE(visto->windowTitle(), QStringLiteral("Configuración"));
    QCOMPARE(visto->lblCifRed->text(), QStringLiteral("Cifras de redondeo en cálculos internos: "));
    QCOMPARE(visto->chkCvNumAFracc->text(), QStringLiteral("Presentar números decimales como fracciones"));
    QCOMPARE(visto->cmdOk->text(), QStringLiteral("Aceptar"));
    QCOMPARE(visto->cmdCancel->text(), QStringLiteral("Cancelar"));
    QCOMPARE(texto, QStringLiteral("10"));
    QVERIFY(!marcado);
    QCOMPARE(v().Solver().CifrasRedondeo(), std::int16_t{10});
    QVERIFY(!v().Solver().CvNumAFracc());

    // The dialog shows the solver's current values each time.
    Configurar("4", true);
    Configurar("4", true, false);
    // The window keeps a single dialog and reuses it, which is also why `visto` can still be read
    // after the dialog has closed.
    QCOMPARE(v().findChild<frmConfig*>(), visto);
    b->svc.dialogo = [&](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      texto = c.txtCifRed->text();
      marcado = c.chkCvNumAFracc->isChecked();
      return QDialog::Rejected;  // closed from its frame
    };
    Accion(v(), "mnConfiguración")->trigger();
    QCOMPARE(texto, QStringLiteral("4"));
    QVERIFY(marcado);
    QCOMPARE(v().Solver().CifrasRedondeo(), std::int16_t{4});
  }

  void cifRedFueraDeRango() {
    frmConfig c(b->svc);
    c.CifRed(22);
    QCOMPARE(c.CifRed(), std::int16_t{22});
    // Each value out of range adds a message and leaves the previous 22 in place.
    c.CifRed(23);
    c.CifRed(-1);
    QCOMPARE(c.CifRed(), std::int16_t{22});
    QCOMPARE(b->svc.mensajes.size(), 2);
    QCOMPARE(b->svc.mensajes[1].texto, QStringLiteral("Las cifras de redondeo deben estar entre 0 y 22"));
  }
};

QTEST_MAIN(PruebaResolver)
#include "test_app_resolver.moc"
