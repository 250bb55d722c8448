// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its parts, title, status bar, clipboard poll, settings,
// the error handler of the commands and closing.
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

#include "app/Ajustes.h"
#include "app/BarraBuscar.h"
#include "app/Carga.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/Traducciones.h"
#include "app/PanelGeometria.h"
#include "app/Resolucion.h"
#include "app/VentanaAyuda.h"
#include "app/frmAbout.h"
#include "app/frmConfig.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"

#ifndef ORVANTA_HOMEPAGE
// Builds the main window, keeps its settings and decides whether it may close. The constructor
// creates the editor, the loader and the solve object first, then actions, menus, panels and bars,
// and reads the settings last, because they are applied to those parts. Commands run through
// ConManejador, which turns exceptions into message boxes. Timers drive the clock, the clipboard
// poll and the insertion of loaded text. Solves share solver_ with the window, so both closing and
// destruction stop a running one before going on.
#define ORVANTA_HOMEPAGE ""
#endif

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside orvanta.
void InicializarRecursosOrvanta() { Q_INIT_RESOURCE(orvanta); }

namespace orvanta {

QString TituloAplicacion() { return QString::fromLatin1(APP_TITLE); }

namespace {
std::optional<QString> paginaFijada;
}

QString PaginaPrograma() {
  // The test is whether a page was set, not what it holds, so an empty one set by the caller still
  // replaces the built-in page.
  return paginaFijada ? *paginaFijada : QString::fromUtf8(ORVANTA_HOMEPAGE).trimmed();
}

void PaginaPrograma(const QString& pagina) { paginaFijada = pagina; }

namespace {

// The window whose message boxes show the engine's notices.
frmMain* duenoAvisos = nullptr;

// A question is shown with the information icon, since these notices offer only an accept button.
// There is no default case, so a compiler that checks switches can point out a new enumerator.
Icono IconoDeAviso(IconoAviso i) {
  switch (i) {
    case IconoAviso::Critico: return Icono::Critico;
    case IconoAviso::Exclamacion: return Icono::Exclamacion;
    case IconoAviso::Informacion: return Icono::Informacion;
    case IconoAviso::Pregunta: return Icono::Informacion;
    case IconoAviso::Ninguno: break;
  }
  return Icono::Ninguno;
}

}  // namespace

// Returns true only when the command ran to its end. A cancelled command gives false without a
// message, and its clause comes first so that no broader one reports it. Error carries
// Windows-1252 text, while other exceptions are read in the local 8-bit encoding. Anything not
// derived from these types passes through to the caller.
bool frmMain::ConManejador(const std::function<void()>& orden, Icono icono) {
  try {
    orden();
    return true;
  } catch (const OrdenCancelada&) {
  } catch (const Error& e) {
    MostrarError(QString::fromStdU16String(ToUtf16(e.Description())), icono);
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()), icono);
  }
  return false;
}

