// SPDX-License-Identifier: GPL-3.0-or-later
// The document-loading worker.
#include "app/Carga.h"

#include <QThread>

namespace orvanta {

Carga::Carga(QObject* padre) : QObject(padre) {}

Carga::~Carga() {
  Cancelar();
  if (hilo_ != nullptr) {
    hilo_->wait();
    delete hilo_;
  }
}

bool Carga::Iniciar(const QString& nombre) {
  if (activa_) return false;
  activa_ = true;
  nombre_ = nombre;
  cancelar_.store(false);
  hecho_.store(false);
  resultado_ = {};
  hilo_ = QThread::create([this, nombre] {
    try {
      // The question about strange bytes is the window's: here they are
      // only noted, and the reading goes on.
      resultado_.leido = LeerArchivoDocumento(nombre, [this](Rareza r) { resultado_.rareza = r; });
    } catch (...) {
      resultado_.error = std::current_exception();
    }
    hecho_.store(true);
  });
  connect(hilo_, &QThread::finished, this, [this] {
    if (activa_) emit Terminada();
  }, Qt::QueuedConnection);
  hilo_->start();
  return true;
}

bool Carga::Recoger(Resultado& resultado) {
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
