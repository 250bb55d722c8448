// SPDX-License-Identifier: GPL-3.0-or-later
// Format, help, web and about commands of the main window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/EditorTexto.h"
#include "app/VentanaAyuda.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "platform/NumberText.h"

namespace orvanta {

// Handles the font, help, web page and about commands. Both help commands go through AbrirAyuda
// and differ only in the flag that picks the search or the contents view. AbrirAyuda gets its
// folder from CarpetaAyuda and stops with a message when no index.html is there. The help window
// and the about dialog are built on first use and kept in ayuda_ and about_, so the decimal
// separator is handed to the dialog again at each opening.
void frmMain::mnFuente_Click() {
  std::optional<QFont> elegida =
      servicios_.DialogoFuente(this, Edit->FuenteElegida(), QStringLiteral("Fuente"));
  if (!elegida) return;
  QFont f = Edit->FuenteElegida();
  f.setFamily(elegida->family());
  // A font sized in pixels reports -1 here, and setPointSizeF needs a positive value, so the
  // current size is then kept.
  if (elegida->pointSizeF() > 0) f.setPointSizeF(elegida->pointSizeF());
  f.setBold(elegida->bold());
  f.setItalic(elegida->italic());
  f.setUnderline(elegida->underline());
  f.setStrikeOut(elegida->strikeOut());
  Edit->FuenteElegida(f);
}

QString frmMain::CarpetaAyuda() const {
  // A fixed folder is returned unchecked, which is why AbrirAyuda tests for index.html again.
  if (carpetaAyudaFijada_) return carpetaAyuda_;
  // Beside the program (build tree), else in the installed data folder.
  const QString programa = QCoreApplication::applicationDirPath();
  const QStringList candidatas = {programa + QStringLiteral("/Ayuda"),
                                  programa + QStringLiteral("/../share/orvanta/Ayuda")};
  for (const QString& c : candidatas) {
    if (QFileInfo::exists(c + QStringLiteral("/index.html"))) return QDir::cleanPath(c);
  }
  return QString();
}

void frmMain::AbrirAyuda(bool buscar) {
  QString carpeta = CarpetaAyuda();
  if (carpeta.isEmpty() || !QFileInfo::exists(carpeta + QStringLiteral("/index.html"))) {
    servicios_.Mensaje(this,
                       QStringLiteral("No se puede mostrar el contenido de la Ayuda. No hay Ayuda "
                                      "asociada a este proyecto."),
                       Botones::Aceptar, Icono::Informacion, TituloAplicacion());
    return;
  }
  // The folder counts only at creation; later calls reuse the window with the folder it started
  // with.
  if (!ayuda_) ayuda_ = new VentanaAyuda(carpeta, this);
  ayuda_->show();
  ayuda_->raise();
  ayuda_->activateWindow();
  // Focus once the window is shown, so the field really gets it.
  if (buscar) {
    ayuda_->MostrarBusqueda();
  } else {
    ayuda_->MostrarContenido();
  }
}

void frmMain::mnuHelpContents_Click() { AbrirAyuda(false); }

void frmMain::mnuHelpSearchForHelpOn_Click() { AbrirAyuda(true); }

void frmMain::mnWeb_Click() {
  const QString pagina = PaginaPrograma();
  if (pagina.isEmpty()) return;
  if (!servicios_.AbrirDireccion(pagina)) {
    MostrarError(QStringLiteral("No se pudo abrir la página del programa (%1) en el navegador.")
                     .arg(pagina));
  }
}

void frmMain::mnuHelpAbout_Click() {
  if (!about_) about_ = new frmAbout(servicios_, this);
  // With neither Coma nor Punto chosen, the character comes from DecimalSeparator(); the second
  // argument is true only for Automatico.
  about_->Separador(separador_ == SeparadorDecimal::Coma    ? ','
                    : separador_ == SeparadorDecimal::Punto ? '.'
                                                            : DecimalSeparator(),
                    separador_ == SeparadorDecimal::Automatico);
  servicios_.EjecutarDialogo(*about_);
}

}  // namespace orvanta
