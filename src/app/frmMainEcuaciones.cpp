// SPDX-License-Identifier: GPL-3.0-or-later
// Solve and configuration commands of the main window. The solve runs on a
// worker (Resolucion) with a copy of the text; meanwhile the editor is
// read-only, the status bar shows the elapsed time and «Cancelar», and the
// document changes only when the solve ends well.
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <utility>

#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/PanelGeometria.h"
#include "app/Resolucion.h"
#include "app/frmConfig.h"
#include "app/frmParametros.h"
#include "app/frmMain.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/DeclaracionParametros.h"
#include "solver/ErrorSintaxis.h"

namespace orvanta {

// Starts, cancels and ends a solve, and runs the dialogs for its parameters and settings.
// mnResolver_Click hands the text and a copy of the settings to resolucion_; TerminarResolucion
// restores the editor and sends the result to one place: the check, the steps panel or the end of
// the document. cancelPedida_ and comprobarPedido_ carry what was asked for from one to the other.
void frmMain::mnResolver_Click() {
  if (Resolviendo()) return;
  Autoguardar();  // a solve is where a crash is likeliest
  const QString texto = Edit->Texto();
  // The worker gets the settings as options: nothing of the process changes.
  Opciones opciones;
  if (separador_ != SeparadorDecimal::Automatico) opciones.separador = separador_ == SeparadorDecimal::Coma ? ',' : '.';
  opciones.cifrasRedondeo = solver_->CifrasRedondeo();
  opciones.fracciones = solver_->CvNumAFracc();
  opciones.interpretacionGeometrica = interpretacionGeometrica_;
  // Both are set before the start: MostrarProgreso reads them a few lines below, and a flag left
  // over from a cancelled solve would have this one reported as cancelled too.
  inicioResolucion_ = QDateTime::currentMSecsSinceEpoch();
  cancelPedida_ = false;
  // Nothing in the window has changed yet, so a refused start leaves nothing to restore.
  if (!resolucion_->Iniciar(texto, opciones)) return;
  Edit->setReadOnly(true);
  Edit->viewport()->setCursor(Qt::BusyCursor);
  sbStatusBar->clearMessage();
  // Fills the panel before it is shown. It must follow Iniciar, since it does nothing unless a
  // solve is running.
  MostrarProgreso();
  panelProgreso->show();
  cmdCancelar->show();
  progreso_->start();
  ActualizarAcciones();
}

void frmMain::CancelarResolucion() {
  if (Cargando()) {
    CancelarCarga();  // «Cancelar» also stops the opening of a document
    return;
  }
  if (!Resolviendo()) return;
  // Only asks the worker to stop. The editor stays read-only until TerminarResolucion collects the
  // result, and cancelPedida_ makes that result count as cancelled even if the worker had already
  // finished.
  resolucion_->Cancelar();
  cancelPedida_ = true;
  panelProgreso->setText(QStringLiteral("Cancelando…"));
}

void frmMain::MostrarProgreso() {
  if (!Resolviendo()) return;
  const qint64 ms = QDateTime::currentMSecsSinceEpoch() - inicioResolucion_;
  // Keeps the elapsed time from writing over «Cancelando…».
  if (cancelPedida_) return;
  // Integer division drops the fraction: 2999 ms is shown as 2 s.
  panelProgreso->setText(QStringLiteral("Resolviendo… %1 s").arg(ms / 1000));
}

void frmMain::TerminarResolucion() {
  Resolucion::Resultado r;
  if (!resolucion_->Recoger(r)) return;
  progreso_->stop();
  panelProgreso->hide();
  panelProgreso->clear();
  cmdCancelar->hide();
  Edit->setReadOnly(false);
  Edit->viewport()->setCursor(Qt::IBeamCursor);
  ActualizarAcciones();

  // Read and cleared in one step before the branches, so that a cancelled or failed check does not
  // turn the next plain solve into a check.
  const bool comprobar = std::exchange(comprobarPedido_, false);
  bool interrumpida = cancelPedida_;
  if (r.error) {
    // Rethrowing is how the type behind an exception_ptr is found. ERR_INTERRUPCION counts as a
    // cancellation even without cancelPedida_; other errors are left for the branches below.
    try {
      std::rethrow_exception(r.error);
    } catch (const Error& e) {
      interrumpida = interrumpida || e.Number() == ERR_INTERRUPCION;
    } catch (...) {
    }
  }
  if (interrumpida) {
    // Whatever the worker got to, the document stays as it was.
    sbStatusBar->showMessage(QStringLiteral("Resolución cancelada."), 5000);
  } else if (r.error) {
    // The worker's error goes through the same handler as a command's.
    ConManejador([&] { std::rethrow_exception(r.error); }, Icono::Exclamacion);
    SenalarError(r.error);
  } else if (comprobar) {
    ConManejador([&] { ComprobarCon(r.datos); }, Icono::Exclamacion);
  } else if (r.pasos) {
    MostrarPasos(r.datos, r.pasos);
  } else if (r.bloque.size() > BLOQUE_GRANDE && !AnadirBloqueGrande(r.bloque.size())) {
    sbStatusBar->showMessage(QStringLiteral("El resultado no se ha añadido al documento."), 10000);
  } else {
    // The whole block goes in as one edit, so one "Deshacer" removes it.
    Edit->SelStart(Edit->document()->characterCount() - 1);
    // textCursor() returns a copy, taken once SelStart has moved to the end, so it has to be put
    // back with setTextCursor. characterCount() includes the final paragraph separator, hence the
    // -1 above.
    QTextCursor c = Edit->textCursor();
    c.beginEditBlock();
    c.insertText(TextoDeMotor(r.bloque));
    c.endEditBlock();
    Edit->setTextCursor(c);
    Edit->ensureCursorVisible();
    geometria_->Mostrar(r.datos, r.geometria);
  }
  // Reached after each outcome, cancelled and failed ones included, with the window already
  // restored.
  emit ResolucionTerminada();
}

bool frmMain::AnadirBloqueGrande(std::size_t bytes) {
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  // Units of 1024 × 1024 bytes, one decimal, Spanish decimal comma: 1572864 bytes gives «1,5».
  const QString tamano = es.toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
  const int r = servicios_.Pregunta(
      this,
      QStringLiteral("El resultado ocupa %1 MB. Añadirlo hará el documento mucho más grande y más "
                     "lento de editar y de guardar. ¿Añadirlo al documento?")
          .arg(tamano),
      {QStringLiteral("Añadir"), QStringLiteral("Cancelar")}, 1, Icono::Exclamacion, TituloAplicacion());
  // 0 is the position of «Añadir» in the list of buttons; another answer leaves the document as it
  // was.
  return r == 0;
}

void frmMain::SenalarError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ErrorSintaxis& e) {
    // A line below 1 gives nothing to select. The focus moves only when the selection succeeded.
    if (e.Linea() >= 1 && Edit->SeleccionarEnLinea(e.Linea(), e.Columna(), e.Longitud())) {
      Edit->setFocus();
    }
  } catch (const ErrorEcuacion& e) {
    if (e.Linea() >= 1 && Edit->SeleccionarLinea(e.Linea())) Edit->setFocus();
  } catch (...) {
  }
}

