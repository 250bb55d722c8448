// SPDX-License-Identifier: GPL-3.0-or-later
// Line ends of a document: counting them, writing a text with one kind,
// and appending a result block so that the document keeps its own kind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

enum class FinDeLinea { CrLf, Lf, Cr };

// The characters of a line end.
std::string_view Caracteres(FinDeLinea fin);

// How the lines of a text end: CR LF pairs, lone LFs and lone CRs, and
// whether the text's last character ends a line.
struct SaltosDeLinea {
  std::size_t crlf = 0, lf = 0, cr = 0;
  bool alFinal = false;

  std::size_t Total() const { return crlf + lf + cr; }
  // The kind most lines end with; a tie, and a text of one line, go to
  // CR LF (the program's own), then LF.
  FinDeLinea Mayoria() const;
};

// Works on bytes of Windows-1252 or UTF-8 alike (CR and LF are never part
// of another character in either).
SaltosDeLinea ContarSaltos(std::string_view texto);

// The text with every line end (CR LF, LF or a lone CR) written as `fin`.
std::string ConFinDeLinea(std::string_view texto, FinDeLinea fin);

// The same for the window's characters, where the editor's paragraph
// separator U+2029 ends a line too.
std::u16string ConFinDeLinea(std::u16string_view texto, FinDeLinea fin);

// The document's bytes followed by `bloque` (encoded like the document; its
// line ends of any kind): the block's line ends become the document's
// majority kind, and when the document ended with a line end the result
// ends with one too. Nothing of the document itself changes.
std::string AnadirBloque(std::string_view documento, std::string_view bloque);

}  // namespace orvanta
