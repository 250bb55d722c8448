// Document commands of the main window: new, open, save, save as, print and
// the question about unsaved changes.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

#include "app/CursorEspera.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

const char* const kFiltro = "Documento de texto (*.txt)";

QString Descripcion(const Error& e) { return QString::fromStdU16String(ToUtf16(e.Description())); }

}  // namespace

Respuesta frmMain::PreguntarGuardar() {
  if (!Edit->NombreArchivo().isEmpty() && !Modificado()) return Respuesta::No;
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

void frmMain::mnuFileNew_Click() {
  if (!GuardarAntes()) return;
  Edit->Texto(QString());
  Edit->CodificacionArchivo(Codificacion::Cp1252);
  // A new document has no file yet: the next save asks for a name instead of
  // overwriting the previous document's file.
  Edit->NombreArchivo(QString());
  Edit->document()->setModified(false);
}

void frmMain::mnuFileOpen_Click() {
  try {
    if (!GuardarAntes()) return;
    std::optional<QString> nombre =
        servicios_.DialogoAbrir(this, QStringLiteral("Abrir"), QLatin1String(kFiltro));
    if (!nombre) return;
    LeerDocumento(*nombre);
  } catch (const OrdenCancelada&) {
  } catch (const Error& e) {
    MostrarError(Descripcion(e));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
}

void frmMain::AbrirAlInicio(const QString& nombre) {
  try {
    LeerDocumento(QFileInfo(nombre).absoluteFilePath());
  } catch (const Error& e) {
    MostrarError(Descripcion(e));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
}

void frmMain::AbrirSoltado(const QString& nombre) {
  try {
    if (!GuardarAntes()) return;
    LeerDocumento(nombre);
  } catch (const OrdenCancelada&) {
  } catch (const Error& e) {
    MostrarError(Descripcion(e));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
}

void frmMain::LeerDocumento(const QString& nombre) {
  CursorEspera espera;
  DocumentoLeido leido = LeerArchivoDocumento(nombre);
  Edit->Texto(leido.texto);
  Edit->CodificacionArchivo(leido.codificacion);
  Edit->NombreArchivo(nombre);
  Edit->document()->setModified(false);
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
  try {
    QString inicial = Edit->NombreArchivo();
    if (inicial.isEmpty()) inicial = QDir::current().filePath(QStringLiteral("sin_nombre.txt"));
    std::optional<QString> nombre = servicios_.DialogoGuardar(
        this, QStringLiteral("Guardar como"), QLatin1String(kFiltro), inicial);
    if (!nombre) return false;
    EscribirDocumento(*nombre);
    return true;
  } catch (const OrdenCancelada&) {
  } catch (const Error& e) {
    MostrarError(Descripcion(e));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
  return false;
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
  Edit->NombreArchivo(nombre);
  Edit->document()->setModified(false);
}

void frmMain::mnuFilePrint_Click() {
  try {
    QPrinter impresora(QPrinter::HighResolution);
    bool haySeleccion = Edit->SelLength() >= 1;
    if (!servicios_.DialogoImprimir(this, impresora, haySeleccion)) return;
    bool soloSeleccion = haySeleccion && impresora.printRange() == QPrinter::Selection;
    Edit->Imprimir(&impresora, soloSeleccion);
    if (impresora.printerState() == QPrinter::Error) {
      MostrarError(QStringLiteral("No se pudo imprimir el documento."));
    }
  } catch (const Error& e) {
    MostrarError(Descripcion(e));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace orvanta
