// SPDX-License-Identifier: GPL-3.0-or-later
// PanelPasos: the dockable panel «Pasos». It shows the steps of the last
// step-by-step solve (the matrices as tables), lets the method be chosen,
// and copies them as comment lines or LaTeX or asks the window to insert
// them into the document or to print them (or export them as PDF).
#pragma once

#include <QDockWidget>
#include <memory>
#include <string>

#include "methods/Pasos.h"
#include "solver/Resultado.h"

class QComboBox;
class QPushButton;
class QTextBrowser;

namespace orvanta {

class PanelPasos : public QDockWidget {
  Q_OBJECT

 public:
  explicit PanelPasos(QWidget* padre = nullptr);

  void Mostrar(std::shared_ptr<const Resultado> resultado, std::shared_ptr<const Pasos> pasos);
  Metodo MetodoElegido() const;
  void MetodoElegido(Metodo m);
  // The steps as comment lines followed by the result block (Windows-1252,
  // CR LF), as «Insertar en el documento» appends them; empty when none.
  std::string ParaDocumento() const;
  // What «Copiar» and «Copiar como LaTeX» put on the clipboard.
  QString TextoCopiable() const;
  QString LatexCopiable() const;
  QString Html() const;

 signals:
  // The user chose another method in the panel.
  void MetodoCambiado();
  void InsertarPedido();
  void ImprimirPedido();

 private:
  QComboBox* metodo_;
  QTextBrowser* vista_;
  QPushButton* copiar_;
  QPushButton* copiarLatex_;
  QPushButton* insertar_;
  QPushButton* imprimir_;
  std::shared_ptr<const Resultado> resultado_;
  std::shared_ptr<const Pasos> pasos_;
};

}  // namespace orvanta
