// SPDX-License-Identifier: GPL-3.0-or-later
// The window's recovery copy: written on a timer and before a solve while
// the document has unsaved changes, removed once it has none, and a lost
// copy shown again in a window.
#include <QPlainTextEdit>
#include <QTimer>

#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/Error.h"

namespace orvanta {

void frmMain::CrearAutoguardado() {
  recuperacion_ = std::make_unique<Recuperacion>();
  autoguardado_ = new QTimer(this);
  autoguardado_->setObjectName(QStringLiteral("autoguardado"));
  autoguardado_->setInterval(30000);
  connect(autoguardado_, &QTimer::timeout, this, &frmMain::Autoguardar);
  autoguardado_->start();
  connect(Edit, &QPlainTextEdit::modificationChanged, this, [this](bool modificado) {
    if (!modificado) {
      recuperacion_->Quitar();
      revisionCopiada_ = -1;
    }
  });
}

void frmMain::IntervaloAutoguardado(int ms) { autoguardado_->setInterval(ms); }

void frmMain::Autoguardar() {
  if (!Modificado() || Cargando()) return;
  const int revision = Edit->document()->revision();
  if (revision == revisionCopiada_ && recuperacion_->Existe()) return;
  if (recuperacion_->Guardar(Edit->toPlainText(), Edit->NombreArchivo())) revisionCopiada_ = revision;
}

bool frmMain::SinUsar() const {
  // A window still reading a document is taken.
  return !Cargando() && Edit->NombreArchivo().isEmpty() && !Modificado() && Edit->document()->isEmpty();
}

void frmMain::Recuperar(const Recuperacion::Copia& copia) {
  documentoRaro_ = false;
  Edit->Texto(copia.texto);
  Edit->CodificacionArchivo(Codificacion::Cp1252);
  Edit->NombreArchivo(copia.documento);
  VigilarArchivo(copia.documento, Huella{}, 0);
  if (!copia.documento.isEmpty()) {
    // The file's encoding, when it is still there to tell; it is what the
    // user had saved, so saving over it asks nothing.
    try {
      const DocumentoLeido enDisco = LeerArchivoDocumento(copia.documento);
      Edit->CodificacionArchivo(enDisco.codificacion);
      VigilarArchivo(copia.documento, enDisco.huella, enDisco.firma);
    } catch (const Error&) {
    }
  }
  Edit->document()->setModified(true);
  ActualizarTitulo();
  // This window's own copy replaces the one recovered.
  Autoguardar();
  Recuperacion::Descartar(copia);
}

}  // namespace orvanta
