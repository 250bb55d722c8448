// SPDX-License-Identifier: GPL-3.0-or-later
// An independent numeric reading of expression texts, for checking that a
// simplification keeps the value of what it simplifies. Input texts are
// read as the calculator's grammar reads them (signs bind below "^", «-a^2»
// is (-a)^2); results as its text model means them, where a leading sign
// belongs to the whole term or factor («-x^2» is -(x^2), as the rules
// write the opposite of x^2). "^" groups to the right. Every name gets a value of its own (by its lower-case spelling),
// reads Pi and e as the calculator's constants, and gives up (nullopt) on
// anything else: function calls, bad syntax, values that leave the double
// range or a power without a real value.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "numbers/CUtil.h"
#include "platform/NumberText.h"

namespace fuzz {

class Evaluador {
 public:
  // `semilla` chooses the values of the names (positive, away from 0 and 1).
  enum class Lectura { Gramatica, Resultado };
  Evaluador(std::string texto, char sep, unsigned semilla, Lectura lectura)
      : s_(std::move(texto)), sep_(sep), semilla_(semilla), lectura_(lectura) {}

  // The value, and in Escala() the largest magnitude met on the way (the
  // size of the rounding a correct simplification may leave).
  std::optional<long double> Valor() {
    i_ = 0;
    escala_ = 0;
    profundidad_ = 0;
    long double v = 0;
    if (!Expresion(v)) return std::nullopt;
    Blancos();
    if (i_ != s_.size()) return std::nullopt;
    return v;
  }
  long double Escala() const { return escala_; }

  // Fixed values for names (by lower-case spelling) instead of the chosen
  // ones; a name missing from them makes the reading give up.
  void Valores(const std::map<std::string, long double>* valores) { valores_ = valores; }
  static std::string Minusculas(std::string n) {
    for (char& ch : n) ch = Minuscula(ch);
    return n;
  }

 private:
  std::string s_;
  char sep_;
  unsigned semilla_;
  Lectura lectura_;
  std::size_t i_ = 0;
  long double escala_ = 0;
  int profundidad_ = 0;
  orvanta::CUtil util_;
  const std::map<std::string, long double>* valores_ = nullptr;

  bool Anota(long double& v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e300L) return false;
    if (std::fabs(v) > escala_) escala_ = std::fabs(v);
    return true;
  }
  void Blancos() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool Es(char c) {
    Blancos();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool Expresion(long double& v) {
    if (!Termino(v)) return false;
    for (;;) {
      const bool mas = Es('+');
      if (!mas && !Es('-')) return true;
      long double w;
      if (!Termino(w)) return false;
      v = mas ? v + w : v - w;
      if (!Anota(v)) return false;
    }
  }
  bool Termino(long double& v) {
    if (!Factor(v)) return false;
    for (;;) {
      const bool por = Es('*') || Es('\xB7');
      if (!por && !Es('/')) return true;
      long double w;
      if (!Factor(w)) return false;
      if (!por && w == 0) return false;
      v = por ? v * w : v / w;
      if (!Anota(v)) return false;
    }
  }
  bool Factor(long double& v) {
    if (++profundidad_ > 200) return false;
    if (lectura_ == Lectura::Resultado) {
      bool negativo = false;
      for (;;) {
        if (Es('-')) negativo = !negativo;
        else if (!Es('+')) break;
      }
      bool ok = Primario(v);
      if (ok && Es('^')) {
        long double w;
        ok = Factor(w) && Potencia(v, w);
      }
      if (negativo) v = -v;
      --profundidad_;
      return ok;
    }
    bool ok = Signo(v);
    if (ok && Es('^')) {
      long double w;
      ok = Factor(w) && Potencia(v, w);
    }
    --profundidad_;
    return ok;
  }
  // Powers in doubles, as the calculator takes them: a base or exponent
  // that underflows to 0 there («1E-308^2») must count as 0 here too.
  bool Potencia(long double& v, long double w) {
    const double b = static_cast<double>(v), e = static_cast<double>(w);
    if (b < 0 && std::floor(e) != e) return false;
    if (b == 0 && e <= 0) return false;
    v = std::pow(b, e);
    return Anota(v);
  }
  bool Signo(long double& v) {
    if (Es('+')) return Signo(v);
    if (Es('-')) {
      if (!Signo(v)) return false;
      v = -v;
      return true;
    }
    return Primario(v);
  }
  bool Primario(long double& v) {
    Blancos();
    if (Es('(')) {
      if (++profundidad_ > 200 || !Expresion(v) || !Es(')')) return false;
      --profundidad_;
      return true;
    }
    if (i_ >= s_.size()) return false;
    const unsigned char c = static_cast<unsigned char>(s_[i_]);
    if (c >= '0' && c <= '9') return Numero(v);
    if (!util_.EsAlfa_Char(c)) return false;
    std::size_t j = i_;
    while (j < s_.size() && (util_.EsAlfaNum_Char(static_cast<unsigned char>(s_[j])) || s_[j] == '_')) ++j;
    std::string nombre = s_.substr(i_, j - i_);
    i_ = j;
    for (char& ch : nombre) ch = Minuscula(ch);
    Blancos();
    if (i_ < s_.size() && s_[i_] == '(') return false;  // a function call
    if (nombre == "pi") v = 3.14159265358979L;
    else if (nombre == "e") v = 2.71828182845905L;
    else if (valores_) {
      const auto it = valores_->find(nombre);
      if (it == valores_->end()) return false;
      v = it->second;
    } else v = ValorDeNombre(nombre);
    return Anota(v);
  }
  // digits [sep digits] [E|e|D|d [+|-] digits], as the calculator writes.
  bool Numero(long double& v) {
    std::size_t j = i_;
    auto digitos = [&] {
      const std::size_t k = j;
      while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j;
      return j > k;
    };
    digitos();
    if (j + 1 < s_.size() && s_[j] == sep_ && s_[j + 1] >= '0' && s_[j + 1] <= '9') {
      ++j;
      digitos();
    }
    if (j < s_.size() && (s_[j] == 'E' || s_[j] == 'e' || s_[j] == 'D' || s_[j] == 'd')) {
      std::size_t k = j + 1;
      if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
      if (k < s_.size() && s_[k] >= '0' && s_[k] <= '9') {
        j = k;
        digitos();
      }
    }
    try {
      v = orvanta::value(s_.substr(i_, j - i_), sep_);
    } catch (...) {
      return false;
    }
    i_ = j;
    return Anota(v);
  }
  static char Minuscula(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char>(c + 32);
    return ch;
  }
  long double ValorDeNombre(const std::string& n) const {
    unsigned h = 2166136261u ^ semilla_;
    for (unsigned char c : n) h = (h ^ c) * 16777619u;
    // 1.25 .. 4.75 in steps of 0.25: exact, positive, not 0 or 1.
    return 1.25L + 0.25L * static_cast<long double>(h % 15);
  }
};

}  // namespace fuzz
