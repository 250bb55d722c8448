// SPDX-License-Identifier: GPL-3.0-or-later
// The pull parser of the JSON answer: only what the checks need is kept,
// every other field is skipped.
#include "Json.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tabla {

namespace {

// A check's verdict that stops the reading (not a fault of the document).
struct Rechazo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads straight from the stream with one character of lookahead, given back by ungetc, so memory
// depends on the longest string kept and not on the size of the document. Syntax errors are thrown
// as std::runtime_error.
class Lector {
 public:
  explicit Lector(std::FILE* f) : f_(f) {}

  // Skips blanks and returns the next character without consuming it, or EOF. The other methods
  // decide by it what comes next.
  int Ver() {
    int c;
    while ((c = getc_unlocked(f_)) == ' ' || c == '\n' || c == '\r' || c == '\t') {
    }
    if (c != EOF) ungetc(c, f_);
    return c;
  }
  void Esperar(char c) {
    if (Ver() != c || getc_unlocked(f_) != c) throw std::runtime_error(std::string("se esperaba «") + c + "»");
  }
  // Consumes «c» when it comes next.
  bool Si(char c) {
    if (Ver() != c) return false;
    getc_unlocked(f_);
    return true;
  }

  std::string Cadena() {
    Esperar('"');
    std::string s;
    // Bytes outside escapes are copied as they come, so UTF-8 text passes through unchanged.
    for (int c; (c = getc_unlocked(f_)) != '"';) {
      if (c == EOF) throw std::runtime_error("cadena sin terminar");
      if (c == '\\') {
        c = getc_unlocked(f_);
        switch (c) {
          case 'n': s += '\n'; break;
          case 't': s += '\t'; break;
          case 'r': s += '\r'; break;
          case 'b': s += '\b'; break;
          case 'f': s += '\f'; break;
          case 'u': Unicode(s); break;
          case EOF: throw std::runtime_error("cadena sin terminar");
          // Covers the quote, the backslash and the slash, which stand for themselves after a
          // backslash.
          default: s += static_cast<char>(c);
        }
      } else {
        s += static_cast<char>(c);
      }
    }
    return s;
  }

  // A number, true, false or null, as written.
  std::string Escalar() {
    Ver();
    std::string s;
    for (int c; (c = getc_unlocked(f_)) != EOF;) {
      if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        // The delimiter goes back to the stream because the enclosing object or list still has to
        // see its comma or closing bracket.
        ungetc(c, f_);
        break;
      }
      s += static_cast<char>(c);
    }
    if (s.empty()) throw std::runtime_error("se esperaba un valor");
    return s;
  }

  // Consumes one whole value of any kind, recursing into objects and lists, so that the stream is
  // left at the following comma or bracket. Strings are parsed and not just skimmed, since they
  // may contain brackets or escaped quotes.
  void Saltar() {
    const int c = Ver();
    if (c == '"') {
      Cadena();
    } else if (c == '{' || c == '[') {
      const char cierre = c == '{' ? '}' : ']';
      Esperar(static_cast<char>(c));
      if (Si(cierre)) return;
      do {
        if (cierre == '}') {
          Cadena();
          Esperar(':');
        }
        Saltar();
      } while (Si(','));
      Esperar(cierre);
    } else {
      Escalar();
    }
  }

  // Calls campo(clave) for each key of an object; campo reads the value.
  template <class F>
  void Objeto(F campo) {
    Esperar('{');
    if (Si('}')) return;
    do {
      const std::string clave = Cadena();
      Esperar(':');
      campo(clave);
    } while (Si(','));
    Esperar('}');
  }

  // Calls «elemento» once per element; it must consume exactly that element, or the search for the
  // comma fails.
  template <class F>
  void Lista(F elemento) {
    Esperar('[');
    if (Si(']')) return;
    do elemento();
    while (Si(','));
    Esperar(']');
  }

 private:
  void Unicode(std::string& s) {
    char h[5] = {};
    for (int i = 0; i < 4; ++i) h[i] = static_cast<char>(getc_unlocked(f_));
    const unsigned long u = std::strtoul(h, nullptr, 16);
    if (u < 0x80) {
      s += static_cast<char>(u);
    } else if (u < 0x800) {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }

  // Not owned: LeerJson opens the file and closes it.
  std::FILE* f_;
};

// Handles the value of one top-level key, and must consume it whole on every branch, because
// Objeto expects a comma or brace right after. Keys that are absent leave their defaults in «r».
void LeerCampo(Lector& l, const std::string& clave, Respuesta& r, const CadaSolucion& cada) {
  if (clave == "error") {
    l.Objeto([&](const std::string& k) {
      if (k == "mensaje") r.error = l.Cadena();
      else l.Saltar();
    });
    // An error object always leaves a non-empty text, since an empty one means that there was no
    // error.
    if (r.error.empty()) r.error = "error sin mensaje";
  } else if (clave == "exacto") {
    r.exacto = l.Escalar() == "true";
  } else if (clave == "tipo") {
    r.tipo = l.Cadena();
  } else if (clave == "rango") {
    l.Objeto([&](const std::string& k) {
      if (k == "coeficientes") r.rangoCoeficientes = std::stol(l.Escalar());
      else if (k == "ampliada") r.rangoAmpliada = std::stol(l.Escalar());
      else l.Saltar();
    });
  } else if (clave == "incognitas" || clave == "libres") {
    auto& lista = clave == "incognitas" ? r.incognitas : r.libres;
    l.Lista([&] { lista.push_back(l.Cadena()); });
  } else if (clave == "soluciones") {
    // Each solution is gathered completely before «cada» is called, so the order of its keys does
    // not matter, and its strings are released before the next one is read.
    l.Lista([&] {
      std::string incognita, texto, valor;
      l.Objeto([&](const std::string& k) {
        if (k == "incognita") incognita = l.Cadena();
        else if (k == "texto") texto = l.Cadena();
        else if (k == "valor") valor = l.Cadena();
        else l.Saltar();
      });
      const std::string fallo = cada(incognita, texto, valor);
      // The exception unwinds the nested lists and objects at once, leaving the rest of the
      // document unread.
      if (!fallo.empty()) throw Rechazo(fallo);
    });
  } else {
    l.Saltar();
  }
}

}  // namespace

std::string LeerJson(const std::string& archivo, Respuesta& r, const CadaSolucion& cadaSolucion) {
  // The deleter closes the file on every return, and is not called for a null pointer.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(archivo.c_str(), "rb"), &std::fclose);
  if (!f) return "no se puede leer la respuesta JSON";
  Lector l(f.get());
  try {
    if (l.Ver() == EOF) return "respuesta JSON vacía";
    l.Objeto([&](const std::string& clave) { LeerCampo(l, clave, r, cadaSolucion); });
  } catch (const Rechazo& e) {
    // Rechazo derives from runtime_error, so it has to be caught before the general case; its
    // message is returned without the malformed-JSON prefix.
    return e.what();
  } catch (const std::exception& e) {
    return std::string("JSON mal formado: ") + e.what();
  }
  return {};
}

}  // namespace tabla
