// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the geometric interpretation: its parts, its place in the
// window and the menu «Ver», the update after a solve, and the export.
#include "app/PanelGeometria.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/DeslizadorParametro.h"
#include "app/Documento.h"
#include "app/Servicios.h"
#include "app/VistaPlanos.h"
#include "app/VistaRectas.h"
#include "methods/Geometria.h"
#include "platform/Error.h"
#include "solver/Resolver.h"

namespace orvanta {

namespace {

const char* const kSinSistema = "Resuelva un sistema para ver su interpretación geométrica.";
const char* const kOtrasIncognitas =
    "La interpretación geométrica se dibuja solo para sistemas de 2 incógnitas (rectas en el plano) "
    "o de 3 incógnitas (planos en el espacio).";
const char* const kSinOpenGL =
    "La vista de los planos en el espacio necesita OpenGL, que no está disponible en este equipo.";
const char* const kSinValor = "Para este valor del parámetro el sistema no se puede dibujar.";
const char* const kSinRectas = "Ninguna ecuación del sistema es una recta o un plano.";
// More lines or planes than this would make a picture no one can read, and
// slow: the first ones are drawn and the sentence says so.
constexpr std::size_t kMaxDibujadas = 40;

// Each line's or plane's equation as the solve read it, with blanks around
// its sign of equality.
QStringList Ecuaciones(const Resultado& r, const FiguraGeometrica& f) {
  QStringList nombres;
  for (const auto& e : f.elementos) {
    // Equations are numbered from 1. A number outside the list gives an empty name instead of
    // being skipped, so the names stay in step with f.elementos.
    const auto i = static_cast<std::size_t>(e.ecuacion - 1);
    QString t = i < r.ecuaciones.size() ? TextoDeMotor(r.ecuaciones[i]) : QString();
    t.replace(QLatin1Char('='), QStringLiteral(" = "));
    nombres << t;
  }
  return nombres;
}

}  // namespace

// Builds the panel with only the notice page; the two drawing views are added by Actualizar when
// first needed. Work is put off while the panel is hidden: pendiente_ records that the drawing is
// behind the result.
PanelGeometria::PanelGeometria(Servicios& servicios, QWidget* padre)
    : QDockWidget(QStringLiteral("Interpretación geométrica"), padre), servicios_(servicios) {
  // QMainWindow identifies a dock by its object name when it saves and restores its layout.
  setObjectName(QStringLiteral("panelGeometria"));
  auto* cuerpo = new QWidget(this);
  frase_ = new QLabel(cuerpo);
  frase_->setObjectName(QStringLiteral("lblFraseGeometrica"));
  frase_->setWordWrap(true);
  frase_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  frase_->setAccessibleName(QStringLiteral("Posición geométrica"));
  paginas_ = new QStackedWidget(cuerpo);
  aviso_ = new QLabel(QString::fromUtf8(kSinSistema), paginas_);
  aviso_->setObjectName(QStringLiteral("lblAvisoGeometria"));
  aviso_->setWordWrap(true);
  aviso_->setAlignment(Qt::AlignCenter);
  paginas_->addWidget(aviso_);
  cmdExportar_ = new QPushButton(QStringLiteral("&Exportar imagen…"), cuerpo);
  cmdExportar_->setObjectName(QStringLiteral("cmdExportarImagen"));
  // Nothing is drawn yet; Actualizar enables it after a drawing and Aviso disables it again.
  cmdExportar_->setEnabled(false);
  deslizador_ = new DeslizadorParametro(cuerpo);
  deslizador_->setObjectName(QStringLiteral("deslizadorParametro"));
  deslizador_->hide();
  auto* capas = new QVBoxLayout(cuerpo);
  capas->addWidget(deslizador_);
  capas->addWidget(frase_);
  capas->addWidget(paginas_, 1);
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  fila->addWidget(cmdExportar_);
  capas->addLayout(fila);
  setWidget(cuerpo);
  connect(cmdExportar_, &QPushButton::clicked, this, &PanelGeometria::Exportar);
  // The system is solved at once for the new value, but drawn only if the panel can be seen;
  // otherwise pendiente_ stays set.
  connect(deslizador_, &DeslizadorParametro::Cambiado, this, [this] {
    SustituirParametro();
    if (isVisible()) Actualizar();
  });
  // Catches up with a result that arrived while the panel was hidden.
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible && pendiente_) Actualizar();
  });
}

