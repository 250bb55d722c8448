// SPDX-License-Identifier: GPL-3.0-or-later
// VistaPlanos: the planes of a system of 3 unknowns drawn in space with Qt
// Data Visualization. Each plane is cut to a cube around the solution (the
// polygon where it meets the cube, as a mesh of its own), drawn
// semi-transparent in its colour; the solution point is a sphere, a line
// of solutions a thin rod. The right mouse button rotates, the wheel zooms.
// It needs OpenGL: HayOpenGL says whether a context can be made.
#pragma once

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <vector>

#include "methods/Geometria.h"

class QLabel;

class Q3DScatter;
class QCustom3DItem;
class QScatter3DSeries;

namespace orvanta {

class VistaPlanos : public QWidget {
  Q_OBJECT

 public:
  explicit VistaPlanos(QWidget* padre = nullptr);
  ~VistaPlanos() override;

  static bool HayOpenGL();

  // Draws `figura` (dimension 3); `ecuaciones` names each element in the
  // legend under the picture.
  void Dibujar(const FiguraGeometrica& figura, const QStringList& ecuaciones);

  // The cube drawn: centre and half side, in the system's coordinates.
  struct Caja {
    std::array<double, 3> centro{};
    double mitad = 5.0;
  };
  static Caja Encuadre(const FiguraGeometrica& figura);
  // The polygon where a plane meets the cube (3 to 6 corners, in order
  // around it; empty when they do not meet).
  static std::vector<std::array<double, 3>> Corte(const FiguraGeometrica::Elemento& plano, const Caja& caja);

  // Planes drawn, and whether the point or the line of solutions is.
  int NumPlanos() const { return planos_; }
  bool HayPunto() const { return hayPunto_; }
  bool HayRecta() const { return hayRecta_; }
  Caja CajaActual() const { return caja_; }

  QImage Imagen(const QSize& tamano);

 private:
  QString EscribirMalla(const QString& contenido);

  Q3DScatter* grafico_;
  QWidget* contenedor_;
  QLabel* leyenda_;
  QScatter3DSeries* serie_;
  QTemporaryDir carpeta_;
  int mallas_ = 0;
  int planos_ = 0;
  bool hayPunto_ = false;
  bool hayRecta_ = false;
  Caja caja_;
};

}  // namespace orvanta
