// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing documents.
#include "app/Documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Error.h"
#include "platform/SafeRead.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

[[noreturn]] void ErrorArchivo(const QString& mensaje, std::int32_t numero) {
  throw Error(numero, PLATFORM_SOURCE, FromUtf16(mensaje.toStdU16String()));
}

QString ConNombre(const QString& nombre, const char* utf8) {
  return QString::fromUtf8(utf8).arg(QDir::toNativeSeparators(nombre));
}

}  // namespace

Codificacion DetectarCodificacion(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    return LooksLikeUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
               ? Codificacion::Utf8ConBom
               : Codificacion::Cp1252;
  }
  return LooksLikeUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
             ? Codificacion::Utf8
             : Codificacion::Cp1252;
}

QString TextoDeBytes(const QByteArray& bytes, Codificacion codificacion) {
  QString crudo;
  if (codificacion == Codificacion::Cp1252) {
    crudo.reserve(bytes.size());
    for (char b : bytes) crudo.append(QChar(Cp1252ToUnicode(static_cast<unsigned char>(b))));
  } else {
    qsizetype inicio = codificacion == Codificacion::Utf8ConBom && bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    crudo = QString::fromUtf8(bytes.constData() + inicio, bytes.size() - inicio);
  }
  // CR LF, CR and LF: one line break each.
  QString texto;
  texto.reserve(crudo.size());
  const qsizetype n = crudo.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = crudo[i];
    if (c == QChar('\r')) {
      if (i + 1 < n && crudo[i + 1] == QChar('\n')) ++i;
      texto.append(QChar('\n'));
    } else {
      texto.append(c);
    }
  }
  return texto;
}

QByteArray BytesDeTexto(const QString& texto, Codificacion codificacion) {
  std::string cp = TextoMotor(texto);
  QByteArray bytes(cp.data(), static_cast<qsizetype>(cp.size()));
  if (codificacion == Codificacion::Cp1252) return bytes;
  // The same line breaks, in UTF-8.
  QString conSaltos;
  conSaltos.reserve(texto.size() + 64);
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = texto[i];
    if (c == QChar('\r')) {
      if (i + 1 < n && (texto[i + 1] == QChar('\n') || texto[i + 1].unicode() == 0x2029)) ++i;
      conSaltos.append(QLatin1String("\r\n"));
    } else if (c == QChar('\n') || c.unicode() == 0x2029) {
      conSaltos.append(QLatin1String("\r\n"));
    } else {
      conSaltos.append(c);
    }
  }
  QByteArray utf8 = conSaltos.toUtf8();
  if (codificacion == Codificacion::Utf8ConBom) utf8.prepend("\xEF\xBB\xBF");
  return utf8;
}

bool CabeEn1252(const QString& texto) {
  // A character the code page lacks is the only source of an extra "?".
  std::string bytes = FromUtf16(std::u16string_view(
      reinterpret_cast<const char16_t*>(texto.utf16()), static_cast<std::size_t>(texto.size())));
  auto enBytes = std::count(bytes.begin(), bytes.end(), '?');
  return enBytes == texto.count(QChar('?'));
}

std::string TextoMotor(const QString& texto) {
  std::u16string u;
  u.reserve(static_cast<std::size_t>(texto.size()) + 64);
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t v = texto[i].unicode();
    if (v == u'\r') {
      // The editor keeps no carriage returns of its own; one that gets in is
      // a line break too, and CR followed by a break stays one break.
      if (i + 1 < n && (texto[i + 1] == QChar('\n') || texto[i + 1].unicode() == 0x2029)) ++i;
      u.append(u"\r\n");
    } else if (v == u'\n' || v == 0x2029) {
      u.append(u"\r\n");
    } else {
      u.push_back(v);
    }
  }
  return FromUtf16(u);
}

QString TextoDeMotor(const std::string& texto) {
  QByteArray bytes(texto.data(), static_cast<qsizetype>(texto.size()));
  return TextoDeBytes(bytes, Codificacion::Cp1252);
}