frmMain::frmMain(Servicios& servicios, QWidget* padre)
    : QMainWindow(padre), servicios_(servicios), solver_(std::make_unique<CSistLin>()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowIcon(QIcon(QStringLiteral(":/iconos/orvanta.png")));
  // Qt's texts and key names in Spanish before the menus show them.
  InstalarTraducciones();

  // The engine's few message boxes appear as the window's own.
  duenoAvisos = this;
  InstalarManejadorAvisos([this](const std::string& texto, IconoAviso icono,
                                 const std::string& titulo) {
    const QString t = titulo.empty() ? TituloAplicacion() : QString::fromStdU16String(ToUtf16(titulo));
    const QString m = QString::fromStdU16String(ToUtf16(texto));
    // The texts are captured by value because the queued call runs after this handler has
    // returned.
    auto mostrar = [this, m, icono, t] {
      servicios_.Mensaje(this, m, Botones::Aceptar, IconoDeAviso(icono), t);
    };
    // A notice raised on the solve's worker is shown by the interface
    // thread, without holding the worker up.
    if (QThread::currentThread() == thread()) {
      mostrar();
    } else {
      QMetaObject::invokeMethod(this, mostrar, Qt::QueuedConnection);
    }
  });

  Edit = new EditorTexto(this);
  barraBuscar_ = new BarraBuscar(Edit, this);
  barraBuscar_->hide();
  auto* centro = new QWidget(this);
  auto* capas = new QVBoxLayout(centro);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);
  capas->addWidget(Edit, 1);
  capas->addWidget(barraBuscar_);
  setCentralWidget(centro);
  // In a scroll area the wheel events arrive at the viewport, so the filter goes there and not on
  // the editor itself.
  Edit->viewport()->installEventFilter(this);

  CrearVigilancia();
  carga_ = new Carga(this);
  connect(carga_, &Carga::Terminada, this, &frmMain::TerminarCarga);
  trozos_ = new QTimer(this);
  // An interval of zero fires once the pending events have been handled, so the window can keep
  // responding between chunks.
  trozos_->setInterval(0);
  connect(trozos_, &QTimer::timeout, this, &frmMain::InsertarTrozo);

  resolucion_ = new Resolucion(this);
  connect(resolucion_, &Resolucion::Terminada, this, &frmMain::TerminarResolucion);

  // The order matters: mnEcuaciones has to exist when the geometry panel is installed, and
  // mnCancelar when CrearBarraEstado connects its button to it.
  CrearAcciones();
  CrearMenus();
  geometria_ = PanelGeometria::Instalar(*this, servicios_, mnEcuaciones->menuAction());
  CrearBarraHerramientas();
  CrearBarraEstado();
  CrearPanelPasos();

  connect(Edit, &QPlainTextEdit::cursorPositionChanged, this, &frmMain::ActualizarSeleccion);
  connect(Edit, &QPlainTextEdit::selectionChanged, this, &frmMain::ActualizarSeleccion);
  connect(Edit, &EditorTexto::ArchivoSoltado, this, &frmMain::AbrirSoltado);
  connect(Edit, &QPlainTextEdit::undoAvailable, this, &frmMain::ActualizarAcciones);
  connect(Edit, &QPlainTextEdit::redoAvailable, this, &frmMain::ActualizarAcciones);
  connect(Edit, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
  connect(barraBuscar_, &BarraBuscar::Aviso, this,
          [this](const QString& texto) { sbStatusBar->showMessage(texto, 5000); });
  // The find bar's messages go with it.
  barraBuscar_->installEventFilter(this);

  tmPegar = new QTimer(this);
  tmPegar->setObjectName(QStringLiteral("tmPegar"));
  tmPegar->setInterval(333);
  connect(tmPegar, &QTimer::timeout, this, &frmMain::SondearPortapapeles);
  tmPegar->start();

  CrearAutoguardado();

  // This comes after all the widgets exist: it sets menu checks, the editor's font and the recent
  // files, and may write to the status bar.
  LeerAjustes();
  Edit->document()->setModified(false);
  ActualizarTitulo();
  SondearPortapapeles();
  ActualizarSeleccion();
}

frmMain::~frmMain() {
  // A solve still running uses the solver: stop it first.
  resolucion_->Cancelar();
  resolucion_->Esperar();
  // Only the window that installed the current handler removes it. If another window has been
  // created since, the handler is that one's and has to stay. Without the removal the handler
  // would keep a dangling pointer to this window.
  if (duenoAvisos == this) {
    InstalarManejadorAvisos({});
    duenoAvisos = nullptr;
  }
}

bool frmMain::Modificado() const { return Edit->document()->isModified(); }

bool frmMain::Resolviendo() const { return resolucion_->Activa(); }

void frmMain::ActualizarTitulo() {
  const QString nombre = Edit->NombreArchivo().isEmpty()
                             ? QStringLiteral("Sin título")
                             : QFileInfo(Edit->NombreArchivo()).fileName();
  // Qt shows an asterisk in place of «[*]» while the window is marked as modified and nothing
  // otherwise, so later edits need only setWindowModified.
  setWindowTitle(nombre + QStringLiteral("[*] — ") + TituloAplicacion());
  setWindowModified(Modificado());
}

