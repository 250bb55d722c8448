// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a large document without a frozen window: the worker (Carga)
// reads and decodes it; the window then shows it a piece at a time, each
// piece sized to take a few tens of milliseconds, with the progress and
// «Cancelar» in the status bar. Meanwhile the document can be neither
// edited, saved nor solved.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Carga.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/Error.h"

namespace orvanta {
namespace {

// Each piece should take about this long to show (milliseconds).
constexpr qint64 kPasoMs = 20;

}  // namespace

bool frmMain::Cargando() const { return (carga_ != nullptr && carga_->Activa()) || trozos_->isActive(); }

void frmMain::AbrirDocumento(const QString& nombre) {
  const QFileInfo info(nombre);
  // Small files, and those refused unread (too large, not a file), at once.
  if (!info.isFile() || info.size() < CARGA_EN_SEGUNDO_PLANO || info.size() > TAMANO_MAXIMO_DOCUMENTO) {
    LeerDocumento(nombre);
    emit DocumentoCargado();
    return;
  }
  EmpezarCarga(info.absoluteFilePath());
}

void frmMain::EmpezarCarga(const QString& nombre) {
  if (Cargando()) return;
  nombreCargado_ = nombre;
  carga_->Iniciar(nombre);
  Edit->setReadOnly(true);
  Edit->viewport()->setCursor(Qt::BusyCursor);
  panelProgreso->setText(QStringLiteral("Leyendo «%1»…").arg(QFileInfo(nombre).fileName()));
  panelProgreso->show();
  cmdCancelar->show();
  ActualizarAcciones();
}

void frmMain::TerminarCarga() {
  Carga::Resultado r;
  if (!carga_->Recoger(r)) return;
  if (carga_->Cancelada()) {
    FinDeCarga(QStringLiteral("Apertura cancelada."));
    return;
  }
  bool seguir = ConManejador([&] {
    if (r.rareza != Rareza::Ninguna) PreguntarRareza(nombreCargado_, r.rareza);
    if (r.error) std::rethrow_exception(r.error);
  });
  if (!seguir) {
    FinDeCarga(QString());
    return;
  }
  // The old text goes now; the new one comes in pieces.
  pendiente_ = std::move(r.leido.texto);
  r.leido.texto = QString();
  cargado_ = std::move(r.leido);
  mostrado_ = 0;
  trozo_ = 65536;
  Edit->document()->setUndoRedoEnabled(false);
  Edit->clear();
  trozos_->start();
  ActualizarAcciones();
}

void frmMain::InsertarTrozo() {
  if (mostrado_ >= pendiente_.size()) {
    trozos_->stop();
    pendiente_ = QString();
    Edit->document()->setUndoRedoEnabled(true);
    TomarDocumento(nombreCargado_, cargado_);
    Edit->SelStart(0);
    FinDeCarga(QString());
    return;
  }
  // A piece ends at a line end, so no line is laid out twice.
  qsizetype fin = std::min(pendiente_.size(), mostrado_ + trozo_);
  if (fin < pendiente_.size()) {
    const qsizetype salto = pendiente_.indexOf(QLatin1Char('\n'), fin);
    fin = salto < 0 ? pendiente_.size() : salto + 1;
  }
  QElapsedTimer t;
  t.start();
  QTextCursor c(Edit->document());
  c.movePosition(QTextCursor::End);
  c.insertText(pendiente_.mid(mostrado_, fin - mostrado_));
  mostrado_ = fin;
  const qint64 ms = std::max<qint64>(1, t.elapsed());
  trozo_ = std::clamp<qsizetype>(trozo_ * kPasoMs / ms, 4096, 4 * 1024 * 1024);
  panelProgreso->setText(QStringLiteral("Abriendo «%1»: %2 %")
                             .arg(QFileInfo(nombreCargado_).fileName())
                             .arg(pendiente_.isEmpty() ? 100 : int(100 * mostrado_ / pendiente_.size())));
}

void frmMain::CancelarCarga() {
  if (carga_->Activa()) {
    carga_->Cancelar();  // its result is dropped when it comes
    return;
  }
  if (!trozos_->isActive()) return;
  // Half a document is no document: the window is left with a new one.
  trozos_->stop();
  pendiente_ = QString();
  Edit->clear();
  Edit->document()->setUndoRedoEnabled(true);
  Edit->NombreArchivo(QString());
  Edit->document()->setModified(false);
  VigilarArchivo(QString(), Huella{}, 0);
  ActualizarTitulo();
  FinDeCarga(QStringLiteral("Apertura cancelada."));
}

void frmMain::FinDeCarga(const QString& mensaje) {
  panelProgreso->hide();
  panelProgreso->clear();
  cmdCancelar->hide();
  Edit->setReadOnly(false);
  Edit->viewport()->setCursor(Qt::IBeamCursor);
  if (!mensaje.isEmpty()) sbStatusBar->showMessage(mensaje, 5000);
  ActualizarAcciones();
#if defined(__GLIBC__)
  // The bytes and the decoded copy are gone: their memory goes back to the
  // system instead of staying with the process.
  malloc_trim(0);
#endif
  emit DocumentoCargado();
}

}  // namespace orvanta
