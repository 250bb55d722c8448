// SPDX-License-Identifier: GPL-3.0-or-later
// HTML of the steps, written from the same lines as the comment lines: the
// matrix rows become tables, the rest paragraphs.
#include "render/HtmlPasos.h"

#include <sstream>

#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "render/TextoPasos.h"

namespace orvanta {

namespace {

// Turns the step lines and the result block into one HTML string. Runs of matrix rows are
// recognised by their first three characters and become tables; other lines become paragraphs. The
// lines arrive in Windows-1252 and are converted to UTF-8 before symbols are replaced and markup
// is escaped.
std::string Escapar(const std::string& utf8) {
  std::string t;
  for (char c : utf8) {
    if (c == '<') t += "&lt;";
    else if (c == '>') t += "&gt;";
    else if (c == '&') t += "&amp;";
    else t += c;
  }
  return t;
}

// ASCII arrows and minus signs of the comment lines as Unicode.
std::string Unicode(std::string t) {
  auto cambiar = [&t](const std::string& de, const std::string& a) {
    // The search resumes after the inserted text, so a replacement is not scanned again.
    for (std::size_t i = t.find(de); i != std::string::npos; i = t.find(de, i + a.size())) t.replace(i, de.size(), a);
  };
  cambiar(" <-> ", " \xE2\x86\x94 ");
  cambiar(" -> ", " \xE2\x86\x92 ");
  cambiar(" - ", " \xE2\x88\x92 ");
  return t;
}

// Every minus sign of an entry («-2», «-(m-1)·(m+2)») as U+2212.
std::string Menos(const std::string& utf8) {
  std::string t;
  for (const char c : utf8) t += c == '-' ? std::string("\xE2\x88\x92") : std::string(1, c);
  return t;
}

bool FilaDeMatriz(const std::string& l) { return l.rfind("  [", 0) == 0 || l.rfind("  |", 0) == 0; }

std::string Tabla(const std::vector<std::string>& filas) {
  // The character after the two leading spaces tells a determinant from a matrix, so filas must
  // hold at least one row.
  const bool determinante = filas[0][2] == '|';
  std::string t = "<table cellspacing=\"0\" cellpadding=\"2\" style=\"margin-left:16px\">";
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // Drops the two spaces, the opening sign and the closing one: "  [1 2 | 3]" has 11 characters,
    // and the 7 from position 3 are "1 2 | 3". The cells are then split at white space.
    std::istringstream in(filas[i].substr(3, filas[i].size() - 4));
    std::string x;
    t += "<tr>";
    if (i == 0)
      t += "<td rowspan=\"" + std::to_string(filas.size()) + "\" style=\"font-size:large\">" +
           (determinante ? "|" : "(") + "</td>";
    while (in >> x) {
      if (x == "|")
        t += "<td style=\"border-left:1px solid\">&nbsp;</td>";
      else
        t += "<td align=\"right\">&nbsp;" + Escapar(Menos(ToUtf8(x))) + "</td>";
    }
    if (i == 0)
      t += "<td rowspan=\"" + std::to_string(filas.size()) + "\" style=\"font-size:large\">" +
           (determinante ? "|" : ")") + "</td>";
    t += "</tr>";
  }
  return t + "</table>";
}

}  // namespace

std::string HtmlPasos(const Pasos& p, const Resultado& r) {
  std::vector<std::string> lineas = LineasPasos(p);
  std::string h = "<html><body>";
  for (std::size_t i = 0; i < lineas.size();) {
    if (FilaDeMatriz(lineas[i])) {
      std::vector<std::string> filas;
      // A table takes consecutive rows with the same opening sign, so a determinant right after a
      // matrix starts its own table.
      const char abre = lineas[i][2];
      while (i < lineas.size() && FilaDeMatriz(lineas[i]) && lineas[i][2] == abre) filas.push_back(lineas[i++]);
      h += Tabla(filas);
      continue;
    }
    const std::string l = ToUtf8(lineas[i++]);
    if (l.empty()) continue;
    // i has already moved on, so 1 means the first line, which is the heading.
    if (i == 1)
      h += "<h3>" + Escapar(l) + "</h3>";
    else
      h += "<p style=\"margin:2px\">" + Escapar(Unicode(l)) + "</p>";
  }
  // The result block's lines, as the document would get them.
  h += "<hr/>";
  const std::string bloque = ToUtf8(BloqueResultado(r));
  std::size_t inicio = 0;
  while (inicio < bloque.size()) {
    std::size_t fin = bloque.find("\r\n", inicio);
    if (fin == std::string::npos) fin = bloque.size();
    const std::string l = bloque.substr(inicio, fin - inicio);
    // Cuts the leading "// ". The empty lines at the start of the block are too short and are
    // skipped.
    if (l.size() > 3) h += "<p style=\"margin:2px\"><b>" + Escapar(l.substr(3)) + "</b></p>";
    inicio = fin + 2;
  }
  return h + "</body></html>";
}

}  // namespace orvanta
