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

namespace orvanta {

// Runs search and replace on the editor handed to it and lays out the widgets for that. The place
// of a search is kept nowhere but in the editor's text cursor: Buscar starts from the current
// selection and leaves its match selected. Reemplazar builds on this, replacing a selection that
// equals the searched text and then going on through Buscar. ReemplazarTodo walks the document
// with cursors of its own instead. What they have to tell the user goes out through Aviso, and
// closing the bar gives the focus back to the editor.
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
    // Inside a dialog an auto-default button would answer Enter, which here belongs to the
    // returnPressed of the two fields.
    b->setAutoDefault(false);
    // A click leaves the focus in the field or the editor; Tab still reaches the buttons.
    b->setFocusPolicy(Qt::TabFocus);
  }

  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(6, 4, 6, 4);
  rejilla->addWidget(lblBuscar, 0, 0);
  rejilla->addWidget(txtBuscar, 0, 1);
  rejilla->addWidget(cmdAnterior, 0, 2);
  rejilla->addWidget(cmdSiguiente, 0, 3);
  rejilla->addWidget(chkMayusculas, 0, 4);
  rejilla->addWidget(cmdCerrar, 0, 5);
  rejilla->addWidget(lblReemplazar, 1, 0);
  rejilla->addWidget(txtReemplazar, 1, 1);
  rejilla->addWidget(cmdReemplazar, 1, 2);
  rejilla->addWidget(cmdReemplazarTodo, 1, 3);
  rejilla->setColumnStretch(1, 1);

  connect(cmdSiguiente, &QPushButton::clicked, this, [this] { Buscar(false); });
  connect(cmdAnterior, &QPushButton::clicked, this, [this] { Buscar(true); });
  connect(txtBuscar, &QLineEdit::returnPressed, this, [this] { Buscar(false); });
  connect(cmdReemplazar, &QPushButton::clicked, this, &BarraBuscar::Reemplazar);
  connect(txtReemplazar, &QLineEdit::returnPressed, this, &BarraBuscar::Reemplazar);
  connect(cmdReemplazarTodo, &QPushButton::clicked, this, &BarraBuscar::ReemplazarTodo);
  connect(cmdCerrar, &QPushButton::clicked, this, [this] {
    hide();
    editor_->setFocus();
  });
}

QString BarraBuscar::TextoBuscado() const { return txtBuscar->text(); }

void BarraBuscar::Mostrar(bool reemplazar) {
  const QString seleccion = editor_->textCursor().selectedText();
  // selectedText() writes a line break as U+2029, so its presence marks a selection of several
  // lines, and the earlier search text then stays.
  if (!seleccion.isEmpty() && !seleccion.contains(QChar(0x2029))) txtBuscar->setText(seleccion);
  for (QWidget* w : {static_cast<QWidget*>(lblReemplazar), static_cast<QWidget*>(txtReemplazar),
                     static_cast<QWidget*>(cmdReemplazar), static_cast<QWidget*>(cmdReemplazarTodo)}) {
    w->setVisible(reemplazar);
  }
  show();
  txtBuscar->setFocus();
  txtBuscar->selectAll();
}

bool BarraBuscar::Buscar(bool atras) {
  const QString texto = txtBuscar->text();
  if (texto.isEmpty()) {
    // With nothing to search for, a hidden bar is opened so that the text can be typed.
    if (isHidden()) Mostrar(false);
    return false;
  }
  QTextDocument::FindFlags opciones;
  if (atras) opciones |= QTextDocument::FindBackward;
  if (chkMayusculas->isChecked()) opciones |= QTextDocument::FindCaseSensitively;
  QTextDocument* doc = editor_->document();
  // With a selection, find() begins after its end, or before its start when going backwards, so
  // repeated calls move on from match to match.
  QTextCursor c = doc->find(texto, editor_->textCursor(), opciones);
  if (c.isNull()) {
    // Round the end of the document.
    QTextCursor inicio(doc);
    // A new cursor stands at the start, which suits only the forward search. This second pass
    // covers the whole document, so a lone match that is already selected is found again.
    if (atras) inicio.movePosition(QTextCursor::End);
    c = doc->find(texto, inicio, opciones);
  }
  if (c.isNull()) {
    emit Aviso(QStringLiteral("No se ha encontrado «%1».").arg(texto));
    return false;
  }
  editor_->setTextCursor(c);
  editor_->ensureCursorVisible();
  return true;
}

// Applies the same case rule as the search: with the box unchecked, a selected «Abc» matches
// «abc». A selection made by hand counts too.
bool BarraBuscar::Coincide() const {
  const QString sel = editor_->textCursor().selectedText();
  const Qt::CaseSensitivity cs = chkMayusculas->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return !sel.isEmpty() && sel.compare(txtBuscar->text(), cs) == 0;
}

bool BarraBuscar::Reemplazar() {
  // Edits through a QTextCursor ignore the editor's read-only state, so it has to be tested here.
  if (editor_->isReadOnly() || txtBuscar->text().isEmpty()) return false;
  // Without a selected match this call only finds one. The result tells whether a match is now
  // selected, not whether a text was replaced.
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
  // The block belongs to the document, so it also gathers the edits made through `c`.
  edicion.beginEditBlock();
  int n = 0;
  QTextCursor c(doc);
  while (true) {
    // After insertText the cursor stands behind the new text, which is therefore not searched
    // again: replacing «a» by «aa» in «a a» ends with n = 2.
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
