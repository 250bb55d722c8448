// SPDX-License-Identifier: GPL-3.0-or-later
// Document commands of the main window: new, open, recent documents, save,
// save as, print and the question about unsaved changes. Errors escape to
// the one handler (ConManejador) that every command runs in.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "app/Ajustes.h"
#include "app/CursorEspera.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/PanelGeometria.h"
#include "app/frmMain.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Carries a document through its life in the main window: new, open, save, print and the recent
// list. Commands that would replace the text first pass GuardarAntes, then reading ends in
// TomarDocumento and writing in EscribirDocumento. Those two keep the editor's name, encoding and
// modified flag in step with the disk watch and the recent list. A refused question throws
// OrdenCancelada, which unwinds the whole command, while a dismissed file dialog simply ends it.
QString Filtro() {
  return QStringLiteral("Documentos de texto (*.txt);;Todos los archivos (*)");
}

}  // namespace

// Only the file name is shown, so /tmp/notas.txt appears as «notas.txt»; an empty path gives «Sin
// título».
QString PreguntaGuardar(const QString& archivo) {
  const QString nombre = archivo.isEmpty() ? QStringLiteral("Sin título") : QFileInfo(archivo).fileName();
  return QStringLiteral("El documento «%1» no se ha guardado. ¿Desea guardarlo?").arg(nombre);
}

Respuesta frmMain::PreguntarGuardar() {
  // Nothing to lose: a document as it was read or saved, or an empty one
  // that was never changed.
  if (!Modificado() && (!Edit->NombreArchivo().isEmpty() || Edit->document()->isEmpty())) {
    // Text in an unnamed document gets past this test even when unmodified, so the user is still
    // asked about it.
    return Respuesta::No;
  }
  return servicios_.Mensaje(this, PreguntaGuardar(Edit->NombreArchivo()), Botones::GuardarNoGuardarCancelar,
                            Icono::Exclamacion, TituloAplicacion());
}