void frmMain::CrearBarraEstado() {
  sbStatusBar = statusBar();
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
  panelPosicion = new QLabel(this);
  panelPosicion->setObjectName(QStringLiteral("panelPosicion"));
  panelPosicion->setMinimumWidth(140);
  // The zoom, shown only while it is not 100 %.
  panelZoom = new QLabel(this);
  panelZoom->setObjectName(QStringLiteral("panelZoom"));
  panelZoom->setToolTip(QStringLiteral("Ampliación del texto («Formato ▸ Tamaño normal» la quita)"));
  panelZoom->hide();
  panelProgreso = new QLabel(this);
  panelProgreso->setObjectName(QStringLiteral("panelProgreso"));
  panelProgreso->hide();
  cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  // Pressing the button leaves the keyboard focus in the editor.
  cmdCancelar->setFocusPolicy(Qt::NoFocus);
  cmdCancelar->hide();
  // The button triggers the menu action, so both follow the same path, and a disabled action makes
  // the button do nothing.
  connect(cmdCancelar, &QPushButton::clicked, mnCancelar, &QAction::trigger);
  panelFecha = new QLabel(this);
  panelFecha->setObjectName(QStringLiteral("panelFecha"));
  panelHora = new QLabel(this);
  panelHora->setObjectName(QStringLiteral("panelHora"));
  for (QLabel* l : {panelFecha, panelHora}) {
    l->setAlignment(Qt::AlignCenter);
    l->setContentsMargins(8, 0, 8, 0);
  }
  sbStatusBar->addWidget(panelPosicion, 1);
  sbStatusBar->addPermanentWidget(panelZoom);
  sbStatusBar->addPermanentWidget(panelProgreso);
  sbStatusBar->addPermanentWidget(cmdCancelar);
  sbStatusBar->addPermanentWidget(panelFecha);
  sbStatusBar->addPermanentWidget(panelHora);
  reloj_ = new QTimer(this);
  // Only minutes are shown, but a tick each second makes a new minute appear within about a
  // second.
  reloj_->setInterval(1000);
  connect(reloj_, &QTimer::timeout, this, &frmMain::ActualizarReloj);
  reloj_->start();
  ActualizarReloj();
  progreso_ = new QTimer(this);
  // The progress timer is only prepared here; it is not started with the window.
  progreso_->setInterval(250);
  connect(progreso_, &QTimer::timeout, this, &frmMain::MostrarProgreso);
}

void frmMain::ActualizarReloj() {
  QDateTime ahora = QDateTime::currentDateTime();
  QLocale es(QLocale::Spanish, QLocale::Spain);
  panelFecha->setText(es.toString(ahora.date(), QStringLiteral("dd/MM/yyyy")));
  panelHora->setText(es.toString(ahora.time(), QStringLiteral("HH:mm")));
}

void frmMain::ActualizarSeleccion() {
  int linea = Edit->LineaSelStart();
  // Lines and offsets count from 0 and the panel from 1: a selection starting at offset 25, in
  // line index 2 that begins at 20, reads «Lín. 3, col. 6».
  int columna = Edit->SelStart() - Edit->InicioLinea(linea) + 1;
  panelPosicion->setText(QStringLiteral("Lín. %1, col. %2").arg(linea + 1).arg(columna));
  ActualizarAcciones();
}

void frmMain::SondearPortapapeles() {
  const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
  // The clipboard may offer no data object at all, which counts as nothing to paste.
  pegable_ = datos != nullptr && datos->hasText();
  ActualizarAcciones();
}

