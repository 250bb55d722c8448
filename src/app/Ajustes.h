// The window's per-user settings: position and size in twips, editor font.
// Stored as texts in the group "Settings" of the application "Orvanta";
// a missing or malformed value falls back to its default.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QSettings;

namespace orvanta {

struct AjustesVentana {
  // Twips (1/1440 inch).
  double izquierda = 1000;
  double arriba = 1000;
  double ancho = 6500;
  double alto = 6500;
  QString fuente;       // empty: the window's own font
  double tamano = 0;    // points; 0: the window's own size
};

// The settings store of the program (user scope, "Orvanta").
QSettings* AbrirAjustes();

AjustesVentana LeerAjustesVentana(QSettings& ajustes);
void EscribirAjustesVentana(QSettings& ajustes, const AjustesVentana& valores);

// Pixels per twip conversions at the primary screen's logical resolution.
int TwipsAPixeles(double twips);
double PixelesATwips(int pixeles);

// A window rectangle (frame position, inner size) moved and shrunk so that
// it lies on one of the screens' available areas when it lies on none.
QRect DentroDePantalla(const QRect& rect);

}  // namespace orvanta
