// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the document layer: a document's bytes as the
// editor's text and back. In the editor a line break is one '\n' (or the
// document's paragraph separator U+2029); on disk it is CR LF, the
// program's own, whatever the file had when it was read. A document keeps
// its encoding (Windows-1252, or UTF-8 with or without a byte-order mark).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "document/Archivo.h"
#include "document/Codificacion.h"
#include "document/ErroresArchivo.h"
#include "platform/Limits.h"

namespace orvanta {

// Bytes of a file -> editor text. CR LF, a lone CR and a lone LF each become
// one line break; every other byte (or UTF-8 sequence) becomes its character.
QString TextoDeBytes(const QByteArray& bytes, Codificacion codificacion = Codificacion::Cp1252);

// Editor text -> bytes of a file: line breaks as CR LF, the byte-order mark
// of Utf8ConBom first; in Windows-1252 a character the code page lacks
// becomes "?".
QByteArray BytesDeTexto(const QString& texto, Codificacion codificacion = Codificacion::Cp1252);

// True when every character of `texto` exists in Windows-1252.
bool CabeEn1252(const QString& texto);

// Editor text -> engine text (Windows-1252, CR LF line breaks).
std::string TextoMotor(const QString& texto);

// Engine text -> editor text ('\n' line breaks).
QString TextoDeMotor(const std::string& texto);

// Largest document that is opened (bytes): the limit of both front ends.
inline constexpr qint64 TAMANO_MAXIMO_DOCUMENTO = static_cast<qint64>(MAX_DOCUMENTO);

// Longest line that is shown (characters): the editor lays a line out as a
// whole, and a longer one would freeze the window for seconds.
inline constexpr qsizetype LINEA_MAXIMA_DOCUMENTO = 250000;

struct DocumentoLeido {
  QString texto;
  Codificacion codificacion;
  Huella huella;  // the file as it was read, to notice a change on disk
  std::size_t firma = 0;  // of its bytes (FirmaDe)
  Rareza rareza = Rareza::Ninguna;  // why it may not be a text at all
};

// A short fingerprint of a file's bytes, to tell a changed content from a
// file that was only touched.
std::size_t FirmaDe(std::string_view bytes);
std::size_t FirmaDe(const QByteArray& bytes);

// The document layer's failure as the window's error: the same message,
// the file named as the desktop shows it, and a full stop.
[[noreturn]] void LanzarComoError(const ErrorArchivo& e, const QString& nombre,
                                  const QString& anadido = QString());

// The bytes of the document file `nombre`: only a regular file is opened
// (a named pipe or a device is refused without blocking or reading), and
// at most TAMANO_MAXIMO_DOCUMENTO bytes are read; raises orvanta::Error
// with a Spanish description otherwise. `huella` gets the file's identity.
QByteArray AbrirDocumentoSeguro(const QString& nombre, Huella* huella = nullptr);

// Reads a whole document; raises orvanta::Error (with a Spanish description)
// when the file is missing, a folder, unreadable, too large or has a line
// too long to show.
// Bytes that do not look like text are shown to `aceptarRareza` first (if
// given), which raises to refuse them.
// own, so it is left to raise whatever it likes.
DocumentoLeido LeerArchivoDocumento(const QString& nombre,
                                    const std::function<void(Rareza)>& aceptarRareza = {});

// Writes a document through a temporary file that replaces the old one only
// once everything is written; raises orvanta::Error on failure, leaving any
// existing file untouched. A folder, FIFO or device at `nombre` (or at the
// end of its links) is refused, never replaced.
// Answers the fingerprint of the bytes written.
std::size_t EscribirArchivoDocumento(const QString& nombre, const QString& texto,
                                     Codificacion codificacion = Codificacion::Cp1252);

}  // namespace orvanta
