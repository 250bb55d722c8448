// SPDX-License-Identifier: GPL-3.0-or-later
// Step-by-step solving and the check of a solution. Both solve on the
// worker as «Resolver» does; instead of the result block, the steps go to
// the panel «Pasos» (and into the document only on «Insertar en el
// documento»), or the values asked for are checked against the system.
#include <QAction>
#include <QDir>
#include <QPrinter>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

#include "app/Ajustes.h"
#include "app/Documento.h"
#include "app/EditorTexto.h"
#include "app/PanelPasos.h"
#include "app/Resolucion.h"
#include "app/frmComprobar.h"
#include "app/frmMain.h"
#include "methods/Comprobacion.h"
#include "render/TextoPasos.h"

namespace orvanta {

namespace {

// The method and «Pasos con fracciones» are kept in the settings as soon as
// they change.
const QString kClaveMetodo = QStringLiteral("Pasos/Metodo");
const QString kClaveFracciones = QStringLiteral("Pasos/Fracciones");

}  // namespace

// Restores the saved choices first and connects guardar afterwards, so that loading the settings
// does not write them back. The panel starts hidden.
void frmMain::CrearPanelPasos() {
  {
    std::unique_ptr<QSettings> s(AbrirAjustes());
    // A missing or unknown name yields no method, and the menu actions then keep the state they
    // had.
    const auto metodo = MetodoDeNombre(s->value(kClaveMetodo).toString().toStdString());
    if (metodo) MetodoPasos(*metodo);
    mnPasosFracciones->setChecked(s->value(kClaveFracciones, false).toBool());
  }
  // Saves the current state of the menu, not the action that fired. One change of method can
  // toggle two actions and so write twice; the last write sees the final state.
  auto guardar = [this] {
    std::unique_ptr<QSettings> s(AbrirAjustes());
    s->setValue(kClaveMetodo, QLatin1String(NombreMetodo(MetodoPasos())));
    s->setValue(kClaveFracciones, mnPasosFracciones->isChecked());
  };
  for (QAction* a : mnMetodosPasos) connect(a, &QAction::toggled, this, guardar);
  connect(mnPasosFracciones, &QAction::toggled, this, guardar);
  panelPasos_ = new PanelPasos(this);
  addDockWidget(Qt::RightDockWidgetArea, panelPasos_);
  panelPasos_->hide();
  // A method chosen in the panel is copied to the menu before solving, because
  // mnResolverPasos_Click takes the method from the menu actions. During a solve the choice is not
  // acted on.
  connect(panelPasos_, &PanelPasos::MetodoCambiado, this, [this] {
    ConManejador([this] {
      if (Resolviendo()) return;
      MetodoPasos(panelPasos_->MetodoElegido());
      mnResolverPasos_Click();
    });
  });
  // ConManejador wraps the slot's work because Qt does not support exceptions that escape from a
  // slot into its event loop.
  connect(panelPasos_, &PanelPasos::InsertarPedido, this, [this] { ConManejador([this] { InsertarPasos(); }); });
  connect(panelPasos_, &PanelPasos::ImprimirPedido, this, [this] { ConManejador([this] { ImprimirPasos(); }); });
}

// The menu is the only store of the method: each action carries its Metodo as an integer in
// data(). With no action checked the answer is Gauss.
Metodo frmMain::MetodoPasos() const {
  for (QAction* a : mnMetodosPasos)
    if (a->isChecked()) return static_cast<Metodo>(a->data().toInt());
  return Metodo::Gauss;
}

// Visits each action, so the one for m is checked and the others are unchecked.
void frmMain::MetodoPasos(Metodo m) {
  for (QAction* a : mnMetodosPasos) a->setChecked(static_cast<Metodo>(a->data().toInt()) == m);
}

// The request has to be placed in resolucion_ before mnResolver_Click starts the worker. The steps
// come back in the result, where TerminarResolucion finds them and calls MostrarPasos.
void frmMain::mnResolverPasos_Click() {
  if (Resolviendo()) return;
  resolucion_->PedirPasos(MetodoPasos(), mnPasosFracciones->isChecked());
  mnResolver_Click();
}

// Runs an ordinary solve with comprobarPedido_ set, which makes TerminarResolucion call
// ComprobarCon instead of inserting the block.
void frmMain::mnComprobar_Click() {
  if (Resolviendo()) return;
  comprobarPedido_ = true;
  mnResolver_Click();
  // If the solve did not start, TerminarResolucion will not clear the flag, and the next plain
  // solve would open the check dialog.
  if (!Resolviendo()) comprobarPedido_ = false;
}

void frmMain::MostrarPasos(std::shared_ptr<const Resultado> datos, std::shared_ptr<const Pasos> pasos) {
  panelPasos_->Mostrar(std::move(datos), std::move(pasos));
}

void frmMain::InsertarPasos() {
  const std::string texto = panelPasos_->ParaDocumento();
  // Without steps there is nothing to insert, and during a solve the document must not change.
  if (texto.empty() || Resolviendo()) return;
  // One edit at the end of the document: one «Deshacer» removes it.
  Edit->SelStart(Edit->document()->characterCount() - 1);
  QTextCursor c = Edit->textCursor();
  c.beginEditBlock();
  c.insertText(TextoDeMotor(texto));
  c.endEditBlock();
  Edit->setTextCursor(c);
  Edit->ensureCursorVisible();
}

void frmMain::ImprimirPasos() {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setDocName(QStringLiteral("pasos"));
  const QString pdf = QDir(CarpetaDocumento()).filePath(QStringLiteral("pasos.pdf"));
  if (!servicios_.DialogoImprimir(this, impresora, false, pdf)) return;
  QTextDocument documento;
  // The steps are laid out in a temporary document, so printing touches neither the editor nor the
  // panel.
  documento.setHtml(panelPasos_->Html());
  documento.print(&impresora);
  // print() returns nothing, so a failure is read from the printer's state afterwards.
  if (impresora.printerState() == QPrinter::Error) MostrarError(QStringLiteral("No se pudieron imprimir los pasos."));
}

void frmMain::ComprobarCon(const std::shared_ptr<const Resultado>& datos) {
  std::vector<std::string> nombres;
  // OrdenColumnas gives column indices, not names: with incognitas {y, x} and the order 1, 0 the
  // dialog asks for x, then y.
  for (std::int32_t c : OrdenColumnas(*datos)) nombres.push_back(datos->incognitas[static_cast<std::size_t>(c)]);
  frmComprobar dialogo(nombres, this);
  if (servicios_.EjecutarDialogo(dialogo) != QDialog::Accepted) return;
  const Comprobacion k = Comprobar(*datos, dialogo.Valores(), datos->separador);
  std::string lineas;
  for (const auto& e : k.ecuaciones) lineas += TextoEcuacionComprobada(e) + "\r\n";
  // A point that is one of infinitely many solutions also satisfies the system, so both verdicts
  // get the information icon.
  const bool bien = k.veredicto == Comprobacion::Veredicto::Solucion ||
                    k.veredicto == Comprobacion::Veredicto::UnaDeInfinitas;
  servicios_.Mensaje(this, TextoDeMotor(lineas + "\r\n" + TextoVeredicto(k)), Botones::Aceptar,
                     bien ? Icono::Informacion : Icono::Exclamacion, QStringLiteral("Comprobar una solución"));
}

}  // namespace orvanta
