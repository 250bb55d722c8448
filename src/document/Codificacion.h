// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a document is read and written in: Windows-1252 (the
// program's own), or UTF-8 with or without a byte-order mark when the file
// is valid UTF-8 holding non-ASCII text (as most editors on Linux write it),
// so that a document keeps the encoding it came in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

// Automatica is only a request ("detect it"); a document's encoding is one
// of the other three.
enum class Codificacion { Automatica, Cp1252, Utf8, Utf8ConBom };

inline constexpr std::string_view BOM_UTF8 = "\xEF\xBB\xBF";

inline bool EsUtf8(Codificacion c) { return c == Codificacion::Utf8 || c == Codificacion::Utf8ConBom; }

// The encoding the bytes are read in: the requested one (UTF-8 becomes
// Utf8ConBom when the bytes begin with the mark), or, for Automatica, UTF-8
// when the bytes are valid UTF-8 with a non-ASCII character, else
// Windows-1252.
Codificacion DetectarCodificacion(std::string_view bytes,
                                  Codificacion pedida = Codificacion::Automatica);

// True when every byte sequence of `bytes` is valid UTF-8.
bool EsUtf8Valido(std::string_view bytes);

// The bytes without the byte-order mark that Utf8ConBom has at the start.
std::string_view SinBom(std::string_view bytes, Codificacion c);

// The engine's text (Windows-1252) from a document's bytes; line ends stay
// as they are, a byte-order mark is skipped and a character that
// Windows-1252 lacks becomes "?". Invalid UTF-8 under a UTF-8 encoding
// raises ErrorArchivo.
std::string Decodificar(std::string_view bytes, Codificacion c);

// The document's characters (UTF-16, for the window) from its bytes; line
// ends stay as they are and a byte-order mark is skipped. Every byte of
// Windows-1252 maps to its character; invalid UTF-8 becomes U+FFFD.
std::u16string DecodificarUtf16(std::string_view bytes, Codificacion c);

// A Windows-1252 text as bytes of a document in `c` (no byte-order mark:
// that belongs to the whole file).
std::string Codificar(std::string_view cp1252, Codificacion c);

// A UTF-16 text as bytes in `c` (no byte-order mark); under Windows-1252 a
// character the code page lacks becomes "?".
std::string CodificarUtf16(std::u16string_view texto, Codificacion c);

// The lines (counted from 1; CR LF, CR, LF, U+2029 end a line) holding a
// character that `c` cannot write, so that a save can name them first.
std::vector<std::size_t> LineasQueNoCaben(std::u16string_view texto, Codificacion c);

// Why bytes do not look like a document of text, if they do not: NUL
// bytes; mostly control characters; or neither valid UTF-8 nor
// Windows-1252 (which leaves five bytes undefined).
enum class Rareza { Ninguna, BytesNulos, Control, SinCodificacion };
Rareza RarezaDe(std::string_view bytes);

// The reason as a phrase in UTF-8 («tiene bytes nulos»); "" for Ninguna.
std::string DescribirRareza(Rareza r);

}  // namespace orvanta
