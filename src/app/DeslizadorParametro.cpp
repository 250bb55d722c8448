// SPDX-License-Identifier: GPL-3.0-or-later
// The slider of a parameter's value: its positions (the grid and the
// special values), the system with a value put in, the marks, the label
// and the buttons of the special values.
#include "app/DeslizadorParametro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "app/Documento.h"

namespace orvanta {

namespace {

// «3», «-7/2» as a double; nothing for any other text.
std::optional<double> LeerFraccion(const std::string& t) {
  // Any other character, such as a decimal separator or a letter, gives nothing, and the caller
  // falls back on the approximation. «-7/2» gives -3.5.
  if (t.empty() || t.find_first_not_of("-0123456789/") != std::string::npos) return std::nullopt;
  const std::size_t barra = t.find('/');
  const double p = std::strtod(t.substr(0, barra).c_str(), nullptr);
  const double q = barra == std::string::npos ? 1.0 : std::strtod(t.substr(barra + 1).c_str(), nullptr);
  // Covers «3/» as well, since strtod reads the empty denominator as 0.
  if (q == 0) return std::nullopt;
  return p / q;
}

// A decimal written with the solve's separator.
std::optional<double> LeerDecimal(std::string t, char separador) {
  std::replace(t.begin(), t.end(), separador, '.');
  char* fin = nullptr;
  const double v = std::strtod(t.c_str(), &fin);
  // Refuses a text with no number, one with anything left after it, and infinities or NaN, which
  // could not be sorted or put on a grid.
  if (fin == t.c_str() || *fin != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString Decimal(double v, char separador) {
  QString t = QString::number(v, 'g', 10);
  if (separador != '.') t.replace(QLatin1Char('.'), QLatin1Char(separador));
  return t;
}

bool DeIdentificador(char c) {
  // isalnum needs a non-negative value, and a plain char may be negative. Bytes from 0x80 up count
  // as part of a name, so accented or Greek letters do not end one.
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || u >= 0x80;
}

}  // namespace

// The index in the returned list is the slider's position, so the list must stay in ascending
// order: special values are gathered and sorted, then merged with the grid.
std::vector<ValorParametro> ValoresDelParametro(const std::vector<CasoDiscusion>& casos, char separador) {
  std::vector<ValorParametro> especiales;
  for (std::size_t c = 1; c < casos.size(); ++c) {
    const CasoDiscusion& k = casos[c];
    // Exact values (rational or a quadratic's roots, paired with their
    // approximations); a root of higher degree only by its approximation.
    const std::size_t n = std::max(k.valores.size(), k.aproximaciones.size());
    for (std::size_t i = 0; i < n; ++i) {
      ValorParametro v;
      v.especial = true;
      std::optional<double> d;
      if (i < k.valores.size()) {
        v.sustituto = k.valores[i];
        d = LeerFraccion(k.valores[i]);
        v.visible = TextoDeMotor(k.valores[i]);
      }
      // Reached when the exact text is no plain fraction. That text stays as the substitute, while
      // the approximation gives the place on the slider and is added to the label after «≈».
      if (!d && i < k.aproximaciones.size()) {
        d = LeerDecimal(k.aproximaciones[i], separador);
        if (v.sustituto.empty()) v.sustituto = k.aproximaciones[i];
        v.visible += (v.visible.isEmpty() ? QString() : QStringLiteral(" ≈ ")) + TextoDeMotor(k.aproximaciones[i]);
      }
      // Without a number there is no place for it in the order, so the value is left out.
      if (!d) continue;
      v.valor = *d;
      especiales.push_back(std::move(v));
    }
  }
  std::sort(especiales.begin(), especiales.end(),
            [](const ValorParametro& a, const ValorParametro& b) { return a.valor < b.valor; });

  // The grid: whole numbers a few units beyond the special values, in
  // tenths while the span is short, and about 200 steps when it is long.
  double bajo = -5, alto = 5;
  if (!especiales.empty()) {
    // Special values -1 and 2.5 give a range from -4 to 6.
    bajo = std::floor(especiales.front().valor) - 3;
    alto = std::ceil(especiales.back().valor) + 3;
  }
  const double amplitud = alto - bajo;
  // The loop counts in whole units of 1/divisor, so no rounding error builds up from step to step.
  const long divisor = amplitud <= 20 ? 10 : 1;
  // Exceeds 1 only for spans over 400, where divisor is already 1. Special values -500 and 500
  // span 1006, which gives a step of 6.
  const long paso = amplitud <= 400 ? 1 : static_cast<long>(std::ceil(amplitud / 200));
  // Rounding down to a multiple of the step keeps 0 on the grid whenever the range includes it:
  // -503 with step 6 starts at -504.
  const long desde = static_cast<long>(std::floor(bajo / paso)) * paso * divisor;
  const long hasta = static_cast<long>(std::ceil(alto * divisor));
  std::vector<ValorParametro> valores;
  std::size_t e = 0;
  for (long n = desde; n <= hasta; n += paso) {
    const double v = static_cast<double>(n) / static_cast<double>(divisor);
    // Special values up to this grid point go in first, which keeps the order.
    for (; e < especiales.size() && especiales[e].valor <= v + 1e-12; ++e) valores.push_back(especiales[e]);
    // The special value just added already stands for this point; a second position with the same
    // value would hide that it is special.
    if (!valores.empty() && valores.back().especial && std::fabs(valores.back().valor - v) < 1e-12) continue;
    ValorParametro g;
    g.valor = v;
    // Reduces the fraction: 15/10 has divisor 5 in common and becomes «3/2», 20/10 becomes «2»,
    // and 0 becomes «0».
    const long comun = std::gcd(n, divisor);
    g.sustituto = divisor == comun ? std::to_string(n / comun)
                                   : std::to_string(n / comun) + "/" + std::to_string(divisor / comun);
    g.visible = Decimal(v, separador);
    valores.push_back(std::move(g));
  }
  // A long step can end the grid before the last special value: from -504 by 6 up to 503 it stops
  // at 498, and 500 is added here.
  for (; e < especiales.size(); ++e) valores.push_back(especiales[e]);
  return valores;
}

std::string SustituirParametro(const Resultado& r, const std::string& valor) {
  const std::string& m = r.parametros.at(0);
  std::string texto;
  for (const std::string& ecuacion : r.ecuaciones) {
    std::string t;
    for (std::size_t i = 0; i < ecuacion.size();) {
      const bool inicio = i == 0 || !DeIdentificador(ecuacion[i - 1]);
      const std::size_t fin = i + m.size();
      // Only a whole name is replaced: with parameter m, «m*x + max» changes in its first letter
      // alone.
      if (inicio && ecuacion.compare(i, m.size(), m) == 0 && (fin == ecuacion.size() || !DeIdentificador(ecuacion[fin]))) {
        // The parentheses keep a sign or fraction together, as in 2*(-7/2). Jumping to `fin`
        // leaves the inserted text unscanned.
        t += "(" + valor + ")";
        i = fin;
      } else {
        t += ecuacion[i++];
      }
    }
    texto += t + "\r\n";
  }
  return texto;
}

void BarraMarcada::paintEvent(QPaintEvent* evento) {
  QSlider::paintEvent(evento);
  if (marcas_.empty() || maximum() <= minimum()) return;
  QStyleOptionSlider opcion;
  initStyleOption(&opcion);
  const QRect surco = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderGroove, this);
  const QRect asa = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, this);
  // The handle's centre travels the groove less one handle width, starting half a handle in. With
  // a groove of 200 and a handle of 20, marks fall between 10 and 190, right under the handle's
  // centre.
  const int recorrido = surco.width() - asa.width();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(palette().color(QPalette::Highlight));
  for (int posicion : marcas_) {
    const int x = surco.left() + asa.width() / 2 +
                  QStyle::sliderPositionFromValue(minimum(), maximum(), posicion, recorrido, opcion.upsideDown);
    const int y = height() - 1;
    const QPointF triangulo[3] = {QPointF(x, y - 6), QPointF(x - 4, y), QPointF(x + 4, y)};
    p.drawPolygon(triangulo, 3);
  }
}

DeslizadorParametro::DeslizadorParametro(QWidget* padre) : QWidget(padre) {
  rotulo_ = new QLabel(this);
  rotulo_->setObjectName(QStringLiteral("lblValorParametro"));
  barra_ = new BarraMarcada(Qt::Horizontal, this);
  barra_->setObjectName(QStringLiteral("sldParametro"));
  // Room below the groove for the triangles that paintEvent draws along the bottom edge.
  barra_->setMinimumHeight(barra_->sizeHint().height() + 8);
  rotulo_->setBuddy(barra_);
  botones_ = new QWidget(this);
  filaBotones_ = new QHBoxLayout(botones_);
  filaBotones_->setContentsMargins(0, 0, 0, 0);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(rotulo_);
  capas->addWidget(barra_);
  capas->addWidget(botones_);
  connect(barra_, &QSlider::valueChanged, this, [this] {
    // The label is renewed first, so that whoever receives Cambiado reads the new Texto().
    Rotular();
    emit Cambiado();
  });
}

void DeslizadorParametro::Preparar(const QString& nombre, std::vector<ValorParametro> valores) {
  nombre_ = nombre;
  valores_ = std::move(valores);
  // takeAt hands over the item but not its widget, so both are deleted; the stretch has no widget,
  // and deleting null does nothing.
  while (QLayoutItem* item = filaBotones_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  std::vector<int> marcas;
  QStringList especiales;
  int inicial = 0;
  for (int i = 0; i < static_cast<int>(valores_.size()); ++i) {
    const ValorParametro& v = valores_[static_cast<std::size_t>(i)];
    if (!v.especial) {
      // Position 0 is only a provisional start and gives way to the first generic value if it is
      // special. Ties keep the earlier one: when 0 itself is special, the slider starts at -0.1
      // rather than 0.1.
      if (std::fabs(v.valor) < std::fabs(valores_[static_cast<std::size_t>(inicial)].valor) ||
          valores_[static_cast<std::size_t>(inicial)].especial)
        inicial = i;
      continue;
    }
    marcas.push_back(i);
    const QString texto = nombre_ + QStringLiteral(" = ") + v.visible;
    especiales << texto;
    auto* boton = new QToolButton(botones_);
    boton->setText(texto);
    boton->setToolTip(QStringLiteral("Lleva el parámetro a este valor especial"));
    // The captured index fits the present valores_ only, which is why the buttons are rebuilt on
    // each call.
    connect(boton, &QToolButton::clicked, barra_, [this, i] { barra_->setValue(i); });
    filaBotones_->addWidget(boton);
  }
  filaBotones_->addStretch();
  botones_->setVisible(!marcas.empty());
  barra_->Marcas(marcas);
  barra_->setAccessibleName(QStringLiteral("Valor de %1").arg(nombre_));
  barra_->setAccessibleDescription(especiales.isEmpty() ? QString()
                                                        : QStringLiteral("Valores especiales: ") + especiales.join(QStringLiteral("; ")));
  // Keeps setRange and setValue from emitting Cambiado while the slider is being prepared; the
  // label is therefore renewed by hand below.
  const QSignalBlocker bloqueo(barra_);
  barra_->setRange(0, std::max(0, static_cast<int>(valores_.size()) - 1));
  barra_->setPageStep(10);
  barra_->setValue(inicial);
  Rotular();
}

QString DeslizadorParametro::Texto() const { return rotulo_->text(); }

int DeslizadorParametro::Posicion(double v) const {
  for (std::size_t i = 0; i < valores_.size(); ++i)
    if (std::fabs(valores_[i].valor - v) < 1e-9) return static_cast<int>(i);
  return -1;
}

void DeslizadorParametro::Rotular() {
  // Actual() would throw on an empty list.
  if (valores_.empty()) return rotulo_->clear();
  const ValorParametro& v = Actual();
  rotulo_->setText(QStringLiteral("%1 = %2%3").arg(nombre_, v.visible,
                                                    v.especial ? QStringLiteral(" (valor especial)") : QString()));
}

}  // namespace orvanta
