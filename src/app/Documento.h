// Documents on disk: Windows-1252 bytes with CR LF line breaks. In the editor
// a line break is one '\n' (or the document's paragraph separator U+2029).
#pragma once

#include <QByteArray>
#include <QString>

namespace orvanta {

// Bytes of a file -> editor text. CR LF, a lone CR and a lone LF each become
// one line break; every other byte becomes its Windows-1252 character.
QString TextoDeBytes(const QByteArray& bytes);

// Editor text -> bytes of a file: line breaks as CR LF, every character as
// its Windows-1252 byte ("?" for one the code page lacks).
QByteArray BytesDeTexto(const QString& texto);

// Editor text -> engine text (Windows-1252, CR LF line breaks).
std::string TextoMotor(const QString& texto);

// Engine text -> editor text ('\n' line breaks).
QString TextoDeMotor(const std::string& texto);

// Largest document that is opened (bytes).
inline constexpr qint64 TAMANO_MAXIMO_DOCUMENTO = 64LL * 1024 * 1024;

// Reads a whole document; raises orvanta::Error (with a Spanish description)
// when the file is missing, a folder, unreadable or too large.
QString LeerArchivoDocumento(const QString& nombre);

// Writes a document through a temporary file that replaces the old one only
// once everything is written; raises orvanta::Error on failure, leaving any
// existing file untouched.
void EscribirArchivoDocumento(const QString& nombre, const QString& texto);

}  // namespace orvanta
