// Solve and configuration commands of the main window.
#include <QApplication>
#include <QTextCursor>

#include "app/CursorEspera.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/frmConfig.h"
#include "app/frmMain.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/BloqueResultado.h"

namespace orvanta {

void frmMain::mnResolver_Click() {
  QString descripcion;
  bool errorSintaxis = false;
  try {
    std::string bloque;
    {
      CursorEspera espera;
      solver_->ResolverSistema(TextoMotor(Edit->Texto()));
      bloque = BloqueResultado(*solver_);
    }
    // The whole block goes in as one edit, so one "Deshacer" removes it.
    Edit->SelStart(Edit->document()->characterCount() - 1);
    QTextCursor c = Edit->textCursor();
    c.beginEditBlock();
    c.insertText(TextoDeMotor(bloque));
    c.endEditBlock();
    Edit->setTextCursor(c);
    Edit->ensureCursorVisible();
    return;
  } catch (const Error& e) {
    descripcion = QString::fromStdU16String(ToUtf16(e.Description()));
    errorSintaxis = e.Description().rfind(T("Error en línea "), 0) == 0;
  } catch (const std::exception& e) {
    descripcion = QString::fromLocal8Bit(e.what());
  }
  servicios_.Mensaje(this, descripcion, Botones::Aceptar, Icono::Exclamacion, TituloAplicacion());
  // Point at the fault the syntax check found.
  if (errorSintaxis && solver_->ErrLin() >= 1) {
    Edit->SeleccionarEnLinea(solver_->ErrLin(), solver_->ErrCol(), solver_->ErrLen());
    Edit->setFocus();
  }
}

void frmMain::mnConfiguracion_Click() {
  if (!config_) config_ = new frmConfig(servicios_, this);
  config_->CifRed(solver_->CifrasRedondeo());
  config_->CvNumAFracc(solver_->CvNumAFracc());
  config_->Cargar();
  servicios_.EjecutarDialogo(*config_);
  solver_->CifrasRedondeo(config_->CifRed());
  solver_->CvNumAFracc(config_->CvNumAFracc());
}

}  // namespace orvanta
