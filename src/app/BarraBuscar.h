// SPDX-License-Identifier: GPL-3.0-or-later
// BarraBuscar: the small non-modal bar under the editor for «Buscar…»,
// «Buscar siguiente» and «Reemplazar…». Searches wrap around the document;
// replacing never happens while the editor is read-only (during a solve),
// and «Reemplazar todo» is one edit that one «Deshacer» undoes.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvanta {

class BarraBuscar : public QWidget {
  Q_OBJECT

 public:
  BarraBuscar(QPlainTextEdit* editor, QWidget* padre = nullptr);

  // Shows the bar (with the replace row when `reemplazar`), taking the
  // selected text as what to search when it is one line.
  void Mostrar(bool reemplazar);
  // Selects the next (or previous) match after (before) the selection;
  // false when there is none in the whole document.
  bool Buscar(bool atras = false);
  // Replaces the selected match, then selects the next one.
  bool Reemplazar();
  // Replaces every match; returns how many.
  int ReemplazarTodo();

  QString TextoBuscado() const;

 signals:
  // A short note for the status bar (nothing found, how many replaced).
  void Aviso(const QString& texto);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool Coincide() const;

  QPlainTextEdit* editor_;
  QLineEdit* txtBuscar;
  QLabel* lblReemplazar;
  QLineEdit* txtReemplazar;
  QCheckBox* chkMayusculas;
  QPushButton* cmdAnterior;
  QPushButton* cmdSiguiente;
  QPushButton* cmdReemplazar;
  QPushButton* cmdReemplazarTodo;
  QPushButton* cmdCerrar;
};

}  // namespace orvanta
