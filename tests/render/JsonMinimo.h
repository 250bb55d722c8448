// SPDX-License-Identifier: GPL-3.0-or-later
// A strict little JSON reader for the tests (RFC 8259: objects, arrays,
// strings with escapes, numbers, true, false, null). It throws on anything
// else, trailing text included, so a test that parses output checks that
// it is valid JSON.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta::prueba {

// Parses a JSON text in one pass into a tree of values that tests look up by key or position. Leer
// makes a reader over the text, Valor reads one value and calls itself for nested ones, and Cadena
// reads both keys and string values. They share the index i_, which stays on the first unread
// character, so each step starts where the last one stopped. In the tree, tipo says which of the
// other fields holds the data.
struct Json {
  enum class Tipo { Nulo, Logico, Numero, Cadena, Lista, Objeto } tipo = Tipo::Nulo;
  bool logico = false;
  std::string texto;  // a number's or a string's text (UTF-8)
  std::vector<Json> lista;
  // Sorted by key, so the order of the members in the text is lost.
  std::map<std::string, Json> objeto;

  // Throws on a value that is not an object as well as on a missing key; Tiene asks without
  // throwing.
  const Json& operator[](const std::string& k) const {
    const auto i = objeto.find(k);
    if (tipo != Tipo::Objeto || i == objeto.end()) throw std::runtime_error("no key " + k);
    return i->second;
  }
  const Json& operator[](std::size_t i) const { return lista.at(i); }
  bool Tiene(const std::string& k) const { return objeto.count(k) != 0; }
};

class LectorJson {
 public:
  static Json Leer(const std::string& s) {
    LectorJson l(s);
    Json v = l.Valor();
    // Blanks after the value are skipped first, so a final line break does not count as trailing
    // text.
    l.Blancos();
    if (l.i_ != s.size()) throw std::runtime_error("trailing text");
    return v;
  }

 private:
  explicit LectorJson(const std::string& s) : s_(s) {}
  [[noreturn]] void Falla(const char* m) const { throw std::runtime_error(std::string(m) + " at " + std::to_string(i_)); }
  void Blancos() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  void Esperar(char c) {
    Blancos();
    if (i_ >= s_.size() || s_[i_] != c) Falla("expected char");
    ++i_;
  }
  Json Valor() {
    Blancos();
    if (i_ >= s_.size()) Falla("end");
    Json v;
    const char c = s_[i_];
    if (c == '{') {
      v.tipo = Json::Tipo::Objeto;
      ++i_;
      Blancos();
      // Past the last character s_[i_] reads as '\0', which matches no bracket or comma, so a cut
      // text ends in a Falla further on.
      if (s_[i_] == '}') return ++i_, v;
      while (true) {
        Blancos();
        const std::string k = Cadena();
        // Checked before the value is stored, since the map would silently replace the earlier
        // one.
        if (v.objeto.count(k)) Falla("duplicate key");
        Esperar(':');
        v.objeto[k] = Valor();
        Blancos();
        // After a comma Cadena must find a quote, so {"a":1,} fails.
        if (s_[i_] == ',') { ++i_; continue; }
        Esperar('}');
        return v;
      }
    }
    if (c == '[') {
      v.tipo = Json::Tipo::Lista;
      ++i_;
      Blancos();
      if (s_[i_] == ']') return ++i_, v;
      while (true) {
        v.lista.push_back(Valor());
        Blancos();
        if (s_[i_] == ',') { ++i_; continue; }
        Esperar(']');
        return v;
      }
    }
    if (c == '"') {
      v.tipo = Json::Tipo::Cadena;
      v.texto = Cadena();
      return v;
    }
    for (const char* p : {"true", "false", "null"})
      if (s_.compare(i_, std::char_traits<char>::length(p), p) == 0) {
        i_ += std::char_traits<char>::length(p);
        v.tipo = p[0] == 'n' ? Json::Tipo::Nulo : Json::Tipo::Logico;
        v.logico = p[0] == 't';
        return v;
      }
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const std::size_t ini = i_;
    auto dig = [&] { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; };
    if (s_[i_] == '-') ++i_;
    if (!dig()) Falla("bad value");
    // A leading 0 ends the integer part: in 01 the 1 is left unread, and the caller rejects it.
    if (s_[i_] == '0') ++i_; else while (dig()) ++i_;
    if (i_ < s_.size() && s_[i_] == '.') { ++i_; if (!dig()) Falla("bad fraction"); while (dig()) ++i_; }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (!dig()) Falla("bad exponent");
      while (dig()) ++i_;
    }
    v.tipo = Json::Tipo::Numero;
    v.texto = s_.substr(ini, i_ - ini);
    return v;
  }
  std::string Cadena() {
    if (i_ >= s_.size() || s_[i_] != '"') Falla("expected string");
    ++i_;
    std::string t;
    while (true) {
      if (i_ >= s_.size()) Falla("unterminated string");
      const auto c = static_cast<unsigned char>(s_[i_++]);
      if (c == '"') return t;
      if (c < 0x20) Falla("control character in string");
      if (c != '\\') { t += static_cast<char>(c); continue; }
      // at() throws if the text ends right after the backslash.
      const char e = s_.at(i_++);
      switch (e) {
        case '"': case '\\': case '/': t += e; break;
        case 'b': t += '\b'; break;
        case 'f': t += '\f'; break;
        case 'n': t += '\n'; break;
        case 'r': t += '\r'; break;
        case 't': t += '\t'; break;
        case 'u': {
          const unsigned cp = static_cast<unsigned>(std::stoul(s_.substr(i_, 4), nullptr, 16));
          i_ += 4;
          if (cp >= 0xD800 && cp < 0xE000) Falla("surrogates not expected here");
          // UTF-8 in one, two or three bytes: 00E9 gives C3 A9, and 20AC gives E2 82 AC.
          if (cp < 0x80) t += static_cast<char>(cp);
          else if (cp < 0x800) { t += static_cast<char>(0xC0 | (cp >> 6)); t += static_cast<char>(0x80 | (cp & 63)); }
          else { t += static_cast<char>(0xE0 | (cp >> 12)); t += static_cast<char>(0x80 | ((cp >> 6) & 63)); t += static_cast<char>(0x80 | (cp & 63)); }
          break;
        }
        default: Falla("bad escape");
      }
    }
  }
  // A reference, not a copy: the text must outlive the reader, while the returned Json owns its
  // strings.
  const std::string& s_;
  std::size_t i_ = 0;
};

}  // namespace orvanta::prueba
