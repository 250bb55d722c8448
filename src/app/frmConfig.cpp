// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration dialog.
#include "app/frmConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Servicios.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {
// Edits three settings through a copy in the widgets. Cargar() fills the widgets from the fields,
// the user changes the widgets, and Aceptar() copies them back only after the digits have passed
// its checks. Cancelling therefore leaves the fields as they were, but the abandoned edits stay in
// the widgets until Cargar() runs again. The range message is shared by the setter and by
// Aceptar().
const char* const kRango = "Las cifras de redondeo deben estar entre 0 y 22";
}

frmConfig::frmConfig(Servicios& servicios, QWidget* padre)
    : QDialog(padre), servicios_(servicios) {
  setObjectName(QStringLiteral("frmConfig"));
  setWindowTitle(QStringLiteral("Configuración"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  numero_.SepDecLocal(true);

  lblCifRed = new QLabel(QStringLiteral("Cifras de redondeo en cálculos internos: "), this);
  lblCifRed->setObjectName(QStringLiteral("lblCifRed"));
  txtCifRed = new QLineEdit(this);
  txtCifRed->setObjectName(QStringLiteral("txtCifRed"));
  // Twelve characters hold any 32-bit integer with its sign (-2147483648 takes 11), so a number
  // out of range can be typed in full and is answered with a message.
  txtCifRed->setMaxLength(12);
  txtCifRed->setFixedWidth(txtCifRed->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  lblCifRed->setBuddy(txtCifRed);
  chkCvNumAFracc = new QCheckBox(QStringLiteral("Presentar números decimales como fracciones"), this);
  chkCvNumAFracc->setObjectName(QStringLiteral("chkCvNumAFracc"));
  lblSeparador = new QLabel(QStringLiteral("&Separador decimal:"), this);
  lblSeparador->setObjectName(QStringLiteral("lblSeparador"));
  cboSeparador = new QComboBox(this);
  cboSeparador->setObjectName(QStringLiteral("cboSeparador"));
  // Each entry carries its enum value as data. Cargar() and Aceptar() go by that data and not by
  // the position, so entries can be reordered freely.
  cboSeparador->addItem(QStringLiteral("Automático (según el idioma del sistema)"),
                        static_cast<int>(SeparadorDecimal::Automatico));
  cboSeparador->addItem(QStringLiteral("Coma"), static_cast<int>(SeparadorDecimal::Coma));
  cboSeparador->addItem(QStringLiteral("Punto"), static_cast<int>(SeparadorDecimal::Punto));
  lblSeparador->setBuddy(cboSeparador);
  cmdOk = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* fila = new QHBoxLayout;
  fila->addWidget(lblCifRed);
  fila->addWidget(txtCifRed);
  fila->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdOk);
  botones->addWidget(cmdCancel);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(fila);
  todo->addWidget(chkCvNumAFracc);
  auto* filaSeparador = new QHBoxLayout;
  filaSeparador->addWidget(lblSeparador);
  filaSeparador->addWidget(cboSeparador);
  filaSeparador->addStretch();
  todo->addLayout(filaSeparador);
  todo->addSpacing(8);
  todo->addLayout(botones);
  todo->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdOk, &QPushButton::clicked, this, &frmConfig::Aceptar);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmConfig::Aviso(const QString& texto) {
  servicios_.Mensaje(this, texto, Botones::Aceptar, Icono::Exclamacion,
                     QString::fromLatin1(APP_TITLE));
}

// An invalid value such as 23 shows the message and keeps the previous one. Nothing is returned,
// so a caller that needs to know has to read CifRed() afterwards.
void frmConfig::CifRed(std::int16_t valor) {
  if (valor < 0 || valor > 22) {
    Aviso(QString::fromUtf8(kRango));
    return;
  }
  cifRed_ = valor;
}

void frmConfig::Cargar() {
  txtCifRed->setText(QString::number(cifRed_));
  chkCvNumAFracc->setChecked(cvNumAFracc_);
  cboSeparador->setCurrentIndex(cboSeparador->findData(static_cast<int>(separador_)));
  txtCifRed->selectAll();
  txtCifRed->setFocus();
}

void frmConfig::Aceptar() {
  std::string texto = FromUtf16(txtCifRed->text().toStdU16String());
  // NumLong() takes no text: it gives the number that this EsLong() call left in numero_, so the
  // check has to come first.
  if (!numero_.EsLong(texto)) {
    Aviso(QStringLiteral("El número de cifras de redondeo no es válido"));
    txtCifRed->setFocus();
    txtCifRed->selectAll();
    return;
  }
  std::int32_t n = numero_.NumLong();
  // The range is checked on the 32-bit value, before it is narrowed: 65546 cut to 16 bits would be
  // 10 and would pass.
  if (n < 0 || n > 22) {
    Aviso(QString::fromUtf8(kRango));
    // The dialog stays open with the whole entry selected, so typing replaces it.
    txtCifRed->setFocus();
    txtCifRed->selectAll();
    return;
  }
  // From here nothing can be refused, so the three fields change together or not at all.
  cifRed_ = static_cast<std::int16_t>(n);
  cvNumAFracc_ = chkCvNumAFracc->isChecked();
  separador_ = static_cast<SeparadorDecimal>(cboSeparador->currentData().toInt());
  accept();
}

}  // namespace orvanta
