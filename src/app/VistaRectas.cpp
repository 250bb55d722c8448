// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the plane: their series, the first view, the redrawing
// across the axes' range, zoom and pan, and the export.
#include "app/VistaRectas.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Colours that stay apart on screen and in print.
const QColor kColores[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                           QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                           QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};

// The two ends of a·x + b·y = d across `r`, by the coordinate it changes
// least with, so that the ends stay near the view.
std::pair<QPointF, QPointF> Extremos(const FiguraGeometrica::Elemento& e, const QRectF& r) {
  const double a = e.normal[0], b = e.normal[1], d = e.termino;
  // A line at most as steep as the diagonal is solved for y at the left and right edges: x + 2y =
  // 4 from 0 to 10 gives (0, 2) and (10, -3). The divisor is the larger coefficient, so a
  // horizontal or vertical line causes no division by zero.
  if (std::fabs(b) >= std::fabs(a)) return {{r.left(), (d - a * r.left()) / b}, {r.right(), (d - a * r.right()) / b}};
  return {{(d - b * r.top()) / a, r.top()}, {(d - b * r.bottom()) / a, r.bottom()}};
}

}  // namespace

VistaRectas::VistaRectas(QWidget* padre) : QChartView(padre), ejeX_(new QValueAxis), ejeY_(new QValueAxis) {
  setObjectName(QStringLiteral("vistaRectas"));
  setRenderHint(QPainter::Antialiasing);
  QChart* c = chart();
  c->legend()->setAlignment(Qt::AlignBottom);
  c->addAxis(ejeX_, Qt::AlignBottom);
  c->addAxis(ejeY_, Qt::AlignLeft);
  for (QValueAxis* eje : {ejeX_, ejeY_}) {
    eje->setGridLineVisible(true);
    // Eleven ticks make ten steps of a fifth of the half side, the same step Redondear rounds the
    // centre to, so the labels of the first view fall on round numbers.
    eje->setTickCount(11);
    eje->setLabelFormat(QStringLiteral("%.6g"));
    eje->setMinorGridLineVisible(true);
    // Zooming and scrolling change the ranges inside the chart; this signal is how the lines get
    // recomputed for them.
    connect(eje, &QValueAxis::rangeChanged, this, &VistaRectas::Recortar);
  }
}

QRectF VistaRectas::Encuadre(const FiguraGeometrica& f) {
  std::vector<QPointF> puntos;
  if (f.hayPunto) {
    puntos.emplace_back(f.punto[0], f.punto[1]);
  } else {
    // The foot of each line from the origin and the crossings of the pairs
    // that cross.
    for (std::size_t i = 0; i < f.elementos.size(); ++i) {
      const auto& e = f.elementos[i];
      const double n2 = e.normal[0] * e.normal[0] + e.normal[1] * e.normal[1];
      puntos.emplace_back(e.termino * e.normal[0] / n2, e.termino * e.normal[1] / n2);
      for (std::size_t j = i + 1; j < f.elementos.size(); ++j) {
        const auto& g = f.elementos[j];
        const double det = e.normal[0] * g.normal[1] - e.normal[1] * g.normal[0];
        // Parallel or coincident lines have no single crossing. The limit scales with the squared
        // length of the normal, as the determinant grows with the coefficients.
        if (std::fabs(det) <= 1e-12 * n2) continue;
        // Cramer's rule: x + y = 3 and x - y = 1 have determinant -2 and cross at (2, 1).
        puntos.emplace_back((e.termino * g.normal[1] - e.normal[1] * g.termino) / det,
                            (e.normal[0] * g.termino - e.termino * g.normal[0]) / det);
      }
    }
  }
  if (puntos.empty()) puntos.emplace_back(0.0, 0.0);
  double x0 = puntos[0].x(), x1 = x0, y0 = puntos[0].y(), y1 = y0;
  for (const QPointF& p : puntos) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  // A square view around them, half as large again, never smaller than
  // ten units.
  const double centroX = (x0 + x1) / 2, centroY = (y0 + y1) / 2;
  const double escala = std::max({std::fabs(centroX), std::fabs(centroY), 1.0});
  double mitad = std::max({(x1 - x0) * 0.75, (y1 - y0) * 0.75, 5.0, escala * 0.5});
  // Redondear also rounds the half side, so the first call gets the copy m and both centres are
  // rounded from the same value; the second call leaves the final one in mitad.
  double cx = centroX, cy = centroY, m = mitad;
  Redondear(cx, m);
  Redondear(cy, mitad);
  // The rectangle's top is the lowest y here, since y grows upwards on the chart. For the point
  // (2, 1) the view is -3 to 7 by -4 to 6.
  return {cx - mitad, cy - mitad, 2 * mitad, 2 * mitad};
}

// Rounds the half side up to 1, 2, 5 or 10 times a power of ten, then the centre to the nearest
// fifth of it. Centre 12.3 with half side 7 becomes 12 with 10, in steps of 2. The half side must
// be positive for the logarithm. VistaPlanos frames its cube with it too.
void VistaRectas::Redondear(double& centro, double& mitad) {
  const double potencia = std::pow(10.0, std::floor(std::log10(mitad)));
  double redondo = potencia;
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (f * potencia >= mitad) {
      redondo = f * potencia;
      break;
    }
  mitad = redondo;
  const double paso = mitad / 5;
  centro = std::round(centro / paso) * paso;
  if (centro == 0.0) centro = 0.0;  // no «-0» on the axes
}

