// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of one window's document: written atomically to the
// user's data folder while the document has unsaved changes, removed when
// they are saved or the window closes cleanly. A copy whose program ended
// without removing it (a crash, a kill) is found at the next start. Each
// copy is held by a lock file of the running program, so a second program
// running at the same time never takes another's copy for a lost one.
#pragma once

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QString>
#include <memory>

namespace orvanta {

class Recuperacion {
 public:
  Recuperacion();
  ~Recuperacion();
  Recuperacion(const Recuperacion&) = delete;
  Recuperacion& operator=(const Recuperacion&) = delete;

  // Writes the copy of `texto`, the document named `documento` (empty: not
  // yet saved); false when it could not be written.
  bool Guardar(const QString& texto, const QString& documento);
  // Removes the copy (nothing is left unsaved).
  void Quitar();
  bool Existe() const;
  QString Ruta() const { return ruta_; }

  // The folder of the copies (in the desktop's data folder).
  static QString Carpeta();

  struct Copia {
    QString ruta;       // the copy's file
    QString documento;  // the document's name; empty when it had none
    QDateTime fecha;    // when it was written
    QString texto;
  };
  // The copies whose program is no longer running, the newest first. Each
  // one found stays locked by this program until it is recovered or
  // discarded (Descartar) or this program ends.
  static QList<Copia> Perdidas();
  // Removes a lost copy, once recovered or discarded.
  static void Descartar(const Copia& copia);

 private:
  QString ruta_;
  std::unique_ptr<QLockFile> cerrojo_;
};

}  // namespace orvanta
