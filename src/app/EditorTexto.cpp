// SPDX-License-Identifier: GPL-3.0-or-later
// The document editor: text services, line-number margin, comment colouring.
#include "app/EditorTexto.h"

#include <QMimeData>

#include <algorithm>
#include <QPainter>
#include <QUrl>
#include <QPagedPaintDevice>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>

namespace orvanta {

// Colours "//" and the rest of its line.
class ResaltadorComentarios : public QSyntaxHighlighter {
 public:
  // The base class takes the document as parent and attaches to it, so the highlighter lives as
  // long as the document and is called for each changed block.
  explicit ResaltadorComentarios(QTextDocument* documento) : QSyntaxHighlighter(documento) {
    formato_.setForeground(QColor(0x6A, 0x73, 0x7D));
  }
  // Read on each block; changing it recolours nothing until rehighlight() runs, which
  // ResaltarComentarios(bool) sees to.
  bool activo = true;

 protected:
  void highlightBlock(const QString& texto) override {
    // The base class clears a block's formats before this call, so returning early leaves the line
    // in plain colour.
    if (!activo) return;
    // The first "//" counts wherever it stands. In "x+y=3 // nota" it is at 6 of 13 characters, so
    // the last 7 are coloured.
    qsizetype inicio = texto.indexOf(QLatin1String("//"));
    if (inicio >= 0) setFormat(static_cast<int>(inicio), static_cast<int>(texto.size() - inicio), formato_);
  }

 private:
  QTextCharFormat formato_;
};

namespace {

// A child widget beside the text that hands its width and painting back to the editor, because the
// block geometry it needs is protected in QPlainTextEdit.
class Margen : public QWidget {
 public:
  explicit Margen(EditorTexto* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return QSize(editor_->AnchoMargen(), 0); }

 protected:
  void paintEvent(QPaintEvent* evento) override { editor_->PintarMargen(evento); }

