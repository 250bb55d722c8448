// SPDX-License-Identifier: GPL-3.0-or-later
// PanelGeometria: the dockable panel «Interpretación geométrica». Above,
// the sentence of the geometric position as text; below, the picture: the
// lines of 2 unknowns (VistaRectas), the planes of 3 (VistaPlanos), or a
// note for other systems; «Exportar imagen…» saves it. For a discussion
// by one parameter a slider above gives the parameter a value, and the
// system with that value is what the sentence and the picture show. It renders the
// Resultado of the last solve; while hidden it only keeps it, and the
// pictures are built the first time they are needed, so the window starts
// as fast without it.
#pragma once

#include <QDockWidget>
#include <memory>
#include <optional>

#include "methods/Geometria.h"
#include "solver/Resultado.h"

class QAction;
class QLabel;
class QPainter;
class QMainWindow;
class QPushButton;
class QStackedWidget;

namespace orvanta {

class DeslizadorParametro;
class Servicios;
class VistaPlanos;
class VistaRectas;

class PanelGeometria : public QDockWidget {
  Q_OBJECT

 public:
  PanelGeometria(Servicios& servicios, QWidget* padre = nullptr);

  // Puts the panel in `ventana` (hidden, on the right) and its toggle as
  // «Ver ▸ Interpretación geométrica», the menu «Ver» made before `antes`.
  static PanelGeometria* Instalar(QMainWindow& ventana, Servicios& servicios, QAction* antes);

  // The data of a solve that ended well (nothing: no solve yet), with its
  // geometric position when the worker found it already.
  void Mostrar(std::shared_ptr<const Resultado> resultado,
               std::optional<InterpretacionGeometrica> interpretacion = std::nullopt);

  QString Frase() const;
  // The picture shown: 0 none (a note), 2 the lines, 3 the planes.
  int Dimension() const { return dimension_; }
  VistaRectas* Rectas() const { return rectas_; }
  VistaPlanos* Planos() const { return planos_; }
  // The slider of a discussion by one parameter (hidden for other solves).
  DeslizadorParametro* Deslizador() const { return deslizador_; }

  // Saves the picture: SVG by the name's suffix (lines only), else PNG.
  // False, and a message in `error`, when it cannot.
  bool GuardarImagen(const QString& archivo, QString* error = nullptr);

  // Whether the document's printout takes the picture: the panel is open
  // and shows one.
  bool ParaImprimir();
  // The page of the printout: the sentence, then the picture filling the
  // rest of `pagina` (the lines as vectors, the planes as an image of the
  // printer's resolution).
  void PintarPagina(QPainter& pintor, const QRectF& pagina);

 private:
  void Actualizar();
  void Exportar();
  void Aviso(const QString& texto);
  bool PrepararDiscusion();
  void SustituirParametro();

  Servicios& servicios_;
  std::shared_ptr<const Resultado> resultado_;
  std::optional<InterpretacionGeometrica> interpretacion_;
  // A discussion by one parameter: the system drawn is its text with the
  // slider's value put in (or the error that solve raised).
  std::shared_ptr<const Resultado> discusion_;
  QString errorValor_;
  DeslizadorParametro* deslizador_;
  bool pendiente_ = false;
  int dimension_ = 0;
  QLabel* frase_;
  QStackedWidget* paginas_;
  QLabel* aviso_;
  VistaRectas* rectas_ = nullptr;
  VistaPlanos* planos_ = nullptr;
  QPushButton* cmdExportar_;
};

}  // namespace orvanta
