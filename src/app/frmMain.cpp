// The main window: its parts, menus, toolbar, status bar, clipboard poll,
// settings and closing.
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <climits>

#include "app/Ajustes.h"
#include "app/EditorTexto.h"
#include "app/VentanaAyuda.h"
#include "app/frmAbout.h"
#include "app/frmConfig.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

void InicializarRecursosOrvanta() { Q_INIT_RESOURCE(orvanta); }

namespace orvanta {

QString TituloAplicacion() { return QString::fromLatin1(APP_TITLE); }

namespace {

QIcon Icono_(const char* nombre) {
  return QIcon(QStringLiteral(":/iconos/%1.png").arg(QLatin1String(nombre)));
}

// The window whose message boxes show the engine's notices.
frmMain* duenoAvisos = nullptr;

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

template <typename F>
void frmMain::ConManejador(F orden) {
  try {
    orden();
  } catch (const OrdenCancelada&) {
  } catch (const Error& e) {
    MostrarError(QString::fromStdU16String(ToUtf16(e.Description())));
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
  }
}

frmMain::frmMain(Servicios& servicios, QWidget* padre)
    : QMainWindow(padre), servicios_(servicios), solver_(std::make_unique<CSistLin>()) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(TituloAplicacion());
  setWindowIcon(Icono_("orvanta"));

  // The engine's few message boxes appear as the window's own.
  duenoAvisos = this;
  InstalarManejadorAvisos([this](const std::string& texto, IconoAviso icono,
                                 const std::string& titulo) {
    QString t = titulo.empty() ? TituloAplicacion() : QString::fromStdU16String(ToUtf16(titulo));
    servicios_.Mensaje(this, QString::fromStdU16String(ToUtf16(texto)), Botones::Aceptar,
                       IconoDeAviso(icono), t);
  });

  Edit = new EditorTexto(this);
  setCentralWidget(Edit);

  CrearAcciones();
  CrearMenus();
  CrearBarraHerramientas();
  CrearBarraEstado();

  connect(Edit, &QPlainTextEdit::cursorPositionChanged, this, &frmMain::ActualizarSeleccion);
  connect(Edit, &QPlainTextEdit::selectionChanged, this, &frmMain::ActualizarSeleccion);
  connect(Edit, &EditorTexto::ArchivoSoltado, this, &frmMain::AbrirSoltado);
  connect(Edit, &QPlainTextEdit::undoAvailable, mnuEditUndo, &QAction::setEnabled);
  mnuEditUndo->setEnabled(Edit->document()->isUndoAvailable());

  tmPegar = new QTimer(this);
  tmPegar->setObjectName(QStringLiteral("tmPegar"));
  tmPegar->setInterval(333);
  connect(tmPegar, &QTimer::timeout, this, &frmMain::SondearPortapapeles);
  tmPegar->start();
  SondearPortapapeles();