void frmMain::LeerAjustes() {
  std::unique_ptr<QSettings> s(AbrirAjustes());
  AjustesVentana a = LeerAjustesVentana(*s);
  const QRect leida(TwipsAPixeles(a.izquierda), TwipsAPixeles(a.arriba), TwipsAPixeles(a.ancho),
                    TwipsAPixeles(a.alto));
  // The stored rectangle may be changed here, so r and not leida is what the window gets.
  const QRect r = ColocarEnPantalla(leida, a.posicionGuardada, a.tamanoGuardado);
  resize(r.size());
  move(r.topLeft());
  // Only a geometry used as stored is written back as stored.
  geometriaLeida_ = r == leida && a.posicionGuardada && a.tamanoGuardado
                        ? QRect(pos(), size())
                        : QRect(INT_MIN / 2, INT_MIN / 2, -1, -1);
  // The original twips are kept so that an untouched geometry is written back exactly, without the
  // rounding of a trip through pixels. The impossible rectangle chosen above when the stored one
  // was not used matches no real position or size, so EscribirAjustes then converts all four
  // values.
  twipsLeidos_[0] = a.izquierda;
  twipsLeidos_[1] = a.arriba;
  twipsLeidos_[2] = a.ancho;
  twipsLeidos_[3] = a.alto;

  QFont fuente = font();
  // An empty family or a size that is not positive leaves that part of the window's default font
  // in place.
  if (!a.fuente.isEmpty()) fuente.setFamily(a.fuente);
  if (a.tamano > 0) fuente.setPointSizeF(a.tamano);
  Edit->FuenteElegida(fuente);

  mnNumerosLinea->setChecked(s->value(QStringLiteral("Editor/NumerosLinea"), true).toBool());
  mnResaltarComentarios->setChecked(
      s->value(QStringLiteral("Editor/ResaltarComentarios"), true).toBool());
  Edit->NumerosLinea(mnNumerosLinea->isChecked());
  Edit->ResaltarComentarios(mnResaltarComentarios->isChecked());
  separador_ = LeerSeparador(*s);
  interpretacionGeometrica_ = s->value(QStringLiteral("Settings/InterpretacionGeometrica"), false).toBool();
  recientes_ = LeerRecientes(*s);
  ActualizarRecientes();
  if (!AjustesUtilizables()) {
    sbStatusBar->showMessage(QStringLiteral("«%1» no es un archivo normal: los ajustes no se leen ni "
                                            "se guardan.")
                                 .arg(QDir::toNativeSeparators(RutaAjustes())),
                             15000);
  }
}

void frmMain::EscribirAjustes() {
  std::unique_ptr<QSettings> s(AbrirAjustes());
  AjustesVentana a;
  const QRect g = geometriaLeida_;
  // Each value is compared by itself: a window moved only sideways gets a new left value and keeps
  // the other three as stored.
  a.izquierda = pos().x() == g.x() ? twipsLeidos_[0] : PixelesATwips(pos().x());
  a.arriba = pos().y() == g.y() ? twipsLeidos_[1] : PixelesATwips(pos().y());
  a.ancho = width() == g.width() ? twipsLeidos_[2] : PixelesATwips(width());
  a.alto = height() == g.height() ? twipsLeidos_[3] : PixelesATwips(height());
  // The zoom changes the view only: the font setting stays as chosen.
  QFont f = Edit->FuenteElegida();
  a.fuente = f.family();
  // A font set in pixels reports -1 as its point size, so the size is worked out from the
  // resolution: 16 pixels at 96 dpi are 12 points.
  a.tamano = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / logicalDpiY();
  EscribirAjustesVentana(*s, a);
  s->setValue(QStringLiteral("Editor/NumerosLinea"), mnNumerosLinea->isChecked());
  s->setValue(QStringLiteral("Editor/ResaltarComentarios"), mnResaltarComentarios->isChecked());
  EscribirSeparador(*s, separador_);
  s->setValue(QStringLiteral("Settings/InterpretacionGeometrica"), interpretacionGeometrica_);
  s->sync();
}

void frmMain::closeEvent(QCloseEvent* evento) {
  // A document half shown is the file on disk, unchanged: it goes, with
  // nothing to ask about.
  if (Cargando()) {
    CancelarCarga();
    if (carga_->Activa()) carga_->Cancelar();
  }
  // The question about unsaved changes comes first, while a solve goes on:
  // «Cancelar» leaves both the document and the solve as they were.
  bool seguir = false;
  // seguir starts as false and changes only if GuardarAntes() returns. When saving throws,
  // ConManejador reports it and the window stays open with the document.
  ConManejador([&] { seguir = GuardarAntes(); });
  if (!seguir) {
    evento->ignore();
    return;
  }
  // A solve still running is stopped only if the user says so.
  if (Resolviendo()) {
    const int r = servicios_.Pregunta(
        this,
        QStringLiteral("La resolución del sistema aún no ha terminado. Si cierra ahora, su resultado no "
                       "se añadirá al documento."),
        {QStringLiteral("Cerrar sin esperar"), QStringLiteral("Esperar")}, 1, Icono::Exclamacion,
        TituloAplicacion());
    // Only the first button, number 0, goes on with closing; any other answer keeps the window and
    // the solve.
    if (r != 0) {
      evento->ignore();
      return;
    }
    // The solve is tested again because it may have ended while the question was on screen. If it
    // still runs, it is stopped and waited for, and TerminarResolucion() is called directly so
    // that its end is dealt with before the window goes.
    if (Resolviendo()) {
      resolucion_->Cancelar();
      resolucion_->Esperar();
      TerminarResolucion();
    } else if (Modificado()) {
      // The result arrived while the question was open: it is not lost
      // without the question about saving.
      seguir = false;
      ConManejador([&] { seguir = GuardarAntes(); });
      if (!seguir) {
        evento->ignore();
        return;
      }
    }
  }
  // Other windows of the program, the most recent first.
  if (ayuda_) ayuda_->close();
  if (about_) about_->reject();
  if (config_) config_->reject();
  // Minimised, the window writes no settings, since EscribirAjustes stores its position and size
  // of the moment.
  if (!isMinimized()) EscribirAjustes();
  // Nothing is left unsaved that the user wanted: no copy to offer.
  recuperacion_->Quitar();
  evento->accept();
}

