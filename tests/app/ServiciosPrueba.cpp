// SPDX-License-Identifier: GPL-3.0-or-later
// The services' test double and the test bench.
#include "ServiciosPrueba.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include "app/EditorTexto.h"
#include "app/frmMain.h"

namespace orvanta {

// Plays the user for the window under test: what the window asks for is noted in public fields,
// and the answers come from queues or callbacks filled beforehand. A question or dialog with
// nothing prepared adds a line to faltas and gets a cancelling answer, so the window's code goes
// on instead of blocking. GuardiaModal closes real modal windows that open around this double, and
// Banco::Faltas joins both records into one text, empty when nothing went wrong. Resolver drives
// the window through its own menu action and waits for its signal.
Respuesta ServiciosPrueba::Mensaje(QWidget*, const QString& texto, Botones botones, Icono icono,
                                   const QString& titulo) {
  // Widgets live on the interface thread only: a box asked for from the
  // solve's worker would crash the real program.
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    qFatal("mensaje pedido fuera del hilo de la interfaz: %s", qPrintable(texto));
  }
  mensajes.append({texto, botones, icono, titulo});
  // Takes nothing from the queue, so respuestas has to list answers only for the boxes that offer
  // a choice.
  if (botones == Botones::Aceptar) return Respuesta::Aceptar;
  if (respuestas.isEmpty()) {
    faltas.append(QStringLiteral("pregunta sin respuesta: ") + texto);
    return Respuesta::Cancelar;
  }
  return respuestas.takeFirst();
}

std::optional<QString> ServiciosPrueba::DialogoAbrir(QWidget*, const QString& titulo,
                                                     const QString& filtro,
                                                     const QString& carpeta) {
  titulos.append(titulo);
  carpetaAbrir = carpeta;
  filtros.append(filtro);
  // A queued nullopt also cancels the dialog but is no fault, so a test that expects a cancelled
  // dialog must queue one.
  if (abrir.isEmpty()) {
    faltas.append(QStringLiteral("diálogo Abrir sin respuesta"));
    return std::nullopt;
  }
  return abrir.takeFirst();
}

std::optional<QString> ServiciosPrueba::DialogoGuardar(QWidget*, const QString& titulo,
                                                       const QString& filtro,
                                                       const QString& inicial) {
  titulos.append(titulo);
  filtros.append(filtro);
  inicialGuardar = inicial;
  if (guardar.isEmpty()) {
    faltas.append(QStringLiteral("diálogo Guardar como sin respuesta"));
    return std::nullopt;
  }
  return guardar.takeFirst();
}

bool ServiciosPrueba::DialogoImprimir(QWidget*, QPrinter& impresora, bool haySeleccion,
                                      const QString& pdf) {
  seleccionImprimir = haySeleccion;
  archivoPdf = pdf;
  // Unlike the queues, the callback is not used up: it answers every later print too until the
  // test replaces it.
  if (!imprimir) {
    faltas.append(QStringLiteral("diálogo Imprimir sin respuesta"));
    return false;
  }
  return imprimir(impresora, haySeleccion);
}

std::optional<QFont> ServiciosPrueba::DialogoFuente(QWidget*, const QFont& inicial,
                                                    const QString& titulo) {
  titulos.append(titulo);
  fuenteInicial = inicial;
  if (fuentes.isEmpty()) {
    faltas.append(QStringLiteral("diálogo Fuente sin respuesta"));
    return std::nullopt;
  }
  return fuentes.takeFirst();
}

int ServiciosPrueba::EjecutarDialogo(QDialog& d) {
  if (!dialogo) {
    faltas.append(QStringLiteral("diálogo sin respuesta: ") + d.windowTitle());
    return QDialog::Rejected;
  }
  // A callback that returns d.result() without having accepted the dialog thus reports a cancel.
  d.setResult(QDialog::Rejected);
  return dialogo(d);
}

bool ServiciosPrueba::IniciarPrograma(const QString& programa, const QStringList&) {
  programas.append(programa);
  return iniciarDevuelve;
}

bool ServiciosPrueba::AbrirDireccion(const QString& direccion) {
  direcciones.append(direccion);
  return true;
}

void ServiciosPrueba::Limpiar() {
  mensajes.clear();
  titulos.clear();
  filtros.clear();
  programas.clear();
}

// The timer also fires inside the event loop of a dialog's exec(), so it can close the very dialog
// that is blocking the test.
GuardiaModal::GuardiaModal() {
  timer_.setInterval(50);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) {
      for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->isVisible() && t->isModal()) w = t;
      }
    }
    if (w != nullptr) {
      vistas.append(w->metaObject()->className() + QStringLiteral(" «") + w->windowTitle() +
                    QStringLiteral("»"));
      if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      } else {
        w->close();
      }
    }
  });
  timer_.start();
}

// The window keeps using svc, so ventana must stay the last member: it is then built after svc and
// destroyed before it.
Banco::Banco() : ventana(std::make_unique<frmMain>(svc)) {}

Banco::~Banco() = default;

QString Banco::Faltas() const {
  QStringList todo = svc.faltas;
  for (const QString& v : guardia.vistas) todo.append(QStringLiteral("diálogo real abierto: ") + v);
  return todo.join(QStringLiteral("; "));
}

EditorTexto* Editor(frmMain& ventana) { return Parte<EditorTexto>(ventana, "Edit"); }

QAction* Accion(frmMain& ventana, const char* nombre) { return Parte<QAction>(ventana, nombre); }

bool Resolver(frmMain& ventana, int ms) {
  QSignalSpy fin(&ventana, &frmMain::ResolucionTerminada);
  QAction* a = Accion(ventana, "mnResolver");
  // Triggering a disabled action does nothing, and the wait below would then last the full ms.
  if (a == nullptr || !a->isEnabled()) return false;
  a->trigger();
  // The count comes first because wait() only notices a signal emitted after it starts, and the
  // solve may already have ended within trigger().
  return fin.count() > 0 || fin.wait(ms);
}

void AjustesTemporales() {
  // Static, so the folder outlives this call and is removed when the program ends.
  static QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  // Start from nothing.
  std::unique_ptr<QSettings> s(new QSettings(QSettings::UserScope, QStringLiteral("Orvanta"),
                                             QStringLiteral("Orvanta")));
  s->clear();
  s->sync();
}

}  // namespace orvanta