  LeerAjustes();
  Edit->document()->setModified(false);
  ActualizarSeleccion();
}

frmMain::~frmMain() {
  if (duenoAvisos == this) {
    InstalarManejadorAvisos({});
    duenoAvisos = nullptr;
  }
}

bool frmMain::Modificado() const { return Edit->document()->isModified(); }

void frmMain::CrearAcciones() {
  auto accion = [this](const char* nombre, const QString& texto) {
    auto* a = new QAction(texto, this);
    a->setObjectName(QLatin1String(nombre));
    return a;
  };
  mnuFileNew = accion("mnuFileNew", QStringLiteral("&Nuevo"));
  mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileNew->setIcon(Icono_("nuevo"));
  mnuFileOpen = accion("mnuFileOpen", QStringLiteral("A&brir..."));
  mnuFileOpen->setIcon(Icono_("abrir"));
  mnuFileSave = accion("mnuFileSave", QStringLiteral("&Guardar"));
  mnuFileSave->setIcon(Icono_("guardar"));
  mnuFileSaveAs = accion("mnuFileSaveAs", QStringLiteral("G&uardar como..."));
  mnuFilePrint = accion("mnuFilePrint", QStringLiteral("I&mprimir..."));
  mnuFilePrint->setIcon(Icono_("imprimir"));
  mnuFileExit = accion("mnuFileExit", QStringLiteral("&Salir"));
  mnuEditUndo = accion("mnuEditUndo", QStringLiteral("&Deshacer"));
  mnuEditCut = accion("mnuEditCut", QStringLiteral("Cor&tar"));
  mnuEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  mnuEditCut->setIcon(Icono_("cortar"));
  mnuEditCopy = accion("mnuEditCopy", QStringLiteral("&Copiar"));
  mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mnuEditCopy->setIcon(Icono_("copiar"));
  mnuEditPaste = accion("mnuEditPaste", QStringLiteral("&Pegar"));
  mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  mnuEditPaste->setIcon(Icono_("pegar"));
  mnFuente = accion("mnFuente", QStringLiteral("Fuente..."));
  mnNumerosLinea = accion("mnNumerosLinea", QStringLiteral("Números de línea"));
  mnNumerosLinea->setCheckable(true);
  mnResaltarComentarios = accion("mnResaltarComentarios", QStringLiteral("Comentarios en gris"));
  mnResaltarComentarios->setCheckable(true);
  mnResolver = accion("mnResolver", QStringLiteral("Resolver"));
  mnResolver->setIcon(Icono_("resolver"));
  mnConfiguracion = accion("mnConfiguración", QStringLiteral("Configuración..."));
  mnuHelpContents = accion("mnuHelpContents", QStringLiteral("&Contenido"));
  mnuHelpSearchForHelpOn =
      accion("mnuHelpSearchForHelpOn", QStringLiteral("&Buscar Ayuda acerca de..."));
  mnWeb = accion("mnWeb", QStringLiteral("Web del programa"));
  mnuHelpAbout = accion("mnuHelpAbout", QStringLiteral("&Acerca de ") + TituloAplicacion());

  connect(mnuFileNew, &QAction::triggered, this, [this] { ConManejador([this] { mnuFileNew_Click(); }); });
  connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
  connect(mnuFileSave, &QAction::triggered, this, [this] { ConManejador([this] { mnuFileSave_Click(); }); });
  connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
  connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
  connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuEditUndo, &QAction::triggered, this, [this] { Edit->undo(); });
  connect(mnuEditCut, &QAction::triggered, this, [this] { Edit->cut(); });
  connect(mnuEditCopy, &QAction::triggered, this, [this] { Edit->copy(); });
  connect(mnuEditPaste, &QAction::triggered, this, [this] { Edit->paste(); });
  connect(mnFuente, &QAction::triggered, this, [this] { mnFuente_Click(); });
  connect(mnNumerosLinea, &QAction::toggled, this, [this](bool v) { Edit->NumerosLinea(v); });
  connect(mnResaltarComentarios, &QAction::toggled, this,
          [this](bool v) { Edit->ResaltarComentarios(v); });
  connect(mnResolver, &QAction::triggered, this, [this] { mnResolver_Click(); });
  connect(mnConfiguracion, &QAction::triggered, this,
          [this] { ConManejador([this] { mnConfiguracion_Click(); }); });
  connect(mnuHelpContents, &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
  connect(mnuHelpSearchForHelpOn, &QAction::triggered, this,
          [this] { mnuHelpSearchForHelpOn_Click(); });
  connect(mnWeb, &QAction::triggered, this, [this] { mnWeb_Click(); });
  connect(mnuHelpAbout, &QAction::triggered, this, [this] { ConManejador([this] { mnuHelpAbout_Click(); }); });
}

void frmMain::CrearMenus() {
  mnuFile = menuBar()->addMenu(QStringLiteral("&Archivo"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuFile->addAction(mnuFileNew);
  mnuFile->addAction(mnuFileOpen);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
  mnuFile->addAction(mnuFileSave);
  mnuFile->addAction(mnuFileSaveAs);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
  mnuFile->addAction(mnuFilePrint);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar2"));
  mnuFile->addAction(mnuFileExit);

  mnuEdit = menuBar()->addMenu(QStringLiteral("&Edición"));
  mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
  mnuEdit->addAction(mnuEditUndo);
  mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar0"));
  mnuEdit->addAction(mnuEditCut);
  mnuEdit->addAction(mnuEditCopy);
  mnuEdit->addAction(mnuEditPaste);

  mnFormato = menuBar()->addMenu(QStringLiteral("Formato"));
  mnFormato->setObjectName(QStringLiteral("mnFormato"));
  mnFormato->addAction(mnFuente);
  mnFormato->addSeparator();
  mnFormato->addAction(mnNumerosLinea);
  mnFormato->addAction(mnResaltarComentarios);

  mnEcuaciones = menuBar()->addMenu(QStringLiteral("Ecuaciones"));
  mnEcuaciones->setObjectName(QStringLiteral("mnEcuaciones"));
  mnEcuaciones->addAction(mnResolver);
  mnEcuaciones->addSeparator()->setObjectName(QStringLiteral("mnEcuaciones0"));
  mnEcuaciones->addAction(mnConfiguracion);

  mnuHelp = menuBar()->addMenu(QStringLiteral("Ay&uda"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelp->addAction(mnuHelpContents);
  mnuHelp->addAction(mnuHelpSearchForHelpOn);
  mnuHelp->addAction(mnWeb);
  mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpBar0"));
  mnuHelp->addAction(mnuHelpAbout);
}

void frmMain::CrearBarraHerramientas() {
  tbToolBar = addToolBar(QStringLiteral("Herramientas"));
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  tbToolBar->setIconSize(QSize(24, 24));
  tbToolBar->toggleViewAction()->setEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  struct Definicion {
    const char* clave;
    const char* icono;
    const char* consejo;
    bool separador;
  };
  const Definicion botones[] = {
      {"Nuevo", "nuevo", "Nuevo", false},          {"Abrir", "abrir", "Abrir", false},
      {"Guardar", "guardar", "Guardar", false},    {"Imprimir", "imprimir", "Imprimir", true},
      {"Cortar", "cortar", "Cortar", true},        {"Copiar", "copiar", "Copiar", false},
      {"Pegar", "pegar", "Pegar", false},          {"Resolver", "resolver", "Resolver sistema", true},
  };
  for (const Definicion& d : botones) {
    if (d.separador) tbToolBar->addSeparator();
    QString clave = QLatin1String(d.clave);
    auto* a = new QAction(Icono_(d.icono), clave, this);
    a->setObjectName(QStringLiteral("tb") + clave);
    a->setData(clave);
    a->setToolTip(QLatin1String(d.consejo));
    connect(a, &QAction::triggered, this, [this, clave] { tbToolBar_ButtonClick(clave); });
    tbToolBar->addAction(a);
    botones_.append(a);
  }
}

QAction* frmMain::Boton(const QString& clave) const {
  for (QAction* a : botones_) {
    if (a->data().toString() == clave) return a;
  }
  return nullptr;
}

void frmMain::tbToolBar_ButtonClick(const QString& clave) {
  try {
    if (clave == QLatin1String("Nuevo")) {
      mnuFileNew_Click();
    } else if (clave == QLatin1String("Abrir")) {
      mnuFileOpen_Click();
    } else if (clave == QLatin1String("Guardar")) {
      mnuFileSave_Click();
    } else if (clave == QLatin1String("Imprimir")) {
      mnuFilePrint_Click();
    } else if (clave == QLatin1String("Cortar")) {
      Edit->cut();
    } else if (clave == QLatin1String("Copiar")) {
      Edit->copy();
    } else if (clave == QLatin1String("Pegar")) {
      Edit->paste();
    } else if (clave == QLatin1String("Resolver")) {
      mnResolver_Click();
    }
  } catch (...) {
    // An error escaping a toolbar command is dropped.
  }
}

void frmMain::CrearBarraEstado() {
  sbStatusBar = statusBar();
  sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
  panelPosicion = new QLabel(this);
  panelPosicion->setObjectName(QStringLiteral("panelPosicion"));
  panelPosicion->setMinimumWidth(140);
  panelFecha = new QLabel(this);
  panelFecha->setObjectName(QStringLiteral("panelFecha"));
  panelHora = new QLabel(this);
  panelHora->setObjectName(QStringLiteral("panelHora"));
  for (QLabel* l : {panelFecha, panelHora}) {
    l->setAlignment(Qt::AlignCenter);
    l->setContentsMargins(8, 0, 8, 0);
  }
  sbStatusBar->addWidget(panelPosicion, 1);
  sbStatusBar->addPermanentWidget(panelFecha);
  sbStatusBar->addPermanentWidget(panelHora);
  reloj_ = new QTimer(this);
  reloj_->setInterval(1000);
  connect(reloj_, &QTimer::timeout, this, &frmMain::ActualizarReloj);
  reloj_->start();
  ActualizarReloj();
}

void frmMain::ActualizarReloj() {
  QDateTime ahora = QDateTime::currentDateTime();
  QLocale es(QLocale::Spanish, QLocale::Spain);
  panelFecha->setText(es.toString(ahora.date(), QStringLiteral("dd/MM/yyyy")));
  panelHora->setText(es.toString(ahora.time(), QStringLiteral("HH:mm")));
}

void frmMain::ActualizarSeleccion() {
  int linea = Edit->LineaSelStart();
  int columna = Edit->SelStart() - Edit->InicioLinea(linea) + 1;
  panelPosicion->setText(QStringLiteral("Lin %1, Col %2").arg(linea + 1).arg(columna));
  bool hay = Edit->SelLength() >= 1;
  mnuEditCopy->setEnabled(hay);
  mnuEditCut->setEnabled(hay);
  Boton(QStringLiteral("Copiar"))->setEnabled(hay);
  Boton(QStringLiteral("Cortar"))->setEnabled(hay);
}

void frmMain::SondearPortapapeles() {
  const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
  bool hay = datos != nullptr && datos->hasText();
  mnuEditPaste->setEnabled(hay);
  Boton(QStringLiteral("Pegar"))->setEnabled(hay);
}

void frmMain::LeerAjustes() {
  std::unique_ptr<QSettings> s(AbrirAjustes());
  AjustesVentana a = LeerAjustesVentana(*s);
  QRect r(TwipsAPixeles(a.izquierda), TwipsAPixeles(a.arriba), TwipsAPixeles(a.ancho),
          TwipsAPixeles(a.alto));
  const QRect leida = r;
  r.setWidth(std::max(r.width(), 200));
  r.setHeight(std::max(r.height(), 150));
  r = DentroDePantalla(r);
  resize(r.size());
  move(r.topLeft());
  // Only a geometry used as stored is written back as stored.
  geometriaLeida_ = r == leida ? QRect(pos(), size()) : QRect(INT_MIN / 2, INT_MIN / 2, -1, -1);
  twipsLeidos_[0] = a.izquierda;
  twipsLeidos_[1] = a.arriba;
  twipsLeidos_[2] = a.ancho;
  twipsLeidos_[3] = a.alto;

  QFont fuente = font();
  if (!a.fuente.isEmpty()) fuente.setFamily(a.fuente);
  if (a.tamano > 0) fuente.setPointSizeF(a.tamano);
  Edit->setFont(fuente);

  std::unique_ptr<QSettings> e(AbrirAjustes());
  e->beginGroup(QStringLiteral("Editor"));
  mnNumerosLinea->setChecked(e->value(QStringLiteral("NumerosLinea"), true).toBool());
  mnResaltarComentarios->setChecked(e->value(QStringLiteral("ResaltarComentarios"), true).toBool());
  e->endGroup();
  Edit->NumerosLinea(mnNumerosLinea->isChecked());
  Edit->ResaltarComentarios(mnResaltarComentarios->isChecked());
}

void frmMain::EscribirAjustes() {
  std::unique_ptr<QSettings> s(AbrirAjustes());
  AjustesVentana a;
  const QRect g = geometriaLeida_;
  a.izquierda = pos().x() == g.x() ? twipsLeidos_[0] : PixelesATwips(pos().x());
  a.arriba = pos().y() == g.y() ? twipsLeidos_[1] : PixelesATwips(pos().y());
  a.ancho = width() == g.width() ? twipsLeidos_[2] : PixelesATwips(width());
  a.alto = height() == g.height() ? twipsLeidos_[3] : PixelesATwips(height());
  QFont f = Edit->font();
  a.fuente = f.family();
  a.tamano = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / logicalDpiY();
  EscribirAjustesVentana(*s, a);
  s->beginGroup(QStringLiteral("Editor"));
  s->setValue(QStringLiteral("NumerosLinea"), mnNumerosLinea->isChecked());
  s->setValue(QStringLiteral("ResaltarComentarios"), mnResaltarComentarios->isChecked());
  s->endGroup();
  s->sync();
}

void frmMain::closeEvent(QCloseEvent* evento) {
  try {
    if (!GuardarAntes()) {
      evento->ignore();
      return;
    }
  } catch (const OrdenCancelada&) {
    evento->ignore();
    return;
  } catch (const Error& e) {
    MostrarError(QString::fromStdU16String(ToUtf16(e.Description())));
    evento->ignore();
    return;
  } catch (const std::exception& e) {
    MostrarError(QString::fromLocal8Bit(e.what()));
    evento->ignore();
    return;
  }
  // Other windows of the program, the most recent first.
  if (ayuda_) ayuda_->close();
  if (about_) about_->reject();
  if (config_) config_->reject();
  if (!isMinimized()) EscribirAjustes();
  evento->accept();
}

void frmMain::MostrarError(const QString& descripcion) {
  servicios_.Mensaje(this, descripcion, Botones::Aceptar, Icono::Ninguno, TituloAplicacion());
}

}  // namespace orvanta
