// SPDX-License-Identifier: GPL-3.0-or-later
// The window's per-user settings: position and size in twips, editor font,
// decimal separator of the solve, recent documents. Stored as texts in the
// group "Settings" of the application "Orvanta"; a missing or malformed
// value falls back to its default.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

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
  // False when the stored value was missing or malformed (the defaults
  // above then stand).
  bool posicionGuardada = false;
  bool tamanoGuardado = false;
};

// The settings store of the program (user scope, "Orvanta").
QSettings* AbrirAjustes();

AjustesVentana LeerAjustesVentana(QSettings& ajustes);
void EscribirAjustesVentana(QSettings& ajustes, const AjustesVentana& valores);

// Pixels per twip conversions at the primary screen's logical resolution.
int TwipsAPixeles(double twips);
double PixelesATwips(int pixeles);

// Where the window goes (frame position, inner size, pixels): a stored size
// shrunk to the available area of the screen it was on (the primary one when
// it lies on none), a stored position moved so that the whole window lies on
// that area; without a stored size about two thirds of the area (at least
// 800x600 when the area allows it), without a stored position centred.
// Room is left for a usual window frame (MARCO_ANCHO x MARCO_ALTO pixels).
QRect ColocarEnPantalla(const QRect& guardado, bool posicionGuardada, bool tamanoGuardado);
inline constexpr int MARCO_ANCHO = 16;
inline constexpr int MARCO_ALTO = 48;

// Decimal separator of the solve: "Automatico", "Coma" or "Punto" in the
// settings; anything else reads as automatic.
enum class SeparadorDecimal { Automatico, Coma, Punto };
SeparadorDecimal LeerSeparador(QSettings& ajustes);
void EscribirSeparador(QSettings& ajustes, SeparadorDecimal separador);

// Recent documents, the most recent first, at most MAX_RECIENTES.
inline constexpr int MAX_RECIENTES = 8;
QStringList LeerRecientes(QSettings& ajustes);
void EscribirRecientes(QSettings& ajustes, const QStringList& recientes);
// `lista` with `nombre` put first (once).
QStringList AnadirReciente(QStringList lista, const QString& nombre);

}  // namespace orvanta
