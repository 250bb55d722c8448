// SPDX-License-Identifier: GPL-3.0-or-later
// A recursive-descent reader of linear expressions over exact rationals.
#include "Forma.h"

#include <cctype>
#include <stdexcept>

namespace tabla {

namespace {

// Turns a text into a linear form in one pass, evaluating as it reads without building a tree.
// Control descends from sums to products, powers and signed atoms, and parentheses go back up to
// the sum; each level returns a Forma that its caller combines. All levels share the position i_,
// which moves only forward. Stored coefficients are kept non-zero, so an empty «coef» means a
// constant, and products, divisors and powers rely on that to refuse anything that is not linear.
class Lectura {
 public:
  Lectura(const std::string& t, const std::map<std::string, int>& libres) : t_(t), libres_(libres) {}

  Forma Todo() {
    Forma f = Suma();
    Blancos();
    // Suma stops quietly at what it cannot continue with, so leftovers such as the «)» of «1)» are
    // detected only here.
    if (i_ != t_.size()) Fallo("sobra texto");
    return f;
  }

 private:
  [[noreturn]] void Fallo(const std::string& que) const {
    throw std::runtime_error(que + " en «" + t_.substr(0, 80) + "» (posición " + std::to_string(i_ + 1) + ")");
  }
  void Blancos() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Si(char c) {
    Blancos();
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  static void Sumar(Forma& a, const Forma& b, int signo) {
    a.constante += signo * b.constante;
    for (const auto& [k, v] : b.coef) {
      // operator[] creates a missing coefficient as 0, and one that cancels is erased: x3 - x3
      // leaves an empty map, that is, a constant.
      mpq_class& c = a.coef[k];
      if (signo > 0) c += v;
      else c -= v;
      if (c == 0) a.coef.erase(k);
    }
  }
  static void Escalar(Forma& a, const mpq_class& q) {
    a.constante *= q;
    for (auto it = a.coef.begin(); it != a.coef.end();) {
      it->second *= q;
      // Scaling by 0 erases every coefficient, and erase returns the next valid iterator.
      it = it->second == 0 ? a.coef.erase(it) : std::next(it);
    }
  }

  Forma Suma() {
    Forma f = Producto();
    for (;;) {
      if (Si('+')) Sumar(f, Producto(), 1);
      else if (Si('-')) Sumar(f, Producto(), -1);
      else return f;
    }
  }

  Forma Producto() {
    Forma f = Potencia();
    for (;;) {
      if (Si('*')) {
        Forma g = Potencia();
        // One of the two factors must be constant: it scales the other, whichever side it is on.
        // Two forms with unknowns would give a quadratic term.
        if (f.coef.empty()) {
          Escalar(g, f.constante);
          f = std::move(g);
        } else if (g.coef.empty()) {
          Escalar(f, g.constante);
        } else {
          Fallo("producto de incógnitas");
        }
      } else if (Si('/')) {
        Forma g = Potencia();
        if (!g.coef.empty() || g.constante == 0) Fallo("divisor no constante o nulo");
        // Operators are applied from left to right, so 1/5*x3 is (1/5)*x3, whereas 1/(5*x3) is
        // refused as a non-constant divisor.
        Escalar(f, 1 / g.constante);
      } else {
        return f;
      }
    }
  }

  Forma Potencia() {
    Forma base = Unario();
    if (!Si('^')) return base;
    Forma e = Unario();
    // Base and exponent must both be constants, and the exponent an integer that fits in a long.
    if (!base.coef.empty() || !e.coef.empty() || e.constante.get_den() != 1 || !e.constante.get_num().fits_slong_p())
      Fallo("potencia no entera");
    long k = e.constante.get_num().get_si();
    mpq_class r = 1, b = base.constante;
    if (k < 0) {
      if (b == 0) Fallo("división por cero");
      // A negative exponent inverts the base first: 2^-2 becomes (1/2)^2 = 1/4. The test for 0
      // avoids an inversion by zero, and exponent 0 leaves r at 1.
      b = 1 / b;
      k = -k;
    }
    for (; k > 0; --k) r *= b;
    Forma f;
    f.constante = r;
    return f;
  }

  Forma Unario() {
    if (Si('-')) {
      Forma f = Unario();
      Escalar(f, -1);
      return f;
    }
    if (Si('+')) return Unario();
    if (Si('(')) {
      Forma f = Suma();
      if (!Si(')')) Fallo("falta «)»");
      return f;
    }
    Blancos();
    if (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.')) return Numero();
    if (i_ < t_.size() && (std::isalpha(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_')) return Nombre();
    Fallo("se esperaba un número o una incógnita");
  }

  Forma Numero() {
    std::string cifras;
    long decimales = 0;
    bool punto = false;
    for (; i_ < t_.size(); ++i_) {
      const char c = t_[i_];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        cifras += c;
        if (punto) ++decimales;
      } else if (c == '.' && !punto) {
        punto = true;
      } else {
        break;
      }
    }
    if (cifras.empty()) Fallo("número sin cifras");
    // The digits are gathered without the point, and the exponent makes up for it: 2.50E-1 gives
    // 250 with exponent -2 - 1 = -3, so 250/1000 = 1/4 exactly.
    long exponente = -decimales;
    if (i_ < t_.size() && (t_[i_] == 'E' || t_[i_] == 'e')) {
      std::size_t fin = 0;
      exponente += std::stol(t_.substr(i_ + 1), &fin);
      // Skips the E and the characters that stol reports as used, sign included.
      i_ += 1 + fin;
    }
    mpz_class potencia;
    mpz_ui_pow_ui(potencia.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponente)));
    Forma f;
    f.constante = mpq_class(mpz_class(cifras));
    if (exponente >= 0) f.constante *= potencia;
    else f.constante /= potencia;
    return f;
  }

  Forma Nombre() {
    const std::size_t inicio = i_;
    while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '_')) ++i_;
    const auto it = libres_.find(t_.substr(inicio, i_ - inicio));
    if (it == libres_.end()) Fallo("«" + t_.substr(inicio, i_ - inicio) + "» no es una incógnita libre");
    Forma f;
    f.coef[it->second] = 1;
    return f;
  }

  // Text and map are held by reference, so both must outlive the reader; LeerForma uses it up
  // within one expression.
  const std::string& t_;
  const std::map<std::string, int>& libres_;
  std::size_t i_ = 0;
};

}  // namespace

Forma LeerForma(const std::string& texto, const std::map<std::string, int>& libres) {
  return Lectura(texto, libres).Todo();
}

}  // namespace tabla
