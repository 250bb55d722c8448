// SPDX-License-Identifier: GPL-3.0-or-later
// Line ends: counting, rewriting, and appending in the document's own kind.
#include "document/FinesDeLinea.h"

namespace orvanta {

// Counts the line ends of a text, rewrites them as one kind, and appends a block in the kind its
// document uses most. The scans look one character ahead after a CR, so that a CR LF pair is one
// line end and not two.
std::string_view Caracteres(FinDeLinea fin) {
  switch (fin) {
    case FinDeLinea::Lf: return "\n";
    case FinDeLinea::Cr: return "\r";
    case FinDeLinea::CrLf: break;
  }
  return "\r\n";
}

// The strict comparisons with crlf settle ties: 2 CR LF and 2 LF give CrLf, while 1 CR LF, 3 LF
// and 3 CR give Lf. All zeros give CrLf.
FinDeLinea SaltosDeLinea::Mayoria() const {
  if (lf > crlf && lf >= cr) return FinDeLinea::Lf;
  if (cr > crlf && cr > lf) return FinDeLinea::Cr;
  return FinDeLinea::CrLf;
}

SaltosDeLinea ContarSaltos(std::string_view texto) {
  SaltosDeLinea s;
  const std::size_t n = texto.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (texto[i] == '\n') {
      ++s.lf;
    } else if (texto[i] == '\r') {
      if (i + 1 < n && texto[i + 1] == '\n') {
        ++s.crlf;
        ++i;
      } else {
        ++s.cr;
      }
    }
  }
  s.alFinal = n > 0 && (texto[n - 1] == '\n' || texto[n - 1] == '\r');
  return s;
}

std::string ConFinDeLinea(std::string_view texto, FinDeLinea fin) {
  const std::string_view salto = Caracteres(fin);
  std::string r;
  r.reserve(texto.size() + texto.size() / 16);
  const std::size_t n = texto.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < n && texto[i + 1] == '\n') ++i;
      r.append(salto);
    } else {
      r.push_back(c);
    }
  }
  return r;
}

std::u16string ConFinDeLinea(std::u16string_view texto, FinDeLinea fin) {
  const std::string_view ascii = Caracteres(fin);
  const std::u16string salto(ascii.begin(), ascii.end());
  std::u16string r;
  r.reserve(texto.size() + texto.size() / 16);
  const std::size_t n = texto.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = texto[i];
    if (c == u'\r' || c == u'\n' || c == 0x2029) {
      // A U+2029 right after a CR is taken as part of the same line end, as an LF is.
      if (c == u'\r' && i + 1 < n && (texto[i + 1] == u'\n' || texto[i + 1] == 0x2029)) ++i;
      r.append(salto);
    } else {
      r.push_back(c);
    }
  }
  return r;
}

// Nothing is inserted between the two parts, so a block that must start on a new line after an
// unfinished one has to bring its own line end. Example: "a\nb\n" plus "c\r\nd" counts two LFs,
// rewrites the block as "c\nd" and closes with "\n".
std::string AnadirBloque(std::string_view documento, std::string_view bloque) {
  const SaltosDeLinea s = ContarSaltos(documento);
  const FinDeLinea fin = s.Mayoria();
  std::string r;
  r.reserve(documento.size() + bloque.size() + bloque.size() / 16 + 2);
  r.append(documento);
  r.append(ConFinDeLinea(bloque, fin));
  // Tested on the joined text, so an empty block adds no second line end.
  const bool terminaEnSalto = !r.empty() && (r.back() == '\n' || r.back() == '\r');
  if (s.alFinal && !terminaEnSalto) r.append(Caracteres(fin));
  return r;
}

}  // namespace orvanta