// Creates the panel as a child of the window, which owns it, and leaves it hidden. The new menu
// goes before the action `antes` in the menu bar.
PanelGeometria* PanelGeometria::Instalar(QMainWindow& ventana, Servicios& servicios, QAction* antes) {
  auto* panel = new PanelGeometria(servicios, &ventana);
  ventana.addDockWidget(Qt::RightDockWidgetArea, panel);
  panel->hide();
  auto* ver = new QMenu(QStringLiteral("&Ver"), &ventana);
  ver->setObjectName(QStringLiteral("mnVer"));
  // Qt's own toggle action keeps its check mark in step with the dock, even when the user closes
  // it by its title bar.
  QAction* accion = panel->toggleViewAction();
  accion->setObjectName(QStringLiteral("mnInterpretacionGeometrica"));
  accion->setText(QStringLiteral("&Interpretación geométrica"));
  accion->setStatusTip(QStringLiteral("Muestra u oculta el dibujo de las rectas o los planos del último sistema resuelto"));
  ver->addAction(accion);
  ventana.menuBar()->insertMenu(antes, ver);
  return panel;
}

void PanelGeometria::Mostrar(std::shared_ptr<const Resultado> resultado,
                             std::optional<InterpretacionGeometrica> interpretacion) {
  // Must be stored first, since PrepararDiscusion reads it to decide whether the slider applies.
  resultado_ = std::move(resultado);
  if (PrepararDiscusion()) {
    SustituirParametro();
  } else {
    // A given interpretation is used as it is; it is worked out here only when there is a result
    // without one. With no result it stays empty. A discussion ignores the given one, because each
    // value of the parameter has its own.
    interpretacion_ = interpretacion || !resultado_ ? std::move(interpretacion) : Interpretar(*resultado_);
  }
  pendiente_ = true;
  if (isVisible()) Actualizar();
}

// A discussion by one parameter of 2 or 3 unknowns takes the slider, set
// to its values; anything else hides it.
bool PanelGeometria::PrepararDiscusion() {
  const Resultado* r = resultado_.get();
  // The slider needs exactly one parameter, at least one case and a system that can be drawn, in
  // the plane or in space.
  const bool parametrica = r && r->parametros.size() == 1 && !r->casos.empty() &&
                           (r->NumIncognitas() == 2 || r->NumIncognitas() == 3);
  deslizador_->setVisible(parametrica);
  if (!parametrica) {
    // Forgetting the old discussion keeps Actualizar and PintarPagina from showing a parameter
    // that no longer belongs to the result.
    discusion_.reset();
    return false;
  }
  // Keeps the result with the parameter apart, because SustituirParametro replaces resultado_ by
  // the solution for a single value.
  discusion_ = resultado_;
  deslizador_->Preparar(TextoDeMotor(r->parametros[0]), ValoresDelParametro(r->casos, r->separador));
  return true;
}

// Solves the discussed system with the slider's value in place of the
// parameter: an ordinary system, solved in well under a millisecond.
void PanelGeometria::SustituirParametro() {
  if (!discusion_) return;
  // Each value starts from the original discussion and not from the last substituted system, whose
  // parameter is already gone.
  const Resultado& d = *discusion_;
  // The solution for one value takes over the discussion's separator, fractions and rounding.
  Opciones o;
  o.separador = d.separador;
  o.fracciones = d.fracciones;
  o.cifrasRedondeo = d.cifrasRedondeo;
  errorValor_.clear();
  try {
    // The qualified name is needed: inside the class, the plain one finds this method and not the
    // function that substitutes in a result.
    resultado_ = std::make_shared<const Resultado>(
        Resolver(orvanta::SustituirParametro(d, deslizador_->Actual().sustituto), o));
    interpretacion_ = Interpretar(*resultado_);
  } catch (const Error& e) {
    // An empty resultado_ with discusion_ still set is how Actualizar recognises a value that
    // failed. Clearing both also keeps the previous value's drawing from passing for this one.
    resultado_.reset();
    interpretacion_.reset();
    errorValor_ = TextoDeMotor(e.Description());
  }
  pendiente_ = true;
}

QString PanelGeometria::Frase() const { return frase_->text(); }

