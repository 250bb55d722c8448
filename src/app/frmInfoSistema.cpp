// SPDX-License-Identifier: GPL-3.0-or-later
// The system information dialog.
#include "app/frmInfoSistema.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>

#include <unistd.h>

#ifndef ORVANTA_VERSION
// Collects facts about the machine and the program as lines of text and shows them read-only.
// TextoInfoSistema() builds the text once, in the constructor, and texto_ keeps it. The text box,
// the copy button and Texto() all draw on that one string, so what is copied is what was shown,
// even if the system changes meanwhile.
#define ORVANTA_VERSION "1.0.0"
#endif

namespace orvanta {
namespace {

QString Memoria() {
  const long paginas = sysconf(_SC_PHYS_PAGES);
  const long tamano = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 for a value it cannot determine.
  if (paginas <= 0 || tamano <= 0) return QStringLiteral("desconocida");
  // The product is made in floating point, so it cannot overflow a long. 4194304 pages of 4096
  // bytes give 16, shown as «16,0 GB» with the Spanish comma.
  const double gib = static_cast<double>(paginas) * static_cast<double>(tamano) / (1024.0 * 1024 * 1024);
  return QLocale(QLocale::Spanish, QLocale::Spain).toString(gib, 'f', 1) + QStringLiteral(" GB");
}

// qgetenv gives an empty array both for an unset variable and for an empty one, so both read «(sin
// definir)».
QString Variable(const char* nombre) {
  const QByteArray v = qgetenv(nombre);
  return v.isEmpty() ? QStringLiteral("(sin definir)") : QString::fromLocal8Bit(v);
}

}  // namespace

QString TextoInfoSistema(char separador, bool automatico) {
  // Any character other than a comma is described as a point.
  const QString sep = separador == ',' ? QStringLiteral("coma («,»)")
                                       : QStringLiteral("punto («.»)");
  QStringList l;
  l << QStringLiteral("Sistema operativo: %1").arg(QSysInfo::prettyProductName());
  l << QStringLiteral("Núcleo: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
  l << QStringLiteral("Arquitectura del procesador: %1").arg(QSysInfo::currentCpuArchitecture());
  l << QStringLiteral("Memoria: %1").arg(Memoria());
  // qVersion() is the library loaded at run time and QT_VERSION_STR the one compiled against; they
  // can differ.
  l << QStringLiteral("Versión de Qt: %1 (compilado con %2)")
           .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
  l << QStringLiteral("Versión de Orvanta: %1").arg(QStringLiteral(ORVANTA_VERSION));
  // One arg() call with four texts replaces all the markers in a single pass, so a «%1» inside a
  // variable's value is left as it is.
  l << QStringLiteral("Idioma del sistema: %1 (LC_ALL=%2, LC_NUMERIC=%3, LANG=%4)")
           .arg(QLocale::system().name(), Variable("LC_ALL"), Variable("LC_NUMERIC"),
                Variable("LANG"));
  l << QStringLiteral("Separador decimal en uso: %1%2")
           .arg(sep, automatico ? QStringLiteral(", según el idioma del sistema")
                                : QStringLiteral(", elegido en la configuración"));
  return l.join(QLatin1Char('\n'));
}

frmInfoSistema::frmInfoSistema(char separador, bool automatico, QWidget* padre)
    : QDialog(padre), texto_(TextoInfoSistema(separador, automatico)) {
  setObjectName(QStringLiteral("frmInfoSistema"));
  setWindowTitle(QStringLiteral("Información del sistema"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* txtInfo = new QPlainTextEdit(texto_, this);
  txtInfo->setObjectName(QStringLiteral("txtInfo"));
  txtInfo->setReadOnly(true);
  txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtInfo->setMinimumSize(520, 190);
  auto* cmdCopiar = new QPushButton(QStringLiteral("&Copiar"), this);
  cmdCopiar->setObjectName(QStringLiteral("cmdCopiar"));
  auto* cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cmdCerrar->setDefault(true);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdCopiar);
  botones->addWidget(cmdCerrar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(txtInfo, 1);
  todo->addLayout(botones);

  // With the dialog as context object the connection ends with it, so the lambda cannot run on a
  // destroyed dialog.
  connect(cmdCopiar, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(texto_); });
  connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orvanta
