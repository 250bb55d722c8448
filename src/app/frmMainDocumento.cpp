// SPDX-License-Identifier: GPL-3.0-or-later
// Document commands of the main window: new, open, recent documents, save,
// save as, print and the question about unsaved changes. Errors escape to
// the one handler (ConManejador) that every command runs in.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QSettings>
#include <QTextDocument>

#include "app/Ajustes.h"
#include "app/CursorEspera.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

QString Filtro() {
  return QStringLiteral("Documentos de texto (*.txt);;Todos los archivos (*)");
}

}  // namespace

Respuesta frmMain::PreguntarGuardar() {
  // Nothing to lose: a document as it was read or saved, or an empty one
  // that was never changed.
  if (!Modificado() && (!Edit->NombreArchivo().isEmpty() || Edit->document()->isEmpty())) {
    return Respuesta::No;
  }
  return servicios_.Mensaje(this,
                            QStringLiteral("El documento no ha sido guardado. ") +
                                QStringLiteral("¿Desea guardarlo ahora?"),
                            Botones::SiNoCancelar, Icono::Exclamacion, TituloAplicacion());
}

bool frmMain::GuardarAntes() {
  switch (PreguntarGuardar()) {
    case Respuesta::Si:
      if (!Edit->NombreArchivo().isEmpty()) {
        EscribirDocumento(Edit->NombreArchivo());
        return true;
      }
      return GuardarComo();
    case Respuesta::No:
    case Respuesta::Aceptar:
      return true;
    case Respuesta::Cancelar:
      break;
  }
  return false;
}

QString frmMain::CarpetaDocumento() const {
  // The document's folder, else that of the most recent document, else the
  // folder the program was started in.
  if (!Edit->NombreArchivo().isEmpty()) return QFileInfo(Edit->NombreArchivo()).absolutePath();
  for (const QString& r : recientes_) {
    QFileInfo carpeta(QFileInfo(r).absolutePath());
    if (carpeta.isDir()) return carpeta.absoluteFilePath();
  }
  return QDir::currentPath();
}

void frmMain::mnuFileNew_Click() {
  if (Resolviendo() || !GuardarAntes()) return;
  Edit->Texto(QString());
  Edit->CodificacionArchivo(Codificacion::Cp1252);
  // A new document has no file yet: the next save asks for a name instead of
  // overwriting the previous document's file.
  Edit->NombreArchivo(QString());
  Edit->document()->setModified(false);
  ActualizarTitulo();
}

void frmMain::mnuFileOpen_Click() {
  if (Resolviendo() || !GuardarAntes()) return;
  std::optional<QString> nombre =
      servicios_.DialogoAbrir(this, QStringLiteral("Abrir"), Filtro(), CarpetaDocumento());
  if (!nombre) return;
  LeerDocumento(*nombre);
}

void frmMain::AbrirAlInicio(const QString& nombre) {
  ConManejador([&] { LeerDocumento(QFileInfo(nombre).absoluteFilePath()); });
}

void frmMain::AbrirSoltado(const QString& nombre) {
  ConManejador([&] {
    if (Resolviendo() || !GuardarAntes()) return;
    LeerDocumento(nombre);
  });
}

void frmMain::AbrirReciente(const QString& nombre) {
  ConManejador([&] {
    if (Resolviendo() || !GuardarAntes()) return;
    if (!QFileInfo::exists(nombre)) {
      recientes_.removeAll(nombre);
      ActualizarRecientes();
      servicios_.Mensaje(this,
                         QStringLiteral("No se encontró el archivo «%1». Se quita de la lista de "
                                        "documentos recientes.")
                             .arg(QDir::toNativeSeparators(nombre)),
                         Botones::Aceptar, Icono::Exclamacion, TituloAplicacion());
      return;
    }
    LeerDocumento(nombre);
  });
}

void frmMain::LeerDocumento(const QString& nombre) {
  CursorEspera espera;
  DocumentoLeido leido = LeerArchivoDocumento(nombre);
  Edit->Texto(leido.texto);
  Edit->CodificacionArchivo(leido.codificacion);
  Edit->NombreArchivo(QFileInfo(nombre).absoluteFilePath());
  Edit->document()->setModified(false);
  ActualizarTitulo();
  AnotarReciente(Edit->NombreArchivo());
}

