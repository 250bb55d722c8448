// SPDX-License-Identifier: GPL-3.0-or-later
// The planes in space: the cube around the solution, each plane's polygon
// in it written as a mesh, the point and the line of solutions, the
// legend, and the export.
#include "app/VistaPlanos.h"

#include "app/VistaRectas.h"

#include <QFile>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QtDataVisualization>
#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

using Vec = std::array<double, 3>;

// Draws a system's planes by turning them into small mesh files that the 3D graph loads as custom
// items. Dibujar first fixes the cube with Encuadre and stores it in caja_; Corte then cuts a
// plane to that cube, Grafico converts the corners to the graph's coordinates and EscribirMalla
// saves the mesh. The axes take their ranges from the same cube, which is what makes meshes and
// axis labels agree. The solution point goes in as a scatter value instead, and the line of
// solutions as a rod mesh. Encuadre and Corte are static and use no graph.
const QColor kColores[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                           QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                           QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};

Vec Menos(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Punto(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cruz(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The graph's axes are X = x, Y = z (up) and Z = y. Inside the cube the
// meshes use the graph's own coordinates, -1 to 1 on each axis, in which
// the Z axis runs towards the viewer while its values grow away from him:
// y goes in with its sign changed, which also keeps x, y, z right-handed.
QVector3D Grafico(const Vec& p, const VistaPlanos::Caja& c) {
  // With centre (0, 0, 0) and half side 5, the point (5, 2.5, -5) becomes (1, -1, -0.5): z lands
  // in the second place and y in the third, negated.
  return QVector3D(static_cast<float>((p[0] - c.centro[0]) / c.mitad), static_cast<float>((p[2] - c.centro[2]) / c.mitad),
                   static_cast<float>(-(p[1] - c.centro[1]) / c.mitad));
}

QString Vertice(const QVector3D& v) {
  // Nine significant digits are enough to recover a float exactly, and arg writes a decimal point
  // whatever the locale. Faces refer to vertices by their order of writing, counted from 1.
  return QStringLiteral("v %1 %2 %3\n").arg(v.x(), 0, 'g', 9).arg(v.y(), 0, 'g', 9).arg(v.z(), 0, 'g', 9);
}

// The texture is one flat colour, so the single texture coordinate shared by a mesh's vertices is
// enough.
QImage Textura(QColor color, int alfa) {
  color.setAlpha(alfa);
  QImage t(4, 4, QImage::Format_ARGB32);
  t.fill(color);
  return t;
}

}  // namespace

VistaPlanos::VistaPlanos(QWidget* padre) : QWidget(padre), grafico_(new Q3DScatter) {
  setObjectName(QStringLiteral("vistaPlanos"));
  grafico_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
  // Both ratios at 1 give the three axes equal lengths, so the cube is drawn as a cube and angles
  // are not distorted.
  grafico_->setAspectRatio(1.0);
  grafico_->setHorizontalAspectRatio(1.0);
  // The preset comes before the font and label settings, because choosing a theme type resets the
  // theme's other properties.
  grafico_->activeTheme()->setType(Q3DTheme::ThemeQt);
  QFont letra = grafico_->activeTheme()->font();
  letra.setPointSize(28);
  grafico_->activeTheme()->setFont(letra);
  grafico_->activeTheme()->setLabelBackgroundEnabled(false);
  grafico_->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetIsometricRightHigh);
  grafico_->setSelectionMode(QAbstract3DGraph::SelectionNone);
  serie_ = new QScatter3DSeries;
  serie_->setMesh(QAbstract3DSeries::MeshSphere);
  serie_->setBaseColor(Qt::black);
  serie_->setItemSize(0.08f);
  grafico_->addSeries(serie_);
  // The container takes ownership of the graph's window, and the graph owns the series added to
  // it, so neither is deleted by hand.
  contenedor_ = QWidget::createWindowContainer(grafico_, this);
  contenedor_->setMinimumSize(240, 200);
  contenedor_->setFocusPolicy(Qt::StrongFocus);
  leyenda_ = new QLabel(this);
  leyenda_->setObjectName(QStringLiteral("leyendaPlanos"));
  leyenda_->setTextFormat(Qt::RichText);
  leyenda_->setWordWrap(true);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(contenedor_, 1);
  capas->addWidget(leyenda_);
}

VistaPlanos::~VistaPlanos() = default;

// Goes as far as making a context current on an off-screen surface, since creating a context alone
// does not show that it can be used.
bool VistaPlanos::HayOpenGL() {
  QOpenGLContext contexto;
  if (!contexto.create()) return false;
  QOffscreenSurface superficie;
  superficie.setFormat(contexto.format());
  superficie.create();
  if (!superficie.isValid() || !contexto.makeCurrent(&superficie)) return false;
  contexto.doneCurrent();
  return true;
}

VistaPlanos::Caja VistaPlanos::Encuadre(const FiguraGeometrica& f) {
  Caja c;
  std::vector<Vec> puntos;
  if (f.hayPunto) {
    puntos.push_back(f.punto);
  } else if (f.hayRecta) {
    // The point of the line nearest the origin.
    const double t = Punto(f.origen, f.direccion) / Punto(f.direccion, f.direccion);
    // Taking away the part of the origin vector that lies along the direction leaves the nearest
    // point. Origin (3, 4, 0) with direction (0, 2, 0) gives t = 8 / 4 = 2 and the point (3, 0,
    // 0). The direction must not be zero.
    puntos.push_back({f.origen[0] - t * f.direccion[0], f.origen[1] - t * f.direccion[1], f.origen[2] - t * f.direccion[2]});
  } else {
    // The foot of each plane from the origin.
    for (const auto& e : f.elementos) {
      const double n2 = Punto(e.normal, e.normal);
      // The foot is d·n / |n|²: normal (0, 0, 2) with term 6 gives (0, 0, 3). The normal must not
      // be zero.
      puntos.push_back({e.termino * e.normal[0] / n2, e.termino * e.normal[1] / n2, e.termino * e.normal[2] / n2});
    }
  }
  if (puntos.empty()) puntos.push_back({0, 0, 0});
  Vec bajo = puntos[0], alto = puntos[0];
  for (const Vec& p : puntos)
    for (int k = 0; k < 3; ++k) {
      bajo[k] = std::min(bajo[k], p[k]);
      alto[k] = std::max(alto[k], p[k]);
    }
  double escala = 1.0, extension = 0.0;
  for (int k = 0; k < 3; ++k) {
    c.centro[k] = (bajo[k] + alto[k]) / 2;
    escala = std::max(escala, std::fabs(c.centro[k]));
    extension = std::max(extension, alto[k] - bajo[k]);
  }
  // Points spread over an extent fill at most two thirds of the cube, and a cube far from the
  // origin grows with its distance. The single point (100, 2, 0) gives max(0, 5, 50) = 50, and
  // after rounding a cube centred on (100, 0, 0).
  c.mitad = std::max({extension * 0.75, 5.0, escala * 0.5});
  for (int k = 0; k < 3; ++k) {
    // Redondear changes its second argument too, so each axis works on a copy and all three
    // centres are rounded from the same half side.
    double m = c.mitad;
    VistaRectas::Redondear(c.centro[k], m);
  }
  double centro = 0.0;
  // Now the half side itself is rounded, with a throwaway centre. Rounding the centres moves them
  // by at most a tenth of it, so the framed points stay inside.
  VistaRectas::Redondear(centro, c.mitad);
  return c;
}

std::vector<Vec> VistaPlanos::Corte(const FiguraGeometrica::Elemento& e, const Caja& c) {
  // Where the plane crosses the twelve edges of the cube.
  std::vector<Vec> corte;
  const double h = c.mitad;
  for (int eje = 0; eje < 3; ++eje) {
    const int u = (eje + 1) % 3, v = (eje + 2) % 3;
    // The four sign pairs give the four edges parallel to `eje`; over the three axes that makes
    // twelve.
    for (const double su : {-h, h})
      for (const double sv : {-h, h}) {
        Vec p = c.centro;
        p[u] += su;
        p[v] += sv;
        // Along `eje`: n·(p + t·e_eje) = d.
        const double a = e.normal[eje];
        // The plane runs parallel to this edge. If it contains the edge, the ends are still found
        // from edges along the other axes.
        if (std::fabs(a) < 1e-300) continue;
        const double t = (e.termino - Punto(e.normal, p)) / a;
        // p[eje] is still the centre's coordinate, so t runs from -h to h. The small margin keeps
        // crossings at a cube corner that rounding pushes just outside.
        if (t < c.centro[eje] - p[eje] - h - 1e-9 * h || t > c.centro[eje] - p[eje] + h + 1e-9 * h) continue;
        p[eje] += t;
        // A plane through a cube corner meets three edges there; points closer than 1e-9 of the
        // half side count as one.
        const bool repetido = std::any_of(corte.begin(), corte.end(), [&](const Vec& q) {
          const Vec d = Menos(p, q);
          return Punto(d, d) < 1e-18 * h * h;
        });
        if (!repetido) corte.push_back(p);
      }
  }
  // One or two points mean that the plane merely touches a corner or an edge, which encloses no
  // area.
  if (corte.size() < 3) return {};
  // In order around their centre, as seen along the normal.
  Vec centro{0, 0, 0};
  for (const Vec& p : corte)
    for (int k = 0; k < 3; ++k) centro[k] += p[k] / static_cast<double>(corte.size());
  const Vec base = Menos(corte[0], centro);
  // `base` and `otra` are perpendicular directions within the plane. Their different lengths
  // distort the angles but not their order, so sorting by atan2 still goes round the polygon.
  const Vec otra = Cruz(e.normal, base);
  std::sort(corte.begin(), corte.end(), [&](const Vec& p, const Vec& q) {
    const Vec dp = Menos(p, centro), dq = Menos(q, centro);
    return std::atan2(Punto(dp, otra), Punto(dp, base)) < std::atan2(Punto(dq, otra), Punto(dq, base));
  });
  return corte;
}

// Returns the path of the new file, or an empty string if it cannot be opened. The files stay in
// the temporary folder until the view is destroyed.
QString VistaPlanos::EscribirMalla(const QString& contenido) {
  // A new name for each mesh: the graph keeps a mesh it has read by its name.
  const QString nombre = carpeta_.filePath(QStringLiteral("malla%1.obj").arg(++mallas_));
  QFile archivo(nombre);
  if (!archivo.open(QIODevice::WriteOnly)) return {};
  archivo.write(contenido.toLatin1());
  return nombre;
}

void VistaPlanos::Dibujar(const FiguraGeometrica& f, const QStringList& ecuaciones) {
  grafico_->removeCustomItems();
  serie_->dataProxy()->resetArray(new QScatterDataArray);
  planos_ = 0;
  hayPunto_ = hayRecta_ = false;
  // Must precede the axes and the meshes, which are all computed from this cube.
  caja_ = Encuadre(f);
  const double h = caja_.mitad;
  // Listed as x, y, z of the system, so that index k also fits centro and f.ejes.
  QValue3DAxis* ejes[] = {grafico_->axisX(), grafico_->axisZ(), grafico_->axisY()};
  for (int k = 0; k < 3; ++k) {
    ejes[k]->setRange(static_cast<float>(caja_.centro[k] - h), static_cast<float>(caja_.centro[k] + h));
    ejes[k]->setTitle(k < static_cast<int>(f.ejes.size()) ? QString::fromLatin1(f.ejes[k].c_str()) : QString());
    ejes[k]->setTitleVisible(true);
    ejes[k]->setLabelFormat(QStringLiteral("%.6g"));
    ejes[k]->setSegmentCount(5);
  }
  QString leyenda;
  for (std::size_t i = 0; i < f.elementos.size(); ++i) {
    const QColor color = kColores[i % std::size(kColores)];
    const QString nombre = static_cast<int>(i) < ecuaciones.size() ? ecuaciones[static_cast<int>(i)] : QString();
    // The legend entry is added before the cut, so a plane that yields no polygon is still listed.
    // Escaping matters because the label reads rich text.
    leyenda += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2&nbsp;&nbsp; ")
                   .arg(color.name(), nombre.toHtmlEscaped());
    const std::vector<Vec> corte = Corte(f.elementos[i], caja_);
    if (corte.empty()) continue;
    // The polygon as a fan of triangles, both faces.
    QString malla;
    for (const Vec& p : corte) malla += Vertice(Grafico(p, caja_));
    // Grafico converts points, so the normal goes in as centre plus normal; the centre maps to
    // zero and the direction remains. Normal (0, 0, 1) with half side 5 gives (0, 0.2, 0).
    const QVector3D n = Grafico({caja_.centro[0] + f.elementos[i].normal[0], caja_.centro[1] + f.elementos[i].normal[1],
                                 caja_.centro[2] + f.elementos[i].normal[2]},
                                caja_);
    malla += QStringLiteral("vt 0 0\nvn %1 %2 %3\nvn %4 %5 %6\n")
                 .arg(n.x()).arg(n.y()).arg(n.z()).arg(-n.x()).arg(-n.y()).arg(-n.z());
    // Four corners give the triangles 1 2 3 and 1 3 4. The second line of each pair reverses the
    // order and uses the opposite normal, so the plane is visible from behind.
    for (std::size_t k = 2; k < corte.size(); ++k) {
      malla += QStringLiteral("f 1/1/1 %1/1/1 %2/1/1\n").arg(k).arg(k + 1);
      malla += QStringLiteral("f %2/1/2 %1/1/2 1/1/2\n").arg(k).arg(k + 1);
    }
    const QString archivo = EscribirMalla(malla);
    if (archivo.isEmpty()) continue;
    auto* item = new QCustom3DItem(archivo, QVector3D(0, 0, 0), QVector3D(1, 1, 1), QQuaternion(), Textura(color, 110));
    // Absolute position and scaling are read in the graph's own -1 to 1 coordinates, the ones the
    // mesh was written in, not as axis values.
    item->setPositionAbsolute(true);
    item->setScalingAbsolute(true);
    item->setShadowCasting(false);
    grafico_->addCustomItem(item);
    ++planos_;
  }
  leyenda_->setText(leyenda);
  if (f.hayPunto) {
    auto* datos = new QScatterDataArray;
    // Scatter items hold axis values, so here y goes in unscaled and without the sign change that
    // Grafico applies.
    datos->append(QScatterDataItem(QVector3D(static_cast<float>(f.punto[0]), static_cast<float>(f.punto[2]),
                                             static_cast<float>(f.punto[1]))));
    serie_->dataProxy()->resetArray(datos);
    hayPunto_ = true;
  }
  if (f.hayRecta) {
    // The part of the line inside the cube (slab by slab), as a thin rod.
    double t0 = -1e300, t1 = 1e300;
    for (int k = 0; k < 3; ++k) {
      const double d = f.direccion[k];
      const double a = caja_.centro[k] - h - f.origen[k], b = caja_.centro[k] + h - f.origen[k];
      if (std::fabs(d) < 1e-300) {
        // A line parallel to this pair of faces and outside them misses the cube; this makes the
        // interval empty, and later axes can only shrink it.
        if (a > 0 || b < 0) t1 = t0 - 1;
        continue;
      }
      // The inner min and max put the two faces in order when d is negative. Through the origin
      // with direction (1, 2, 0) and half side 5, x allows -5 to 5 and y -2.5 to 2.5, so the rod
      // runs from (-2.5, -5, 0) to (2.5, 5, 0).
      t0 = std::max(t0, std::min(a / d, b / d));
      t1 = std::min(t1, std::max(a / d, b / d));
    }
    if (t0 < t1) {
      const Vec p = {f.origen[0] + t0 * f.direccion[0], f.origen[1] + t0 * f.direccion[1], f.origen[2] + t0 * f.direccion[2]};
      const Vec q = {f.origen[0] + t1 * f.direccion[0], f.origen[1] + t1 * f.direccion[1], f.origen[2] + t1 * f.direccion[2]};
      const QVector3D gp = Grafico(p, caja_), gq = Grafico(q, caja_);
      const QVector3D eje = (gq - gp).normalized();
      QVector3D u = QVector3D::crossProduct(eje, QVector3D(0, 1, 0));
      // A nearly vertical rod gives almost no cross product with the up axis, so the X axis serves
      // instead.
      if (u.length() < 0.1f) u = QVector3D::crossProduct(eje, QVector3D(1, 0, 0));
      u = u.normalized() * 0.012f;
      const QVector3D w = QVector3D::crossProduct(eje, u).normalized() * 0.012f;
      // Ordered round the square section, so that neighbours in the array share a side of the rod.
      const QVector3D lados[4] = {u + w, u - w, -u - w, -u + w};
      QString malla;
      for (const QVector3D& l : lados) malla += Vertice(gp + l) + Vertice(gq + l);
      malla += QStringLiteral("vt 0 0\n");
      for (const QVector3D& l : lados) malla += QStringLiteral("vn %1 %2 %3\n").arg(l.x()).arg(l.y()).arg(l.z());
      for (int k = 0; k < 4; ++k) {
        // Corner k has its two ends at vertices 2k+1 and 2k+2. The modulo closes the rod: k = 3
        // joins vertices 7 and 8 to 1 and 2.
        const int a = 2 * k + 1, b = 2 * k + 2, c = 2 * ((k + 1) % 4) + 1, d = 2 * ((k + 1) % 4) + 2;
        malla += QStringLiteral("f %1/1/%5 %2/1/%5 %4/1/%5\nf %1/1/%5 %4/1/%5 %3/1/%5\n").arg(a).arg(b).arg(c).arg(d).arg(k + 1);
      }
      const QString archivo = EscribirMalla(malla);
      if (!archivo.isEmpty()) {
        auto* item = new QCustom3DItem(archivo, QVector3D(0, 0, 0), QVector3D(1, 1, 1), QQuaternion(), Textura(Qt::black, 255));
        item->setPositionAbsolute(true);
        item->setScalingAbsolute(true);
        grafico_->addCustomItem(item);
        hayRecta_ = true;
      }
    }
  }
}

QImage VistaPlanos::Imagen(const QSize& tamano) { return grafico_->renderToImage(0, tamano); }

}  // namespace orvanta
