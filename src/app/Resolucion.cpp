// SPDX-License-Identifier: GPL-3.0-or-later
// The solve worker.
#include "app/Resolucion.h"

#include <QThread>

#include "app/Documento.h"
#include "platform/Cancel.h"
#include "render/BloqueResultado.h"
#include "solver/Resolver.h"

namespace orvanta {

namespace {

std::function<void()>& PasoPrevio() {
  static std::function<void()> paso;
  return paso;
}

}  // namespace

void Resolucion::AntesDeResolver(std::function<void()> paso) { PasoPrevio() = std::move(paso); }

Resolucion::Resolucion(QObject* padre) : QObject(padre) {}

Resolucion::~Resolucion() {
  Cancelar();
  Esperar();
  delete hilo_;
}

bool Resolucion::Iniciar(const QString& texto, const Opciones& opciones) {
  if (activa_) return false;
  activa_ = true;
  cancelar_.store(false);
  hecho_.store(false);
  resultado_ = {};
  // The worker holds its own copy of the text (a QString is shared until
  // written, and the editor's document is never read by the worker).
  hilo_ = QThread::create([this, texto, opciones, paso = PasoPrevio()] {
    CancelScope alcance(&cancelar_);
    try {
      if (paso) paso();
      auto datos = std::make_shared<const orvanta::Resultado>(Resolver(TextoMotor(texto), opciones));
      resultado_.bloque = BloqueResultado(*datos);
      resultado_.datos = std::move(datos);
    } catch (...) {
      resultado_.error = std::current_exception();
    }
    hecho_.store(true);
  });
  // The engine's deepest nesting needs about 1 MB; leave room to spare.
  hilo_->setStackSize(16u * 1024 * 1024);
  // `finished` comes from the worker; the queued call runs here.
  connect(hilo_, &QThread::finished, this, [this] {
    if (activa_) emit Terminada();
  }, Qt::QueuedConnection);
  hilo_->start();
  return true;
}

void Resolucion::Esperar() {
  if (hilo_ != nullptr) hilo_->wait();
}

bool Resolucion::Recoger(Resultado& resultado) {
  if (!activa_ || hilo_ == nullptr || !hecho_.load()) return false;
  hilo_->wait();
  delete hilo_;
  hilo_ = nullptr;
  activa_ = false;
  resultado = std::move(resultado_);
  resultado_ = {};
  return true;
}

}  // namespace orvanta
