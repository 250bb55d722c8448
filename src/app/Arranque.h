// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the desktop program: its own command line (--help,
// --version, one window per document, a missing document as a new one with
// that name), the cascade of its windows, and the offer of the recovery
// copies that a crash left behind.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace orvanta {

class Servicios;
class frmMain;

struct LineaDeOrdenes {
  bool ayuda = false;
  bool version = false;
  QStringList archivos;
  QString error;  // a bad option: the message for standard error
};

// Reads the arguments after the program's name (Qt's own options already
// taken out): -h/--help, -V/--version, "--" before names that begin with
// "-", and documents.
LineaDeOrdenes LeerLineaDeOrdenes(const QStringList& argumentos);

// The texts of --help and --version (UTF-8, with their final line break).
QString TextoAyudaVentana();
QString TextoVersionVentana();

// True when the raw arguments ask only for help or the version, which are
// answered before any window system is touched.
bool PideAyudaOVersion(int argc, char** argv);

// The program's windows: the first one is the main window; every other
// one opens cascaded below and to the right of the last, and is deleted
// when it closes. Each holds a lock file in the user's data folder while
// it is open, so that the first window of another Orvanta started
// meanwhile cascades below those too instead of opening on top of them.
class Ventanas : public QObject {
 public:
  explicit Ventanas(Servicios& servicios) : servicios_(servicios) {}
  ~Ventanas() override;
  frmMain* Nueva();
  // A window nobody used yet, else a new one.
  frmMain* Libre();
  QList<frmMain*> Todas() const;

 private:
  Servicios& servicios_;
  QList<QPointer<frmMain>> ventanas_;
  int presencias_ = 0;
};

// Opens the documents of the command line, one window each (the first in
// the window that is already there); a name that does not exist becomes a
// new document with that name.
void AbrirArchivos(Ventanas& ventanas, const QStringList& archivos);

// Offers each lost recovery copy («Recuperar», «Descartar»; closing the
// question keeps it for the next start) and shows a recovered one in a
// window of its own.
void OfrecerRecuperacion(Servicios& servicios, Ventanas& ventanas);

}  // namespace orvanta
