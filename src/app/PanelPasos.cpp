// SPDX-License-Identifier: GPL-3.0-or-later
// The panel «Pasos».
#include "app/PanelPasos.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/Documento.h"
#include "render/BloqueResultado.h"
#include "render/HtmlPasos.h"
#include "render/Latex.h"
#include "render/TextoPasos.h"

namespace orvanta {

namespace {

// Builds the panel's widgets and turns the pair kept from the last Mostrar, a result and its
// steps, into HTML, plain text, LaTeX or document text. Mostrar replaces both pointers together,
// so every output describes the same solve; before the first call the text functions return empty
// strings. Inserting, printing and a change of method are only signalled, and whoever receives the
// signal does the work and may read the panel through its public functions.
constexpr Metodo kMetodos[] = {Metodo::Gauss, Metodo::GaussJordan, Metodo::Cramer, Metodo::Inversa,
                               Metodo::Discusion};

}  // namespace

PanelPasos::PanelPasos(QWidget* padre) : QDockWidget(QStringLiteral("Pasos"), padre) {
  // QMainWindow's saveState and restoreState recognise a dock by its object name, so changing it
  // loses the saved position.
  setObjectName(QStringLiteral("panelPasos"));
  auto* cuerpo = new QWidget(this);
  auto* columna = new QVBoxLayout(cuerpo);
  metodo_ = new QComboBox(cuerpo);
  metodo_->setObjectName(QStringLiteral("cboMetodo"));
  // The enum value travels as the item's data, and MetodoElegido reads it from there, so the order
  // of kMetodos can change freely.
  for (Metodo m : kMetodos) metodo_->addItem(TextoDeMotor(TituloMetodo(m)), static_cast<int>(m));
  vista_ = new QTextBrowser(cuerpo);
  vista_->setObjectName(QStringLiteral("txtPasos"));
  auto* botones = new QHBoxLayout;
  copiar_ = new QPushButton(QStringLiteral("&Copiar"), cuerpo);
  copiar_->setObjectName(QStringLiteral("cmdCopiar"));
  copiarLatex_ = new QPushButton(QStringLiteral("Copiar como &LaTeX"), cuerpo);
  copiarLatex_->setObjectName(QStringLiteral("cmdCopiarLatex"));
  insertar_ = new QPushButton(QStringLiteral("&Insertar en el documento"), cuerpo);
  insertar_->setObjectName(QStringLiteral("cmdInsertar"));
  imprimir_ = new QPushButton(QStringLiteral("Im&primir..."), cuerpo);
  imprimir_->setObjectName(QStringLiteral("cmdImprimirPasos"));
  botones->addWidget(copiar_);
  botones->addWidget(copiarLatex_);
  botones->addWidget(insertar_);
  botones->addWidget(imprimir_);
  columna->addWidget(metodo_);
  columna->addWidget(vista_, 1);
  columna->addLayout(botones);
  setWidget(cuerpo);
  for (QPushButton* b : {copiar_, copiarLatex_, insertar_, imprimir_}) b->setEnabled(false);

  // QComboBox::activated fires only on the user's choice, so the setCurrentIndex that Mostrar
  // causes does not emit MetodoCambiado.
  connect(metodo_, &QComboBox::activated, this, [this] { emit MetodoCambiado(); });
  connect(copiar_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TextoCopiable()); });
  connect(copiarLatex_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(LatexCopiable()); });
  connect(insertar_, &QPushButton::clicked, this, [this] { emit InsertarPedido(); });
  connect(imprimir_, &QPushButton::clicked, this, [this] { emit ImprimirPedido(); });
}

// Both pointers must be non-null: pasos is dereferenced here and Html reads the two. They are
// stored first because Html works from the members.
void PanelPasos::Mostrar(std::shared_ptr<const Resultado> resultado, std::shared_ptr<const Pasos> pasos) {
  resultado_ = std::move(resultado);
  pasos_ = std::move(pasos);
  MetodoElegido(pasos_->metodo);
  vista_->setHtml(Html());
  for (QPushButton* b : {copiar_, copiarLatex_, insertar_, imprimir_}) b->setEnabled(true);
  show();
  raise();
}

Metodo PanelPasos::MetodoElegido() const { return static_cast<Metodo>(metodo_->currentData().toInt()); }

// A method missing from kMetodos gives index -1, which leaves the box without a selection.
void PanelPasos::MetodoElegido(Metodo m) { metodo_->setCurrentIndex(metodo_->findData(static_cast<int>(m))); }

// The leading blank line separates the block from the text it is appended to. Testing pasos_ alone
// is enough, since Mostrar sets it together with resultado_.
std::string PanelPasos::ParaDocumento() const {
  if (!pasos_) return {};
  return "\r\n\r\n" + TextoPasos(*pasos_) + BloqueResultado(*resultado_);
}

QString PanelPasos::TextoCopiable() const { return pasos_ ? TextoDeMotor(TextoPasos(*pasos_)) : QString(); }

QString PanelPasos::LatexCopiable() const {
  return pasos_ ? QString::fromStdString(LatexResultado(*resultado_, pasos_.get())) : QString();
}

QString PanelPasos::Html() const {
  return pasos_ ? QString::fromStdString(HtmlPasos(*pasos_, *resultado_)) : QString();
}

}  // namespace orvanta
