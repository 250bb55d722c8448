// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain: the program's document window. An editor (Edit) between the
// toolbar and the status bar, menus for the document, editing, format,
// equations and help, the clipboard poll, and the window's settings. Each
// command is one QAction shared by the menu and the toolbar. The command
// groups live in their own files: actions and menus (frmMainAcciones.cpp),
// documents and recent documents (frmMainDocumento.cpp), solving
// (frmMainEcuaciones.cpp), search and zoom (frmMainBuscar.cpp), help and
// about (frmMainAyuda.cpp). The parts are private; tests find them by their
// object names.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/Ajustes.h"
#include "app/Servicios.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace orvanta {

class BarraBuscar;
class CSistLin;
class EditorTexto;
class Resolucion;
class VentanaAyuda;
class frmAbout;
class frmConfig;
class frmParametros;

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  // The window uses `servicios` for every dialog and message box; they must
  // outlive it.
  explicit frmMain(Servicios& servicios, QWidget* padre = nullptr);
  ~frmMain() override;

  bool Modificado() const;
  // True while a solve runs on the worker.
  bool Resolviendo() const;
  // The solver's settings (rounding digits, fractions): read them, or change
  // them, only while no solve runs.
  CSistLin& Solver() { return *solver_; }
  SeparadorDecimal Separador() const { return separador_; }

  // Reads a document into the editor; raises orvanta::Error on failure.
  void LeerDocumento(const QString& nombre);
  // Opens a document named on the command line, reporting a failure.
  void AbrirAlInicio(const QString& nombre);

  // Folder of the help pages; empty when none is installed. Tests set it.
  QString CarpetaAyuda() const;
  void CarpetaAyuda(const QString& carpeta) {
    carpetaAyuda_ = carpeta;
    carpetaAyudaFijada_ = true;
  }

 signals:
  // A solve ended (well, with an error or cancelled) and the window is
  // editable again.
  void ResolucionTerminada();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Construction.
  void CrearAcciones();
  void CrearMenus();
  void CrearBarraHerramientas();
  void CrearBarraEstado();
  void LeerAjustes();
  void EscribirAjustes();
  // Once the frame is known: the whole frame on the available area.
  void AjustarAlMarco();

  // State shown by the window.
  void ActualizarTitulo();
  void ActualizarSeleccion();
  void ActualizarAcciones();
  void SondearPortapapeles();
  void ActualizarReloj();

  // The one error handler of the commands: runs `orden` and shows the
  // description of an error that escapes it (a declined step ends quietly).
  // False when the command failed.
  bool ConManejador(const std::function<void()>& orden, Icono icono = Icono::Ninguno);
  void MostrarError(const QString& descripcion, Icono icono = Icono::Ninguno);

  // Document commands (frmMainDocumento.cpp).
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void AbrirSoltado(const QString& nombre);
  void AbrirReciente(const QString& nombre);
  Respuesta PreguntarGuardar();
  // "Saving before another action": false when the action must stop.
  bool GuardarAntes();
  bool GuardarComo();
  // Raises OrdenCancelada when the user declines to save characters that
  // the document's encoding cannot hold.
  void EscribirDocumento(const QString& nombre);
  QString CarpetaDocumento() const;
  void AnotarReciente(const QString& nombre);
  void ActualizarRecientes();

  // Solve and configuration commands (frmMainEcuaciones.cpp).
  void mnResolver_Click();
  void CancelarResolucion();
  void TerminarResolucion();
  void MostrarProgreso();
  void mnConfiguracion_Click();
  // Ticks the document's parameters, writes their declaration line and
  // solves: the discussion by parameters.
  void mnDiscutir_Click();
  // Selects the place that a failed solve points at.
  void SenalarError(const std::exception_ptr& error);

  // Search and zoom (frmMainBuscar.cpp).
  void MostrarBuscar(bool reemplazar);
  void BuscarSiguiente(bool atras);
  void Ampliar(int pasos);

  // Format, help and about commands (frmMainAyuda.cpp).
  void mnFuente_Click();
  void mnuHelpContents_Click();
  void mnuHelpSearchForHelpOn_Click();
  void mnWeb_Click();
  void mnuHelpAbout_Click();
  void AbrirAyuda(bool buscar);

  Servicios& servicios_;
  std::unique_ptr<CSistLin> solver_;
  Resolucion* resolucion_ = nullptr;
  SeparadorDecimal separador_ = SeparadorDecimal::Automatico;
  qint64 inicioResolucion_ = 0;
  bool cancelPedida_ = false;

  QPointer<frmConfig> config_;
  QPointer<frmParametros> parametros_;
  QPointer<frmAbout> about_;
  QPointer<VentanaAyuda> ayuda_;
  QString carpetaAyuda_;
  bool carpetaAyudaFijada_ = false;
  QStringList recientes_;
  int zoom_ = 0;
  bool pegable_ = false;
  bool ajustadoAlMarco_ = false;
  // The stored geometry (twips) and the pixels it became, so that an
  // unchanged window stores exactly what was read.
  QRect geometriaLeida_;
  double twipsLeidos_[4] = {0, 0, 0, 0};

  // Parts of the window.
  EditorTexto* Edit;
  BarraBuscar* barraBuscar_;
  QToolBar* tbToolBar;
  QStatusBar* sbStatusBar;
  QLabel* panelPosicion;
  QLabel* panelProgreso;
  QPushButton* cmdCancelar;
  QLabel* panelFecha;
  QLabel* panelHora;
  QTimer* tmPegar;
  QTimer* reloj_;
  QTimer* progreso_;

  QMenu* mnuFile;
  QMenu* mnuFileMRU;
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
  QAction* mnuFileMRUClear;
  QAction* mnuEditUndo;
  QAction* mnuEditRedo;
  QAction* mnuEditCut;
  QAction* mnuEditCopy;
  QAction* mnuEditPaste;
  QAction* mnuEditSelectAll;
  QAction* mnuEditFind;
  QAction* mnuEditFindNext;
  QAction* mnuEditFindPrevious;
  QAction* mnuEditReplace;
  QAction* mnFuente;
  QAction* mnNumerosLinea;
  QAction* mnResaltarComentarios;
  QAction* mnAmpliar;
  QAction* mnReducir;
  QAction* mnTamanoNormal;
  QAction* mnResolver;
  QAction* mnCancelar;
  QAction* mnConfiguracion;
  QAction* mnDiscutir;
  QAction* mnuHelpContents;
  QAction* mnuHelpSearchForHelpOn;
  QAction* mnWeb;
  QAction* mnuHelpAbout;
};

// Raised when the user declines a step of a command (a save that would lose
// characters); the command then ends quietly.
struct OrdenCancelada {};

// Title of the application, as the window and its message boxes show it.
QString TituloAplicacion();

// The program's home page fixed at build time; empty when none was given.
QString PaginaPrograma();
// Replaces it for the windows created afterwards (tests).
void PaginaPrograma(const QString& pagina);

}  // namespace orvanta

// Makes the bundled resources (icons) available; call once before the first
// window is created.
void InicializarRecursosOrvanta();
