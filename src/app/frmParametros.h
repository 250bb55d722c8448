// SPDX-License-Identifier: GPL-3.0-or-later
// frmParametros: the document's names as a list to tick, one or two of
// which become the parameters of a discussion.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace orvanta {

class Servicios;

class frmParametros : public QDialog {
  Q_OBJECT

 public:
  frmParametros(Servicios& servicios, QWidget* padre = nullptr);

  // The names to offer and those ticked at the start.
  void Nombres(const QStringList& nombres, const QStringList& marcados);
  // The ticked names, in the list's order.
  QStringList Elegidos() const;

  QLabel* lblNombres;
  QListWidget* lstNombres;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 private:
  void Aceptar();

  Servicios& servicios_;
};

}  // namespace orvanta
