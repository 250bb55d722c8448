// SPDX-License-Identifier: GPL-3.0-or-later
// frmMain: the program's document window. An editor (Edit) between the
// toolbar and the status bar, menus for the document, editing, format,
// equations and help, the clipboard poll, and the window's settings. Each
// command is one QAction shared by the menu and the toolbar. The command
// groups live in their own files: actions and menus (frmMainAcciones.cpp),
// documents and recent documents (frmMainDocumento.cpp), solving
// (frmMainEcuaciones.cpp), search and zoom (frmMainBuscar.cpp), help and
// about (frmMainAyuda.cpp), the file on disk (frmMainDisco.cpp), large
// documents (frmMainCarga.cpp), the recovery copy (frmMainRecuperacion.cpp). The parts are private; tests find them by their
// object names.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/Ajustes.h"
#include "app/Documento.h"
#include "app/Recuperacion.h"
#include "document/Archivo.h"
#include "app/Servicios.h"
#include "methods/Pasos.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QLockFile;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace orvanta {

class BarraBuscar;
class CSistLin;
class Carga;
class EditorTexto;
class PanelPasos;
class Resolucion;
class VentanaAyuda;
class frmAbout;
class frmConfig;
class PanelGeometria;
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
  // Opens a document for a command: a large one is read on a worker and
  // shown in pieces, with its progress and «Cancelar», while the window
  // keeps answering (DocumentoCargado tells the end); a small one at once.
  void AbrirDocumento(const QString& nombre);
  // True while a document is being read or shown in pieces.
  bool Cargando() const;
  // Documents of at least this many bytes open through the worker.
  static constexpr qint64 CARGA_EN_SEGUNDO_PLANO = 512 * 1024;
  // Opens a document named on the command line, reporting a failure.
  void AbrirAlInicio(const QString& nombre);

  // Recovery: the copy of a modified document is written every
  // IntervaloAutoguardado milliseconds (30 s) and before a solve.
  void IntervaloAutoguardado(int ms);
  void Autoguardar();
  const Recuperacion& CopiaRecuperacion() const { return *recuperacion_; }
  // Shows a lost copy in this window: its text, as a modified document
  // under its old name (saved there on the next save).
  void Recuperar(const Recuperacion::Copia& copia);
  // True for a window nobody has used yet (no name, no text, unmodified).
  bool SinUsar() const;

  // A document named on the command line that does not exist: an empty
  // document with that name, written there on the first save.
  void NuevoConNombre(const QString& nombre);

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
  // A document opened through AbrirDocumento is wholly shown, or its
  // opening ended (failed, refused or cancelled).
  void DocumentoCargado();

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

  // The file on disk (frmMainDisco.cpp): watched while it is the
  // document's, a bar when another program changes it, a question before
  // a save would overwrite such a change, a warning when another window
  // has it open too.
  void CrearVigilancia();
  void CrearAutoguardado();
  void VigilarArchivo(const QString& nombre, const Huella& huella, std::size_t firma);
  void ComprobarDisco();
  // True when the file `nombre` is no longer what the window read or
  // wrote last (size, times, and then its bytes).
  bool CambiadoEnDisco(const QString& nombre);
  // Raises OrdenCancelada when the user declines to overwrite a change.
  void ConfirmarSobrescribir(const QString& nombre);
  void VolverACargar();
  void MantenerElMio();

  // Loading a large document (frmMainCarga.cpp).
  void EmpezarCarga(const QString& nombre);
  void TerminarCarga();
  void InsertarTrozo();
  void CancelarCarga();
  void FinDeCarga(const QString& mensaje);
  // The document as read: the name, encoding and identity it gets.
  void TomarDocumento(const QString& nombre, const DocumentoLeido& leido);
  // Raises OrdenCancelada unless the user opens such a file anyway.
  void PreguntarRareza(const QString& nombre, Rareza rareza);

  // Solve and configuration commands (frmMainEcuaciones.cpp).
  void mnResolver_Click();
  void CancelarResolucion();
  void TerminarResolucion();
  void MostrarProgreso();
  void mnConfiguracion_Click();
  // A result block larger than this (bytes) is added only if the user says
  // so (AnadirBloqueGrande asks).
  static constexpr std::size_t BLOQUE_GRANDE = 1024 * 1024;
  bool AnadirBloqueGrande(std::size_t bytes);
  // Ticks the document's parameters, writes their declaration line and
  // solves: the discussion by parameters.
  void mnDiscutir_Click();
  // Selects the place that a failed solve points at.
  void SenalarError(const std::exception_ptr& error);

  // Step-by-step solving and the check (frmMainPasos.cpp).
  void CrearPanelPasos();
  void mnResolverPasos_Click();
  void mnComprobar_Click();
  Metodo MetodoPasos() const;
  void MetodoPasos(Metodo m);
  void MostrarPasos(std::shared_ptr<const Resultado> datos, std::shared_ptr<const Pasos> pasos);
  void InsertarPasos();
  void ImprimirPasos();
  void ComprobarCon(const std::shared_ptr<const Resultado>& datos);

  // Search and zoom (frmMainBuscar.cpp).
  void MostrarBuscar(bool reemplazar);
  void BuscarSiguiente(bool atras);
  void Ampliar(int pasos);
  void IrALinea();

  // Format, help and about commands (frmMainAyuda.cpp).
  void mnFuente_Click();
  void mnuHelpContents_Click();
  void mnuHelpSearchForHelpOn_Click();
  void mnWeb_Click();
  void mnuHelpAbout_Click();
  void AbrirAyuda(bool buscar);

  Servicios& servicios_;
  std::unique_ptr<CSistLin> solver_;
  std::unique_ptr<Recuperacion> recuperacion_;
  QFileSystemWatcher* vigilante_ = nullptr;
  QString vigilado_;
  Huella huellaDisco_;
  std::size_t firmaDisco_ = 0;
  std::unique_ptr<QLockFile> abierto_;  // this window has the file open
  QWidget* barraCambio_ = nullptr;
  QLabel* textoCambio_ = nullptr;
  QPushButton* cmdVolverACargar_ = nullptr;
  Carga* carga_ = nullptr;
  QTimer* trozos_ = nullptr;
  QString pendiente_;          // the text still to be shown
  qsizetype mostrado_ = 0;     // of pendiente_
  qsizetype trozo_ = 65536;    // characters per step, adapted to the time
  DocumentoLeido cargado_;     // its name, encoding and identity
  QString nombreCargado_;
  // The document was opened although it did not look like text: it is
  // rewritten only when edited, and after a question.
  bool documentoRaro_ = false;
  QTimer* autoguardado_ = nullptr;
  int revisionCopiada_ = -1;  // the editor's revision the copy holds
  Resolucion* resolucion_ = nullptr;
  SeparadorDecimal separador_ = SeparadorDecimal::Automatico;
  // The result block ends with the geometric position (a setting).
  bool interpretacionGeometrica_ = false;
  PanelGeometria* geometria_ = nullptr;
  qint64 inicioResolucion_ = 0;
  bool cancelPedida_ = false;
  bool comprobarPedido_ = false;
  PanelPasos* panelPasos_ = nullptr;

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
  QLabel* panelZoom;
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
  QAction* mnuFileClose;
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
  QAction* mnuEditGoTo;
  QAction* mnFuente;
  QAction* mnNumerosLinea;
  QAction* mnResaltarComentarios;
  QAction* mnAmpliar;
  QAction* mnReducir;
  QAction* mnTamanoNormal;
  QAction* mnResolver;
  QAction* mnCancelar;
  QAction* mnConfiguracion;
  QAction* mnResolverPasos;
  QAction* mnPasosFracciones;
  QAction* mnComprobar;
  QMenu* mnMetodoPasos;
  QList<QAction*> mnMetodosPasos;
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

// The question about unsaved changes for the document of `archivo` (empty:
// a document without a file, «Sin título»).
QString PreguntaGuardar(const QString& archivo);

// The program's home page fixed at build time; empty when none was given.
QString PaginaPrograma();
// Replaces it for the windows created afterwards (tests).
void PaginaPrograma(const QString& pagina);

}  // namespace orvanta

// Makes the bundled resources (icons) available; call once before the first
// window is created.
void InicializarRecursosOrvanta();
