// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit services the shell relies on: message boxes and the common
// file, print and font dialogs, plus running a modal dialog and starting a
// program. The window reaches them only through this interface, so tests can
// answer every dialog without a screen.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace orvanta {

// GuardarNoGuardarCancelar is the question about unsaved changes: its buttons
// «Guardar», «No guardar» and «Cancelar» answer Si, No and Cancelar.
enum class Botones { Aceptar, SiNo, SiNoCancelar, GuardarNoGuardarCancelar };
enum class Respuesta { Aceptar, Si, No, Cancelar };
enum class Icono { Ninguno, Critico, Exclamacion, Informacion };

class Servicios {
 public:
  virtual ~Servicios() = default;

  // Shows a message box; closing the box counts as Cancelar.
  virtual Respuesta Mensaje(QWidget* padre, const QString& texto, Botones botones, Icono icono,
                            const QString& titulo) = 0;

  // A question with buttons of its own, named as the answers they give
  // («Recuperar», «Descartar»); the first is the default. The index of the
  // button pressed, or `escape` when the box is closed.
  virtual int Pregunta(QWidget* padre, const QString& texto, const QStringList& botones, int escape,
                       Icono icono, const QString& titulo) = 0;

  // Asks for a whole number between `minimo` and `maximo`, starting at
  // `valor`; nothing when cancelled.
  virtual std::optional<int> PedirEntero(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                         int valor, int minimo, int maximo) = 0;

  // File dialogs: the full path of the chosen file, or nothing when cancelled.
  // `filtro` holds the filters separated by ";;"; the open dialog starts in
  // `carpeta`.
  virtual std::optional<QString> DialogoAbrir(QWidget* padre, const QString& titulo,
                                              const QString& filtro, const QString& carpeta) = 0;
  // Asks before overwriting an existing file.
  virtual std::optional<QString> DialogoGuardar(QWidget* padre, const QString& titulo,
                                                const QString& filtro,
                                                const QString& inicial) = 0;

  // Print dialog without page ranges; when `haySeleccion` it starts with
  // "selection" chosen, and printing to a PDF file proposes `archivoPdf`.
  // False when cancelled; the printer is then unusable.
  virtual bool DialogoImprimir(QWidget* padre, QPrinter& impresora, bool haySeleccion,
                               const QString& archivoPdf) = 0;

  // Font dialog starting at `inicial`; nothing when cancelled.
  virtual std::optional<QFont> DialogoFuente(QWidget* padre, const QFont& inicial,
                                             const QString& titulo) = 0;

  // Runs a dialog modally and returns its result code.
  virtual int EjecutarDialogo(QDialog& dialogo) = 0;

  // Starts a program (absolute path, no shell) without waiting for it.
  virtual bool IniciarPrograma(const QString& programa, const QStringList& argumentos) = 0;

  // Opens a web address in the desktop's browser.
  virtual bool AbrirDireccion(const QString& direccion) = 0;
};

}  // namespace orvanta
