// SPDX-License-Identifier: GPL-3.0-or-later
// Resolucion: one solve on a worker thread. The worker gets a copy of the
// text and of the options and owns everything it uses (its own solver, its
// own separator); it hands back the solve's immutable data and the result
// block. The interface thread keeps running and hears of the end through
// Terminada. Cancelar sets the flag that the engine checks at its safe
// points (it then raises error 18), so a cancelled solve ends soon and
// changes nothing.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "solver/Resultado.h"

class QThread;

namespace orvanta {

class Resolucion : public QObject {
  Q_OBJECT

 public:
  explicit Resolucion(QObject* padre = nullptr);
  ~Resolucion() override;

  // Starts solving `texto` (the editor's text, converted on the worker)
  // with `opciones`; false when a solve is running.
  bool Iniciar(const QString& texto, const Opciones& opciones);
  // From Iniciar until Terminada has been delivered.
  bool Activa() const { return activa_; }
  void Cancelar() { cancelar_.store(true); }
  // Blocks until the worker has ended (the result is then ready; Terminada
  // is still delivered through the event loop unless Recoger runs first).
  void Esperar();

  // The outcome of the last solve: its data and result block, or the error
  // it raised.
  struct Resultado {
    std::shared_ptr<const orvanta::Resultado> datos;
    std::string bloque;
    std::exception_ptr error;
  };
  // Takes the outcome once the worker has ended and marks the solve finished;
  // false when there is nothing to take.
  bool Recoger(Resultado& resultado);

  // For tests: a step that every worker runs inside its cancellation scope
  // just before the solve (it may wait and call CheckCancel), so that a test
  // can hold a solve open for as long as it needs, however fast the engine
  // is. Empty by default; set it only while no solve runs.
  static void AntesDeResolver(std::function<void()> paso);

 signals:
  void Terminada();

 private:
  QThread* hilo_ = nullptr;
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> hecho_{false};
  bool activa_ = false;
  Resultado resultado_;
};

}  // namespace orvanta
