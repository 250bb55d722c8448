// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration line of the parameters: its names, the document's names,
// and the document with the line written anew.
#include "solver/DeclaracionParametros.h"

#include "analysis/CSintaxExp.h"
#include "lexer/CAnaLex.h"
#include "platform/Text1252.h"
#include "symbolic/CCalcSimb.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

namespace {

struct Linea {
  std::size_t inicio, fin;  // fin: before the line break
};

// There is always at least one line: an empty text gives {0, 0}, and a text that ends in a break
// gives a last empty line. "a\r\nb" gives {0, 1} and {3, 4}.
std::vector<Linea> Lineas(const std::string& t) {
  std::vector<Linea> r;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t salto = t.find('\n', inicio);
    std::size_t fin = salto == std::string::npos ? t.size() : salto;
    if (fin > inicio && t[fin - 1] == '\r') --fin;
    r.push_back({inicio, fin});
    if (salto == std::string::npos) return r;
    inicio = salto + 1;
  }
}

bool EnBlanco(const std::string& l) {
  const std::size_t p = l.find_first_not_of(" \t");
  return p == std::string::npos || l.compare(p, 2, "//") == 0;
}

// The index of the declaration line before the first equation, or -1.
long LineaDeclaracion(const std::string& t, const std::vector<Linea>& lineas) {
  // The first line that is neither blank nor a comment decides: if it is not a declaration the
  // search ends, so one further down is not found.
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string l = t.substr(lineas[i].inicio, lineas[i].fin - lineas[i].inicio);
    if (EnBlanco(l)) continue;
    return CSintaxExp::EsDeclaracion(l) ? static_cast<long>(i) : -1;
  }
  return -1;
}

}  // namespace

std::vector<std::string> NombresDelDocumento(const std::string& texto) {
  const std::vector<Linea> lineas = Lineas(texto);
  const long declaracion = LineaDeclaracion(texto, lineas);
  std::string sin = texto;
  if (declaracion >= 0) {
    const Linea& l = lineas[static_cast<std::size_t>(declaracion)];
    // Blanked rather than erased, so the line break and the offsets of the rest of the text stay
    // as they were.
    for (std::size_t k = l.inicio; k < l.fin; ++k) sin[k] = ' ';
  }
  CAnaLex lexico;
  CCalcSimb::ConfigurarLexico(lexico);
  CFunConst funConst;
  lexico.Buffer(sin);
  std::vector<std::string> nombres, claves;
  for (std::int32_t token = lexico.Token(); token != CAnaLex::TOK_FA_; token = lexico.Token()) {
    if (token != CAnaLex::TOK_ID_) continue;
    const std::string& n = lexico.Lex();
    if (funConst.PosFunc(n) >= 0 || funConst.PosConst(n) >= 0) continue;
    std::string clave = n;
    for (char& c : clave) {
      const auto u = static_cast<unsigned char>(c);
      // In Windows-1252 these lower-case letters lie 32 above their capitals (ñ 0xF1, Ñ 0xD1).
      // 0xF7 is the division sign, and 0xFF (ÿ) is left out because its capital is not 32 below.
      if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 32);
    }
    bool visto = false;
    for (const std::string& k : claves) visto = visto || k == clave;
    if (visto) continue;
    claves.push_back(clave);
    // The spelling of the first appearance is the one returned; the upper-case key serves only to
    // compare, so "m" followed by "M" gives just "m".
    nombres.push_back(n);
  }
  return nombres;
}

std::vector<std::string> ParametrosDeclarados(const std::string& texto) {
  const std::vector<Linea> lineas = Lineas(texto);
  const long i = LineaDeclaracion(texto, lineas);
  if (i < 0) return {};
  const Linea& l = lineas[static_cast<std::size_t>(i)];
  std::string d = texto.substr(l.inicio, l.fin - l.inicio);
  // Without a colon, find gives npos and npos + 1 wraps to 0, so the whole line would be kept.
  d = d.substr(d.find(':') + 1);
  // Cut before splitting, so that a comma inside the comment adds no names.
  const std::size_t comentario = d.find("//");
  if (comentario != std::string::npos) d.erase(comentario);
  std::vector<std::string> r;
  std::size_t p = 0;
  for (;;) {
    const std::size_t coma = d.find(',', p);
    std::string n = d.substr(p, coma == std::string::npos ? std::string::npos : coma - p);
    const std::size_t a = n.find_first_not_of(" \t"), b = n.find_last_not_of(" \t");
    // Items with nothing but spaces or tabs are dropped: " m,, k" gives "m" and "k". Repeated
    // names are kept.
    if (a != std::string::npos) r.push_back(n.substr(a, b - a + 1));
    if (coma == std::string::npos) return r;
    p = coma + 1;
  }
}

std::string ConDeclaracion(const std::string& texto, const std::vector<std::string>& parametros) {
  std::string linea;
  if (!parametros.empty()) {
    linea = T(parametros.size() == 1 ? "Parámetro: " : "Parámetros: ");
    for (std::size_t i = 0; i < parametros.size(); ++i) linea += (i ? ", " : "") + parametros[i];
  }
  const std::vector<Linea> lineas = Lineas(texto);
  const long i = LineaDeclaracion(texto, lineas);
  if (i >= 0) {
    const Linea& l = lineas[static_cast<std::size_t>(i)];
    // Only the span up to fin is replaced, so the line keeps its own break.
    if (!linea.empty()) return texto.substr(0, l.inicio) + linea + texto.substr(l.fin);
    // The line goes, with its line break.
    const std::size_t siguiente = static_cast<std::size_t>(i) + 1 < lineas.size()
                                      ? lineas[static_cast<std::size_t>(i) + 1].inicio
                                      : texto.size();
    // For a declaration on the last line, siguiente is the end of the text, and the break before
    // it stays.
    return texto.substr(0, l.inicio) + texto.substr(siguiente);
  }
  if (linea.empty()) return texto;
  // The new line goes at the very top, above any leading comments; LineaDeclaracion skips blank
  // and comment lines but stops at the first equation, so it must come before that.
  return linea + "\r\n" + texto;
}

}  // namespace orvanta
