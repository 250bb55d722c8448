// SPDX-License-Identifier: GPL-3.0-or-later
// The about dialog.
#include "app/frmAbout.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Servicios.h"
#include "app/frmInfoSistema.h"
#include "platform/Notice.h"

#ifndef ORVANTA_VERSION
// Builds the about dialog entirely in its constructor and, on request, opens a second dialog with
// system data. The version label uses the build's ORVANTA_VERSION, or the value below when the
// build defines none. The separator pair set through Separador() has no effect on this dialog:
// StartSysInfo only hands it on, so a caller has to set it before the button is pressed, or a
// comma chosen automatically is reported.
#define ORVANTA_VERSION "1.0.0"
#endif

namespace orvanta {

frmAbout::frmAbout(Servicios& servicios, QWidget* padre)
    : QDialog(padre), servicios_(servicios) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("Acerca de Orvanta"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(QIcon(QStringLiteral(":/iconos/orvanta.png")).pixmap(64, 64));
  picIcon->setAlignment(Qt::AlignTop);
  lblTitle = new QLabel(QString::fromLatin1(APP_TITLE), this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont grande = lblTitle->font();
  // The title grows from the dialog's own font, so it keeps its proportion under different desktop
  // fonts: 10 points become 18.
  grande.setPointSizeF(grande.pointSizeF() * 1.8);
  grande.setBold(true);
  lblTitle->setFont(grande);
  lblVersion = new QLabel(QStringLiteral("Versión ") + QLatin1String(ORVANTA_VERSION), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblDescription = new QLabel(QStringLiteral("Programa para el análisis y la ") +
                                  QStringLiteral("resolución de sistemas de ecuaciones lineales"),
                              this);
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  // A label that wraps can be laid out very narrow; the minimum width keeps the paragraphs
  // readable in a dialog whose size comes from its contents.
  lblDescription->setMinimumWidth(300);
  lblLicense = new QLabel(
      QStringLiteral("Orvanta es software libre: puede redistribuirlo y modificarlo según los "
                     "términos de la Licencia Pública General de GNU (GPL), versión 3 o "
                     "posterior. No tiene NINGUNA GARANTÍA."),
      this);
  lblLicense->setObjectName(QStringLiteral("lblLicense"));
  lblLicense->setWordWrap(true);
  lblLicense->setMinimumWidth(300);

  cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(QStringLiteral("&Información del sistema..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

  auto* textos = new QVBoxLayout;
  textos->addWidget(lblTitle);
  textos->addWidget(lblVersion);
  textos->addSpacing(6);
  textos->addWidget(lblDescription);
  textos->addSpacing(6);
  textos->addWidget(lblLicense);
  textos->addStretch();
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(picIcon);
  arriba->addSpacing(12);
  arriba->addLayout(textos, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdOK);
  botones->addWidget(cmdSysInfo);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addSpacing(10);
  todo->addLayout(botones);
  // The dialog takes the size its contents ask for and the user cannot resize it.
  todo->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::StartSysInfo() {
  // A new dialog for each press, so its text is gathered again every time; it lives on the stack
  // and is gone when this method returns.
  frmInfoSistema info(separador_, automatico_, this);
  servicios_.EjecutarDialogo(info);
}

}  // namespace orvanta
