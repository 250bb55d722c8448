// Search and zoom commands of the main window.
#include <QLabel>
#include <cmath>

#include "app/BarraBuscar.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"

namespace orvanta {

void frmMain::MostrarBuscar(bool reemplazar) { barraBuscar_->Mostrar(reemplazar); }

void frmMain::BuscarSiguiente(bool atras) {
  if (barraBuscar_->TextoBuscado().isEmpty()) {
    barraBuscar_->Mostrar(false);
    return;
  }
  barraBuscar_->Buscar(atras);
}

void frmMain::Ampliar(int pasos) {
  // Points added to the chosen size, within reason; the document and the
  // font setting stay as they are.
  zoom_ = std::clamp(zoom_ + pasos, -6, 40);
  Edit->Zoom(zoom_);
  // As a share of the chosen size.
  const QFont elegida = Edit->FuenteElegida();
  const double base = elegida.pointSizeF() > 0 ? elegida.pointSizeF() : 10.0;
  const int porcentaje = static_cast<int>(std::lround(100.0 * std::max(1.0, base + zoom_) / base));
  panelZoom->setText(QStringLiteral("%1 %").arg(porcentaje));
  panelZoom->setVisible(zoom_ != 0);
}

}  // namespace orvanta
