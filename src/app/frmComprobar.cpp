// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of the check: one field per unknown.
#include "app/frmComprobar.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/Documento.h"

namespace orvanta {

// Asks for a value for each unknown and joins the answers into one assignment text. The
// constructor appends the fields in the order of nombres_, so index i means the same unknown in
// both lists, and Valores() depends on that. TextoDeMotor turns engine text into Qt text for the
// labels, and TextoMotor does the reverse for what was typed. Nothing is checked here: the
// accepting button closes the dialog whatever the fields hold.
frmComprobar::frmComprobar(const std::vector<std::string>& nombres, QWidget* padre)
    : QDialog(padre), nombres_(nombres) {
  setObjectName(QStringLiteral("frmComprobar"));
  setWindowTitle(QStringLiteral("Comprobar una solución"));
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(new QLabel(QStringLiteral("Escriba el valor de cada incógnita (un entero, un decimal o "
                                               "una fracción como 1/3):"),
                                this));
  auto* formulario = new QFormLayout;
  for (const std::string& n : nombres_) {
    auto* campo = new QLineEdit(this);
    campo->setObjectName(QStringLiteral("txtValor_") + TextoDeMotor(n));
    formulario->addRow(TextoDeMotor(n) + QStringLiteral(" ="), campo);
    campos_.append(campo);
  }
  columna->addLayout(formulario);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Comprobar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  columna->addWidget(botones);
}

std::string frmComprobar::Valores() const {
  std::string v;
  for (std::size_t i = 0; i < nombres_.size(); ++i) {
    const std::string valor = TextoMotor(campos_[static_cast<int>(i)]->text());
    // A field left empty or with only blanks drops its unknown from the result, which is empty
    // when no field was filled.
    if (valor.find_first_not_of(" \t") == std::string::npos) continue;
    // With x=2, y blank and z=1/3 the result is «x=2; z=1/3».
    v += (v.empty() ? "" : "; ") + nombres_[i] + "=" + valor;
  }
  return v;
}

}  // namespace orvanta
