// SPDX-License-Identifier: GPL-3.0-or-later
// Search and zoom commands of the main window.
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
}

}  // namespace orvanta
