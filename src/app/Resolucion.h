// SPDX-License-Identifier: GPL-3.0-or-later
// Resolucion: one solve on a worker thread. The worker gets a copy of the
// text and is the only user of the solver until it ends; the interface
// thread keeps running and hears of the end through Terminada. Cancelar sets
// the flag that the engine checks at its safe points (it then raises error
// 18), so a cancelled solve ends soon and changes nothing.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <string>

class QThread;

namespace orvanta {

class CSistLin;

class Resolucion : public QObject {
  Q_OBJECT

 public:
  Resolucion(CSistLin& solver, QObject* padre = nullptr);
  ~Resolucion() override;

  // Starts solving `texto` (the editor's text, converted on the worker);
  // false when a solve is running.
  bool Iniciar(const QString& texto);
  // From Iniciar until Terminada has been delivered.
  bool Activa() const { return activa_; }
  void Cancelar() { cancelar_.store(true); }
  // Blocks until the worker has ended (the result is then ready; Terminada
  // is still delivered through the event loop unless Recoger runs first).
  void Esperar();

  // The outcome of the last solve: its result block, or the error it raised.
  struct Resultado {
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
  CSistLin& solver_;
  QThread* hilo_ = nullptr;
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> hecho_{false};
  bool activa_ = false;
  Resultado resultado_;
};

}  // namespace orvanta
