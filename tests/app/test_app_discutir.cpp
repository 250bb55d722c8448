// SPDX-License-Identifier: GPL-3.0-or-later
// «Ecuaciones ▸ Discutir según parámetros…»: the dialog lists the
// document's names with the declared ones ticked; Aceptar writes the
// declaration line (one «Deshacer» takes it back) and solves; Cancelar and
// a third ticked name change nothing.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "app/frmParametros.h"
#include "platform/NumberText.h"

using namespace orvanta;

// Plays the parameter discussion from the menu action to the resulting document text. Responder
// installs a handler that casts the dialog to frmParametros, sets the ticks and clicks a button,
// leaving the offered and initially ticked names in two lists. The action is triggered afterwards,
// through Discutir when the case waits for the solve, so the handler has to be in place first.
// Each case gets a new Banco, and cleanup fails the case when the bench reports Faltas.
class PruebaDiscutir : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  frmMain& v() { return *b->ventana; }
  QString Texto() { return Editor(v())->toPlainText(); }

  // Plays the dialog: records the names offered and those ticked, ticks
  // exactly `marcar` and presses Aceptar (or Cancelar).
  QStringList ofrecidos, marcadosAlAbrir;
  void Responder(const QStringList& marcar, bool aceptar = true) {
    // Captures by copy because the handler runs after Responder has returned; a reference to
    // marcar, here bound to temporaries such as {"m"}, would dangle.
    b->svc.dialogo = [=, this](QDialog& d) {
      auto& f = static_cast<frmParametros&>(d);
      ofrecidos.clear();
      // Read before the loop, which overwrites the ticks the dialog opened with.
      marcadosAlAbrir = f.Elegidos();
      for (int i = 0; i < f.lstNombres->count(); ++i) {
        QListWidgetItem* it = f.lstNombres->item(i);
        ofrecidos.append(it->text());
        // Sets both states, so Responder({}) also clears a name ticked by its declaration.
        it->setCheckState(marcar.contains(it->text()) ? Qt::Checked : Qt::Unchecked);
      }
      (aceptar ? f.cmdOk : f.cmdCancel)->click();
      return f.result();
    };
  }
  bool Discutir() {
    // Created before the trigger so that a solve ending inside trigger() is counted; wait() sees
    // later signals only.
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    Accion(v(), "mnDiscutir")->trigger();
    return fin.count() > 0 || fin.wait(60000);
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    b = std::make_unique<Banco>();
    SetDecimalSeparator('.');
  }
  void cleanup() {
    QString faltas = b->Faltas();
    b.reset();
    SetDecimalSeparator('\0');
    // Checked last, since a failing QVERIFY2 returns and would skip the clean-up above.
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void escribeLaLineaYDiscute() {
    const QString sistema = "m*x + y = 1\nx + m*y = 1";
    Editor(v())->setPlainText(sistema);
    Responder({"m"});
    QVERIFY(Discutir());
    QCOMPARE(ofrecidos, (QStringList{"m", "x", "y"}));
    QVERIFY(marcadosAlAbrir.isEmpty());
    // The conditional avoids indexing an empty list if the description is evaluated on success.
    QVERIFY2(b->svc.mensajes.isEmpty(), qPrintable(b->svc.mensajes.isEmpty() ? QString() : b->svc.mensajes[0].texto));
    const QStringList lineas = Texto().split('\n');
    QCOMPARE(lineas.mid(0, 6), (QStringList{QStringLiteral("Parámetro: m"), "m*x + y = 1", "x + m*y = 1", "",
                                            QStringLiteral("// Discusión según m:"),
                                            "// Si m distinto de -1 y de 1: rango 2, sistema compatible determinado. "
                                            "Soluciones:"}));
    // The block, then the line: two «Deshacer».
    Accion(v(), "mnuEditUndo")->trigger();
    Accion(v(), "mnuEditUndo")->trigger();
    QCOMPARE(Texto(), sistema);
  }

  void laLineaSeActualizaOSeQuita() {
    Editor(v())->setPlainText(QStringLiteral("Parámetro: m\nm*x + k*y = 1\nx + y = k"));
    Responder({});
    // No wait for a solve: with nothing ticked, the text is compared as soon as the action
    // returns.
    Accion(v(), "mnDiscutir")->trigger();
    QCOMPARE(marcadosAlAbrir, QStringList{"m"});
    QCOMPARE(Texto(), QStringLiteral("m*x + k*y = 1\nx + y = k"));
    // Cancelar and a third name leave the document alone.
    Responder({"m"}, false);
    Accion(v(), "mnDiscutir")->trigger();
    QCOMPARE(Texto(), QStringLiteral("m*x + k*y = 1\nx + y = k"));
    b->svc.dialogo = [](QDialog& d) {
      auto& f = static_cast<frmParametros&>(d);
      for (int i = 0; i < f.lstNombres->count(); ++i) f.lstNombres->item(i)->setCheckState(Qt::Checked);
      f.cmdOk->click();
      // Taken before reject(), which sets the result to Rejected and would hide an accepted
      // dialog.
      const int r = f.result();
      f.reject();
      return r == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected;
    };
    Accion(v(), "mnDiscutir")->trigger();
    QCOMPARE(Texto(), QStringLiteral("m*x + k*y = 1\nx + y = k"));
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("Marque uno o dos parámetros"));
  }

  void sinNombres() {
    // Neither the word in the comment nor the numbers count as names.
    Editor(v())->setPlainText("// nada\n2 = 2");
    Accion(v(), "mnDiscutir")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("El documento no tiene nombres que puedan ser parámetros"));
  }
};

QTEST_MAIN(PruebaDiscutir)
#include "test_app_discutir.moc"
