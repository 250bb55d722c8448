// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the program's help pages (HTML files of the "Ayuda"
// folder) with a contents list, a search field and a page view.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace orvanta {

class VentanaAyuda : public QWidget {
  Q_OBJECT

 public:
  // `carpeta` holds the pages; their order is the order of their file names.
  explicit VentanaAyuda(const QString& carpeta, QWidget* padre = nullptr);

  void MostrarContenido();
  void MostrarBusqueda();
  // Fills the result list with the pages that contain every word of `texto`
  // (upper/lower case and accents ignored).
  void Buscar(const QString& texto);
  void AbrirPagina(int indice, const QString& resaltar = QString());

  QTabWidget* pestanas;
  QListWidget* lstContenido;
  QLineEdit* txtBuscar;
  QListWidget* lstResultados;
  QTextBrowser* visor;

 private:
  struct Pagina {
    QString archivo;
    QString titulo;
    QString texto;  // plain text, folded for searching
  };
  QString carpeta_;
  QList<Pagina> paginas_;
};

// Folds a text for searching: lower case, accents dropped.
QString PlegarTexto(const QString& texto);

}  // namespace orvanta
