// SPDX-License-Identifier: GPL-3.0-or-later
// frmInfoSistema: what a bug report needs to know about the machine and
// the program (operating system, kernel, processor architecture, memory,
// Qt and program versions, locale and decimal separator in use), with a
// button that copies it to the clipboard.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace orvanta {

class frmInfoSistema : public QDialog {
  Q_OBJECT

 public:
  // `separador` is the decimal separator solving uses; `automatico` when
  // it comes from the system's language.
  frmInfoSistema(char separador, bool automatico, QWidget* padre = nullptr);

  QString Texto() const { return texto_; }

 private:
  QString texto_;
};

// The lines the dialog shows.
QString TextoInfoSistema(char separador, bool automatico);

}  // namespace orvanta
