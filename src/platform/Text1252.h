// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 text: every engine string holds one byte per character in this
// code page. Conversions to Unicode happen only at the edges.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// UTF-8 -> Windows-1252. Characters the code page cannot hold (and invalid
// UTF-8) become "?". Use it for every literal message written in the source.
std::string T(std::string_view utf8);
inline std::string ToCp1252(std::string_view utf8) { return T(utf8); }

// Windows-1252 -> UTF-8. Every byte 0-255 round-trips through ToCp1252.
std::string ToUtf8(std::string_view cp1252);

// Windows-1252 <-> UTF-16 (for the window's QString).
std::u16string ToUtf16(std::string_view cp1252);
std::string FromUtf16(std::u16string_view utf16);

// True when `bytes` is valid UTF-8 holding at least one non-ASCII character.
bool LooksLikeUtf8(std::string_view bytes);

// The Unicode code point of one Windows-1252 byte.
char16_t Cp1252ToUnicode(unsigned char byte);

}  // namespace orvanta
