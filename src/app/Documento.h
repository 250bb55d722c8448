// SPDX-License-Identifier: GPL-3.0-or-later
// Documents on disk: Windows-1252 bytes with CR LF line breaks. A file that
// is valid UTF-8 holding non-ASCII text (as written by most editors on
// Linux) is read as UTF-8 and written back as UTF-8, so it keeps its
// encoding. In the editor a line break is one '\n' (or the document's
// paragraph separator U+2029).
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "platform/Limits.h"

namespace orvanta {

enum class Codificacion { Cp1252, Utf8, Utf8ConBom };

// The encoding a document's bytes are read in.
Codificacion DetectarCodificacion(const QByteArray& bytes);

// Bytes of a file -> editor text. CR LF, a lone CR and a lone LF each become
// one line break; every other byte (or UTF-8 sequence) becomes its character.
QString TextoDeBytes(const QByteArray& bytes, Codificacion codificacion = Codificacion::Cp1252);

// Editor text -> bytes of a file: line breaks as CR LF; in Windows-1252 a
// character the code page lacks becomes "?".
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
};

// The bytes of the document file `nombre`: only a regular file is opened
// (a named pipe or a device is refused without blocking or reading), and
// at most TAMANO_MAXIMO_DOCUMENTO bytes are read; raises orvanta::Error
// with a Spanish description otherwise.
QByteArray AbrirDocumentoSeguro(const QString& nombre);

// Reads a whole document; raises orvanta::Error (with a Spanish description)
// when the file is missing, a folder, unreadable, too large or has a line
// too long to show.
DocumentoLeido LeerArchivoDocumento(const QString& nombre);

// Writes a document through a temporary file that replaces the old one only
// once everything is written; raises orvanta::Error on failure, leaving any
// existing file untouched.
void EscribirArchivoDocumento(const QString& nombre, const QString& texto,
                              Codificacion codificacion = Codificacion::Cp1252);

}  // namespace orvanta
