// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery copies: their folder, format, atomic writing and the search for
// the ones a crash left behind.
#include "app/Recuperacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <sys/stat.h>

#include <map>

#include "document/Archivo.h"

namespace orvanta {
namespace {

// Keeps one file per object, with a lock file beside it that tells a living program's copy from an
// abandoned one. Guardar takes the lock before the first write and holds it until Quitar, which
// the destructor also calls. Perdidas takes over each readable copy whose lock it can obtain and
// parks that lock in Tomadas, where Descartar later releases it. The file is a fixed first line,
// «documento=» and «fecha=» lines, a blank line and then the text in UTF-8; Guardar and Perdidas
// must agree on that layout.
const QByteArray kCabecera = "Orvanta: copia de recuperación 1\n";
const QString kExtension = QStringLiteral(".recuperacion");

// Only a regular file (never a link, a FIFO or a device) is read or
// replaced in the folder of the copies.
bool EsNormalOFalta(const QString& ruta) {
  // lstat examines a link itself instead of following it. A missing file passes, because the first
  // Guardar has yet to create it; any other error refuses the path.
  struct stat st {};
  if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

// The copies found by this program stay locked until it is done with them.
std::map<QString, std::unique_ptr<QLockFile>>& Tomadas() {
  // Being static, the map lives until the program ends; destroying the locks then releases them
  // but leaves the copies on disk for the next start.
  static std::map<QString, std::unique_ptr<QLockFile>> tomadas;
  return tomadas;
}

std::unique_ptr<QLockFile> Cerrojo(const QString& ruta) {
  auto c = std::make_unique<QLockFile>(ruta + QStringLiteral(".lock"));
  c->setStaleLockTime(0);  // stale only when its program is gone
  return c;
}

}  // namespace

QString Recuperacion::Carpeta() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Orvanta/recuperacion");
}

Recuperacion::Recuperacion() {
  static int siguiente = 0;
  // The name joins the time, the process id and a counter, so two windows created in the same
  // millisecond still differ: they end in «-1» and «-2» before the extension.
  ruta_ = QDir(Carpeta()).filePath(QStringLiteral("%1-%2-%3%4")
                                       .arg(QDateTime::currentMSecsSinceEpoch())
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(++siguiente)
                                       .arg(kExtension));
}

Recuperacion::~Recuperacion() { Quitar(); }

bool Recuperacion::Guardar(const QString& texto, const QString& documento) {
  if (!QDir().mkpath(Carpeta()) || !EsNormalOFalta(ruta_)) return false;
  // The lock is taken once and reused by later saves; a failed attempt is dropped so that the next
  // call tries again.
  if (!cerrojo_) {
    cerrojo_ = Cerrojo(ruta_);
    if (!cerrojo_->tryLock(0)) {
      cerrojo_.reset();
      return false;
    }
  }
  QSaveFile archivo(ruta_);
  if (!archivo.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes = kCabecera;
  bytes += "documento=" + documento.toUtf8() + '\n';
  bytes += "fecha=" + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n';
  bytes += '\n';
  bytes += texto.toUtf8();
  archivo.write(bytes);
  // QSaveFile writes to a temporary file and commit renames it over the old copy. An earlier write
  // error makes commit return false, which is why write's own result is not tested.
  return archivo.commit();
}

void Recuperacion::Quitar() {
  if (!cerrojo_) return;
  // The file goes before the lock is released; in the other order another program could lock it
  // meanwhile and report it as lost.
  if (EsNormalOFalta(ruta_)) QFile::remove(ruta_);
  cerrojo_->unlock();
  cerrojo_.reset();
}

bool Recuperacion::Existe() const { return QFileInfo::exists(ruta_); }

QList<Recuperacion::Copia> Recuperacion::Perdidas() {
  QList<Copia> copias;
  const QDir carpeta(Carpeta());
  for (const QString& nombre : carpeta.entryList({QStringLiteral("*") + kExtension}, QDir::Files)) {
    const QString ruta = carpeta.filePath(nombre);
    if (Tomadas().count(ruta) != 0 || !EsNormalOFalta(ruta)) continue;
    std::unique_ptr<QLockFile> c = Cerrojo(ruta);
    // Leaving the loop body before the lock is moved into Tomadas destroys it, so a skipped copy
    // does not stay locked.
    if (!c->tryLock(0)) continue;  // its program is still running
    std::string bytes;
    try {
      bytes = LeerBytes(QFile::encodeName(ruta).toStdString(), nullptr, Vigia{});
    } catch (...) {
      continue;
    }
    const QByteArray datos = QByteArray::fromStdString(bytes);
    // The first blank line ends the header, so blank lines in the text survive: after
    // «fecha=X\n\n\nabc» the text read is «\nabc».
    const qsizetype fin = datos.indexOf("\n\n");
    if (!datos.startsWith(kCabecera) || fin < 0) continue;
    Copia copia;
    copia.ruta = ruta;
    for (const QByteArray& linea : datos.mid(kCabecera.size(), fin - kCabecera.size()).split('\n')) {
      if (linea.startsWith("documento=")) copia.documento = QString::fromUtf8(linea.mid(10));
      if (linea.startsWith("fecha=")) {
        copia.fecha = QDateTime::fromString(QString::fromUtf8(linea.mid(6)), Qt::ISODateWithMs);
      }
    }
    copia.texto = QString::fromUtf8(datos.mid(fin + 2));
    Tomadas()[ruta] = std::move(c);
    copias.append(copia);
  }
  std::sort(copias.begin(), copias.end(), [](const Copia& a, const Copia& b) { return a.fecha > b.fecha; });
  return copias;
}

void Recuperacion::Descartar(const Copia& copia) {
  // As in Quitar, removal comes before unlocking. A copy absent from Tomadas just has its file
  // removed.
  if (EsNormalOFalta(copia.ruta)) QFile::remove(copia.ruta);
  auto i = Tomadas().find(copia.ruta);
  if (i != Tomadas().end()) {
    i->second->unlock();
    Tomadas().erase(i);
  }
}

}  // namespace orvanta
