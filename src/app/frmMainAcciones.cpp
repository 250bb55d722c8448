// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: one QAction each, with its shortcut and status tip,
// shared by the menus and the toolbar; which of them are available.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"

namespace orvanta {
namespace {

// Creates the window's QActions, arranges them in the menu bar and the toolbar, and works out
// which can be used at the moment. CrearAcciones has to run first, because it fills the member
// pointers that CrearMenus and CrearBarraHerramientas then place. ActualizarAcciones recomputes
// availability from the solve, the load, the selection, the undo history and the recent list;
// since menu and toolbar share each action, one setEnabled changes both. A trigger either passes
// through ConManejador to a frmMain method or goes directly to the editor or the window.
QIcon Icono_(const char* nombre) {
  // The name is the bare file name, without folder or extension: "abrir" becomes
  // ":/iconos/abrir.png". A name with no such resource raises no error; the action just has no
  // picture. The resources must be registered beforehand, see InicializarRecursosOrvanta.
  return QIcon(QStringLiteral(":/iconos/%1.png").arg(QLatin1String(nombre)));
}

// The desktop's keys for `clave`, then those of `extra` it lacks, so that
// every desktop offers at least the usual key (some give none for "save as"
// or "quit", some lack Ctrl+Y for "redo").
QList<QKeySequence> Teclas(QKeySequence::StandardKey clave, const QList<QKeySequence>& extra = {}) {
  // The desktop's own keys stay in front because Qt treats the first shortcut as the primary one,
  // the one a menu displays. For "redo", a desktop that gives only Ctrl+Shift+Z ends with
  // Ctrl+Shift+Z, Ctrl+Y: the first extra is appended and the second is skipped as a duplicate.
  QList<QKeySequence> teclas = QKeySequence::keyBindings(clave);
  for (const QKeySequence& k : extra) {
    if (!teclas.contains(k)) teclas.append(k);
  }
  return teclas;
}

}  // namespace

// Fills the QAction members, which hold no valid pointer until this runs, and then connects them.
// The editor is reached through the Edit member only when an action fires, so it need not exist
// yet while the connections are made, but it must before any action is triggered or a mark is
// toggled.
void frmMain::CrearAcciones() {
  // Takes the member pointer by reference, so the new action is stored in the window's own field.
  // The window is the action's parent and deletes it. Without keys the action gets an empty
  // shortcut list.
  auto accion = [this](QAction*& a, const char* nombre, const QString& texto,
                       const QString& ayuda, const QList<QKeySequence>& teclas = {}) {
    a = new QAction(texto, this);
    a->setObjectName(QString::fromUtf8(nombre));
    a->setStatusTip(ayuda);
    a->setShortcuts(teclas);
    addAction(a);  // shortcuts work while the menu bar is hidden or a menu is disabled
  };
  using K = QKeySequence;
  accion(mnuFileNew, "mnuFileNew", QStringLiteral("&Nuevo"),
         QStringLiteral("Empieza un documento vacío"), Teclas(K::New));
  accion(mnuFileOpen, "mnuFileOpen", QStringLiteral("&Abrir..."),
         QStringLiteral("Abre un documento"), Teclas(K::Open));
  accion(mnuFileSave, "mnuFileSave", QStringLiteral("&Guardar"),
         QStringLiteral("Guarda el documento"), Teclas(K::Save));
  accion(mnuFileSaveAs, "mnuFileSaveAs", QStringLiteral("Guardar &como..."),
         QStringLiteral("Guarda el documento con otro nombre"),
         Teclas(K::SaveAs, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}));
  accion(mnuFilePrint, "mnuFilePrint", QStringLiteral("&Imprimir..."),
         QStringLiteral("Imprime el documento o la selección"), Teclas(K::Print));
  // Ctrl+W first (what the menu shows), then the desktop's own keys.
  QList<QKeySequence> cerrar{K(Qt::CTRL | Qt::Key_W)};
  for (const QKeySequence& k : K::keyBindings(K::Close)) {
    if (!cerrar.contains(k)) cerrar.append(k);
  }
  accion(mnuFileClose, "mnuFileClose", QStringLiteral("C&errar"), QStringLiteral("Cierra esta ventana"),
         cerrar);
  accion(mnuFileExit, "mnuFileExit", QStringLiteral("&Salir"),
         QStringLiteral("Cierra el programa"), Teclas(K::Quit, {K(Qt::CTRL | Qt::Key_Q)}));
  accion(mnuFileMRUClear, "mnuFileMRUClear", QStringLiteral("&Vaciar la lista"),
         QStringLiteral("Olvida los documentos recientes"));
  accion(mnuEditUndo, "mnuEditUndo", QStringLiteral("&Deshacer"),
         QStringLiteral("Deshace el último cambio"), Teclas(K::Undo));
  accion(mnuEditRedo, "mnuEditRedo", QStringLiteral("&Rehacer"),
         QStringLiteral("Rehace el último cambio deshecho"),
         Teclas(K::Redo, {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
  accion(mnuEditCut, "mnuEditCut", QStringLiteral("Cor&tar"),
         QStringLiteral("Lleva la selección al portapapeles"), Teclas(K::Cut));
  accion(mnuEditCopy, "mnuEditCopy", QStringLiteral("&Copiar"),
         QStringLiteral("Copia la selección al portapapeles"), Teclas(K::Copy));
  accion(mnuEditPaste, "mnuEditPaste", QStringLiteral("&Pegar"),
         QStringLiteral("Inserta el texto del portapapeles"), Teclas(K::Paste));
  accion(mnuEditSelectAll, "mnuEditSelectAll", QStringLiteral("Seleccionar t&odo"),
         QStringLiteral("Selecciona todo el documento"), Teclas(K::SelectAll));
  accion(mnuEditFind, "mnuEditFind", QStringLiteral("&Buscar..."),
         QStringLiteral("Busca un texto en el documento"), Teclas(K::Find));
  // Some desktops also give Ctrl+G to "find next": here it is «Ir a la
  // línea», and F3 finds the next.
  QList<QKeySequence> siguiente = Teclas(K::FindNext, {K(Qt::Key_F3)});
  // Two enabled actions of one window with the same key are ambiguous to Qt, and then neither is
  // triggered. The list cannot become empty, since F3 was added to it just above.
  siguiente.removeAll(K(Qt::CTRL | Qt::Key_G));
  accion(mnuEditFindNext, "mnuEditFindNext", QStringLiteral("Buscar &siguiente"),
         QStringLiteral("Busca la siguiente aparición del texto"), siguiente);
  accion(mnuEditFindPrevious, "mnuEditFindPrevious", QStringLiteral("Buscar a&nterior"),
         QStringLiteral("Busca la aparición anterior del texto"),
         Teclas(K::FindPrevious, {K(Qt::SHIFT | Qt::Key_F3)}));
  accion(mnuEditReplace, "mnuEditReplace", QStringLiteral("R&eemplazar..."),
         QStringLiteral("Reemplaza un texto por otro"),
         Teclas(K::Replace, {K(Qt::CTRL | Qt::Key_H)}));
  accion(mnuEditGoTo, "mnuEditGoTo", QStringLiteral("&Ir a la línea..."),
         QStringLiteral("Lleva el cursor al principio de una línea"), {K(Qt::CTRL | Qt::Key_G)});
  accion(mnFuente, "mnFuente", QStringLiteral("&Fuente..."),
         QStringLiteral("Elige el tipo y el tamaño de letra"));
  accion(mnNumerosLinea, "mnNumerosLinea", QStringLiteral("&Números de línea"),
         QStringLiteral("Muestra u oculta los números de línea"));
  mnNumerosLinea->setCheckable(true);
  accion(mnResaltarComentarios, "mnResaltarComentarios", QStringLiteral("Comentarios en &gris"),
         QStringLiteral("Muestra los comentarios en un color más suave"));
  mnResaltarComentarios->setCheckable(true);
  // Ctrl+= is included because on many keyboards the plus sign is Shift and the equals key, so the
  // user can enlarge the text without holding Shift.
  accion(mnAmpliar, "mnAmpliar", QStringLiteral("&Ampliar"),
         QStringLiteral("Agranda el texto en pantalla"),
         Teclas(K::ZoomIn, {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)}));
  accion(mnReducir, "mnReducir", QStringLiteral("&Reducir"),
         QStringLiteral("Achica el texto en pantalla"),
         Teclas(K::ZoomOut, {K(Qt::CTRL | Qt::Key_Minus)}));
  accion(mnTamanoNormal, "mnTamanoNormal", QStringLiteral("&Tamaño normal"),
         QStringLiteral("Vuelve al tamaño de letra elegido"), {K(Qt::CTRL | Qt::Key_0)});
  // Key_Return is the main key and Key_Enter the one on the numeric keypad; Qt tells them apart,
  // so both are listed. The order matters too: the toolbar tip shows the first two keys.
  accion(mnResolver, "mnResolver", QStringLiteral("&Resolver"),
         QStringLiteral("Resuelve el sistema del documento"),
         {K(Qt::Key_F5), K(Qt::CTRL | Qt::Key_Return), K(Qt::CTRL | Qt::Key_Enter)});
  mnResolver->setIcon(Icono_("resolver"));
  mnResolver->setIconText(QStringLiteral("Resolver"));
  accion(mnResolverPasos, "mnResolverPasos", QStringLiteral("Resolver &paso a paso"),
         QStringLiteral("Resuelve el sistema y muestra los pasos del método elegido"),
         {K(Qt::SHIFT | Qt::Key_F5)});
  accion(mnPasosFracciones, "mnPasosFracciones", QStringLiteral("Pasos con &fracciones"),
         QStringLiteral("Combina las filas con fracciones en lugar de mantenerlas enteras"));
  mnPasosFracciones->setCheckable(true);
  accion(mnComprobar, "mnComprobar", QStringLiteral("Comprobar una &solución..."),
         QStringLiteral("Comprueba si unos valores cumplen las ecuaciones del sistema"));
  accion(mnDiscutir, "mnDiscutir", QStringLiteral("&Discutir según parámetros..."),
         QStringLiteral("Discute el sistema según los valores de uno de sus nombres, en todos los casos"));
  // Escape belongs to this action only while it is enabled, that is, during a solve or a load (see
  // ActualizarAcciones). At other times a disabled action does not take the key, which stays free
  // for other uses.
  accion(mnCancelar, "mnCancelar", QStringLiteral("&Cancelar resolución"),
         QStringLiteral("Detiene la resolución en curso"), {K(Qt::Key_Escape)});
  accion(mnConfiguracion, "mnConfiguración", QStringLiteral("C&onfiguración..."),
         QStringLiteral("Ajusta el redondeo, las fracciones y el separador decimal"));
  accion(mnuHelpContents, "mnuHelpContents", QStringLiteral("&Contenido"),
         QStringLiteral("Abre la Ayuda"), Teclas(K::HelpContents, {K(Qt::Key_F1)}));
  accion(mnuHelpSearchForHelpOn, "mnuHelpSearchForHelpOn", QStringLiteral("&Buscar en la Ayuda..."),
         QStringLiteral("Busca palabras en la Ayuda"));
  accion(mnWeb, "mnWeb", QStringLiteral("&Web del programa"),
         QStringLiteral("Abre la página del programa en el navegador"));
  // Decided once, when the window is built: a page set later through PaginaPrograma changes only
  // the windows created after it.
  mnWeb->setVisible(!PaginaPrograma().isEmpty());
  accion(mnuHelpAbout, "mnuHelpAbout", QStringLiteral("&Acerca de ") + TituloAplicacion(),
         QStringLiteral("Muestra la versión del programa"));

  // Together with mnResolver, which got its icon above, these are the commands placed on the
  // toolbar. A toolbar button whose action has no icon shows its text instead, so a new button
  // needs an icon here to match the others.
  mnuFileNew->setIcon(Icono_("nuevo"));
  mnuFileOpen->setIcon(Icono_("abrir"));
  mnuFileSave->setIcon(Icono_("guardar"));
  mnuFilePrint->setIcon(Icono_("imprimir"));
  mnuEditCut->setIcon(Icono_("cortar"));
  mnuEditCopy->setIcon(Icono_("copiar"));
  mnuEditPaste->setIcon(Icono_("pegar"));

  // Every command goes through the one error handler.
  auto orden = [this](QAction* a, void (frmMain::*metodo)()) {
    connect(a, &QAction::triggered, this, [this, metodo] { ConManejador([this, metodo] { (this->*metodo)(); }); });
  };
  orden(mnuFileNew, &frmMain::mnuFileNew_Click);
  orden(mnuFileOpen, &frmMain::mnuFileOpen_Click);
  orden(mnuFileSave, &frmMain::mnuFileSave_Click);
  orden(mnuFileSaveAs, &frmMain::mnuFileSaveAs_Click);
  orden(mnuFilePrint, &frmMain::mnuFilePrint_Click);
  orden(mnFuente, &frmMain::mnFuente_Click);
  orden(mnResolver, &frmMain::mnResolver_Click);
  orden(mnDiscutir, &frmMain::mnDiscutir_Click);
  orden(mnCancelar, &frmMain::CancelarResolucion);
  orden(mnResolverPasos, &frmMain::mnResolverPasos_Click);
  orden(mnComprobar, &frmMain::mnComprobar_Click);
  orden(mnConfiguracion, &frmMain::mnConfiguracion_Click);
  orden(mnuHelpContents, &frmMain::mnuHelpContents_Click);
  orden(mnuHelpSearchForHelpOn, &frmMain::mnuHelpSearchForHelpOn_Click);
  orden(mnWeb, &frmMain::mnWeb_Click);
  orden(mnuHelpAbout, &frmMain::mnuHelpAbout_Click);
  // The connections from here on do not pass through ConManejador. A command that can raise an
  // error or OrdenCancelada belongs in the group above.
  connect(mnuFileClose, &QAction::triggered, this, &QWidget::close);
  // Every window of the program, each with its own question.
  connect(mnuFileExit, &QAction::triggered, this, [] { QApplication::closeAllWindows(); });
  // The list is emptied before the submenu is refreshed, so that the refresh sees the new state.
  // ActualizarAcciones disables the submenu while recientes_ is empty.
  connect(mnuFileMRUClear, &QAction::triggered, this, [this] {
    recientes_.clear();
    ActualizarRecientes();
  });
  connect(mnuEditUndo, &QAction::triggered, this, [this] { Edit->undo(); });
  connect(mnuEditRedo, &QAction::triggered, this, [this] { Edit->redo(); });
  connect(mnuEditCut, &QAction::triggered, this, [this] { Edit->cut(); });
  connect(mnuEditCopy, &QAction::triggered, this, [this] { Edit->copy(); });
  connect(mnuEditPaste, &QAction::triggered, this, [this] { Edit->paste(); });
  connect(mnuEditSelectAll, &QAction::triggered, this, [this] { Edit->selectAll(); });
  // Searching and replacing share one entry point; the argument tells whether the replace part is
  // wanted.
  connect(mnuEditFind, &QAction::triggered, this, [this] { MostrarBuscar(false); });
  connect(mnuEditReplace, &QAction::triggered, this, [this] { MostrarBuscar(true); });
  connect(mnuEditGoTo, &QAction::triggered, this, &frmMain::IrALinea);
  connect(mnuEditFindNext, &QAction::triggered, this, [this] { BuscarSiguiente(false); });
  connect(mnuEditFindPrevious, &QAction::triggered, this, [this] { BuscarSiguiente(true); });
  // toggled also fires when code changes the mark with setChecked, so marks restored from the
  // settings reach the editor by the same path as a click. Setting a mark to the state it already
  // has emits nothing.
  connect(mnNumerosLinea, &QAction::toggled, this, [this](bool v) { Edit->NumerosLinea(v); });
  // A choice of the user is kept at once (reading the settings sets the
  // marks without triggering).
  for (QAction* a : {mnNumerosLinea, mnResaltarComentarios}) {
    // On a click Qt emits toggled before triggered, so the editor has already taken the new value
    // when the settings are written.
    connect(a, &QAction::triggered, this, [this] { EscribirAjustes(); });
  }
  connect(mnResaltarComentarios, &QAction::toggled, this,
          [this](bool v) { Edit->ResaltarComentarios(v); });
  connect(mnAmpliar, &QAction::triggered, this, [this] { Ampliar(1); });
  connect(mnReducir, &QAction::triggered, this, [this] { Ampliar(-1); });
  // zoom_ is read when the command fires, not when it is connected. With zoom_ at 3 this asks for
  // -3 steps, and at 0 for none.
  connect(mnTamanoNormal, &QAction::triggered, this, [this] { Ampliar(-zoom_); });
}

// Places the actions made by CrearAcciones and creates the submenus. ActualizarAcciones uses
// mnuFileMRU, so it may run only after this.
void frmMain::CrearMenus() {
  auto menu = [this](const char* nombre, const QString& texto) {
    QMenu* m = menuBar()->addMenu(texto);
    m->setObjectName(QLatin1String(nombre));
    return m;
  };
  mnuFile = menu("mnuFile", QStringLiteral("&Archivo"));
  mnuFile->addAction(mnuFileNew);
  mnuFile->addAction(mnuFileOpen);
  // Nothing is put in the submenu here; its entries depend on recientes_, which changes while the
  // window lives.
  mnuFileMRU = mnuFile->addMenu(QStringLiteral("Documentos &recientes"));
  mnuFileMRU->setObjectName(QStringLiteral("mnuFileMRU"));
  // addSeparator returns the separator's own action, which is why it can be given an object name
  // like any command.
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar0"));
  mnuFile->addAction(mnuFileSave);
  mnuFile->addAction(mnuFileSaveAs);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
  mnuFile->addAction(mnuFilePrint);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar2"));
  mnuFile->addAction(mnuFileClose);
  mnuFile->addAction(mnuFileExit);

  mnuEdit = menu("mnuEdit", QStringLiteral("&Edición"));
  mnuEdit->addAction(mnuEditUndo);
  mnuEdit->addAction(mnuEditRedo);
  mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar0"));
  mnuEdit->addAction(mnuEditCut);
  mnuEdit->addAction(mnuEditCopy);
  mnuEdit->addAction(mnuEditPaste);
  mnuEdit->addAction(mnuEditSelectAll);
  mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuEditBar1"));
  mnuEdit->addAction(mnuEditFind);
  mnuEdit->addAction(mnuEditFindNext);
  mnuEdit->addAction(mnuEditFindPrevious);
  mnuEdit->addAction(mnuEditReplace);
  mnuEdit->addAction(mnuEditGoTo);

  mnFormato = menu("mnFormato", QStringLiteral("&Formato"));
  mnFormato->addAction(mnFuente);
  mnFormato->addSeparator();
  mnFormato->addAction(mnNumerosLinea);
  mnFormato->addAction(mnResaltarComentarios);
  mnFormato->addSeparator();
  mnFormato->addAction(mnAmpliar);
  mnFormato->addAction(mnReducir);
  mnFormato->addAction(mnTamanoNormal);

  mnEcuaciones = menu("mnEcuaciones", QStringLiteral("E&cuaciones"));
  mnEcuaciones->addAction(mnResolver);
  mnEcuaciones->addAction(mnResolverPasos);
  mnMetodoPasos = mnEcuaciones->addMenu(QStringLiteral("&Método de los pasos"));
  mnMetodoPasos->setObjectName(QStringLiteral("mnMetodoPasos"));
  // An action group is exclusive by default: ticking one method unticks the previous one, so one
  // method stays chosen.
  auto* grupo = new QActionGroup(this);
  // The order of this list is the order in the submenu and in mnMetodosPasos. These actions do not
  // go through `accion`, so they have no shortcut or status tip, and choosing one starts nothing
  // here: it only moves the mark.
  for (Metodo m : {Metodo::Gauss, Metodo::GaussJordan, Metodo::Cramer, Metodo::Inversa, Metodo::Discusion}) {
    QAction* a = mnMetodoPasos->addAction(TextoDeMotor(TituloMetodo(m)));
    a->setObjectName(QStringLiteral("mnPasos_") + QLatin1String(NombreMetodo(m)));
    a->setCheckable(true);
    a->setChecked(m == Metodo::Gauss);
    // The method travels with the action as an integer, so the ticked action can be turned back
    // into a Metodo without comparing texts or positions.
    a->setData(static_cast<int>(m));
    grupo->addAction(a);
    mnMetodosPasos.append(a);
  }
  mnMetodoPasos->addSeparator();
  // Left out of the group on purpose of its meaning: fractions can be switched on or off with
  // whichever method is ticked.
  mnMetodoPasos->addAction(mnPasosFracciones);
  mnEcuaciones->addAction(mnComprobar);
  mnEcuaciones->addAction(mnDiscutir);
  mnEcuaciones->addAction(mnCancelar);
  mnEcuaciones->addSeparator()->setObjectName(QStringLiteral("mnEcuaciones0"));
  mnEcuaciones->addAction(mnConfiguracion);

  mnuHelp = menu("mnuHelp", QStringLiteral("Ay&uda"));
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
  // With this disabled, and the window's context menu turned off below, the user has neither of
  // Qt's usual ways to hide the toolbar.
  tbToolBar->toggleViewAction()->setEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The menu's own actions; the tip names the command and its first
  // `cuantas` keys.
  auto boton = [this](QAction* a, const QString& consejo, int cuantas = 1) {
    QStringList teclas;
    for (const QKeySequence& k : a->shortcuts()) {
      if (teclas.size() < cuantas) teclas.append(k.toString(QKeySequence::NativeText));
    }
    // An action without keys gets the plain text rather than empty parentheses. Passing both
    // values to one arg call replaces them in a single pass, so a percent sign in the first cannot
    // be taken for a place marker.
    a->setToolTip(teclas.isEmpty() ? consejo
                                   : QStringLiteral("%1 (%2)").arg(consejo, teclas.join(QStringLiteral(", "))));
    tbToolBar->addAction(a);
  };
  boton(mnuFileNew, QStringLiteral("Nuevo"));
  boton(mnuFileOpen, QStringLiteral("Abrir"));
  boton(mnuFileSave, QStringLiteral("Guardar"));
  tbToolBar->addSeparator();
  boton(mnuFilePrint, QStringLiteral("Imprimir"));
  tbToolBar->addSeparator();
  boton(mnuEditCut, QStringLiteral("Cortar"));
  boton(mnuEditCopy, QStringLiteral("Copiar"));
  boton(mnuEditPaste, QStringLiteral("Pegar"));
  tbToolBar->addSeparator();
  // Two keys are asked for, so the tip names F5 and Ctrl+Return and leaves out the keypad variant.
  boton(mnResolver, QStringLiteral("Resolver el sistema"), 2);
}

// Recomputes every state it handles from scratch, so it can be called after any change and in any
// order. It needs the editor, the actions and the recent documents submenu to exist. Finding, zoom
// and the format commands are not touched.
void frmMain::ActualizarAcciones() {
  const bool cargando = Cargando();
  const bool libre = !Resolviendo() && !cargando;
  const bool hay = Edit->SelLength() >= 1;
  // While a solve runs nothing may change the document or the solver;
  // while a document is being shown, it may not be saved either.
  for (QAction* a : {mnuFileNew, mnuFileOpen, mnResolver, mnDiscutir, mnConfiguracion, mnuEditReplace,
                     mnResolverPasos, mnComprobar}) {
    a->setEnabled(libre);
  }
  // These depend on the load alone. During a solve `libre` is false but `cargando` is false too,
  // so saving and printing stay available; during a load the editor holds only part of the text,
  // and they are disabled.
  for (QAction* a : {mnuFileSave, mnuFileSaveAs, mnuFilePrint}) a->setEnabled(!cargando);
  mnuFileMRU->setEnabled(libre && !recientes_.isEmpty());
  // Available exactly when the window is busy, whether with a solve or with a load.
  mnCancelar->setEnabled(!libre);
  mnuEditUndo->setEnabled(libre && Edit->document()->isUndoAvailable());
  mnuEditRedo->setEnabled(libre && Edit->document()->isRedoAvailable());
  // Copying does not change the document, so a selection is enough even during a solve; cutting
  // also needs the window to be free.
  mnuEditCopy->setEnabled(hay);
  mnuEditCut->setEnabled(libre && hay);
  // pegable_ is a stored flag, so this function does not query the clipboard itself.
  mnuEditPaste->setEnabled(libre && pegable_);
}

}  // namespace orvanta
