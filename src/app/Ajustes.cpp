// SPDX-License-Identifier: GPL-3.0-or-later
// Settings of the main window.
#include "app/Ajustes.h"

#include <QGuiApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Moves the main window's settings between the store and the program, and works out where the
// window goes on screen. Numbers are written through Texto and read back through Numero, which
// replaces anything unusable by a default. Stored geometry is in twips, while ColocarEnPantalla
// works in pixels and touches no settings; TwipsAPixeles and PixelesATwips convert between the two
// with the resolution from DpiPantalla. The list of recent documents is cut to MAX_RECIENTES when
// read, written or extended.
const char* const kGrupo = "Settings";

// A stored number, or `defecto` when missing, malformed or outside [min, max].
double Numero(QSettings& s, const char* clave, double defecto, double minimo, double maximo) {
  QVariant v = s.value(QLatin1String(clave));
  if (!v.isValid()) return defecto;
  QString t = v.toString();
  if (t.trimmed().isEmpty()) return defecto;
  try {
    double x = value(FromUtf16(t.toStdU16String()));
    // The finite test is needed for NaN, which compares false with both limits and would pass as
    // in range.
    if (!std::isfinite(x) || x < minimo || x > maximo) return defecto;
    return x;
  } catch (const Error&) {
    return defecto;
  }
}

QString Texto(double v) { return QString::fromStdU16String(ToUtf16(text(v))); }

