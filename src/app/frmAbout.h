// SPDX-License-Identifier: GPL-3.0-or-later
// frmAbout: title, version, description and licence of the program, and a
// button that shows the system information dialog.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace orvanta {

class Servicios;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(Servicios& servicios, QWidget* padre = nullptr);

  // Shows the system information dialog.
  void StartSysInfo();

  // The decimal separator that solving uses, for the system information.
  void Separador(char separador, bool automatico) {
    separador_ = separador;
    automatico_ = automatico;
  }

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* lblLicense;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 private:
  Servicios& servicios_;
  char separador_ = ',';
  bool automatico_ = true;
};

}  // namespace orvanta