QByteArray AbrirDocumentoSeguro(const QString& nombre) {
  // Opened only as a regular file, without blocking (a named pipe waits
  // for a writer for ever) and never past the maximum.
  std::string crudo;
  struct stat info {};
  const int err = LeerDocumentoSeguro(QFile::encodeName(nombre).toStdString(), crudo, info);
  if (err == LECTURA_DEMASIADO_GRANDE) {
    ErrorArchivo(ConNombre(nombre, "El archivo «%1» es demasiado grande para abrirlo "
                                   "(el máximo es de 64 MB)."),
                 ERR_RUTA);
  }
  if (err == LECTURA_NO_REGULAR) {
    ErrorArchivo(ConNombre(nombre, "«%1» no es un archivo normal (es una tubería, un dispositivo "
                                   "o un socket), no un documento."),
                 ERR_RUTA);
  }
  if (err == EISDIR) ErrorArchivo(ConNombre(nombre, "«%1» es una carpeta, no un documento."), ERR_RUTA);
  if (err == ENOENT) {
    ErrorArchivo(ConNombre(nombre, "No se encontró el archivo «%1»."), ERR_ARCHIVO_NO_ENCONTRADO);
  }
  if (err != 0) {
    ErrorArchivo(ConNombre(nombre, "No se puede leer el archivo «%1»: ") +
                     QString::fromLocal8Bit(std::strerror(err)),
                 err == EACCES || err == EPERM ? ERR_PERMISO : ERR_RUTA);
  }
  return QByteArray(crudo.data(), static_cast<qsizetype>(crudo.size()));
}

DocumentoLeido LeerArchivoDocumento(const QString& nombre) {
  QFileInfo info(nombre);
  if (!info.exists()) {
    ErrorArchivo(ConNombre(nombre, "No se encontró el archivo «%1»."), ERR_ARCHIVO_NO_ENCONTRADO);
  }
  if (info.isDir()) {
    ErrorArchivo(ConNombre(nombre, "«%1» es una carpeta, no un documento."), ERR_RUTA);
  }
  if (info.size() > TAMANO_MAXIMO_DOCUMENTO) {
    ErrorArchivo(ConNombre(nombre, "El archivo «%1» es demasiado grande para abrirlo "
                                   "(el máximo es de 64 MB)."),
                 ERR_RUTA);
  }
  const QByteArray bytes = AbrirDocumentoSeguro(nombre);
  Codificacion c = DetectarCodificacion(bytes);
  QString texto = TextoDeBytes(bytes, c);
  qsizetype inicio = 0;
  while (inicio <= texto.size()) {
    qsizetype fin = texto.indexOf(QChar('\n'), inicio);
    if (fin < 0) fin = texto.size();
    if (fin - inicio > LINEA_MAXIMA_DOCUMENTO) {
      ErrorArchivo(ConNombre(nombre, "El archivo «%1» tiene líneas demasiado largas para "
                                     "mostrarlo (el máximo es de 250 000 caracteres por línea)."),
                   ERR_RUTA);
    }
    inicio = fin + 1;
  }
  return {texto, c};
}

void EscribirArchivoDocumento(const QString& nombre, const QString& texto,
                              Codificacion codificacion) {
  QByteArray bytes = BytesDeTexto(texto, codificacion);
  QSaveFile archivo(nombre);
  if (!archivo.open(QIODevice::WriteOnly)) {
    ErrorArchivo(ConNombre(nombre, "No se puede guardar el documento en «%1»: ") +
                     archivo.errorString(),
                 archivo.error() == QFileDevice::PermissionsError ? ERR_PERMISO : ERR_RUTA);
  }
  if (archivo.write(bytes) != bytes.size() || !archivo.commit()) {
    QString motivo = archivo.errorString();
    archivo.cancelWriting();
    ErrorArchivo(ConNombre(nombre, "No se puede guardar el documento en «%1»: ") + motivo, ERR_RUTA);
  }
}

}  // namespace orvanta
