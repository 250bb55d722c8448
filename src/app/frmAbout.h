// frmAbout: title, version and description of the program, and a button
// that starts an installed system-information tool.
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

  // Starts the first system-information tool found among fixed, absolute
  // paths; without one, reports that the information is unavailable.
  void StartSysInfo();

  // The programs tried by StartSysInfo, in order (tests replace them).
  void HerramientasSistema(const QStringList& rutas) { herramientas_ = rutas; }
  const QStringList& HerramientasSistema() const { return herramientas_; }

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

 private:
  Servicios& servicios_;
  QStringList herramientas_;
};

}  // namespace orvanta