 private:
  // Not owned: the editor is the parent and deletes this widget.
  EditorTexto* editor_;
};

}  // namespace

EditorTexto::EditorTexto(QWidget* padre)
    : QPlainTextEdit(padre), margen_(new Margen(this)),
      resaltador_(new ResaltadorComentarios(document())) {
  setObjectName(QStringLiteral("Edit"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setTabChangesFocus(false);
  document()->setDocumentMargin(6);
  document()->clearUndoRedoStacks();  // the margin is not an edit to undo
  // More or fewer lines can change the number of digits, and with it the margin's width.
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { ActualizarAnchoMargen(); });
  connect(this, &QPlainTextEdit::updateRequest, this,
          [this](const QRect& r, int dy) { ActualizarMargen(r, dy); });
  // The whole margin is repainted because two numbers change colour: the line the caret left and
  // the one it entered.
  connect(this, &QPlainTextEdit::cursorPositionChanged, margen_, qOverload<>(&QWidget::update));
  ActualizarAnchoMargen();
  fuenteElegida_ = font();
}

// toRawText() separates paragraphs with U+2029 and, unlike toPlainText(), keeps no-break spaces.
// Each break becomes two characters here but is one position in the editor, so in "ab\r\ncd" the
// "c" is at index 4 while SelStart() counts 3.
QString EditorTexto::Texto() const {
  QString texto = document()->toRawText();
  texto.replace(QChar(0x2029), QLatin1String("\r\n"));
  return texto;
}

void EditorTexto::Texto(const QString& texto) {
  QString limpio = texto;
  // CR LF has to go first: replacing lone CRs before it would turn each pair into two line breaks.
  // "a\r\nb\rc" ends up as three lines.
  limpio.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  limpio.replace(QChar('\r'), QChar('\n'));
  setPlainText(limpio);
}

int EditorTexto::SelStart() const { return textCursor().selectionStart(); }

void EditorTexto::SelStart(int posicion) {
  QTextCursor c = textCursor();
  // characterCount() includes the final paragraph separator, so the last caret position is one
  // less; an empty document allows only 0. Setting the position also drops any selection.
  int fin = document()->characterCount() - 1;
  c.setPosition(std::clamp(posicion, 0, fin));
  setTextCursor(c);
}

int EditorTexto::SelLength() const {
  QTextCursor c = textCursor();
  return c.selectionEnd() - c.selectionStart();
}

int EditorTexto::LineaSelStart() const {
  return document()->findBlock(SelStart()).blockNumber();
}

// Returns -1 when there is no such line; unlike SeleccionarEnLinea, it counts lines from 0.
int EditorTexto::InicioLinea(int linea) const {
  QTextBlock b = document()->findBlockByNumber(linea);
  return b.isValid() ? b.position() : -1;
}

bool EditorTexto::SeleccionarEnLinea(int linea, int columna, int longitud) {
  QTextBlock b = document()->findBlockByNumber(linea - 1);
  if (linea < 1 || !b.isValid()) return false;
  int largo = b.length() - 1;  // without the line break
  // Column and length are cut to the line, so the selection never reaches the next one. On a line
  // of 10 characters, column 8 with length 5 gives col 7 and len 3; a column past the end gives an
  // empty selection at the line's end.
  int col = std::clamp(columna - 1, 0, largo);
  int len = std::clamp(longitud, 0, largo - col);
  QTextCursor c(document());
  c.setPosition(b.position() + col);
  c.setPosition(b.position() + col + len, QTextCursor::KeepAnchor);
  setTextCursor(c);
  ensureCursorVisible();
  return true;
}

bool EditorTexto::SeleccionarLinea(int linea) {
  QTextBlock b = document()->findBlockByNumber(linea - 1);
  if (linea < 1 || !b.isValid()) return false;
  return SeleccionarEnLinea(linea, 1, b.length() - 1);
}

void EditorTexto::FuenteElegida(const QFont& fuente) {
  fuenteElegida_ = fuente;
  // Applies the current zoom again, so a new font keeps the enlargement on screen.
  Zoom(zoom_);
}

void EditorTexto::Zoom(int puntos) {
  zoom_ = puntos;
  // Starts from the chosen font and not from the one shown, so repeated zooming does not add up.
  QFont f = fuenteElegida_;
  if (zoom_ != 0) {
    // A font given in pixels has no point size and is converted by the screen's resolution: 16
    // pixels at 96 dpi are 12 points, and a zoom of 2 shows 14. The result never falls below 2
    // points.
    const double base = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / logicalDpiY();
    f.setPointSizeF(std::max(2.0, base + zoom_));
  }
  setFont(f);
}

void EditorTexto::Imprimir(QPagedPaintDevice* dispositivo, bool soloSeleccion, const QString& titulo,
                           const Anexo& anexo) const {
  QTextCursor c = textCursor();
  QString texto = (soloSeleccion && c.hasSelection()) ? c.selection().toRawText()
                                                       : document()->toRawText();
  // Printing lays out a separate document, so its font, wrapping and page size leave the editor as
  // it is.
  QTextDocument copia;
  // Fonts given in pixels would print at the printer's resolution, far too
  // small: print in points.
  QFont fuente = fuenteElegida_;
  if (fuente.pointSizeF() <= 0) {
    fuente.setPointSizeF(fuente.pixelSize() * 72.0 / logicalDpiY());
  }
  copia.setDefaultFont(fuente);
  QTextOption opcion = copia.defaultTextOption();
  // Paper cannot scroll sideways, so long lines wrap here although the editor does not wrap them.
  opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  copia.setDefaultTextOption(opcion);
  copia.setPlainText(texto);

  QPainter pintor(dispositivo);
  if (!pintor.isActive()) return;
  // The text is laid out in the page below the header, in device pixels.
  const QRect pagina = pintor.viewport();
  const QFontMetricsF medidas(fuente, dispositivo);
  const qreal cabecera = medidas.height() * 2;
  const QSizeF tamano(pagina.width(), pagina.height() - cabecera);
  // The layout must measure with the printer's metrics, the same units as the page size; otherwise
  // the line heights and the page count would not match the paper.
  copia.documentLayout()->setPaintDevice(dispositivo);
  copia.setPageSize(tamano);
  copia.setDocumentMargin(0);
  const int paginasTexto = std::max(1, copia.pageCount());
  const int paginas = paginasTexto + (anexo ? 1 : 0);
  for (int i = 0; i < paginas; ++i) {
    if (i > 0) dispositivo->newPage();
    pintor.save();
    pintor.setFont(fuente);
    const QRectF linea(0, 0, tamano.width(), medidas.height());
    pintor.drawText(linea, Qt::AlignLeft | Qt::AlignVCenter, titulo);
    pintor.drawText(linea, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
    pintor.drawLine(QPointF(0, medidas.height() * 1.3), QPointF(tamano.width(), medidas.height() * 1.3));
    // The annex comes after the last text page: with 3 text pages, paginas is 4 and the annex is
    // page index 3. It gets the header but no text.
    if (i == paginasTexto) {
      anexo(pintor, QRectF(QPointF(0, cabecera), tamano));
      pintor.restore();
      break;
    }
    // Moves this page's slice of the long document under the header. With a header of 100 and a
    // text height of 900, page index 2 shifts by -1700, so the slice from 1800 to 2700 lands at
    // 100 to 1000.
    pintor.translate(0, cabecera - i * tamano.height());
    const QRectF visible(0, i * tamano.height(), tamano.width(), tamano.height());
    // Set after the translation, so the clip is in document coordinates and keeps neighbouring
    // pages' text out of the header.
    pintor.setClipRect(visible);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = visible;
    copia.documentLayout()->draw(&pintor, contexto);
    pintor.restore();
  }
}

namespace {
// Gives the first local file among the URLs, or an empty string when there is none, which both
// callers take as "treat it as ordinary text".
QString PrimerArchivoLocal(const QMimeData* datos) {
  if (datos == nullptr || !datos->hasUrls()) return QString();
  for (const QUrl& url : datos->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}
}  // namespace

bool EditorTexto::canInsertFromMimeData(const QMimeData* datos) const {
  return !PrimerArchivoLocal(datos).isEmpty() || QPlainTextEdit::canInsertFromMimeData(datos);
}

// Pasting comes through here as well as dropping, so copied files are announced too. Only the
// first local file is reported.
void EditorTexto::insertFromMimeData(const QMimeData* datos) {
  QString archivo = PrimerArchivoLocal(datos);
  if (!archivo.isEmpty()) {
    emit ArchivoSoltado(archivo);
    return;
  }
  QPlainTextEdit::insertFromMimeData(datos);
}

void EditorTexto::NumerosLinea(bool activo) {
  numerosLinea_ = activo;
  margen_->setVisible(activo);
  ActualizarAnchoMargen();
}

bool EditorTexto::ResaltarComentarios() const { return resaltador_->activo; }

void EditorTexto::ResaltarComentarios(bool activo) {
  // Rehighlighting goes through the whole document, so it is skipped when nothing changes.
  if (resaltador_->activo == activo) return;
  resaltador_->activo = activo;
  resaltador_->rehighlight();
}

int EditorTexto::AnchoMargen() const {
  if (!numerosLinea_) return 0;
  int digitos = 1;
  for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digitos;
  digitos = std::max(digitos, 2);
  return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digitos;
}

// Only reserves the space left of the text; the margin widget itself is placed in resizeEvent and
// changeEvent.
void EditorTexto::ActualizarAnchoMargen() { setViewportMargins(AnchoMargen(), 0, 0, 0); }

void EditorTexto::ActualizarMargen(const QRect& rect, int dy) {
  if (!numerosLinea_) return;
  // A scroll moves the pixels already painted by dy; any other update repaints just the strip
  // beside the changed text.
  if (dy != 0) {
    margen_->scroll(0, dy);
  } else {
    margen_->update(0, rect.y(), margen_->width(), rect.height());
  }
  if (rect.contains(viewport()->rect())) ActualizarAnchoMargen();
}

void EditorTexto::resizeEvent(QResizeEvent* evento) {
  QPlainTextEdit::resizeEvent(evento);
  QRect cr = contentsRect();
  margen_->setGeometry(QRect(cr.left(), cr.top(), AnchoMargen(), cr.height()));
}

void EditorTexto::changeEvent(QEvent* evento) {
  QPlainTextEdit::changeEvent(evento);
  if (evento->type() == QEvent::FontChange) {
    // The numbers must follow the zoomed font, and a font change need not resize the editor, so
    // the margin is placed again here.
    margen_->setFont(font());
    ActualizarAnchoMargen();
    QRect cr = contentsRect();
    margen_->setGeometry(QRect(cr.left(), cr.top(), AnchoMargen(), cr.height()));
  }
}

void EditorTexto::PintarMargen(QPaintEvent* evento) {
  QPainter p(margen_);
  const QPalette& pal = palette();
  QColor fondo = pal.color(QPalette::Base).darker(104);
  p.fillRect(evento->rect(), fondo);
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(margen_->width() - 1, evento->rect().top(), margen_->width() - 1,
             evento->rect().bottom());
  p.setFont(font());
  int actual = textCursor().blockNumber();
  QTextBlock b = firstVisibleBlock();
  int numero = b.blockNumber();
  // Block geometry is in content coordinates; contentOffset() turns it into viewport coordinates,
  // which share their vertical origin with the margin.
  int arriba = qRound(blockBoundingGeometry(b).translated(contentOffset()).top());
  int abajo = arriba + qRound(blockBoundingRect(b).height());
  const int alto = fontMetrics().height();
  // Walks down from the first visible line and stops below the area to repaint, so the cost
  // depends on what is on screen and not on the document's length.
  while (b.isValid() && arriba <= evento->rect().bottom()) {
    if (b.isVisible() && abajo >= evento->rect().top()) {
      p.setPen(numero == actual ? pal.color(QPalette::Text) : QColor(0x8A, 0x8F, 0x98));
      p.drawText(0, arriba, margen_->width() - 6, alto, Qt::AlignRight,
                 QString::number(numero + 1));
    }
    b = b.next();
    arriba = abajo;
    abajo = arriba + qRound(blockBoundingRect(b).height());
    // Counted for hidden blocks too, so the numbers stay those of the document's lines.
    ++numero;
  }
}

}  // namespace orvanta