// Shows a message in place of a drawing. Setting dimension_ to 0 marks that there is no picture,
// which GuardarImagen and ParaImprimir check.
void PanelGeometria::Aviso(const QString& texto) {
  aviso_->setText(texto);
  paginas_->setCurrentWidget(aviso_);
  dimension_ = 0;
  cmdExportar_->setEnabled(false);
}

// Brings sentence, drawing and export button up to date with resultado_. Each case that cannot be
// drawn leaves early through Aviso; only a finished drawing reaches the end, where dimension_ is
// set.
void PanelGeometria::Actualizar() {
  pendiente_ = false;
  // Tested before the general case without a result, so that a parameter value that failed shows
  // its own error and not the request to solve a system.
  if (!resultado_ && discusion_) {
    frase_->setText(errorValor_);
    return Aviso(QString::fromUtf8(kSinValor));
  }
  if (!resultado_) {
    frase_->clear();
    Aviso(QString::fromUtf8(kSinSistema));
    return;
  }
  const Resultado& r = *resultado_;
  frase_->setText(interpretacion_ ? TextoDeMotor(interpretacion_->texto) : QString());
  FiguraGeometrica f = Figura(r);
  if (f.dimension == 0) return Aviso(QString::fromUtf8(kOtrasIncognitas));
  if (f.elementos.empty()) return Aviso(QString::fromUtf8(kSinRectas));
  // With 55 lines the sentence adds that the first 40 of the 55 are drawn. The note has to be
  // written before resize(), which loses the full count.
  if (f.elementos.size() > kMaxDibujadas) {
    frase_->setText(frase_->text() + QStringLiteral("\n(Se dibujan las %1 primeras de las %2 %3.)")
                                         .arg(kMaxDibujadas)
                                         .arg(f.elementos.size())
                                         .arg(f.dimension == 2 ? QStringLiteral("rectas") : QStringLiteral("planos")));
    f.elementos.resize(kMaxDibujadas);
  }
  // Taken after the cut, so there is one name for each line or plane really drawn.
  const QStringList ecuaciones = Ecuaciones(r, f);
  // Screen readers get the sentence and the equations, since they cannot read the picture.
  const QString descripcion = frase_->text() + QStringLiteral(". ") + ecuaciones.join(QStringLiteral("; "));
  if (f.dimension == 2) {
    // The view is created once and reused for later results.
    if (!rectas_) {
      rectas_ = new VistaRectas(paginas_);
      paginas_->addWidget(rectas_);
    }
    rectas_->Dibujar(f, ecuaciones, TextoDeMotor(TextoDelPunto(r, r.fracciones)));
    rectas_->setAccessibleName(QStringLiteral("Dibujo de las rectas"));
    rectas_->setAccessibleDescription(descripcion);
    paginas_->setCurrentWidget(rectas_);
  } else {
    if (!planos_) {
      // Checked before the view is built. On failure planos_ stays null, so the next system in
      // space checks again.
      if (!VistaPlanos::HayOpenGL()) return Aviso(QString::fromUtf8(kSinOpenGL));
      planos_ = new VistaPlanos(paginas_);
      paginas_->addWidget(planos_);
    }
    planos_->Dibujar(f, ecuaciones);
    planos_->setAccessibleName(QStringLiteral("Dibujo de los planos"));
    planos_->setAccessibleDescription(descripcion);
    paginas_->setCurrentWidget(planos_);
  }
  // Set only now, because it tells the export and printing code which view exists and holds a
  // current drawing.
  dimension_ = f.dimension;
  cmdExportar_->setEnabled(true);
}

bool PanelGeometria::GuardarImagen(const QString& archivo, QString* error) {
  // `error` may be null when the caller wants only the true or false.
  const auto fallo = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  // A hidden panel may still hold the drawing of an earlier result.
  if (pendiente_) Actualizar();
  if (dimension_ == 0) return fallo(QStringLiteral("No hay ningún dibujo que exportar."));
  // Only the suffix "svg", in upper or lower case, selects SVG; any other name is written as PNG,
  // whatever its suffix.
  const bool svg = QFileInfo(archivo).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
  QWidget* vista = dimension_ == 2 ? static_cast<QWidget*>(rectas_) : static_cast<QWidget*>(planos_);
  QSize tamano = vista->size();
  // A view not yet laid out, or squeezed very small, would give a useless picture, so it is
  // exported at 800 by 600.
  if (tamano.width() < 200 || tamano.height() < 150) tamano = QSize(800, 600);
  if (svg) {
    if (dimension_ != 2) return fallo(QStringLiteral("La vista de los planos solo se puede exportar como PNG."));
    if (!rectas_->GuardarSvg(archivo, tamano)) return fallo(QStringLiteral("No se puede escribir «%1».").arg(archivo));
    return true;
  }
  const QImage imagen = dimension_ == 2 ? rectas_->Imagen(tamano) : planos_->Imagen(tamano);
  if (imagen.isNull() || !imagen.save(archivo, "PNG"))
    return fallo(QStringLiteral("No se puede escribir «%1».").arg(archivo));
  return true;
}

