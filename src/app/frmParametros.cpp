// SPDX-License-Identifier: GPL-3.0-or-later
// frmParametros: a list of check boxes, Aceptar and Cancelar; more than two
// ticked names are refused with a notice.
#include "app/frmParametros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Servicios.h"
#include "platform/Notice.h"

namespace orvanta {

// Lets the user tick which names are parameters. The constructor builds the widgets, Nombres fills
// the list before each showing, and Elegidos reads the ticks back from the items, which are their
// only store. «Aceptar» goes through the limit check in Aceptar(), while «Cancelar» rejects
// directly.
frmParametros::frmParametros(Servicios& servicios, QWidget* padre) : QDialog(padre), servicios_(servicios) {
  setObjectName(QStringLiteral("frmParametros"));
  setWindowTitle(QStringLiteral("Discutir según parámetros"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  lblNombres = new QLabel(QStringLiteral("Marque el &parámetro (o los dos parámetros) del sistema:"), this);
  lblNombres->setObjectName(QStringLiteral("lblNombres"));
  lstNombres = new QListWidget(this);
  lstNombres->setObjectName(QStringLiteral("lstNombres"));
  lblNombres->setBuddy(lstNombres);
  cmdOk = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdOk);
  botones->addWidget(cmdCancel);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(lblNombres);
  todo->addWidget(lstNombres);
  todo->addLayout(botones);
  connect(cmdOk, &QPushButton::clicked, this, &frmParametros::Aceptar);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts from an empty list, so the dialog can be shown again for another text.
void frmParametros::Nombres(const QStringList& nombres, const QStringList& marcados) {
  lstNombres->clear();
  for (const QString& n : nombres) {
    // Passing the list as parent appends the item and gives the list its ownership.
    auto* item = new QListWidgetItem(n, lstNombres);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    bool marcado = false;
    // Case is ignored, so a declared «M» ticks the listed «m».
    for (const QString& m : marcados) marcado = marcado || m.compare(n, Qt::CaseInsensitive) == 0;
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
  }
  // Gives the keyboard a current row at once; an empty list has none to set.
  if (lstNombres->count() > 0) lstNombres->setCurrentRow(0);
}

QStringList frmParametros::Elegidos() const {
  QStringList r;
  for (int i = 0; i < lstNombres->count(); ++i)
    if (lstNombres->item(i)->checkState() == Qt::Checked) r.append(lstNombres->item(i)->text());
  return r;
}

void frmParametros::Aceptar() {
  // Three or more ticks keep the dialog open with the selection intact. No ticks at all are
  // accepted, and the caller then gets an empty list.
  if (Elegidos().size() > 2) {
    servicios_.Mensaje(this, QStringLiteral("Marque uno o dos parámetros"), Botones::Aceptar, Icono::Exclamacion,
                       QString::fromLatin1(APP_TITLE));
    return;
  }
  accept();
}

}  // namespace orvanta
