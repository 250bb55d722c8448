// SPDX-License-Identifier: GPL-3.0-or-later
// Search and zoom commands of the main window.
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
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

void frmMain::IrALinea() {
  const int lineas = Edit->document()->blockCount();
  const std::optional<int> n =
      servicios_.PedirEntero(this, QStringLiteral("Ir a la línea"),
                             QStringLiteral("Número de línea (de 1 a %1):").arg(lineas),
                             Edit->LineaSelStart() + 1, 1, lineas);
  if (!n) return;
  QTextCursor c(Edit->document()->findBlockByNumber(std::clamp(*n, 1, lineas) - 1));
  Edit->setTextCursor(c);
  Edit->ensureCursorVisible();
  Edit->setFocus();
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
