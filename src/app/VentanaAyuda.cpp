// SPDX-License-Identifier: GPL-3.0-or-later
// The help window.
#include "app/VentanaAyuda.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace orvanta {

// Loads the help pages of a folder into paginas_ once, at construction, and lets the reader browse
// and search them. A page's position in paginas_ is its identity throughout: the contents row, the
// number stored in a search result and the argument of AbrirPagina are the same index. Page texts
// and search words both pass through PlegarTexto, so they compare equal whatever their accents or
// case. Pages reached by links or history come back through the viewer's sourceChanged signal,
// which moves the contents selection to match.
QString PlegarTexto(const QString& texto) {
  QString d = texto.normalized(QString::NormalizationForm_D);
  QString r;
  r.reserve(d.size());
  for (QChar c : d) {
    // Decomposition has split an accented letter into its base and a mark, so dropping the mark
    // leaves the base: «Á» becomes A plus U+0301 and ends as «a». The tilde of «ñ» is such a mark
    // too, so «año» folds to «ano».
    if (c.category() == QChar::Mark_NonSpacing) continue;
    r.append(c.toCaseFolded());
  }
  return r;
}

VentanaAyuda::VentanaAyuda(const QString& carpeta, QWidget* padre)
    : QWidget(padre, Qt::Window), carpeta_(carpeta) {
  setObjectName(QStringLiteral("VentanaAyuda"));
  setWindowTitle(QStringLiteral("Ayuda de Orvanta"));
  // Closing destroys the window, so it must live on the heap and a plain pointer to it must not be
  // used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(900, 620);

  QDir dir(carpeta);
  // The contents page first, then the others in the order of their names.
  QStringList archivos =
      dir.entryList({QStringLiteral("*.html")}, QDir::Files | QDir::Readable, QDir::Name);
  // Position 0 is what the Inicio button and the first display open. Without an index.html the
  // first name in order takes that place.
  if (archivos.removeOne(QStringLiteral("index.html"))) archivos.prepend(QStringLiteral("index.html"));
  static const QRegularExpression titulo(QStringLiteral("<title>(.*)</title>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
  for (const QString& a : archivos) {
    QFile f(dir.filePath(a));
    // An unreadable file gets no entry, so from here on indices refer to paginas_ and not to
    // archivos.
    if (!f.open(QIODevice::ReadOnly)) continue;
    QString html = QString::fromUtf8(f.readAll());
    QRegularExpressionMatch m = titulo.match(html);
    // The document turns the HTML into plain text, so a search does not match tag names or
    // attributes.
    QTextDocument doc;
    doc.setHtml(html);
    paginas_.append({a, m.hasMatch() ? m.captured(1).trimmed() : a,
                     PlegarTexto(doc.toPlainText())});
  }

  lstContenido = new QListWidget;
  lstContenido->setObjectName(QStringLiteral("lstContenido"));
  lstContenido->setSpacing(2);
  for (const Pagina& p : paginas_) lstContenido->addItem(p.titulo);
  txtBuscar = new QLineEdit;
  txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
  txtBuscar->setPlaceholderText(QStringLiteral("Palabras que buscar"));
  txtBuscar->setClearButtonEnabled(true);
  lstResultados = new QListWidget;
  lstResultados->setObjectName(QStringLiteral("lstResultados"));

  auto* busqueda = new QWidget;
  auto* vb = new QVBoxLayout(busqueda);
  vb->addWidget(new QLabel(QStringLiteral("&Buscar:"), busqueda));
  // Item 0 is the label just added; making the field its buddy lets the label's mnemonic move the
  // focus there.
  static_cast<QLabel*>(vb->itemAt(0)->widget())->setBuddy(txtBuscar);
  vb->addWidget(txtBuscar);
  vb->addWidget(lstResultados, 1);

  pestanas = new QTabWidget;
  pestanas->setObjectName(QStringLiteral("pestanas"));
  pestanas->addTab(lstContenido, QStringLiteral("&Contenido"));
  pestanas->addTab(busqueda, QStringLiteral("B&uscar"));

  visor = new QTextBrowser;
  visor->setObjectName(QStringLiteral("visor"));
  // Relative links and images in the pages are looked up in the help folder.
  visor->setSearchPaths({carpeta});
  visor->setOpenExternalLinks(true);

  auto* barra = new QToolBar;
  QAction* atras = barra->addAction(QStringLiteral("◀ Atrás"));
  QAction* adelante = barra->addAction(QStringLiteral("Adelante ▶"));
  QAction* inicio = barra->addAction(QStringLiteral("Inicio"));
  atras->setEnabled(false);
  adelante->setEnabled(false);
  connect(atras, &QAction::triggered, visor, &QTextBrowser::backward);
  connect(adelante, &QAction::triggered, visor, &QTextBrowser::forward);
  connect(inicio, &QAction::triggered, this, [this] { AbrirPagina(0); });
  connect(visor, &QTextBrowser::backwardAvailable, atras, &QAction::setEnabled);
  connect(visor, &QTextBrowser::forwardAvailable, adelante, &QAction::setEnabled);

  auto* derecha = new QWidget;
  auto* vd = new QVBoxLayout(derecha);
  vd->setContentsMargins(0, 0, 0, 0);
  vd->addWidget(barra);
  vd->addWidget(visor, 1);

  auto* division = new QSplitter;
  division->addWidget(pestanas);
  division->addWidget(derecha);
  division->setStretchFactor(1, 1);
  division->setSizes({250, 650});
  auto* todo = new QHBoxLayout(this);
  todo->setContentsMargins(4, 4, 4, 4);
  todo->addWidget(division);

  connect(lstContenido, &QListWidget::currentRowChanged, this, [this](int fila) {
    // The row is -1 when the list has no current item.
    if (fila >= 0) AbrirPagina(fila);
  });
  connect(txtBuscar, &QLineEdit::textChanged, this, &VentanaAyuda::Buscar);
  connect(lstResultados, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    AbrirPagina(item->data(Qt::UserRole).toInt(), txtBuscar->text());
  });
  connect(lstResultados, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AbrirPagina(item->data(Qt::UserRole).toInt(), txtBuscar->text());
  });
  connect(visor, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    QString archivo = url.fileName();
    for (int i = 0; i < paginas_.size(); ++i) {
      if (paginas_[i].archivo == archivo) {
        // Without the blocker the row change would call AbrirPagina, which reloads the page by its
        // bare file name and loses the position of a link such as page.html#part.
        QSignalBlocker b(lstContenido);
        lstContenido->setCurrentRow(i);
      }
    }
  });

  // The search tab puts the cursor in its field, however it is reached.
  connect(pestanas, &QTabWidget::currentChanged, this, [this](int indice) {
    // Index 1 is the search tab, by the order of the addTab calls above.
    if (indice == 1) txtBuscar->setFocus();
  });
  // Escape closes the window, as in a dialog.
  auto* cerrar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  cerrar->setObjectName(QStringLiteral("atajoCerrar"));
  connect(cerrar, &QShortcut::activated, this, &QWidget::close);

  if (!paginas_.isEmpty()) AbrirPagina(0);
}

