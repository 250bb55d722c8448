// SPDX-License-Identifier: GPL-3.0-or-later
// The translator in front of Qt's Spanish: key names, «archivo» for
// «fichero», and the file dialog's words that Qt's translation lacks.
#include "app/Traducciones.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvanta {

namespace {

// Spanish keyboards' own labels; the names Qt's translation spells out in
// full («Control+Mayúsculas+S», «Escape», «Retorno») are the ones replaced.
const QHash<QString, QString>& Teclas() {
  static const QHash<QString, QString> teclas = {
      {QStringLiteral("Ctrl"), QStringLiteral("Ctrl")},
      {QStringLiteral("Shift"), QStringLiteral("Mayús")},
      {QStringLiteral("Alt"), QStringLiteral("Alt")},
      {QStringLiteral("Esc"), QStringLiteral("Esc")},
      {QStringLiteral("Return"), QStringLiteral("Intro")},
      {QStringLiteral("Enter"), QStringLiteral("Intro")},
      {QStringLiteral("Del"), QStringLiteral("Supr")},
      {QStringLiteral("Ins"), QStringLiteral("Insert")},
      {QStringLiteral("Home"), QStringLiteral("Inicio")},
      {QStringLiteral("End"), QStringLiteral("Fin")},
      {QStringLiteral("PgUp"), QStringLiteral("Re Pág")},
      {QStringLiteral("PgDown"), QStringLiteral("Av Pág")},
      {QStringLiteral("Backspace"), QStringLiteral("Retroceso")},
      {QStringLiteral("Tab"), QStringLiteral("Tab")},
      {QStringLiteral("Space"), QStringLiteral("Espacio")},
  };
  return teclas;
}

// Words of the file dialog and its icon provider that Qt's translation
// leaves in English.
const QHash<QString, QString>& Archivos() {
  static const QHash<QString, QString> palabras = {
      {QStringLiteral("Folder"), QStringLiteral("Carpeta")},
      {QStringLiteral("File Folder"), QStringLiteral("Carpeta")},
      {QStringLiteral("Drive"), QStringLiteral("Unidad")},
      {QStringLiteral("File"), QStringLiteral("Archivo")},
      {QStringLiteral("%1 File"), QStringLiteral("Archivo %1")},
      {QStringLiteral("Shortcut"), QStringLiteral("Acceso directo")},
      {QStringLiteral("Unknown"), QStringLiteral("Desconocido")},
  };
  return palabras;
}

// «fichero» -> «archivo», keeping the capital (both are masculine, so the
// rest of the sentence stays right).
QString SinFichero(QString t) {
  t.replace(QStringLiteral("fichero"), QStringLiteral("archivo"));
  t.replace(QStringLiteral("Fichero"), QStringLiteral("Archivo"));
  t.replace(QStringLiteral("FICHERO"), QStringLiteral("ARCHIVO"));
  return t;
}

class TraductorOrvanta : public QTranslator {
 public:
  explicit TraductorOrvanta(QObject* padre) : QTranslator(padre) {
    qt_.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                    int n) const override {
    const QString fuente = QString::fromUtf8(texto);
    if (qstrcmp(contexto, "QShortcut") == 0) {
      const QString tecla = NombreTecla(fuente);
      if (!tecla.isEmpty()) return tecla;
    }
    const QString t = qt_.translate(contexto, texto, desambiguacion, n);
    if (!t.isEmpty()) return SinFichero(t);
    if (qstrcmp(contexto, "QAbstractFileIconProvider") == 0 || qstrcmp(contexto, "QFileSystemModel") == 0 ||
        qstrcmp(contexto, "QFileDialog") == 0) {
      const auto p = Archivos().constFind(fuente);
      if (p != Archivos().constEnd()) return *p;
    }
    return {};
  }

 private:
  QTranslator qt_;
};

}  // namespace

QString NombreTecla(const QString& nombreQt) { return Teclas().value(nombreQt); }

void InstalarTraducciones() {
  static bool instaladas = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (instaladas || app == nullptr) return;
  instaladas = true;
  QCoreApplication::installTranslator(new TraductorOrvanta(app));
}

}  // namespace orvanta