void frmMain::mnuFileSave_Click() {
  if (!Edit->NombreArchivo().isEmpty()) {
    EscribirDocumento(Edit->NombreArchivo());
  } else {
    GuardarComo();
  }
}

void frmMain::mnuFileSaveAs_Click() { GuardarComo(); }

bool frmMain::GuardarComo() {
  QString inicial = Edit->NombreArchivo();
  if (inicial.isEmpty()) inicial = QDir(CarpetaDocumento()).filePath(QStringLiteral("sin_nombre.txt"));
  std::optional<QString> nombre =
      servicios_.DialogoGuardar(this, QStringLiteral("Guardar como"), Filtro(), inicial);
  if (!nombre) return false;
  EscribirDocumento(*nombre);
  return true;
}

void frmMain::EscribirDocumento(const QString& nombre) {
  QString texto = Edit->Texto();
  if (Edit->CodificacionArchivo() == Codificacion::Cp1252 && !CabeEn1252(texto)) {
    Respuesta r = servicios_.Mensaje(
        this,
        QStringLiteral("El documento contiene caracteres que no existen en la codificación "
                       "Windows-1252; se guardarán como «?». ¿Desea guardarlo así?"),
        Botones::SiNo, Icono::Exclamacion, TituloAplicacion());
    if (r != Respuesta::Si) throw OrdenCancelada{};
  }
  // On failure the old file stays as it was and the document stays modified.
  EscribirArchivoDocumento(nombre, texto, Edit->CodificacionArchivo());
  Edit->NombreArchivo(QFileInfo(nombre).absoluteFilePath());
  Edit->document()->setModified(false);
  ActualizarTitulo();
  AnotarReciente(Edit->NombreArchivo());
}

void frmMain::mnuFilePrint_Click() {
  QPrinter impresora(QPrinter::HighResolution);
  const QString base = Edit->NombreArchivo().isEmpty()
                           ? QStringLiteral("sin_nombre")
                           : QFileInfo(Edit->NombreArchivo()).completeBaseName();
  impresora.setDocName(base);
  const QString pdf = QDir(CarpetaDocumento()).filePath(base + QStringLiteral(".pdf"));
  bool haySeleccion = Edit->SelLength() >= 1;
  if (!servicios_.DialogoImprimir(this, impresora, haySeleccion, pdf)) return;
  bool soloSeleccion = haySeleccion && impresora.printRange() == QPrinter::Selection;
  Edit->Imprimir(&impresora, soloSeleccion);
  if (impresora.printerState() == QPrinter::Error) {
    MostrarError(QStringLiteral("No se pudo imprimir el documento."));
  }
}

void frmMain::AnotarReciente(const QString& nombre) {
  recientes_ = AnadirReciente(recientes_, nombre);
  ActualizarRecientes();
}

void frmMain::ActualizarRecientes() {
  // Kept in the settings at once, so that another window or a crash does
  // not lose them.
  {
    std::unique_ptr<QSettings> s(AbrirAjustes());
    EscribirRecientes(*s, recientes_);
  }
  mnuFileMRU->clear();
  for (int i = 0; i < recientes_.size(); ++i) {
    const QString nombre = recientes_[i];
    QString visible = QFileInfo(nombre).fileName();
    visible.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* a = mnuFileMRU->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(visible));
    a->setObjectName(QStringLiteral("mnuFileMRU%1").arg(i + 1));
    a->setData(nombre);
    a->setStatusTip(QDir::toNativeSeparators(nombre));
    a->setToolTip(QDir::toNativeSeparators(nombre));
    connect(a, &QAction::triggered, this, [this, nombre] { AbrirReciente(nombre); });
  }
  mnuFileMRU->setToolTipsVisible(true);
  if (!recientes_.isEmpty()) {
    mnuFileMRU->addSeparator();
    mnuFileMRU->addAction(mnuFileMRUClear);
  }
  ActualizarAcciones();
}

}  // namespace orvanta
