// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON writer that the solve's JSON and the steps' JSON share: members
// and items with their commas, texts converted to UTF-8 string literals.
#pragma once

#include <string>
#include <vector>

#include "methods/Pasos.h"
#include "render/Json.h"

namespace orvanta::json {

// Products written «*» instead of the middle dot.
inline std::string Expr(std::string s) {
  for (char& c : s)
    if (c == '\xB7') c = '*';
  return s;
}

class Escritor {
 public:
  // Members of an object or items of an array: the comma before each but
  // the first.
  Escritor& Abrir(char c) {
    Coma();
    t_ += c;
    primero_ = true;
    return *this;
  }
  Escritor& Cerrar(char c) {
    t_ += c;
    primero_ = false;
    return *this;
  }
  Escritor& Clave(const char* k) {
    Coma();
    t_ += '"';
    t_ += k;
    t_ += "\":";
    primero_ = true;
    return *this;
  }
  // A string already written as JSON (escapes included).
  Escritor& Crudo(const char* json) {
    Coma();
    t_ += json;
    return *this;
  }
  Escritor& Texto(const std::string& cp1252) {
    Coma();
    t_ += CadenaJson(cp1252);
    return *this;
  }
  Escritor& Numero(long long v) {
    Coma();
    t_ += std::to_string(v);
    return *this;
  }
  Escritor& Logico(bool b) {
    Coma();
    t_ += b ? "true" : "false";
    return *this;
  }
  Escritor& Nulo() {
    Coma();
    t_ += "null";
    return *this;
  }
  Escritor& Racional_(const Racional& q) { return Texto(TextoNumero(q)); }
  Escritor& Matriz_(const Matriz& a) {
    Abrir('[');
    for (const auto& f : a) {
      Abrir('[');
      for (const Racional& q : f) Racional_(q);
      Cerrar(']');
    }
    return Cerrar(']');
  }
  Escritor& Textos(const std::vector<std::string>& v) {
    Abrir('[');
    for (const std::string& s : v) Texto(Expr(s));
    return Cerrar(']');
  }
  std::string Fin() { return t_ + "\n"; }

 private:
  void Coma() {
    if (!primero_) t_ += ',';
    primero_ = false;
  }
  std::string t_;
  bool primero_ = true;
};

// A decimal comma between two digits written as «.» (the case texts and
// approximations of a discussion carry the solve's separator).
inline std::string ConPunto(std::string s, char sep) {
  if (sep == '.') return s;
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == sep && s[i - 1] >= '0' && s[i - 1] <= '9' && s[i + 1] >= '0' && s[i + 1] <= '9') s[i] = '.';
  return s;
}

// «inicial», «enteros», «eliminacion»…
const char* NombreClase(ClaseEtapa c);
// The steps as the member «pasos» of the object being written.
void EscribirPasos(Escritor& w, const Pasos& p);

}  // namespace orvanta::json