double DpiPantalla() {
  QScreen* p = QGuiApplication::primaryScreen();
  double dpi = p != nullptr ? p->logicalDotsPerInchY() : 96.0;
  // A resolution of zero would make PixelesATwips divide by zero.
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

QSettings* AbrirAjustes() {
  // The object has no parent, so the caller owns it and must delete it.
  return new QSettings(QSettings::UserScope, QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
}

AjustesVentana LeerAjustesVentana(QSettings& s) {
  AjustesVentana a;
  s.beginGroup(QLatin1String(kGrupo));
  const double lim = 1440.0 * 1000;  // a thousand inches
  // NaN marks a missing value: Numero never accepts one from the store, whereas 0 is a valid
  // position.
  const double nada = std::nan("");
  a.izquierda = Numero(s, "MainLeft", nada, -lim, lim);
  a.arriba = Numero(s, "MainTop", nada, -lim, lim);
  a.ancho = Numero(s, "MainWidth", nada, 1, lim);
  a.alto = Numero(s, "MainHeight", nada, 1, lim);
  const AjustesVentana defecto;
  // A position needs both coordinates; if one is unusable, the other is dropped too and both
  // defaults apply.
  a.posicionGuardada = !std::isnan(a.izquierda) && !std::isnan(a.arriba);
  a.tamanoGuardado = !std::isnan(a.ancho) && !std::isnan(a.alto);
  if (!a.posicionGuardada) {
    a.izquierda = defecto.izquierda;
    a.arriba = defecto.arriba;
  }
  if (!a.tamanoGuardado) {
    a.ancho = defecto.ancho;
    a.alto = defecto.alto;
  }
  QVariant nombre = s.value(QStringLiteral("FontName"));
  if (nombre.isValid()) a.fuente = nombre.toString().trimmed();
  // The default 0 lies outside the accepted 1 to 500, so it can only mean that no usable size was
  // stored.
  a.tamano = Numero(s, "FontSize", 0, 1, 500);
  s.endGroup();
  return a;
}

void EscribirAjustesVentana(QSettings& s, const AjustesVentana& a) {
  s.beginGroup(QLatin1String(kGrupo));
  s.setValue(QStringLiteral("MainLeft"), Texto(a.izquierda));
  s.setValue(QStringLiteral("MainTop"), Texto(a.arriba));
  s.setValue(QStringLiteral("MainWidth"), Texto(a.ancho));
  s.setValue(QStringLiteral("MainHeight"), Texto(a.alto));
  s.setValue(QStringLiteral("FontName"), a.fuente);
  s.setValue(QStringLiteral("FontSize"), Texto(a.tamano));
  // The group must be closed again, because LeerSeparador and the recent list use full keys that
  // would otherwise be looked up inside it.
  s.endGroup();
  s.sync();
}

int TwipsAPixeles(double twips) {
  // At 96 dpi, 6500 twips give 433.33, rounded to 433 pixels; PixelesATwips turns those into 6495,
  // so a round trip may shift a value slightly.
  return static_cast<int>(std::lround(twips * DpiPantalla() / 1440.0));
}

double PixelesATwips(int pixeles) { return std::round(pixeles * 1440.0 / DpiPantalla()); }

QRect ColocarEnPantalla(const QRect& guardado, bool posicionGuardada, bool tamanoGuardado) {
  // Only the top left corner decides the screen; a corner that lies on none falls through to the
  // primary one.
  QScreen* pantalla = posicionGuardada ? QGuiApplication::screenAt(guardado.topLeft()) : nullptr;
  if (pantalla == nullptr) pantalla = QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return QRect(0, 0, 800, 600);
  // Room for the window manager's frame (title bar, borders), which is
  // only known once the window is on screen.
  const QRect area = pantalla->availableGeometry();
  const QRect zona = area.adjusted(0, 0, -MARCO_ANCHO, -MARCO_ALTO);
  QSize tamano;
  if (tamanoGuardado) {
    tamano = guardado.size().boundedTo(zona.size()).expandedTo(QSize(200, 150));
  } else {
    // An area of 1024x768 gives 682x512, raised here to 800x600.
    tamano = QSize(area.width() * 2 / 3, area.height() * 2 / 3).expandedTo(QSize(800, 600));
  }
  // The minimum sizes above may exceed a small screen, so the size is limited once more. This also
  // keeps the upper bounds of the clamps below from falling under the lower ones.
  tamano = tamano.boundedTo(zona.size());
  QPoint esquina;
  if (posicionGuardada) {
    // With zona starting at 0 and 1904 wide, a window 800 wide stored at x 1500 moves to 1104.
    esquina.setX(std::clamp(guardado.x(), zona.left(), zona.left() + zona.width() - tamano.width()));
    esquina.setY(std::clamp(guardado.y(), zona.top(), zona.top() + zona.height() - tamano.height()));
  } else {
    esquina = QPoint(zona.left() + (zona.width() - tamano.width()) / 2,
                     zona.top() + (zona.height() - tamano.height()) / 2);
  }
  return QRect(esquina, tamano);
}

SeparadorDecimal LeerSeparador(QSettings& s) {
  const QString v = s.value(QStringLiteral("Settings/SeparadorDecimal")).toString();
  if (v == QLatin1String("Coma")) return SeparadorDecimal::Coma;
  if (v == QLatin1String("Punto")) return SeparadorDecimal::Punto;
  return SeparadorDecimal::Automatico;
}

void EscribirSeparador(QSettings& s, SeparadorDecimal separador) {
  // The first two texts must match those that LeerSeparador compares; "Automatico" is reached
  // there as the fallback.
  const char* v = separador == SeparadorDecimal::Coma    ? "Coma"
                  : separador == SeparadorDecimal::Punto ? "Punto"
                                                         : "Automatico";
  s.setValue(QStringLiteral("Settings/SeparadorDecimal"), QLatin1String(v));
}

QStringList LeerRecientes(QSettings& s) {
  QStringList lista;
  const QVariant v = s.value(QStringLiteral("Recientes/Documentos"));
  // A hand-edited file may hold a single text or garbage: keep only
  // absolute names, once each.
  const QStringList leidos = v.typeId() == QMetaType::QStringList ? v.toStringList()
                                                                  : QStringList{v.toString()};
  for (const QString& n : leidos) {
    if (n.isEmpty() || !QDir::isAbsolutePath(n) || lista.contains(n)) continue;
    lista.append(n);
    // Counted after filtering, so rejected names do not use up places.
    if (lista.size() == MAX_RECIENTES) break;
  }
  return lista;
}

void EscribirRecientes(QSettings& s, const QStringList& recientes) {
  s.setValue(QStringLiteral("Recientes/Documentos"), recientes.mid(0, MAX_RECIENTES));
}

QStringList AnadirReciente(QStringList lista, const QString& nombre) {
  // Removing first moves a known name to the front instead of repeating it: b added to a, b, c
  // gives b, a, c.
  lista.removeAll(nombre);
  lista.prepend(nombre);
  while (lista.size() > MAX_RECIENTES) lista.removeLast();
  return lista;
}

}  // namespace orvanta
