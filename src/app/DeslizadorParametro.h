// SPDX-License-Identifier: GPL-3.0-or-later
// DeslizadorParametro: the value of the one parameter of a discussion, for
// the geometric panel. The slider's positions are a grid of round values
// around the special values with those values themselves put in between,
// so that the keys and the buttons under it reach each exactly; the slider
// marks them. Each position has the text that stands for the parameter in
// the system, exact (a fraction or the value as the discussion wrote it).
#pragma once

#include <QSlider>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "solver/Resultado.h"

class QHBoxLayout;
class QLabel;

namespace orvanta {

struct ValorParametro {
  double valor = 0.0;
  std::string sustituto;  // the text put in parentheses for the parameter
  QString visible;        // as the label shows it
  bool especial = false;
};

// The positions for a discussion by the parameter whose special values (its
// cases after the first) are in `casos`, `separador` writing the decimals.
std::vector<ValorParametro> ValoresDelParametro(const std::vector<CasoDiscusion>& casos, char separador);

// The system of `r` (a discussion by one parameter) with the parameter
// replaced by `valor` in parentheses: one equation a line, CR LF.
std::string SustituirParametro(const Resultado& r, const std::string& valor);

// A slider that marks some of its positions under the groove.
class BarraMarcada : public QSlider {
  Q_OBJECT

 public:
  using QSlider::QSlider;
  void Marcas(std::vector<int> posiciones) {
    marcas_ = std::move(posiciones);
    update();
  }
  const std::vector<int>& Marcas() const { return marcas_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::vector<int> marcas_;
};

class DeslizadorParametro : public QWidget {
  Q_OBJECT

 public:
  explicit DeslizadorParametro(QWidget* padre = nullptr);

  // The parameter `nombre` and its positions; starts at the generic value
  // nearest 0.
  void Preparar(const QString& nombre, std::vector<ValorParametro> valores);

  BarraMarcada* Barra() const { return barra_; }
  const ValorParametro& Actual() const { return valores_.at(static_cast<std::size_t>(barra_->value())); }
  const std::vector<ValorParametro>& Valores() const { return valores_; }
  // «m = 1,5», and « (valor especial)» after a special value.
  QString Texto() const;
  // The position of the first value equal to `v`, or -1.
  int Posicion(double v) const;

 signals:
  void Cambiado();

 private:
  void Rotular();

  QString nombre_;
  std::vector<ValorParametro> valores_;
  QLabel* rotulo_;
  BarraMarcada* barra_;
  QWidget* botones_;
  QHBoxLayout* filaBotones_;
};

}  // namespace orvanta
