// SPDX-License-Identifier: GPL-3.0-or-later
// Test double of the shell's services: records every message box and
// answers every dialog from queues the test fills. A request nobody
// prepared an answer for is recorded as a fault and answered "cancel".
// GuardiaModal fails a test (instead of letting it hang) when a real modal
// dialog opens.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/Servicios.h"

namespace orvanta {

class EditorTexto;
class frmMain;

struct MensajeMostrado {
  QString texto;
  Botones botones;
  Icono icono;
  QString titulo;
};

class ServiciosPrueba : public Servicios {
 public:
  Respuesta Mensaje(QWidget* padre, const QString& texto, Botones botones, Icono icono,
                    const QString& titulo) override;
  std::optional<QString> DialogoAbrir(QWidget* padre, const QString& titulo,
                                      const QString& filtro, const QString& carpeta) override;
  std::optional<QString> DialogoGuardar(QWidget* padre, const QString& titulo,
                                        const QString& filtro, const QString& inicial) override;
  bool DialogoImprimir(QWidget* padre, QPrinter& impresora, bool haySeleccion,
                       const QString& archivoPdf) override;
  std::optional<QFont> DialogoFuente(QWidget* padre, const QFont& inicial,
                                     const QString& titulo) override;
  int EjecutarDialogo(QDialog& dialogo) override;
  bool IniciarPrograma(const QString& programa, const QStringList& argumentos) override;
  bool AbrirDireccion(const QString& direccion) override;

  // Answers to Sí/No/Cancelar boxes, in order (OK-only boxes need none).
  QList<Respuesta> respuestas;
  // Answers of the open and save dialogs; nullopt = cancelled.
  QList<std::optional<QString>> abrir;
  QList<std::optional<QString>> guardar;
  // Prepares the printer when the print dialog is "accepted"; unset = fault.
  std::function<bool(QPrinter&, bool haySeleccion)> imprimir;
  // Answers of the font dialog; nullopt = cancelled.
  QList<std::optional<QFont>> fuentes;
  // Plays the user of a modal dialog and returns its result code.
  std::function<int(QDialog&)> dialogo;
  bool iniciarDevuelve = true;

  // What was asked.
  QList<MensajeMostrado> mensajes;
  QStringList titulos;           // titles of the file, font dialogs
  QStringList filtros;
  QString inicialGuardar;        // proposed file name of the last save dialog
  QString carpetaAbrir;          // start folder of the last open dialog
  QString archivoPdf;            // PDF name the last print dialog proposed
  QStringList direcciones;       // web addresses opened
  QFont fuenteInicial;
  bool seleccionImprimir = false;
  QStringList programas;
  QStringList faltas;            // requests nobody answered

  void Limpiar();
};

// Watches for real modal windows; closes any it sees and remembers it.
class GuardiaModal : public QObject {
 public:
  GuardiaModal();
  QStringList vistas;

 private:
  QTimer timer_;
};

// Window, services and guard for one test; settings are read from and
// written to the temporary location the test program set up.
struct Banco {
  Banco();
  ~Banco();
  ServiciosPrueba svc;
  GuardiaModal guardia;
  std::unique_ptr<frmMain> ventana;
  // Faults to report at the end of a test (unanswered requests, real dialogs).
  QString Faltas() const;
};

// Sends the settings of every test program to a fresh temporary folder.
void AjustesTemporales();

// The window's parts, found by their object names (a missing one fails the
// check that uses it with a null pointer, and is reported here).
template <typename T>
T* Parte(QObject& ventana, const char* nombre) {
  T* p = ventana.findChild<T*>(QString::fromUtf8(nombre));
  if (p == nullptr) qWarning("no hay ninguna parte llamada %s", nombre);
  return p;
}
EditorTexto* Editor(frmMain& ventana);
QAction* Accion(frmMain& ventana, const char* nombre);

// Runs «Resolver» and waits until the solve has ended; false when it did
// not end within `ms` milliseconds.
bool Resolver(frmMain& ventana, int ms = 120000);

}  // namespace orvanta