void VistaRectas::Dibujar(const FiguraGeometrica& f, const QStringList& ecuaciones, const QString& etiquetaPunto) {
  QChart* c = chart();
  // This deletes the series, so the pointers kept in rectas_ and punto_ are dropped at once.
  c->removeAllSeries();
  rectas_.clear();
  punto_ = nullptr;
  // Kept in the same order as rectas_, because Recortar pairs the two by index.
  elementos_ = f.elementos;
  for (std::size_t i = 0; i < f.elementos.size(); ++i) {
    auto* s = new QLineSeries;
    s->setName(static_cast<int>(i) < ecuaciones.size() ? ecuaciones[static_cast<int>(i)] : QString());
    QPen pluma(kColores[i % std::size(kColores)]);
    pluma.setWidthF(2.0);
    // Coincident lines drawn one on another stay apart by their dashes.
    if (i >= std::size(kColores) / 2 && i % 2 == 1) pluma.setStyle(Qt::DashLine);
    s->setPen(pluma);
    // A series has to belong to the chart before an axis can be attached to it.
    c->addSeries(s);
    s->attachAxis(ejeX_);
    s->attachAxis(ejeY_);
    rectas_.push_back(s);
  }
  if (f.hayPunto) {
    punto_ = new QScatterSeries;
    punto_->setName(etiquetaPunto);
    punto_->setMarkerSize(10.0);
    punto_->setColor(Qt::black);
    punto_->append(f.punto[0], f.punto[1]);
    punto_->setPointLabelsFormat(etiquetaPunto);
    punto_->setPointLabelsVisible(true);
    // Lets the label run past the plot area when the point lies near its edge.
    punto_->setPointLabelsClipping(false);
    c->addSeries(punto_);
    punto_->attachAxis(ejeX_);
    punto_->attachAxis(ejeY_);
  }
  inicial_ = Encuadre(f);
  // The lines have no points until this call, which reaches Recortar. inicial_ is kept for the
  // double click to return to.
  Encuadrar(inicial_);
}

int VistaRectas::NumSeries() const { return static_cast<int>(chart()->series().size()); }

void VistaRectas::Encuadrar(const QRectF& r) {
  ejeX_->setRange(r.left(), r.right());
  ejeY_->setRange(r.top(), r.bottom());
  // The axes signal only a real change of range. When a new system has the same view as the last
  // one, this call is what fills its lines.
  Recortar();
}

void VistaRectas::Recortar() {
  // Each line across the range shown, and a little beyond it.
  const QRectF r(QPointF(ejeX_->min(), ejeY_->min()), QPointF(ejeX_->max(), ejeY_->max()));
  // Widened by a full width and height on each side: a range of -5 to 5 is computed over -15 to
  // 15, so the ends of the lines fall outside the picture.
  const QRectF amplio = r.adjusted(-r.width(), -r.height(), r.width(), r.height());
  for (std::size_t i = 0; i < rectas_.size(); ++i) {
    const auto [p, q] = Extremos(elementos_[i], amplio);
    rectas_[i]->replace(QList<QPointF>{p, q});
  }
}

void VistaRectas::wheelEvent(QWheelEvent* evento) {
  // One notch of an ordinary wheel is 120 units. A notch forward enlarges 1.25 times, one back
  // gives 0.8, and finer devices produce fractions of a step.
  const double pasos = evento->angleDelta().y() / 120.0;
  if (pasos != 0.0) chart()->zoom(std::pow(1.25, pasos));
  evento->accept();
}

// Taking the left button here makes a drag move the view; other buttons keep the base class's
// behaviour.
void VistaRectas::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) {
    arrastrando_ = true;
    ultimo_ = evento->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    evento->accept();
    return;
  }
  QChartView::mousePressEvent(evento);
}

void VistaRectas::mouseMoveEvent(QMouseEvent* evento) {
  if (arrastrando_) {
    const QPoint ahora = evento->position().toPoint();
    const QPoint d = ahora - ultimo_;
    // The view moves against the pointer so that the drawing follows it. Vertically the sign is
    // already right, as screen y grows downwards and the axis upwards.
    chart()->scroll(-d.x(), d.y());
    // Each move scrolls by the distance since the previous one, not since the press.
    ultimo_ = ahora;
    evento->accept();
    return;
  }
  QChartView::mouseMoveEvent(evento);
}

void VistaRectas::mouseReleaseEvent(QMouseEvent* evento) {
  if (arrastrando_ && evento->button() == Qt::LeftButton) {
    arrastrando_ = false;
    unsetCursor();
    evento->accept();
    return;
  }
  QChartView::mouseReleaseEvent(evento);
}

void VistaRectas::mouseDoubleClickEvent(QMouseEvent* evento) {
  Encuadrar(inicial_);
  evento->accept();
}

void VistaRectas::Pintar(QPainter& pintor, const QRectF& destino) {
  pintor.setRenderHint(QPainter::Antialiasing);
  // The source is the chart's own rectangle in the scene. Proportions are kept by default, so a
  // target of another shape is not filled completely.
  scene()->render(&pintor, destino, chart()->geometry());
}

QImage VistaRectas::Imagen(const QSize& tamano) {
  QImage imagen(tamano, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is filled before painting.
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  scene()->render(&p, QRectF(QPointF(0, 0), tamano), chart()->geometry());
  return imagen;
}

bool VistaRectas::GuardarSvg(const QString& archivo, const QSize& tamano) {
  QSvgGenerator svg;
  svg.setFileName(archivo);
  svg.setSize(tamano);
  svg.setViewBox(QRect(QPoint(0, 0), tamano));
  svg.setTitle(chart()->title());
  QPainter p;
  // Fails when the file cannot be opened for writing, and nothing is drawn.
  if (!p.begin(&svg)) return false;
  scene()->render(&p, QRectF(QPointF(0, 0), tamano), chart()->geometry());
  // Ends the painting while the generator still exists, and its result becomes the method's.
  return p.end();
}

}  // namespace orvanta
