// SPDX-License-Identifier: GPL-3.0-or-later
// Qt implementation of the shell's services.
#include "app/ServiciosQt.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

namespace orvanta {

// Wraps Qt's dialogs and desktop calls, giving each one Spanish buttons where it builds them
// itself, and translates the outcome into the interface's own terms: a Respuesta, an index, an
// optional or a bool. The dialogs are modal, so a call returns only once the user has answered,
// and they are local objects that vanish with the call. No state is kept between calls, so they
// can come in any order.
Respuesta ServiciosQt::Mensaje(QWidget* padre, const QString& texto, Botones botones, Icono icono,
                               const QString& titulo) {
  QMessageBox caja(padre);
  caja.setWindowTitle(titulo);
  caja.setText(texto);
  switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
  }
  if (botones == Botones::Aceptar) {
    QPushButton* ok = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.setDefaultButton(ok);
    // With the only button as escape button, Esc or closing the box gives the same answer as
    // pressing it.
    caja.setEscapeButton(ok);
    caja.exec();
    return Respuesta::Aceptar;
  }
  // Both kinds of question share the code below; only labels and roles differ, so «Guardar» comes
  // back as Si and «No guardar» as No.
  const bool guardar = botones == Botones::GuardarNoGuardarCancelar;
  QPushButton* si = guardar ? caja.addButton(QStringLiteral("&Guardar"), QMessageBox::AcceptRole)
                            : caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
  QPushButton* no = guardar ? caja.addButton(QStringLiteral("&No guardar"), QMessageBox::DestructiveRole)
                            : caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
  QPushButton* cancelar = nullptr;
  if (botones == Botones::SiNoCancelar || guardar) {
    cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
  }
  caja.setDefaultButton(si);
  // Esc must never mean Si: it goes to Cancelar where that button exists and to No otherwise.
  caja.setEscapeButton(cancelar != nullptr ? cancelar : no);
  caja.exec();
  if (caja.clickedButton() == si) return Respuesta::Si;
  if (caja.clickedButton() == no) return Respuesta::No;
  // Closing a box without Cancelar counts as No.
  return cancelar != nullptr ? Respuesta::Cancelar : Respuesta::No;
}

// The buttons are kept in the order of the caller's list, and the answer is a position in that
// list. Qt may arrange them differently on screen according to their roles, so the position there
// says nothing.
int ServiciosQt::Pregunta(QWidget* padre, const QString& texto, const QStringList& botones, int escape,
                          Icono icono, const QString& titulo) {
  QMessageBox caja(padre);
  caja.setWindowTitle(titulo);
  caja.setText(texto);
  switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
  }
  QList<QPushButton*> pulsables;
  for (int i = 0; i < botones.size(); ++i) {
    pulsables.append(caja.addButton(botones[i], i == escape ? QMessageBox::RejectRole
                                                            : QMessageBox::ActionRole));
  }
  if (!pulsables.isEmpty()) caja.setDefaultButton(pulsables.first());
  // The range check protects the list access, so an `escape` outside the list, such as -1, is
  // accepted and merely sets no escape button.
  if (escape >= 0 && escape < pulsables.size()) caja.setEscapeButton(pulsables[escape]);
  caja.exec();
  // indexOf only compares pointers and gives -1 for a button that is not in the list, or for none.
  // With «Recuperar» and «Descartar» and escape 1, the first button gives 0, while the second or
  // closing the box gives 1.
  const int i = static_cast<int>(pulsables.indexOf(static_cast<QPushButton*>(caja.clickedButton())));
  return i >= 0 ? i : escape;
}

std::optional<int> ServiciosQt::PedirEntero(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                            int valor, int minimo, int maximo) {
  QInputDialog d(padre);
  d.setWindowTitle(titulo);
  d.setLabelText(etiqueta);
  d.setInputMode(QInputDialog::IntInput);
  // The range has to precede the value, which is clamped to the range in force. QInputDialog
  // starts with 0 to 99, so a value of 250 set first would be cut to 99 even if `maximo` were 500.
  d.setIntRange(minimo, maximo);
  d.setIntValue(valor);
  d.setOkButtonText(QStringLiteral("Aceptar"));
  d.setCancelButtonText(QStringLiteral("Cancelar"));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.intValue();
}

// Qt returns an empty name on cancelling, which becomes nullopt here. Note that Qt takes the
// folder before the filter, the reverse of this function's parameters.
std::optional<QString> ServiciosQt::DialogoAbrir(QWidget* padre, const QString& titulo,
                                                 const QString& filtro, const QString& carpeta) {
  QString nombre = QFileDialog::getOpenFileName(padre, titulo, carpeta, filtro);
  if (nombre.isEmpty()) return std::nullopt;
  return nombre;
}

std::optional<QString> ServiciosQt::DialogoGuardar(QWidget* padre, const QString& titulo,
                                                   const QString& filtro, const QString& inicial) {
  // QFileDialog asks before overwriting unless told otherwise; a name typed
  // without an extension gets ".txt".
  QFileDialog dialogo(padre, titulo, QFileInfo(inicial).absolutePath(), filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setDefaultSuffix(QStringLiteral("txt"));
  // Proposes the name in the folder given to the constructor; the user can still change both.
  dialogo.selectFile(inicial);
  // The empty list is ruled out as well, because constFirst needs at least one element.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().constFirst();
}

// The dialog works directly on the caller's printer, so the settings accepted by the user are
// found in `impresora` afterwards.
bool ServiciosQt::DialogoImprimir(QWidget* padre, QPrinter& impresora, bool haySeleccion,
                                  const QString& archivoPdf) {
  QPrintDialog dialogo(&impresora, padre);
  // Qt's dialog proposes a file in the start folder; the field of the file
  // printer is named "filename".
  if (auto* campo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    // Where the dialog has no such field, findChild returns null and the proposal is simply left
    // out.
    campo->setText(archivoPdf);
  }
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // The option and the initial range follow the same flag, so «selection» is preselected only when
  // it is also offered.
  dialogo.setOption(QAbstractPrintDialog::PrintSelection, haySeleccion);
  dialogo.setPrintRange(haySeleccion ? QAbstractPrintDialog::Selection
                                     : QAbstractPrintDialog::AllPages);
  return dialogo.exec() == QDialog::Accepted;
}

std::optional<QFont> ServiciosQt::DialogoFuente(QWidget* padre, const QFont& inicial,
                                                const QString& titulo) {
  bool ok = false;
  // getFont returns the initial font when cancelled, so the font alone cannot show a cancellation;
  // `ok` does.
  QFont fuente = QFontDialog::getFont(&ok, inicial, padre, titulo);
  if (!ok) return std::nullopt;
  return fuente;
}

int ServiciosQt::EjecutarDialogo(QDialog& dialogo) { return dialogo.exec(); }

// True means that the desktop accepted the request, not that the page has loaded.
bool ServiciosQt::AbrirDireccion(const QString& direccion) {
  return QDesktopServices::openUrl(QUrl(direccion));
}

// The arguments go as a list, so one containing spaces stays a single argument. The process is
// detached and can outlive this one; the result tells whether it started, not how it ended.
bool ServiciosQt::IniciarPrograma(const QString& programa, const QStringList& argumentos) {
  return QProcess::startDetached(programa, argumentos);
}

}  // namespace orvanta
