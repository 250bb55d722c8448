// Settings of the main window.
#include "app/Ajustes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cmath>

#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

const char* const kGrupo = "Settings";

// A stored number, or `defecto` when missing, malformed or outside [min, max].
double Numero(QSettings& s, const char* clave, double defecto, double minimo, double maximo) {
  QVariant v = s.value(QLatin1String(clave));
  if (!v.isValid()) return defecto;
  QString t = v.toString();
  if (t.trimmed().isEmpty()) return defecto;
  try {
    double x = value(FromUtf16(t.toStdU16String()));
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
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

QSettings* AbrirAjustes() {
  return new QSettings(QSettings::UserScope, QStringLiteral("Orvanta"), QStringLiteral("Orvanta"));
}

AjustesVentana LeerAjustesVentana(QSettings& s) {
  AjustesVentana a;
  s.beginGroup(QLatin1String(kGrupo));
  const double lim = 1440.0 * 1000;  // a thousand inches
  a.izquierda = Numero(s, "MainLeft", a.izquierda, -lim, lim);
  a.arriba = Numero(s, "MainTop", a.arriba, -lim, lim);
  a.ancho = Numero(s, "MainWidth", a.ancho, 1, lim);
  a.alto = Numero(s, "MainHeight", a.alto, 1, lim);
  QVariant nombre = s.value(QStringLiteral("FontName"));
  if (nombre.isValid()) a.fuente = nombre.toString().trimmed();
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
  s.endGroup();
  s.sync();
}

int TwipsAPixeles(double twips) {
  return static_cast<int>(std::lround(twips * DpiPantalla() / 1440.0));
}

double PixelesATwips(int pixeles) { return std::round(pixeles * 1440.0 / DpiPantalla()); }

QRect DentroDePantalla(const QRect& rect) {
  const auto pantallas = QGuiApplication::screens();
  for (QScreen* p : pantallas) {
    // Enough of the window's top (its title bar) must be reachable.
    QRect zona = p->availableGeometry();
    QRect cabecera(rect.left(), rect.top(), rect.width(), std::min(rect.height(), 40));
    QRect comun = zona.intersected(cabecera);
    if (comun.width() >= std::min(rect.width(), 100) && comun.height() >= 8) return rect;
  }
  QScreen* p = QGuiApplication::primaryScreen();
  if (p == nullptr) return rect;
  QRect zona = p->availableGeometry();
  QRect r = rect;
  r.setWidth(std::min(r.width(), zona.width()));
  r.setHeight(std::min(r.height(), zona.height()));
  r.moveLeft(zona.left() + std::max(0, (zona.width() - r.width()) / 2));
  r.moveTop(zona.top() + std::max(0, (zona.height() - r.height()) / 2));
  return r;
}

}  // namespace orvanta
