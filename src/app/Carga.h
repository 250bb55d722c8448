// SPDX-License-Identifier: GPL-3.0-or-later
// Carga: reads and decodes one document on a worker thread, so the window
// never waits on a file. The worker owns its copy of the name and hands
// back the decoded text (or the error), and what made the file look like
// something other than text, which the window asks about before it shows
// anything.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <exception>

#include "app/Documento.h"

class QThread;

namespace orvanta {

class Carga : public QObject {
  Q_OBJECT

 public:
  explicit Carga(QObject* padre = nullptr);
  ~Carga() override;

  // False while another load runs.
  bool Iniciar(const QString& nombre);
  bool Activa() const { return activa_; }
  // The result is thrown away when it comes.
  void Cancelar() { cancelar_.store(true); }
  bool Cancelada() const { return cancelar_.load(); }
  QString Nombre() const { return nombre_; }

  struct Resultado {
    DocumentoLeido leido;
    Rareza rareza = Rareza::Ninguna;
    std::exception_ptr error;
  };
  // Takes the outcome once the worker has ended; false before.
  bool Recoger(Resultado& resultado);

 signals:
  void Terminada();

 private:
  QThread* hilo_ = nullptr;
  QString nombre_;
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> hecho_{false};
  bool activa_ = false;
  Resultado resultado_;
};

}  // namespace orvanta
