// SPDX-License-Identifier: GPL-3.0-or-later
// frmConfig: edits the solver's rounding digits and fraction option and the
// decimal separator of solving. The values live in the dialog object between
// showings; the caller writes them before showing it and reads them
// afterwards.
#pragma once

#include <QDialog>
#include <cstdint>

#include "app/Ajustes.h"
#include "numbers/CNumero.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanta {

class Servicios;

class frmConfig : public QDialog {
  Q_OBJECT

 public:
  frmConfig(Servicios& servicios, QWidget* padre = nullptr);

  std::int16_t CifRed() const { return cifRed_; }
  // 0..22 is stored; another value is reported and not stored.
  void CifRed(std::int16_t valor);
  bool CvNumAFracc() const { return cvNumAFracc_; }
  void CvNumAFracc(bool valor) { cvNumAFracc_ = valor; }
  SeparadorDecimal Separador() const { return separador_; }
  void Separador(SeparadorDecimal valor) { separador_ = valor; }

  // Fills the controls from the stored values (done before every showing).
  void Cargar();

  QLabel* lblCifRed;
  QLineEdit* txtCifRed;
  QCheckBox* chkCvNumAFracc;
  QLabel* lblSeparador;
  QComboBox* cboSeparador;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 private:
  void Aceptar();
  void Aviso(const QString& texto);

  Servicios& servicios_;
  CNumero numero_;
  std::int16_t cifRed_ = 10;
  bool cvNumAFracc_ = true;
  SeparadorDecimal separador_ = SeparadorDecimal::Automatico;
};

}  // namespace orvanta