void frmMain::mnDiscutir_Click() {
  if (Resolviendo()) return;
  const std::string texto = TextoMotor(Edit->Texto());
  QStringList nombres, marcados;
  for (const std::string& n : NombresDelDocumento(texto)) nombres.append(TextoDeMotor(n));
  for (const std::string& n : ParametrosDeclarados(texto)) marcados.append(TextoDeMotor(n));
  if (nombres.isEmpty()) {
    servicios_.Mensaje(this, QStringLiteral("El documento no tiene nombres que puedan ser parámetros"),
                       Botones::Aceptar, Icono::Informacion, TituloAplicacion());
    return;
  }
  // Made on first use and kept as a child of the window; Nombres refills the list at each opening,
  // so old ticks do not linger.
  if (!parametros_) parametros_ = new frmParametros(servicios_, this);
  parametros_->Nombres(nombres, marcados);
  if (servicios_.EjecutarDialogo(*parametros_) != QDialog::Accepted) return;
  std::vector<std::string> elegidos;
  for (const QString& n : parametros_->Elegidos()) elegidos.push_back(TextoMotor(n));
  const std::string nuevo = ConDeclaracion(texto, elegidos);
  // Writing back an equal text would add an empty undo step and mark the document as modified.
  if (nuevo != texto) {
    // One edit, so one «Deshacer» takes the line back.
    QTextCursor c(Edit->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(TextoDeMotor(nuevo));
    c.endEditBlock();
  }
  if (!elegidos.empty()) mnResolver_Click();
}

void frmMain::mnConfiguracion_Click() {
  if (Resolviendo()) return;
  if (!config_) config_ = new frmConfig(servicios_, this);
  config_->CifRed(solver_->CifrasRedondeo());
  config_->CvNumAFracc(solver_->CvNumAFracc());
  config_->Separador(separador_);
  config_->InterpretacionGeometrica(interpretacionGeometrica_);
  config_->Cargar();
  // The dialog's result is not looked at: what the dialog holds once it closes is read back below.
  servicios_.EjecutarDialogo(*config_);
  solver_->CifrasRedondeo(config_->CifRed());
  solver_->CvNumAFracc(config_->CvNumAFracc());
  if (config_->InterpretacionGeometrica() != interpretacionGeometrica_) {
    interpretacionGeometrica_ = config_->InterpretacionGeometrica();
    std::unique_ptr<QSettings> s(AbrirAjustes());
    s->setValue(QStringLiteral("Settings/InterpretacionGeometrica"), interpretacionGeometrica_);
  }
  if (config_->Separador() != separador_) {
    separador_ = config_->Separador();
    std::unique_ptr<QSettings> s(AbrirAjustes());
    EscribirSeparador(*s, separador_);
  }
}

}  // namespace orvanta
