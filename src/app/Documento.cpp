// Reading and writing documents.
#include "app/Documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <string>

#include "platform/Error.h"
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

QString TextoDeBytes(const QByteArray& bytes) {
  QString texto;
  texto.reserve(bytes.size());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      if (i + 1 < n && bytes[i + 1] == '\n') ++i;
      texto.append(QChar('\n'));
    } else if (b == '\n') {
      texto.append(QChar('\n'));
    } else {
      texto.append(QChar(Cp1252ToUnicode(b)));
    }
  }
  return texto;
}

QByteArray BytesDeTexto(const QString& texto) {
  std::string bytes = TextoMotor(texto);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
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
  return TextoDeBytes(bytes);
}

QString LeerArchivoDocumento(const QString& nombre) {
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
  QFile archivo(nombre);
  if (!archivo.open(QIODevice::ReadOnly)) {
    ErrorArchivo(ConNombre(nombre, "No se puede leer el archivo «%1»: ") + archivo.errorString(),
                 archivo.error() == QFileDevice::PermissionsError ? ERR_PERMISO : ERR_RUTA);
  }
  QByteArray bytes = archivo.read(TAMANO_MAXIMO_DOCUMENTO + 1);
  if (archivo.error() != QFileDevice::NoError) {
    ErrorArchivo(ConNombre(nombre, "No se puede leer el archivo «%1»: ") + archivo.errorString(),
                 ERR_RUTA);
  }
  if (bytes.size() > TAMANO_MAXIMO_DOCUMENTO) {
    ErrorArchivo(ConNombre(nombre, "El archivo «%1» es demasiado grande para abrirlo "
                                   "(el máximo es de 64 MB)."),
                 ERR_RUTA);
  }
  return TextoDeBytes(bytes);
}

void EscribirArchivoDocumento(const QString& nombre, const QString& texto) {
  QByteArray bytes = BytesDeTexto(texto);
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
