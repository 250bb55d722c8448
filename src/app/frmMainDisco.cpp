// SPDX-License-Identifier: GPL-3.0-or-later
// The document's file on disk: watching it, the bar that offers to reload
// it when another program changes it, the question before a save would
// overwrite such a change, and the warning when two windows (of this or
// another Orvanta) have the same file open.
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"
#include "platform/Error.h"

namespace orvanta {
namespace {

// The lock that says a window has `nombre` open: one per file, in the
// user's data folder (never beside the document).
std::unique_ptr<QLockFile> CerrojoDeArchivo(const QString& nombre) {
  const QString carpeta =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orvanta/abiertos");
  if (!QDir().mkpath(carpeta)) return nullptr;
  const QByteArray clave =
      QCryptographicHash::hash(QFile::encodeName(QFileInfo(nombre).absoluteFilePath()), QCryptographicHash::Sha1)
          .toHex();
  auto c = std::make_unique<QLockFile>(carpeta + QLatin1Char('/') + QString::fromLatin1(clave) +
                                       QStringLiteral(".lock"));
  c->setStaleLockTime(0);
  return c;
}

}  // namespace

void frmMain::CrearVigilancia() {
  vigilante_ = new QFileSystemWatcher(this);
  connect(vigilante_, &QFileSystemWatcher::fileChanged, this, [this] {
    // A program that saves by renaming leaves the watcher without its file
    // for a moment: it is watched again once it is back.
    QTimer::singleShot(100, this, [this] {
      if (!vigilado_.isEmpty() && !vigilante_->files().contains(vigilado_) && QFileInfo::exists(vigilado_)) {
        vigilante_->addPath(vigilado_);
      }
      ComprobarDisco();
    });
  });

  barraCambio_ = new QWidget(this);
  barraCambio_->setObjectName(QStringLiteral("barraCambio"));
  barraCambio_->setAutoFillBackground(true);
  barraCambio_->setBackgroundRole(QPalette::ToolTipBase);
  auto* filas = new QHBoxLayout(barraCambio_);
  filas->setContentsMargins(8, 4, 8, 4);
  textoCambio_ = new QLabel(barraCambio_);
  textoCambio_->setObjectName(QStringLiteral("textoCambio"));
  textoCambio_->setWordWrap(true);
  textoCambio_->setForegroundRole(QPalette::ToolTipText);
  cmdVolverACargar_ = new QPushButton(QStringLiteral("&Volver a cargar"), barraCambio_);
  cmdVolverACargar_->setObjectName(QStringLiteral("cmdVolverACargar"));
  auto* mantener = new QPushButton(QStringLiteral("&Mantener el mío"), barraCambio_);
  mantener->setObjectName(QStringLiteral("cmdMantenerElMio"));
  filas->addWidget(textoCambio_, 1);
  filas->addWidget(cmdVolverACargar_);
  filas->addWidget(mantener);
  connect(cmdVolverACargar_, &QPushButton::clicked, this, &frmMain::VolverACargar);
  connect(mantener, &QPushButton::clicked, this, &frmMain::MantenerElMio);
  barraCambio_->hide();
  if (auto* capas = qobject_cast<QVBoxLayout*>(centralWidget()->layout())) capas->insertWidget(0, barraCambio_);
}

void frmMain::VigilarArchivo(const QString& nombre, const Huella& huella, std::size_t firma) {
  if (!vigilado_.isEmpty()) vigilante_->removePath(vigilado_);
  barraCambio_->hide();
  const QString antes = vigilado_;
  vigilado_ = nombre;
  huellaDisco_ = huella;
  firmaDisco_ = firma;
  if (nombre.isEmpty()) {
    abierto_.reset();
    return;
  }
  vigilante_->addPath(nombre);
  if (antes == nombre && abierto_) return;
  abierto_ = CerrojoDeArchivo(nombre);
  if (abierto_ && !abierto_->tryLock(0)) {
    abierto_.reset();
    servicios_.Mensaje(this,
                       QStringLiteral("«%1» ya está abierto en otra ventana de Orvanta. Si lo guarda en "
                                      "las dos, los cambios de una se perderán.")
                           .arg(QDir::toNativeSeparators(nombre)),
                       Botones::Aceptar, Icono::Exclamacion, TituloAplicacion());
  }
}

bool frmMain::CambiadoEnDisco(const QString& nombre) {
  if (nombre != vigilado_ || !huellaDisco_.valida) return false;
  const std::string ruta = QFile::encodeName(nombre).toStdString();
  const Huella ahora = HuellaActual(ruta);
  if (!ahora.valida) return false;  // gone: a save makes it again
  if (MismaHuella(ahora, huellaDisco_)) return false;
  // Touched, or really changed: the bytes tell.
  try {
    Huella leida;
    const std::string bytes = LeerBytes(ruta, &leida, Vigia{});
    if (FirmaDe(bytes) == firmaDisco_) {
      huellaDisco_ = leida;
      return false;
    }
  } catch (const ErrorArchivo&) {
  }
  return true;
}

void frmMain::ComprobarDisco() {
  if (vigilado_.isEmpty()) return;
  const QString nombre = QDir::toNativeSeparators(vigilado_);
  if (!QFileInfo::exists(vigilado_)) {
    textoCambio_->setText(QStringLiteral("«%1» se ha borrado o movido en el disco; al guardar se "
                                         "creará de nuevo.")
                              .arg(nombre));
    cmdVolverACargar_->setEnabled(false);
    barraCambio_->show();
    return;
  }
  if (!CambiadoEnDisco(vigilado_)) return;
  textoCambio_->setText(QStringLiteral("Otro programa ha cambiado «%1» en el disco.").arg(nombre));
  cmdVolverACargar_->setEnabled(true);
  barraCambio_->show();
}

void frmMain::ConfirmarSobrescribir(const QString& nombre) {
  if (!CambiadoEnDisco(nombre)) return;
  const int r = servicios_.Pregunta(
      this,
      QStringLiteral("Otro programa ha cambiado «%1» en el disco desde que se abrió o se guardó aquí. Si "
                     "lo guarda, esos cambios se perderán.")
          .arg(QDir::toNativeSeparators(nombre)),
      {QStringLiteral("Guardar de todas formas"), QStringLiteral("Cancelar")}, 1, Icono::Exclamacion,
      TituloAplicacion());
  if (r != 0) throw OrdenCancelada{};
}

void frmMain::VolverACargar() {
  if (Resolviendo() || Cargando()) return;
  ConManejador([this] { AbrirDocumento(vigilado_); });
}

void frmMain::MantenerElMio() {
  // The window's text stands: it differs from the file, so it counts as
  // unsaved, and the next save writes it without asking again.
  barraCambio_->hide();
  try {
    const std::string ruta = QFile::encodeName(vigilado_).toStdString();
    Huella h;
    const std::string bytes = LeerBytes(ruta, &h, Vigia{});
    huellaDisco_ = h;
    firmaDisco_ = FirmaDe(bytes);
  } catch (const ErrorArchivo&) {
  }
  Edit->document()->setModified(true);
}

}  // namespace orvanta
