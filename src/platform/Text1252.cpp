// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 conversions. The byte -> Unicode table is read once from ICU's
// "windows-1252" converter; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value so
// that every byte round-trips. Unicode -> byte is the inverse table, "?" for
// anything else.
#include "platform/Text1252.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>

namespace orvanta {
namespace {

// Converts text between one-byte Windows-1252 and UTF-8 or UTF-16 through two lookup tables that
// are built on first use and constant afterwards. Decoding indexes the 256-entry table with the
// byte. Encoding reads one code point at a time with ICU's macros and passes it to byteFor, which
// looks it up in the inverse table, so each code point gives one byte.
struct Tables {
  std::array<char16_t, 256> toUnicode{};
  std::unique_ptr<unsigned char[]> fromUnicode;  // 0x10000 entries, 0 = none

  Tables() : fromUnicode(new unsigned char[0x10000]()) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1252", &status);
    if (U_SUCCESS(status)) {
      ucnv_setSubstChars(conv, "?", 1, &status);
    }
    for (int b = 0; b < 256; ++b) {
      // The byte's own value is the default. It stands outside 0x80-0x9F, where the code page
      // matches Latin-1, and also when the converter did not open.
      char16_t u = static_cast<char16_t>(b);
      if (conv != nullptr && b >= 0x80 && b <= 0x9F) {
        UErrorCode st = U_ZERO_ERROR;
        char in = static_cast<char>(b);
        UChar out[4];
        ucnv_reset(conv);
        // With the stop callback an unmapped byte sets st to a failure instead of yielding a
        // substitute, so u keeps its default.
        ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &st);
        int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &st);
        if (U_SUCCESS(st) && n == 1 && out[0] != 0xFFFD && out[0] != 0x1A) {
          u = out[0];
        }
      }
      toUnicode[b] = u;
    }
    if (conv != nullptr) ucnv_close(conv);
    // Byte 0 is left out because 0 in this table means no match. Counting down lets the lowest
    // byte win if two share a character.
    for (int b = 255; b >= 1; --b) {
      fromUnicode[toUnicode[b]] = static_cast<unsigned char>(b);
    }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

char byteFor(UChar32 c) {
  // The table entry for U+0000 would read as no match and give "?", so NUL is answered first.
  if (c == 0) return '\0';
  if (c < 0 || c > 0xFFFF) return '?';
  unsigned char b = tables().fromUnicode[static_cast<std::size_t>(c)];
  return b == 0 ? '?' : static_cast<char>(b);
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) { return tables().toUnicode[byte]; }

std::string T(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  int32_t len = static_cast<int32_t>(utf8.size());
  int32_t i = 0;
  while (i < len) {
    if (s[i] < 0x80) {
      out.push_back(static_cast<char>(s[i++]));
      continue;
    }
    UChar32 c;
    // U8_NEXT moves i past the sequence and makes c negative if it is malformed. E2 82 AC gives
    // U+20AC, stored as the one byte 0x80.
    U8_NEXT(s, i, len, c);
    out.push_back(c < 0 ? '?' : byteFor(c));
  }
  return out;
}

std::string ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (char ch : cp1252) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out.push_back(ch);
      continue;
    }
    char16_t u = tables().toUnicode[b];
    uint8_t buf[4];
    int32_t n = 0;
    UBool err = false;
    U8_APPEND(buf, n, 4, static_cast<UChar32>(u), err);
    (void)err;
    out.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
  }
  return out;
}

std::u16string ToUtf16(std::string_view cp1252) {
  std::u16string out;
  out.reserve(cp1252.size());
  for (char ch : cp1252) out.push_back(tables().toUnicode[static_cast<unsigned char>(ch)]);
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  const char16_t* s = utf16.data();
  int32_t len = static_cast<int32_t>(utf16.size());
  int32_t i = 0;
  while (i < len) {
    UChar32 c;
    U16_NEXT(s, i, len, c);
    // U16_NEXT joins valid pairs, so a surrogate seen here has no partner. A joined pair lies
    // above 0xFFFF and also becomes one "?".
    out.push_back(U_IS_SURROGATE(c) ? '?' : byteFor(c));
  }
  return out;
}

bool LooksLikeUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t len = static_cast<int32_t>(bytes.size());
  int32_t i = 0;
  bool nonAscii = false;
  while (i < len) {
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    UChar32 c;
    U8_NEXT(s, i, len, c);
    if (c < 0) return false;
    nonAscii = true;
  }
  // Empty or pure ASCII input gives false, since it reads the same in both encodings.
  return nonAscii;
}

}  // namespace orvanta
