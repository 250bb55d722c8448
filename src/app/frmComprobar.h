// SPDX-License-Identifier: GPL-3.0-or-later
// frmComprobar: «Comprobar una solución…» asks for a value of every unknown
// (integers, decimals with the separator in force, fractions p/q).
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <string>
#include <vector>

class QLineEdit;

namespace orvanta {

class frmComprobar : public QDialog {
  Q_OBJECT

 public:
  // `nombres`: the unknowns, in the order the steps show them (Windows-1252).
  frmComprobar(const std::vector<std::string>& nombres, QWidget* padre = nullptr);

  // «x=2; y=1/3» from the fields (Windows-1252).
  std::string Valores() const;
  QLineEdit* Campo(int i) const { return campos_.value(i); }

 private:
  std::vector<std::string> nombres_;
  QList<QLineEdit*> campos_;
};

}  // namespace orvanta
