// SPDX-License-Identifier: GPL-3.0-or-later
// The window's adapter to the document layer: QString and QByteArray in,
// the layer's codecs, line ends and messages underneath.
#include "app/Documento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>
#include <string>
#include <string_view>

#include "document/FinesDeLinea.h"
#include "platform/Error.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Carries documents between the disk, the editor and the engine: text in the editor has LF line
// ends, while bytes to be saved and text for the engine get CR LF. Reading goes from the raw bytes
// through detection of the encoding to the decoded text; saving encodes the text and replaces the
// file as a whole. Both sides return a signature of the bytes on disk, so the two can be compared.
// Failures of the document layer leave here as an Error whose message is put together in
// LanzarComoError.
std::u16string_view Utf16(const QString& texto) {
  return {reinterpret_cast<const char16_t*>(texto.utf16()), static_cast<std::size_t>(texto.size())};
}

// Borrows the array's buffer, as Utf16 does with the string's, so the argument must outlive the
// view and stay unchanged meanwhile.
std::string_view Vista(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string Ruta(const QString& nombre) { return QFile::encodeName(nombre).toStdString(); }

[[noreturn]] void Lanzar(const QString& mensaje, std::int32_t numero) {
  throw Error(numero, PLATFORM_SOURCE, FromUtf16(Utf16(mensaje)));
}

}  // namespace

void LanzarComoError(const ErrorArchivo& e, const QString& nombre, const QString& anadido) {
  QString mensaje = QString::fromStdString(e.Antes());
  // The name is set between the two halves of the message only when the error carries a path, and
  // it comes from the QString, not from the encoded path.
  if (!e.Ruta().empty()) mensaje += QDir::toNativeSeparators(nombre);
  mensaje += QString::fromStdString(e.Despues()) + QLatin1Char('.');
  if (!anadido.isEmpty()) mensaje += QLatin1Char(' ') + anadido;
  Lanzar(mensaje, e.Numero());
}

QString TextoDeBytes(const QByteArray& bytes, Codificacion codificacion) {
  // LeerArchivoDocumento counts on LF alone when it measures the lines.
  return QString::fromStdU16String(ConFinDeLinea(DecodificarUtf16(Vista(bytes), codificacion), FinDeLinea::Lf));
}

QByteArray BytesDeTexto(const QString& texto, Codificacion codificacion) {
  std::string bytes = CodificarUtf16(ConFinDeLinea(Utf16(texto), FinDeLinea::CrLf), codificacion);
  if (codificacion == Codificacion::Utf8ConBom) bytes.insert(0, BOM_UTF8);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool CabeEn1252(const QString& texto) { return LineasQueNoCaben(Utf16(texto), Codificacion::Cp1252).empty(); }

std::string TextoMotor(const QString& texto) {
  return CodificarUtf16(ConFinDeLinea(Utf16(texto), FinDeLinea::CrLf), Codificacion::Cp1252);
}

QString TextoDeMotor(const std::string& texto) {
  return QString::fromStdU16String(ConFinDeLinea(ToUtf16(texto), FinDeLinea::Lf));
}

QByteArray AbrirDocumentoSeguro(const QString& nombre, Huella* huella) {
  // Opened only as a regular file, without blocking (a named pipe waits
  // for a writer for ever) and never past the maximum.
  try {
    const std::string bytes = LeerBytes(Ruta(nombre), huella, Vigia{});
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } catch (const ErrorArchivo& e) {
    // Has to throw, since this path returns no value.
    LanzarComoError(e, nombre);
  }
}

// std::hash promises equal results only within one run of the program, so a signature is not fit
// to be stored.
std::size_t FirmaDe(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }
std::size_t FirmaDe(const QByteArray& bytes) { return FirmaDe(Vista(bytes)); }

DocumentoLeido LeerArchivoDocumento(const QString& nombre, const std::function<void(Rareza)>& aceptarRareza) {
  Huella huella;
  const QByteArray bytes = AbrirDocumentoSeguro(nombre, &huella);
  const Rareza rareza = RarezaDe(Vista(bytes));
  // The callback can stop the opening by throwing; if it returns, reading goes on. Without one,
  // the oddity is only reported in the result.
  if (rareza != Rareza::Ninguna && aceptarRareza) aceptarRareza(rareza);
  const Codificacion c = DetectarCodificacion(Vista(bytes));
  QString texto = TextoDeBytes(bytes, c);
  qsizetype inicio = 0;
  // `<=` also visits the empty line after a final line break, and an empty text once.
  while (inicio <= texto.size()) {
    qsizetype fin = texto.indexOf(QChar('\n'), inicio);
    if (fin < 0) fin = texto.size();
    // Counts UTF-16 units; a line of exactly the maximum still passes.
    if (fin - inicio > LINEA_MAXIMA_DOCUMENTO) {
      LanzarComoError(ErrorArchivo("No se puede abrir «", Ruta(nombre),
                                   "»: tiene líneas de más de 250 000 caracteres, demasiado largas "
                                   "para mostrarlas"),
                      nombre);
    }
    inicio = fin + 1;
  }
  // The signature is taken from the raw bytes, before decoding and the change of line ends.
  return {texto, c, huella, FirmaDe(bytes), rareza};
}

std::size_t EscribirArchivoDocumento(const QString& nombre, const QString& texto,
                                     Codificacion codificacion) {
  const std::string ruta = Ruta(nombre);
  auto fallo = [&](int err, const QString& motivoQt) {
    // The system's own reason, when nothing better is known, as a phrase
    // like those of the table («operación no permitida»).
    QString motivo = motivoQt;
    if (!motivo.isEmpty()) motivo[0] = motivo[0].toLower();
    while (motivo.endsWith(QLatin1Char('.'))) motivo.chop(1);
    // A known error number takes precedence; Qt's own wording serves only when there is none.
    const std::string causa = err != 0 ? CausaArchivo(err) : motivo.toStdString();
    LanzarComoError(ErrorArchivo("No se puede guardar el documento en «", ruta, "»: " + causa, err), nombre,
                    QString::fromStdString(ConsejoGuardar(err)));
  };
  // A folder, a pipe or a device at the name (or at the end of its links)
  // is never replaced by a file.
  if (const int destino = ComprobarDestino(ruta); destino != 0) fallo(destino, QString());
  QByteArray bytes = BytesDeTexto(texto, codificacion);
  // QSaveFile writes to a temporary file that commit() puts in place of the document, so a failed
  // save leaves the old contents as they were.
  QSaveFile archivo(nombre);
  if (!archivo.open(QIODevice::WriteOnly)) fallo(DiagnosticarEscritura(ruta), archivo.errorString());
  if (archivo.write(bytes) != bytes.size() || !archivo.commit()) {
    // Copied before cancelWriting, so that the message gives the reason of the failed write or
    // commit.
    const QString motivo = archivo.errorString();
    archivo.cancelWriting();
    fallo(DiagnosticarEscritura(ruta), motivo);
  }
  return FirmaDe(bytes);
}

}  // namespace orvanta
