// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: command line, windows, recovery.
#include "app/Arranque.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <cstring>

#include "app/Recuperacion.h"
#include "app/Servicios.h"
#include "app/frmMain.h"

#ifndef ORVANTA_VERSION
// Interprets the command line, creates and places the program's windows, opens the named documents
// and offers the recovery copies of lost ones. Ventanas keeps its windows as QPointer because they
// delete themselves on closing; entries of closed windows turn null and are skipped. AbrirArchivos
// and OfrecerRecuperacion take their target from Libre, which prefers an unused window to a new
// one. Windows also hold lock files in a folder common to the user's running programs, from which
// VentanasDeOtros tells a new process how far to shift its first window.
#define ORVANTA_VERSION "1.0.0"
#endif

namespace orvanta {

LineaDeOrdenes LeerLineaDeOrdenes(const QStringList& argumentos) {
  // argumentos must come without the program name, since any element not taken as an option
  // becomes a document.
  LineaDeOrdenes l;
  bool soloNombres = false;
  for (const QString& a : argumentos) {
    if (!soloNombres && a == QLatin1String("--")) {
      // From here on nothing is an option: "-- -h" opens a document called "-h".
      soloNombres = true;
    } else if (!soloNombres && (a == QLatin1String("-h") || a == QLatin1String("--help"))) {
      l.ayuda = true;
    } else if (!soloNombres && (a == QLatin1String("-V") || a == QLatin1String("--version"))) {
      l.version = true;
    } else if (!soloNombres && a.startsWith(QLatin1Char('-')) && a != QLatin1String("-")) {
      // Reading stops at the first unknown option, but flags and documents gathered before it stay
      // in the result. A lone "-" does not get here and counts as a document.
      l.error = QStringLiteral("orvanta: opción desconocida «%1»\n"
                               "Pruebe «orvanta --help» para más información.\n")
                    .arg(a);
      return l;
    } else {
      l.archivos.append(a);
    }
  }
  return l;
}

QString TextoAyudaVentana() {
  return QStringLiteral(
      "Uso: orvanta [opciones] [DOCUMENTO...]\n"
      "Escribe y resuelve sistemas de ecuaciones lineales en una ventana.\n"
      "\n"
      "Cada DOCUMENTO se abre en una ventana propia; uno que no existe se abre\n"
      "vacío con ese nombre y se crea al guardarlo.\n"
      "\n"
      "Opciones:\n"
      "  -h, --help      muestra esta ayuda y termina\n"
      "  -V, --version   muestra la versión y termina\n"
      "  --              lo que sigue son documentos, aunque empiecen por «-»\n"
      "\n"
      "Acepta además las opciones comunes de Qt, como «-platform NOMBRE».\n"
      "Para resolver sin ventana: orvanta-resolver (véase «orvanta-resolver --help»).\n"
      "\n"
      "Estado de salida: 0 si el programa se cerró normalmente, 2 si una opción\n"
      "es incorrecta, otro distinto de 0 si no se pudo iniciar.\n");
}

QString TextoVersionVentana() {
  // ORVANTA_VERSION has to be a string literal, because it is joined to its neighbours at compile
  // time.
  return QStringLiteral("orvanta " ORVANTA_VERSION "\n"
                        "Licencia GPLv3+: GPL de GNU versión 3 o posterior "
                        "<https://gnu.org/licenses/gpl.html>.\n"
                        "Esto es software libre: puede modificarlo y redistribuirlo.\n"
                        "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n");
}

bool PideAyudaOVersion(int argc, char** argv) {
  // Works on the raw arguments, so it needs no Qt application object. Unknown options are passed
  // over: "-x --help" gives true here, while LeerLineaDeOrdenes reports an error for it.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    for (const char* o : {"-h", "--help", "-V", "--version"}) {
      if (std::strcmp(argv[i], o) == 0) return true;
    }
  }
  return false;
}

namespace {

QString CarpetaPresencias() {
  // The generic location does not depend on the application's name, so the path adds its own
  // folder.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Orvanta/ventanas");
}

// The windows of other running Orvanta programs (their locks are held);
// locks left by programs that ended are cleared on the way.
int VentanasDeOtros() {
  int vivas = 0;
  const QDir carpeta(CarpetaPresencias());
  for (const QString& n : carpeta.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
    QLockFile otro(carpeta.filePath(n));
    // Zero switches off expiry by age; otherwise the lock of a window open for a long time could
    // be taken for a leftover.
    otro.setStaleLockTime(0);
    // Tried without waiting. Success means that no running program holds the lock, and unlocking
    // then removes the file.
    if (otro.tryLock(0)) {
      otro.unlock();
    } else {
      ++vivas;
    }
  }
  return vivas;
}

}  // namespace

Ventanas::~Ventanas() {
  // Windows already closed left a null pointer, for which delete does nothing.
  for (const QPointer<frmMain>& v : ventanas_) delete v.data();
}

