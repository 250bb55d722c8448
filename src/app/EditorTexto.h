// SPDX-License-Identifier: GPL-3.0-or-later
// Edit: the document editor. A plain-text editor with one font for the whole
// text and no line wrapping (editor lines are the lines error messages
// count), an optional line-number margin and "//" comments in a muted colour.
// It offers the editor services the window relies on: whole text with CR LF
// breaks, selection start and length, line of the caret, printing and the
// document file name kept with it.
#pragma once

#include <QPlainTextEdit>
#include <QRectF>
#include <QString>
#include <functional>

#include "app/Documento.h"

class QPagedPaintDevice;
class QPrinter;

class QPainter;

namespace orvanta {

class ResaltadorComentarios;

class EditorTexto : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit EditorTexto(QWidget* padre = nullptr);

  // The whole document, line breaks as "\r\n".
  QString Texto() const;
  // Replaces the whole document (any line breaks); the undo history starts anew.
  void Texto(const QString& texto);

  int SelStart() const;
  void SelStart(int posicion);
  int SelLength() const;
  // Line (from 0) holding the selection start, and where a line starts.
  int LineaSelStart() const;
  int InicioLinea(int linea) const;

  // Selects `longitud` characters from column `columna` (both from 1) of
  // line `linea` (from 1), clamped to that line; false when there is no
  // such line.
  bool SeleccionarEnLinea(int linea, int columna, int longitud);
  // Selects the whole line `linea` (from 1) without its line break.
  bool SeleccionarLinea(int linea);

  // The font chosen for the document (settings, printing); the editor shows
  // it enlarged or reduced by the zoom, which never touches the document.
  QFont FuenteElegida() const { return fuenteElegida_; }
  void FuenteElegida(const QFont& fuente);
  // Points added to the chosen size on screen (0: as chosen).
  int Zoom() const { return zoom_; }
  void Zoom(int puntos);

  // Prints the selection, or the whole text when `soloSeleccion` is false or
  // nothing is selected, in the editor's font.
  // Every page gets a header: `titulo` on the left, «Página n de m» on the
  // right, above a thin rule. A given `anexo` paints one more page after
  // the text, in the rectangle below that page's header.
  using Anexo = std::function<void(QPainter&, const QRectF&)>;
  void Imprimir(QPagedPaintDevice* dispositivo, bool soloSeleccion, const QString& titulo = QString(),
                const Anexo& anexo = {}) const;

  const QString& NombreArchivo() const { return nombreArchivo_; }
  void NombreArchivo(const QString& nombre) { nombreArchivo_ = nombre; }
  // Encoding the document is written in (that of the file it was read from).
  Codificacion CodificacionArchivo() const { return codificacion_; }
  void CodificacionArchivo(Codificacion c) { codificacion_ = c; }

  bool NumerosLinea() const { return numerosLinea_; }
  void NumerosLinea(bool activo);
  bool ResaltarComentarios() const;
  void ResaltarComentarios(bool activo);

  // Files dropped on the editor are announced instead of inserting their
  // names as text.
  bool canInsertFromMimeData(const QMimeData* datos) const override;
  void insertFromMimeData(const QMimeData* datos) override;

  // Width of the line-number margin (0 when it is off).
  int AnchoMargen() const;
  void PintarMargen(QPaintEvent* evento);

 signals:
  void ArchivoSoltado(const QString& nombre);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  void ActualizarAnchoMargen();
  void ActualizarMargen(const QRect& rect, int dy);

  QWidget* margen_;
  ResaltadorComentarios* resaltador_;
  QString nombreArchivo_;
  Codificacion codificacion_ = Codificacion::Cp1252;
  bool numerosLinea_ = true;
  QFont fuenteElegida_;
  int zoom_ = 0;
};

}  // namespace orvanta