// Says whether the printout gets a page with the drawing, and brings the drawing up to date first.
// PintarPagina relies on a true answer: it uses the view that dimension_ names without checking
// it.
bool PanelGeometria::ParaImprimir() {
  if (!isVisible()) return false;
  if (pendiente_) Actualizar();
  return dimension_ != 0;
}

// Paints the sentence and, below it, the picture within `pagina`. Its parameters match
// EditorTexto::Anexo, and save() and restore() leave the painter as it came.
void PanelGeometria::PintarPagina(QPainter& pintor, const QRectF& pagina) {
  pintor.save();
  // The sentence, wrapped to the page's width, in the printout's font.
  const QRectF espacio = pagina.adjusted(0, pintor.fontMetrics().height(), 0, 0);
  QRectF ocupado;
  // A discussion's page says the parameter's value first.
  const QString texto = discusion_ ? deslizador_->Texto() + QLatin1Char('\n') + Frase() : Frase();
  // `ocupado` receives the space the wrapped text really took, and the picture starts one line
  // below it.
  pintor.drawText(espacio, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto, &ocupado);
  QRectF dibujo(espacio.left(), ocupado.bottom() + pintor.fontMetrics().height(), espacio.width(), 0);
  dibujo.setBottom(espacio.bottom());
  // The picture keeps the shape it has on the screen.
  QWidget* vista = dimension_ == 2 ? static_cast<QWidget*>(rectas_) : static_cast<QWidget*>(planos_);
  QSizeF forma = vista->size();
  if (forma.width() < 200 || forma.height() < 150) forma = QSizeF(800, 600);
  // Fits the view's shape into the room left: a view of 800 by 600 in a space of 1000 by 600 stays
  // 800 by 600 and, in the next line, moves 100 to the right to be centred. It stays at the top.
  forma.scale(dibujo.size(), Qt::KeepAspectRatio);
  dibujo = QRectF(dibujo.topLeft() + QPointF((dibujo.width() - forma.width()) / 2, 0), forma);
  if (dimension_ == 2) {
    rectas_->Pintar(pintor, dibujo);
  } else {
    // The 3D view is rendered as an image at the printer's resolution, up
    // to a size that software OpenGL renders in a moment.
    constexpr double kLadoMaximo = 2400;
    QSizeF pixeles = dibujo.size();  // the painter works in device pixels
    // Only the rendered image shrinks, not its place on the page: 4800 by 3600 is rendered at 2400
    // by 1800 and stretched over the same rectangle when drawn.
    if (std::max(pixeles.width(), pixeles.height()) > kLadoMaximo) pixeles.scale(kLadoMaximo, kLadoMaximo, Qt::KeepAspectRatio);
    const QImage imagen = planos_->Imagen(pixeles.toSize());
    if (!imagen.isNull()) pintor.drawImage(dibujo, imagen);
  }
  pintor.restore();
}

void PanelGeometria::Exportar() {
  // SVG is offered only for lines in the plane; GuardarImagen refuses it for planes even if the
  // name is typed by hand.
  const QString filtro = dimension_ == 2 ? QStringLiteral("Imagen PNG (*.png);;Imagen SVG (*.svg)")
                                         : QStringLiteral("Imagen PNG (*.png)");
  const std::optional<QString> archivo =
      servicios_.DialogoGuardar(this, QStringLiteral("Exportar imagen"), filtro, QStringLiteral("geometria.png"));
  // No name means the dialog gave no file, so nothing is written and no message appears.
  if (!archivo) return;
  QString error;
  if (!GuardarImagen(*archivo, &error))
    servicios_.Mensaje(this, error, Botones::Aceptar, Icono::Exclamacion, QStringLiteral("Exportar imagen"));
}

}  // namespace orvanta
