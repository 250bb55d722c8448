// SPDX-License-Identifier: GPL-3.0-or-later
// The search and replace bar.
#include "app/BarraBuscar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace orvanta {

BarraBuscar::BarraBuscar(QPlainTextEdit* editor, QWidget* padre) : QWidget(padre), editor_(editor) {
  setObjectName(QStringLiteral("barraBuscar"));
  auto* lblBuscar = new QLabel(QStringLiteral("Buscar:"), this);
  txtBuscar = new QLineEdit(this);
  txtBuscar->setObjectName(QStringLiteral("txtBuscarDocumento"));
  txtBuscar->setClearButtonEnabled(true);
  lblBuscar->setBuddy(txtBuscar);
  lblReemplazar = new QLabel(QStringLiteral("Reemplazar por:"), this);
  txtReemplazar = new QLineEdit(this);
  txtReemplazar->setObjectName(QStringLiteral("txtReemplazar"));
  lblReemplazar->setBuddy(txtReemplazar);
  chkMayusculas = new QCheckBox(QStringLiteral("Mayúsculas y minúsculas"), this);
  chkMayusculas->setObjectName(QStringLiteral("chkMayusculas"));
  cmdAnterior = new QPushButton(QStringLiteral("Anterior"), this);
  cmdAnterior->setObjectName(QStringLiteral("cmdAnterior"));
  cmdSiguiente = new QPushButton(QStringLiteral("Siguiente"), this);
  cmdSiguiente->setObjectName(QStringLiteral("cmdSiguiente"));
  cmdReemplazar = new QPushButton(QStringLiteral("Reemplazar"), this);
  cmdReemplazar->setObjectName(QStringLiteral("cmdReemplazar"));
  cmdReemplazarTodo = new QPushButton(QStringLiteral("Reemplazar todo"), this);
  cmdReemplazarTodo->setObjectName(QStringLiteral("cmdReemplazarTodo"));
  cmdCerrar = new QPushButton(QStringLiteral("✕"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrarBuscar"));
  cmdCerrar->setToolTip(QStringLiteral("Cerrar (Esc)"));
  cmdCerrar->setFlat(true);
  for (QPushButton* b : {cmdAnterior, cmdSiguiente, cmdReemplazar, cmdReemplazarTodo, cmdCerrar}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
  }

  lblCuenta = new QLabel(this);
  lblCuenta->setObjectName(QStringLiteral("lblCuenta"));
  txtBuscar->setMinimumWidth(120);
  txtReemplazar->setMinimumWidth(120);

  rejilla_ = new QGridLayout(this);
  rejilla_->setContentsMargins(6, 4, 6, 4);
  rejilla_->addWidget(lblBuscar, 0, 0);
  rejilla_->addWidget(txtBuscar, 0, 1);
  rejilla_->addWidget(lblReemplazar, 1, 0);
  rejilla_->addWidget(txtReemplazar, 1, 1);
  rejilla_->setColumnStretch(1, 1);
  // The wide row must not hold the window wide: below its width the bar
  // folds its buttons under the fields (resizeEvent).
  rejilla_->setSizeConstraint(QLayout::SetNoConstraint);
  Colocar(false);

  connect(txtBuscar, &QLineEdit::textEdited, this, &BarraBuscar::BuscarMientrasSeEscribe);
  connect(chkMayusculas, &QCheckBox::toggled, this, &BarraBuscar::ContarCoincidencias);

  connect(cmdSiguiente, &QPushButton::clicked, this, [this] { Buscar(false); });
  connect(cmdAnterior, &QPushButton::clicked, this, [this] { Buscar(true); });
  connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
    inicioBusqueda_ = -1;  // the next typing starts from the match
    Buscar(false);
  });
  connect(cmdReemplazar, &QPushButton::clicked, this, &BarraBuscar::Reemplazar);
  connect(txtReemplazar, &QLineEdit::returnPressed, this, &BarraBuscar::Reemplazar);
  connect(cmdReemplazarTodo, &QPushButton::clicked, this, &BarraBuscar::ReemplazarTodo);
  connect(cmdCerrar, &QPushButton::clicked, this, [this] {
    hide();
    editor_->setFocus();
  });
}

QString BarraBuscar::TextoBuscado() const { return txtBuscar->text(); }

void BarraBuscar::Colocar(bool estrecha) {
  estrecha_ = estrecha;
  for (QWidget* w : {static_cast<QWidget*>(lblCuenta), static_cast<QWidget*>(cmdAnterior),
                     static_cast<QWidget*>(cmdSiguiente), static_cast<QWidget*>(chkMayusculas),
                     static_cast<QWidget*>(cmdCerrar), static_cast<QWidget*>(cmdReemplazar),
                     static_cast<QWidget*>(cmdReemplazarTodo)}) {
    rejilla_->removeWidget(w);
  }
  if (!estrecha) {
    // Buscar: [campo] 3 de 12 [Anterior] [Siguiente] [x] Mayúsculas [✕]
    rejilla_->addWidget(lblCuenta, 0, 2);
    rejilla_->addWidget(cmdAnterior, 0, 3);
    rejilla_->addWidget(cmdSiguiente, 0, 4);
    rejilla_->addWidget(chkMayusculas, 0, 5);
    rejilla_->addWidget(cmdCerrar, 0, 6);
    rejilla_->addWidget(cmdReemplazar, 1, 3);
    rejilla_->addWidget(cmdReemplazarTodo, 1, 4);
  } else {
    // The fields keep the width; the buttons go to rows of their own.
    rejilla_->addWidget(cmdCerrar, 0, 2);
    rejilla_->addWidget(lblCuenta, 2, 1);
    rejilla_->addWidget(cmdAnterior, 3, 0);
    rejilla_->addWidget(cmdSiguiente, 3, 1, Qt::AlignLeft);
    rejilla_->addWidget(chkMayusculas, 4, 0, 1, 2);
    rejilla_->addWidget(cmdReemplazar, 5, 0);
    rejilla_->addWidget(cmdReemplazarTodo, 5, 1, Qt::AlignLeft);
  }
}