frmMain* Ventanas::Nueva() {
  auto* v = new frmMain(servicios_);
  v->setAttribute(Qt::WA_DeleteOnClose);
  // Below and to the right of the last window, inside the screen.
  frmMain* anterior = nullptr;
  for (const QPointer<frmMain>& w : ventanas_) {
    // No break, so the last window still alive is kept.
    if (w) anterior = w.data();
  }
  int otras = 0;
  // Counted before this window takes its own lock, which would otherwise be counted as another
  // program's.
  if (anterior == nullptr) otras = VentanasDeOtros();
  // This window's presence, released when it is destroyed.
  if (QDir().mkpath(CarpetaPresencias())) {
    // The process number together with a running counter keeps the names of simultaneous windows
    // apart.
    auto* presencia = new QLockFile(QDir(CarpetaPresencias())
                                        .filePath(QStringLiteral("%1-%2.lock")
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(++presencias_)));
    presencia->setStaleLockTime(0);
    if (presencia->tryLock(0)) {
      // The connection owns the lock object: deleting it when the window is destroyed releases the
      // lock and removes its file.
      connect(v, &QObject::destroyed, [presencia] { delete presencia; });
    } else {
      delete presencia;
    }
  }
  if (anterior == nullptr && otras > 0) {
    // Below those of the programs already running.
    if (QScreen* s = v->screen()) {
      const QRect zona = s->availableGeometry();
      // The shift repeats after eight steps: 3 other windows give 96 pixels, 9 give 32.
      QPoint p = v->pos() + QPoint(32, 32) * (otras % 8);
      if (p.x() + v->width() > zona.right() || p.y() + v->height() > zona.bottom()) {
        p = zona.topLeft() + QPoint(32, 32) * (otras % 8);
      }
      v->move(p);
    }
  }
  if (anterior != nullptr) {
    const QPoint paso(32, 32);
    QPoint p = anterior->pos() + paso;
    if (QScreen* s = anterior->screen()) {
      // Past the edge: start again near the top left, one step further for
      // every window, so no two land on the same place.
      const QRect zona = s->availableGeometry();
      if (p.x() + v->width() > zona.right() || p.y() + v->height() > zona.bottom()) {
        // The list still holds entries of closed windows, so the step follows the entries and not
        // the windows on screen: 10 entries give 2 steps, 64 pixels.
        p = zona.topLeft() + paso * static_cast<int>(ventanas_.size() % 8);
        if (p == anterior->pos()) p += paso;
      }
    }
    v->move(p);
  }
  // Added only after placing; earlier, the search above would have found the new window as its own
  // predecessor.
  ventanas_.append(v);
  v->show();
  return v;
}

frmMain* Ventanas::Libre() {
  for (const QPointer<frmMain>& w : ventanas_) {
    if (w && w->SinUsar()) return w.data();
  }
  return Nueva();
}

QList<frmMain*> Ventanas::Todas() const {
  QList<frmMain*> todas;
  for (const QPointer<frmMain>& w : ventanas_) {
    if (w) todas.append(w.data());
  }
  return todas;
}

void AbrirArchivos(Ventanas& ventanas, const QStringList& archivos) {
  for (const QString& a : archivos) {
    frmMain* v = ventanas.Libre();
    const QFileInfo info(a);
    // exists() follows links, so a link with a missing target needs the second test; it is then
    // opened like a file and not treated as a new document.
    if (!info.exists() && !info.isSymLink()) {
      v->NuevoConNombre(info.absoluteFilePath());
    } else {
      v->AbrirAlInicio(info.absoluteFilePath());
    }
  }
}

void OfrecerRecuperacion(Servicios& servicios, Ventanas& ventanas) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  for (const Recuperacion::Copia& c : Recuperacion::Perdidas()) {
    const QString que = c.documento.isEmpty()
                            ? QStringLiteral("un documento sin título")
                            : QStringLiteral("«%1»").arg(QDir::toNativeSeparators(c.documento));
    const QDateTime local = c.fecha.toLocalTime();
    // Line breaks plus one give the line count: a text with two breaks has 3 lines.
    const QString texto =
        QStringLiteral("Orvanta se cerró sin guardar los cambios de %1. Queda una copia de "
                       "recuperación del %2 a las %3 (%4 líneas).\n\n¿Desea recuperarla?")
            .arg(que, es.toString(local.date(), QStringLiteral("dd/MM/yyyy")),
                 es.toString(local.time(), QStringLiteral("HH:mm")))
            .arg(c.texto.count(QLatin1Char('\n')) + 1);
    // The question needs a window to belong to, so one is created if none is open.
    frmMain* v = ventanas.Todas().isEmpty() ? ventanas.Nueva() : ventanas.Todas().first();
    const int r = servicios.Pregunta(v, texto, {QStringLiteral("Recuperar"), QStringLiteral("Descartar")}, -1,
                                     Icono::Exclamacion, QStringLiteral("Recuperar documento"));
    // The answers follow the order of the button list. Any result other than 0 or 1 does nothing
    // here, so the copy is neither restored nor discarded.
    if (r == 0) {
      // Libre is asked again for each copy, so a window already in use is not chosen for the
      // recovered text.
      ventanas.Libre()->Recuperar(c);
    } else if (r == 1) {
      Recuperacion::Descartar(c);
    }
  }
}

}  // namespace orvanta