void VentanaAyuda::MostrarContenido() {
  pestanas->setCurrentIndex(0);
  lstContenido->setFocus();
}

void VentanaAyuda::MostrarBusqueda() {
  pestanas->setCurrentIndex(1);
  // Clearing a filled field emits textChanged, which runs Buscar with an empty text and empties
  // the results.
  txtBuscar->clear();
  // Needed even with the currentChanged handler, which does not run when the search tab was
  // already in front.
  txtBuscar->setFocus();
}

// Words match as pieces of the folded text, in any order: «Matriz INV» becomes «matriz» and «inv»
// and finds a page containing «inversa de la matriz».
void VentanaAyuda::Buscar(const QString& texto) {
  lstResultados->clear();
  const QStringList palabras =
      PlegarTexto(texto).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  // With no words the loop below would accept every page, so a blank search leaves the list empty.
  if (palabras.isEmpty()) return;
  for (int i = 0; i < paginas_.size(); ++i) {
    bool todas = true;
    for (const QString& p : palabras) {
      if (!paginas_[i].texto.contains(p)) {
        todas = false;
        break;
      }
    }
    if (todas) {
      auto* item = new QListWidgetItem(paginas_[i].titulo, lstResultados);
      item->setData(Qt::UserRole, i);
    }
  }
  if (lstResultados->count() == 0) {
    auto* item = new QListWidgetItem(QStringLiteral("No se ha encontrado nada."), lstResultados);
    // The notice cannot be selected or activated, and its index of -1 would be turned away by
    // AbrirPagina.
    item->setFlags(Qt::NoItemFlags);
    item->setData(Qt::UserRole, -1);
  }
}

void VentanaAyuda::AbrirPagina(int indice, const QString& resaltar) {
  // Covers the -1 of the notice row and the Inicio button when no page was loaded.
  if (indice < 0 || indice >= paginas_.size()) return;
  visor->setSource(QUrl::fromLocalFile(QDir(carpeta_).filePath(paginas_[indice].archivo)));
  QString palabra = resaltar.trimmed().section(QLatin1Char(' '), 0, 0);
  if (!palabra.isEmpty()) {
    // The search runs forward from the cursor, so it has to start at the top to cover the whole
    // page. Only the first word typed is looked for.
    visor->moveCursor(QTextCursor::Start);
    visor->find(palabra);
  }
}

}  // namespace orvanta