QSize BarraBuscar::minimumSizeHint() const { return {260, QWidget::minimumSizeHint().height()}; }

void BarraBuscar::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  const bool estrecha = width() < 640;
  if (estrecha != estrecha_) Colocar(estrecha);
}

void BarraBuscar::BuscarMientrasSeEscribe() {
  QTextCursor c = editor_->textCursor();
  if (inicioBusqueda_ < 0) inicioBusqueda_ = c.selectionStart();
  c.setPosition(std::min(inicioBusqueda_, editor_->document()->characterCount() - 1));
  editor_->setTextCursor(c);
  if (txtBuscar->text().isEmpty()) {
    lblCuenta->clear();
    return;
  }
  Buscar(false);
}

void BarraBuscar::ContarCoincidencias() {
  const QString texto = txtBuscar->text();
  if (texto.isEmpty()) {
    lblCuenta->clear();
    return;
  }
  QTextDocument::FindFlags opciones;
  if (chkMayusculas->isChecked()) opciones |= QTextDocument::FindCaseSensitively;
  QTextDocument* doc = editor_->document();
  const QTextCursor actual = editor_->textCursor();
  constexpr int kLimite = 10000;
  int total = 0, esta = 0;
  for (QTextCursor c = doc->find(texto, 0, opciones); !c.isNull() && total < kLimite;
       c = doc->find(texto, c, opciones)) {
    ++total;
    if (c.selectionStart() == actual.selectionStart() && c.selectionEnd() == actual.selectionEnd()) esta = total;
  }
  const QString cuantas = total >= kLimite ? QStringLiteral("más de %1").arg(kLimite) : QString::number(total);
  if (total == 0) {
    lblCuenta->setText(QStringLiteral("Sin coincidencias"));
  } else if (esta > 0) {
    lblCuenta->setText(QStringLiteral("%1 de %2").arg(esta).arg(cuantas));
  } else {
    lblCuenta->setText(total == 1 ? QStringLiteral("1 coincidencia") : QStringLiteral("%1 coincidencias").arg(cuantas));
  }
}

void BarraBuscar::Mostrar(bool reemplazar) {
  const QString seleccion = editor_->textCursor().selectedText();
  if (!seleccion.isEmpty() && !seleccion.contains(QChar(0x2029))) txtBuscar->setText(seleccion);
  for (QWidget* w : {static_cast<QWidget*>(lblReemplazar), static_cast<QWidget*>(txtReemplazar),
                     static_cast<QWidget*>(cmdReemplazar), static_cast<QWidget*>(cmdReemplazarTodo)}) {
    w->setVisible(reemplazar);
  }
  show();
  txtBuscar->setFocus();
  txtBuscar->selectAll();
  inicioBusqueda_ = -1;
  ContarCoincidencias();
}

bool BarraBuscar::Buscar(bool atras) {
  const QString texto = txtBuscar->text();
  if (texto.isEmpty()) {
    if (isHidden()) Mostrar(false);
    return false;
  }
  QTextDocument::FindFlags opciones;
  if (atras) opciones |= QTextDocument::FindBackward;
  if (chkMayusculas->isChecked()) opciones |= QTextDocument::FindCaseSensitively;
  QTextDocument* doc = editor_->document();
  QTextCursor c = doc->find(texto, editor_->textCursor(), opciones);
  if (c.isNull()) {
    // Round the end of the document.
    QTextCursor inicio(doc);
    if (atras) inicio.movePosition(QTextCursor::End);
    c = doc->find(texto, inicio, opciones);
  }
  if (c.isNull()) {
    emit Aviso(QStringLiteral("No se ha encontrado «%1».").arg(texto));
    ContarCoincidencias();
    return false;
  }
  editor_->setTextCursor(c);
  editor_->ensureCursorVisible();
  ContarCoincidencias();
  return true;
}

bool BarraBuscar::Coincide() const {
  const QString sel = editor_->textCursor().selectedText();
  const Qt::CaseSensitivity cs = chkMayusculas->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return !sel.isEmpty() && sel.compare(txtBuscar->text(), cs) == 0;
}

bool BarraBuscar::Reemplazar() {
  if (editor_->isReadOnly() || txtBuscar->text().isEmpty()) return false;
  if (Coincide()) {
    QTextCursor c = editor_->textCursor();
    c.insertText(txtReemplazar->text());
    editor_->setTextCursor(c);
  }
  return Buscar(false);
}

int BarraBuscar::ReemplazarTodo() {
  const QString texto = txtBuscar->text();
  if (editor_->isReadOnly() || texto.isEmpty()) return 0;
  QTextDocument::FindFlags opciones;
  if (chkMayusculas->isChecked()) opciones |= QTextDocument::FindCaseSensitively;
  QTextDocument* doc = editor_->document();
  QTextCursor edicion(doc);
  edicion.beginEditBlock();
  int n = 0;
  QTextCursor c(doc);
  while (true) {
    c = doc->find(texto, c, opciones);
    if (c.isNull()) break;
    c.insertText(txtReemplazar->text());
    ++n;
  }
  edicion.endEditBlock();
  emit Aviso(n == 0 ? QStringLiteral("No se ha encontrado «%1».").arg(texto)
                    : QStringLiteral("Reemplazos hechos: %1.").arg(n));
  return n;
}

void BarraBuscar::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    hide();
    editor_->setFocus();
    return;
  }
  QWidget::keyPressEvent(evento);
}

}  // namespace orvanta