// True means the caller may discard the current text. A failed write or a refused question inside
// EscribirDocumento leaves by exception, so the caller does not go on in that case either.
bool frmMain::GuardarAntes() {
  switch (PreguntarGuardar()) {
    case Respuesta::Si:
      if (!Edit->NombreArchivo().isEmpty()) {
        EscribirDocumento(Edit->NombreArchivo());
        return true;
      }
      // Dismissing the file dialog gives false, which stops the caller just as Cancelar does.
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
  // An entry whose folder no longer exists is skipped, so the dialog does not start in a missing
  // place.
  for (const QString& r : recientes_) {
    QFileInfo carpeta(QFileInfo(r).absolutePath());
    if (carpeta.isDir()) return carpeta.absoluteFilePath();
  }
  return QDir::currentPath();
}

void frmMain::mnuFileNew_Click() {
  // The busy tests come first, so nobody is asked about saving while a solve or a load makes the
  // command impossible.
  if (Resolviendo() || Cargando() || !GuardarAntes()) return;
  Edit->Texto(QString());
  Edit->CodificacionArchivo(Codificacion::Cp1252);
  documentoRaro_ = false;
  // A new document has no file yet: the next save asks for a name instead of
  // overwriting the previous document's file.
  Edit->NombreArchivo(QString());
  // Set after the text is replaced, so that the replacement itself does not count as an unsaved
  // change.
  Edit->document()->setModified(false);
  // The empty name ends the watch on the previous file and releases its lock.
  VigilarArchivo(QString(), Huella{}, 0);
  ActualizarTitulo();
}

void frmMain::mnuFileOpen_Click() {
  if (Resolviendo() || Cargando() || !GuardarAntes()) return;
  std::optional<QString> nombre =
      servicios_.DialogoAbrir(this, QStringLiteral("Abrir"), Filtro(), CarpetaDocumento());
  if (!nombre) return;
  AbrirDocumento(*nombre);
}

void frmMain::AbrirAlInicio(const QString& nombre) {
  ConManejador([&] { AbrirDocumento(QFileInfo(nombre).absoluteFilePath()); });
}

// Replaces the text without asking about unsaved changes and does not check that the file is
// missing; both are up to the caller. VigilarArchivo still takes the lock for the name, so a
// second window using it is noticed before the file exists.
void frmMain::NuevoConNombre(const QString& nombre) {
  documentoRaro_ = false;
  Edit->Texto(QString());
  Edit->CodificacionArchivo(Codificacion::Cp1252);
  Edit->NombreArchivo(QFileInfo(nombre).absoluteFilePath());
  Edit->document()->setModified(false);
  VigilarArchivo(Edit->NombreArchivo(), Huella{}, 0);
  ActualizarTitulo();
  sbStatusBar->showMessage(QStringLiteral("«%1» no existe: se creará al guardar.")
                               .arg(QDir::toNativeSeparators(Edit->NombreArchivo())),
                           10000);
}

void frmMain::AbrirSoltado(const QString& nombre) {
  ConManejador([&] {
    if (Resolviendo() || Cargando() || !GuardarAntes()) return;
    AbrirDocumento(nombre);
  });
}

void frmMain::AbrirReciente(const QString& nombre) {
  ConManejador([&] {
    if (Resolviendo() || Cargando() || !GuardarAntes()) return;
    if (!QFileInfo::exists(nombre)) {
      // The entry goes only after GuardarAntes has agreed, so cancelling there leaves the list as
      // it was.
      recientes_.removeAll(nombre);
      ActualizarRecientes();
      servicios_.Mensaje(this,
                         QStringLiteral("No se puede abrir «%1»: %2. Se quita de la lista de "
                                        "documentos recientes.")
                             .arg(QDir::toNativeSeparators(nombre),
                                  QString::fromStdString(CausaArchivo(ENOENT))),
                         Botones::Aceptar, Icono::Exclamacion, TituloAplicacion());
      return;
    }
    AbrirDocumento(nombre);
  });
}

// Reading and the question about odd content both finish before the editor is touched, so an error
// or a refusal leaves the previous document in place.
void frmMain::LeerDocumento(const QString& nombre) {
  CursorEspera espera;
  // What does not look like text is asked about before anything else.
  DocumentoLeido leido = LeerArchivoDocumento(nombre, [&](Rareza r) { PreguntarRareza(nombre, r); });
  Edit->Texto(leido.texto);
  // TomarDocumento needs only the data about the file, so the decoded copy is dropped early.
  leido.texto.clear();
  TomarDocumento(nombre, leido);
}

// Returns normally only when the first button, index 0, is chosen. LeerDocumento calls it in the
// middle of reading, TerminarCarga once the background read is over.
void frmMain::PreguntarRareza(const QString& nombre, Rareza rareza) {
  const int r = servicios_.Pregunta(
      this,
      QStringLiteral("«%1» no parece un documento de texto: %2. ¿Abrirlo de todas formas?")
          .arg(QDir::toNativeSeparators(nombre), QString::fromStdString(DescribirRareza(rareza))),
      {QStringLiteral("Abrir de todas formas"), QStringLiteral("Cancelar")}, 1, Icono::Exclamacion,
      TituloAplicacion());
  if (r != 0) throw OrdenCancelada{};
}

void frmMain::TomarDocumento(const QString& nombre, const DocumentoLeido& leido) {
  documentoRaro_ = leido.rareza != Rareza::Ninguna;
  Edit->CodificacionArchivo(leido.codificacion);
  Edit->NombreArchivo(QFileInfo(nombre).absoluteFilePath());
  Edit->document()->setModified(false);
  // These describe the bytes that were read, not the file as it is now, so a change made by
  // another program since the read is still detected.
  VigilarArchivo(Edit->NombreArchivo(), leido.huella, leido.firma);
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

// False only when the dialog is dismissed; refusals and write errors leave as exceptions.
bool frmMain::GuardarComo() {
  QString inicial = Edit->NombreArchivo();
  if (inicial.isEmpty()) inicial = QDir(CarpetaDocumento()).filePath(QStringLiteral("sin_nombre.txt"));
  std::optional<QString> nombre =
      servicios_.DialogoGuardar(this, QStringLiteral("Guardar como"), Filtro(), inicial);
  if (!nombre) return false;
  EscribirDocumento(*nombre);
  return true;
}

namespace {

// «la línea 3», «las líneas 2, 4 y 7», «las líneas 1, 2, 3… (40 en total)».
QString NombrarLineas(const std::vector<std::size_t>& lineas) {
  // The list must not be empty, since takeLast below needs an element; the caller checks this.
  if (lineas.size() == 1) return QStringLiteral("la línea %1").arg(lineas[0]);
  constexpr std::size_t kMaximo = 10;
  QStringList numeros;
  for (std::size_t i = 0; i < lineas.size() && i < kMaximo; ++i) numeros.append(QString::number(lineas[i]));
  // Ten lines are still all named; with eleven, the first ten are followed by «(11 en total)».
  if (lineas.size() > kMaximo) {
    return QStringLiteral("las líneas %1… (%2 en total)").arg(numeros.join(QStringLiteral(", "))).arg(lineas.size());
  }
  const QString ultima = numeros.takeLast();
  return QStringLiteral("las líneas %1 y %2").arg(numeros.join(QStringLiteral(", ")), ultima);
}

}  // namespace

// Every question comes before the write, and the name, modified flag and watch change only after
// it. An exception on the way therefore leaves the document as unsaved as it was.
void frmMain::EscribirDocumento(const QString& nombre) {
  QString texto = Edit->Texto();
  // Saving under another name leaves the original bytes alone, so the question about a file that
  // is not text is skipped.
  const bool mismoArchivo = QFileInfo(nombre).absoluteFilePath() == Edit->NombreArchivo();
  if (documentoRaro_ && mismoArchivo) {
    // A file that was not text is never rewritten just because Save was
    // pressed: only after an edit, and once the user confirms.
    if (!Modificado()) {
      sbStatusBar->showMessage(QStringLiteral("No hay cambios que guardar."), 5000);
      return;
    }
    const int r = servicios_.Pregunta(
        this,
        QStringLiteral("«%1» no es un documento de texto. Al guardarlo se reescriben todos sus bytes "
                       "como texto (los saltos de línea pasan a CR LF) y puede dejar de servir para "
                       "lo que servía. ¿Guardarlo?")
            .arg(QDir::toNativeSeparators(nombre)),
        {QStringLiteral("Guardar"), QStringLiteral("Cancelar")}, 1, Icono::Exclamacion, TituloAplicacion());
    if (r != 0) throw OrdenCancelada{};
  }
  // This view points into the buffer of texto, which must stay alive and unchanged while the view
  // is used.
  const std::u16string_view utf16(reinterpret_cast<const char16_t*>(texto.utf16()),
                                  static_cast<std::size_t>(texto.size()));
  const std::vector<std::size_t> perdidas = LineasQueNoCaben(utf16, Edit->CodificacionArchivo());
  if (!perdidas.empty()) {
    Respuesta r = servicios_.Mensaje(
        this,
        QStringLiteral("En %1 hay caracteres que no existen en la codificación Windows-1252 del "
                       "documento; se guardarán como «?». ¿Desea guardarlo así?")
            .arg(NombrarLineas(perdidas)),
        Botones::SiNo, Icono::Exclamacion, TituloAplicacion());
    if (r != Respuesta::Si) throw OrdenCancelada{};
  }
  // A change another program made is not overwritten without asking.
  ConfirmarSobrescribir(QFileInfo(nombre).absoluteFilePath());
  // On failure the old file stays as it was and the document stays modified.
  const std::size_t firma = EscribirArchivoDocumento(nombre, texto, Edit->CodificacionArchivo());
  // After a save under a new name, the document belongs to that file and later saves go there.
  Edit->NombreArchivo(QFileInfo(nombre).absoluteFilePath());
  Edit->document()->setModified(false);
  // The fingerprint is taken after writing, so that ComprobarDisco does not report this save as
  // another program's change.
  VigilarArchivo(Edit->NombreArchivo(), HuellaActual(QFile::encodeName(Edit->NombreArchivo()).toStdString()),
                 firma);
  ActualizarTitulo();
  AnotarReciente(Edit->NombreArchivo());
}

void frmMain::mnuFilePrint_Click() {
  QPrinter impresora(QPrinter::HighResolution);
  // Only the last extension is dropped: datos.v2.txt gives datos.v2, and so datos.v2.pdf below.
  const QString base = Edit->NombreArchivo().isEmpty()
                           ? QStringLiteral("sin_nombre")
                           : QFileInfo(Edit->NombreArchivo()).completeBaseName();
  impresora.setDocName(base);
  const QString pdf = QDir(CarpetaDocumento()).filePath(base + QStringLiteral(".pdf"));
  bool haySeleccion = Edit->SelLength() >= 1;
  if (!servicios_.DialogoImprimir(this, impresora, haySeleccion, pdf)) return;
  // The printer's range counts only if text was selected; otherwise the whole document is printed.
  bool soloSeleccion = haySeleccion && impresora.printRange() == QPrinter::Selection;
  // The open geometric panel's picture follows the whole document.
  EditorTexto::Anexo anexo;
  if (!soloSeleccion && geometria_->ParaImprimir())
    anexo = [this](QPainter& p, const QRectF& pagina) { geometria_->PintarPagina(p, pagina); };
  Edit->Imprimir(&impresora, soloSeleccion,
                 Edit->NombreArchivo().isEmpty() ? QStringLiteral("Sin título") : QFileInfo(Edit->NombreArchivo()).fileName(),
                 anexo);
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
    // The inner block destroys the QSettings at its end, and its destructor writes out pending
    // changes.
    std::unique_ptr<QSettings> s(AbrirAjustes());
    EscribirRecientes(*s, recientes_);
  }
  // QMenu::clear deletes the actions the menu owns. mnuFileMRUClear is added again below, so it
  // must not be owned by this menu.
  mnuFileMRU->clear();
  for (int i = 0; i < recientes_.size(); ++i) {
    const QString nombre = recientes_[i];
    QString visible = QFileInfo(nombre).fileName();
    // Two documents of the same name are told apart by their folder.
    const bool repetido = std::count_if(recientes_.begin(), recientes_.end(), [&](const QString& otro) {
                            // Each entry also matches itself, hence the test for more than one:
                            // /a/x.txt and /b/x.txt count two and both show their folder.
                            return QFileInfo(otro).fileName() == QFileInfo(nombre).fileName();
                          }) > 1;
    if (repetido) {
      visible += QStringLiteral(" — ") + QDir::toNativeSeparators(QFileInfo(nombre).absolutePath());
    }
    // Qt reads a single & as a shortcut mark, so R&D.txt becomes R&&D.txt. This must precede the
    // numbering, whose own & is meant as a mark.
    visible.replace(QLatin1Char('&'), QLatin1String("&&"));
    // The name is filled in last, so a %1 inside a file name is not taken for a placeholder.
    QAction* a = mnuFileMRU->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(visible));
    a->setObjectName(QStringLiteral("mnuFileMRU%1").arg(i + 1));
    a->setData(nombre);
    a->setStatusTip(QDir::toNativeSeparators(nombre));
    a->setToolTip(QDir::toNativeSeparators(nombre));
    // The name is captured by copy, because the list can change before the action is triggered.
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
