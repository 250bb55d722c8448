// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt services: message boxes show the Spanish buttons and map the button
// pressed (or closing the box) to the answer.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/ServiciosQt.h"
#include "app/Traducciones.h"

using namespace orvanta;

// Checks the real Qt services against live widgets: the message box for each set of buttons, and
// the wording of Qt's own file dialog once the program's translations are installed. A message box
// blocks its caller, so the key press or click has to be scheduled before the box is opened and
// happens inside its event loop. The message rows run first, without this class having installed
// any translation.
class PruebaServicios : public QObject {
  Q_OBJECT

  // Presses `boton` (by its text, or Escape when empty) on the message box
  // once it is open, remembering the buttons it had.
  void Pulsar(const QString& boton, QStringList& vistos, QString& titulo, QMessageBox::Icon& icono) {
    // A timer of zero waits for the next event loop, which is the one the modal box starts. The
    // references point to locals of the calling test and remain valid because Mensaje does not
    // return until the box is closed.
    QTimer::singleShot(0, this, [=, &vistos, &titulo, &icono] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (caja == nullptr) return;
      titulo = caja->windowTitle();
      icono = caja->icon();
      for (QAbstractButton* b : caja->buttons()) vistos.append(b->text());
      if (boton.isEmpty()) {
        QTest::keyClick(caja, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* b : caja->buttons()) {
        // The comparison includes the & that marks the access key, so rows must write "&No" and
        // not "No".
        if (b->text() == boton) b->click();
      }
    });
  }

 private slots:
  void mensajes_data() {
    QTest::addColumn<int>("botones");
    QTest::addColumn<QString>("pulsa");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QStringList>("textos");
    const QStringList snc{"&Sí", "&No", "Cancelar"};
    QTest::newRow("aceptar") << int(Botones::Aceptar) << "Aceptar" << int(Respuesta::Aceptar)
                             << QStringList{"Aceptar"};
    QTest::newRow("sí") << int(Botones::SiNoCancelar) << "&Sí" << int(Respuesta::Si) << snc;
    QTest::newRow("no") << int(Botones::SiNoCancelar) << "&No" << int(Respuesta::No) << snc;
    QTest::newRow("cancelar") << int(Botones::SiNoCancelar) << "Cancelar"
                              << int(Respuesta::Cancelar) << snc;
    QTest::newRow("cerrar es cancelar") << int(Botones::SiNoCancelar) << QString()
                                        << int(Respuesta::Cancelar) << snc;
    const QStringList gnc{"&Guardar", "&No guardar", "Cancelar"};
    const int g = int(Botones::GuardarNoGuardarCancelar);
    // The saving buttons give the same answers as yes and no, so a caller can treat both sets
    // alike.
    QTest::newRow("guardar") << g << "&Guardar" << int(Respuesta::Si) << gnc;
    QTest::newRow("no guardar") << g << "&No guardar" << int(Respuesta::No) << gnc;
    QTest::newRow("guardar: cancelar") << g << "Cancelar" << int(Respuesta::Cancelar) << gnc;
    QTest::newRow("guardar: escape es cancelar") << g << QString() << int(Respuesta::Cancelar) << gnc;
    // With no cancel button in the set, closing the box is expected to count as No.
    QTest::newRow("sí/no cerrado es no") << int(Botones::SiNo) << QString() << int(Respuesta::No)
                                         << QStringList{"&Sí", "&No"};
  }
  void mensajes() {
    QFETCH(int, botones);
    QFETCH(QString, pulsa);
    QFETCH(int, respuesta);
    QFETCH(QStringList, textos);
    ServiciosQt s;
    QStringList vistos;
    QString titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    Pulsar(pulsa, vistos, titulo, icono);
    Respuesta r = s.Mensaje(nullptr, "¿Seguro?", Botones(botones), Icono::Exclamacion, "Orvanta");
    QCOMPARE(int(r), respuesta);
    // Which buttons appear matters here, not their order, so both lists are sorted before being
    // compared.
    vistos.sort();
    textos.sort();
    QCOMPARE(vistos, textos);
    QCOMPARE(titulo, QStringLiteral("Orvanta"));
    QCOMPARE(icono, QMessageBox::Warning);
  }

  void dialogoDeArchivosEnEspanol() {
    // Qt's own file dialog (the one used where the desktop has none) with
    // the program's words: no «fichero», no English «Folder».
    InstalarTraducciones();
    QTemporaryDir dir;
    // The subfolder gives the listing its only row, and that row's type column is where the word
    // for a folder shows up.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QFileDialog d(nullptr, QStringLiteral("Abrir"), dir.path(), QStringLiteral("Documentos de texto (*.txt)"));
    // A native dialog would have no Qt child widgets to search for texts.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The detail view is the one with column headers and a type column; the list view would show
    // names alone.
    d.setViewMode(QFileDialog::Detail);
    d.show();
    auto* vista = d.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    QVERIFY(vista != nullptr);
    QAbstractItemModel* modelo = vista->model();
    // Qt's file system model reads the folder in the background, so the row has to be waited for.
    QTRY_VERIFY(modelo->rowCount(vista->rootIndex()) > 0);
    QStringList textos;
    for (int c = 0; c < modelo->columnCount(vista->rootIndex()); ++c) {
      textos << modelo->headerData(c, Qt::Horizontal).toString()
             << modelo->index(0, c, vista->rootIndex()).data().toString();
    }
    for (QLabel* l : d.findChildren<QLabel*>()) textos << l->text();
    // Tooltips are included because several of the dialog's buttons show only an icon.
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) textos << b->text() << b->toolTip();
    for (QComboBox* c : d.findChildren<QComboBox*>()) {
      for (int i = 0; i < c->count(); ++i) textos << c->itemText(i);
    }
    // Everything is joined into one string so that a failed check prints all the texts found.
    const QString todo = textos.join(QLatin1Char('|'));
    QVERIFY2(todo.contains(QStringLiteral("Carpeta")), qPrintable(todo));
    QVERIFY2(!todo.contains(QStringLiteral("Folder")), qPrintable(todo));
    QVERIFY2(!todo.contains(QStringLiteral("fichero"), Qt::CaseInsensitive), qPrintable(todo));
    QVERIFY2(todo.contains(QStringLiteral("Nombre")), qPrintable(todo));  // Qt's translation is there
  }
};

// The include after this is needed because a class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(PruebaServicios)
#include "test_app_servicios.moc"
