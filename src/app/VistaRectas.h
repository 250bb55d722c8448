// SPDX-License-Identifier: GPL-3.0-or-later
// VistaRectas: the lines of a system of 2 unknowns drawn with Qt Charts,
// each in its colour with its equation in the legend, the solution point
// marked and labelled, a grid; the wheel zooms, dragging pans, a double
// click puts the first view back. The lines are redrawn across whatever
// range the axes show, so they never end inside the view.
#pragma once

#include <QChartView>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "methods/Geometria.h"

class QValueAxis;
class QLineSeries;
class QScatterSeries;

namespace orvanta {

class VistaRectas : public QChartView {
  Q_OBJECT

 public:
  explicit VistaRectas(QWidget* padre = nullptr);

  // Draws `figura` (dimension 2); `ecuaciones` names each element in the
  // legend, `etiquetaPunto` labels the solution point.
  void Dibujar(const FiguraGeometrica& figura, const QStringList& ecuaciones, const QString& etiquetaPunto);

  // The first view: the solution point, or the region where the lines run,
  // with a margin.
  static QRectF Encuadre(const FiguraGeometrica& figura);
  // A view of at least `mitad` each side of `centro`, with round ends: the
  // half side 1, 2 or 5 times a power of ten, the centre a multiple of a
  // tenth of the side (so `centro` stays well inside).
  static void Redondear(double& centro, double& mitad);

  QValueAxis* EjeX() const { return ejeX_; }
  QValueAxis* EjeY() const { return ejeY_; }
  // The series of the lines, then the point's (when there is one).
  int NumSeries() const;

  // The picture painted into `destino` (vectors, at the device's
  // resolution), as an image of `tamano` pixels, or as an SVG file.
  void Pintar(QPainter& pintor, const QRectF& destino);
  QImage Imagen(const QSize& tamano);
  bool GuardarSvg(const QString& archivo, const QSize& tamano);

 protected:
  void wheelEvent(QWheelEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  void Recortar();
  void Encuadrar(const QRectF& r);

  QValueAxis* ejeX_;
  QValueAxis* ejeY_;
  std::vector<QLineSeries*> rectas_;
  QScatterSeries* punto_ = nullptr;
  std::vector<FiguraGeometrica::Elemento> elementos_;
  QRectF inicial_;
  bool arrastrando_ = false;
  QPoint ultimo_;
};

}  // namespace orvanta
