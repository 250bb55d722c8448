// frmMain: the program's document window. An editor (Edit) between the
// toolbar and the status bar, menus for the document, editing, format,
// equations and help, the clipboard poll, and the window's settings. The
// command groups live in their own files: documents (frmMainDocumento.cpp),
// solving (frmMainEcuaciones.cpp), help and about (frmMainAyuda.cpp).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/Servicios.h"
#include "app/VentanaAyuda.h"
#include "app/frmAbout.h"
#include "app/frmConfig.h"
#include "solver/CSistLin.h"

class QAction;
class QLabel;
class QMenu;
class QSettings;
class QTimer;
class QToolBar;

namespace orvanta {

class EditorTexto;

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // The window uses `servicios` for every dialog and message box; they must
  // outlive it.
  explicit frmMain(Servicios& servicios, QWidget* padre = nullptr);
  ~frmMain() override;

  CSistLin& Solver() { return *solver_; }
  bool Modificado() const;
  Servicios& Servicios_() { return servicios_; }

  // Document commands.
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  Respuesta PreguntarGuardar();
  bool GuardarComo();
  // Raises OrdenCancelada when the user declines to save characters that
  // the document's encoding cannot hold.
  void EscribirDocumento(const QString& nombre);
  void LeerDocumento(const QString& nombre);
  // Opens a document named on the command line, reporting a failure.
  void AbrirAlInicio(const QString& nombre);
  // Opens a document dropped on the window, after the unsaved question.
  void AbrirSoltado(const QString& nombre);

  // Solve and configuration commands.
  void mnResolver_Click();
  void mnConfiguracion_Click();

  // Format, help and about commands.
  void mnFuente_Click();
  void mnuHelpContents_Click();
  void mnuHelpSearchForHelpOn_Click();
  void mnWeb_Click();
  void mnuHelpAbout_Click();

  // Toolbar: runs the command whose key is `clave`; errors are dropped.
  void tbToolBar_ButtonClick(const QString& clave);

  // Folder of the help pages; empty when none is installed. Tests set it.
  QString CarpetaAyuda() const;
  void CarpetaAyuda(const QString& carpeta) {
    carpetaAyuda_ = carpeta;
    carpetaAyudaFijada_ = true;
  }

  frmConfig* Configuracion() const { return config_; }
  frmAbout* AcercaDe() const { return about_; }
  VentanaAyuda* Ayuda() const { return ayuda_; }

  // Parts of the window.
  EditorTexto* Edit;
  QToolBar* tbToolBar;
  QStatusBar* sbStatusBar;
  QLabel* panelPosicion;
  QLabel* panelFecha;
  QLabel* panelHora;
  QTimer* tmPegar;

  QMenu* mnuFile;
  QMenu* mnuEdit;
  QMenu* mnFormato;
  QMenu* mnEcuaciones;
  QMenu* mnuHelp;
  QAction* mnuFileNew;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFilePrint;
  QAction* mnuFileExit;
  QAction* mnuEditUndo;
  QAction* mnuEditCut;
  QAction* mnuEditCopy;
  QAction* mnuEditPaste;
  QAction* mnFuente;
  QAction* mnNumerosLinea;
  QAction* mnResaltarComentarios;
  QAction* mnResolver;
  QAction* mnConfiguracion;
  QAction* mnuHelpContents;
  QAction* mnuHelpSearchForHelpOn;
  QAction* mnWeb;
  QAction* mnuHelpAbout;

  // The toolbar's button with that key (nullptr for an unknown key).
  QAction* Boton(const QString& clave) const;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearAcciones();
  void CrearMenus();
  void CrearBarraHerramientas();
  void CrearBarraEstado();
  void LeerAjustes();
  void EscribirAjustes();
  void ActualizarSeleccion();
  void SondearPortapapeles();
  void ActualizarReloj();
  // Runs `orden`, showing the description of an escaping error.
  template <typename F>
  void ConManejador(F orden);
  void MostrarError(const QString& descripcion);
  // "Saving before another action": false when the action must stop.
  bool GuardarAntes();
  void AbrirAyuda(bool buscar);

  Servicios& servicios_;
  std::unique_ptr<CSistLin> solver_;
  QPointer<frmConfig> config_;
  QPointer<frmAbout> about_;
  QPointer<VentanaAyuda> ayuda_;
  QString carpetaAyuda_;
  bool carpetaAyudaFijada_ = false;
  QList<QAction*> botones_;
  // The stored geometry (twips) and the pixels it became, so that an
  // unchanged window stores exactly what was read.
  QRect geometriaLeida_;
  double twipsLeidos_[4] = {0, 0, 0, 0};
  QTimer* reloj_;
};

// Raised when the user declines a step of a command (a save that would lose
// characters); the command then ends quietly.
struct OrdenCancelada {};

// Title of the application, as the window and its message boxes show it.
QString TituloAplicacion();

}  // namespace orvanta

// Makes the bundled resources (icons) available; call once before the first
// window is created.
void InicializarRecursosOrvanta();
