// SPDX-License-Identifier: GPL-3.0-or-later
// The services of the running program, built on Qt's own dialogs.
#pragma once

#include "app/Servicios.h"

namespace orvanta {

// Implements the Servicios interface on Qt, so callers holding a Servicios reference reach the
// message box, the file, print and font dialogs, and the launching of programs and addresses
// through virtual calls. The class keeps no data of its own: the parent widget, texts and starting
// values arrive with the call, and an empty optional stands for no chosen value.
class ServiciosQt : public Servicios {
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
};

}  // namespace orvanta
