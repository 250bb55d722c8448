// SPDX-License-Identifier: GPL-3.0-or-later
// The equations as read: each line of the text beside its standard form
// a·x + b·y + … = c when the two differ, and the decimal literals of the
// text with the exact fractions they spell.
#include "methods/PasosLectura.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace orvanta::pasos {

namespace {

// The lines of the text (CR LF or LF) without their «//» comments.
std::vector<std::string> Lineas(std::string_view texto) {
  std::vector<std::string> v;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = texto.find('\n', inicio);
    std::string l(texto.substr(inicio, fin == std::string_view::npos ? std::string_view::npos : fin - inicio));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    const std::size_t comentario = l.find("//");
    if (comentario != std::string::npos) l.erase(comentario);
    while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.pop_back();
    v.push_back(std::move(l));
    if (fin == std::string_view::npos) break;
    inicio = fin + 1;
  }
  return v;
}

std::string SinEspacios(std::string_view s) {
  std::string t;
  for (char c : s)
    if (c != ' ' && c != '\t') t += c;
  return t;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }
// A character of a name: letters (also Windows-1252's), digits, '_'.
bool DeNombre(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Lectura(std::string_view texto, const Matriz& inicial,
                                                         const std::vector<std::string>& nombres) {
  std::vector<std::pair<std::string, std::string>> v;
  std::vector<std::string> lineas = Lineas(texto);
  if (lineas.size() != inicial.size()) {
    // Blank lines hold no equation.
    std::erase_if(lineas, [](const std::string& l) { return SinEspacios(l).empty(); });
    if (lineas.size() != inicial.size()) return v;
  }
  bool distinta = false;
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string forma = TextoFila(inicial[i], nombres);
    const std::string escrita = SinEspacios(lineas[i]);
    // The same equation written with «*», «·» or no product sign at all.
    const bool igual = escrita == SinEspacios(TextoFila(inicial[i], nombres, "*")) ||
                       escrita == SinEspacios(forma) || escrita == SinEspacios(TextoFila(inicial[i], nombres, ""));
    distinta = distinta || !igual;
    // Tabs and other control characters shown as spaces in the steps' lines.
    std::string mostrada = lineas[i];
    for (char& c : mostrada)
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    v.emplace_back(std::move(mostrada), forma);
  }
  if (!distinta) v.clear();
  return v;
}

std::vector<std::pair<std::string, Racional>> Decimales(std::string_view todo, char separador) {
  std::vector<std::pair<std::string, Racional>> v;
  std::string sinComentarios;
  for (const std::string& l : Lineas(todo)) sinComentarios += l + "\n";
  const std::string_view texto = sinComentarios;
  std::size_t i = 0;
  while (i < texto.size()) {
    const char c = texto[i];
    if (DeNombre(c) && !Digito(c)) {
      while (i < texto.size() && DeNombre(texto[i])) ++i;
      continue;
    }
    const bool empieza = Digito(c) || (c == separador && i + 1 < texto.size() && Digito(texto[i + 1]));
    if (!empieza) {
      ++i;
      continue;
    }
    const std::size_t inicio = i;
    bool decimal = false;
    while (i < texto.size() && Digito(texto[i])) ++i;
    if (i < texto.size() && texto[i] == separador) {
      decimal = true;
      ++i;
      while (i < texto.size() && Digito(texto[i])) ++i;
    }
    if (i < texto.size() && std::strchr("EeDd", texto[i]) != nullptr && texto[i] != '\0') {
      std::size_t j = i + 1;
      if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) ++j;
      if (j < texto.size() && Digito(texto[j])) {
        decimal = true;
        i = j;
        while (i < texto.size() && Digito(texto[i])) ++i;
      }
    }
    if (!decimal) continue;
    const std::string literal(texto.substr(inicio, i - inicio));
    Racional q;
    if (!LeerRacional(literal, separador, q)) continue;
    if (std::none_of(v.begin(), v.end(), [&](const auto& x) { return x.first == literal; }))
      v.emplace_back(literal, q);
  }
  return v;
}

}  // namespace orvanta::pasos