void frmMain::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // This is done for the first showing only, so later ones leave the window where the user put it.
  // The second, later call covers a frame that arrives late, and does nothing if the window
  // already fits.
  if (!ajustadoAlMarco_) {
    ajustadoAlMarco_ = true;
    // The window manager adds its frame after the window is mapped.
    QTimer::singleShot(0, this, &frmMain::AjustarAlMarco);
    QTimer::singleShot(300, this, &frmMain::AjustarAlMarco);
  }
}

// Shrinks and moves the window until it fits the free screen area with its frame. In a free area
// of 1920x1040, a 1900x1030 window whose frame adds 10 and 40 is cut to 1900x1000, and its corner
// goes to the top edge.
void frmMain::AjustarAlMarco() {
  if (isMaximized() || isFullScreen() || isMinimized() || screen() == nullptr) return;
  const QRect zona = screen()->availableGeometry();
  const QRect marco = frameGeometry();
  if (zona.contains(marco)) return;
  const int extraAncho = marco.width() - width();
  const int extraAlto = marco.height() - height();
  QSize tamano(std::min(width(), zona.width() - extraAncho), std::min(height(), zona.height() - extraAlto));
  // The floor keeps the window usable on a tiny screen, even if it then sticks out.
  tamano = tamano.expandedTo(QSize(200, 150));
  if (tamano != size()) resize(tamano);
  // QRect::right() is the last pixel inside, hence the + 1. The inner max keeps the upper limit
  // from falling below the lower one, which std::clamp requires; a window too large for the area
  // goes to its top left corner.
  QPoint esquina(std::clamp(marco.x(), zona.left(), std::max(zona.left(), zona.right() + 1 - (tamano.width() + extraAncho))),
                 std::clamp(marco.y(), zona.top(), std::max(zona.top(), zona.bottom() + 1 - (tamano.height() + extraAlto))));
  // pos() and move() both count the frame, so they can be compared with a corner worked out from
  // frameGeometry().
  if (esquina != pos()) move(esquina);
}

bool frmMain::eventFilter(QObject* objeto, QEvent* evento) {
  // Ctrl+wheel over the editor zooms the view.
  if (objeto == Edit->viewport() && evento->type() == QEvent::Wheel) {
    auto* rueda = static_cast<QWheelEvent*>(evento);
    if (rueda->modifiers() & Qt::ControlModifier) {
      const int paso = rueda->angleDelta().y();
      // Only the direction counts: each wheel event is one zoom step, however large its delta.
      if (paso != 0) Ampliar(paso > 0 ? 1 : -1);
      // The event is consumed even without vertical movement, so the editor does not also act on
      // it.
      return true;
    }
  }
  // Clearing the message does not consume the event, so the bar is hidden as usual.
  if (objeto == barraBuscar_ && evento->type() == QEvent::Hide) sbStatusBar->clearMessage();
  return QMainWindow::eventFilter(objeto, evento);
}

void frmMain::MostrarError(const QString& descripcion, Icono icono) {
  servicios_.Mensaje(this, descripcion, Botones::Aceptar, icono, TituloAplicacion());
}

}  // namespace orvanta
