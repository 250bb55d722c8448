// SPDX-License-Identifier: GPL-3.0-or-later
// Detecting, decoding and encoding the bytes of a document.
#include "document/Codificacion.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "document/ErroresArchivo.h"
#include "platform/Text1252.h"

namespace orvanta {

// Turns a document's bytes into text and back, in Windows-1252 or UTF-8, and judges whether bytes
// look like text at all. Automatica has to be resolved by DetectarCodificacion first, because the
// other functions treat any value that is not a UTF-8 one as Windows-1252. The decoders differ on
// malformed UTF-8: Decodificar throws, while DecodificarUtf16 substitutes a character and goes on.
bool EsUtf8Valido(std::string_view bytes) {
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto n = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < n;) {
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    UChar32 c;
    U8_NEXT(s, i, n, c);
    if (c < 0) return false;
  }
  return true;
}

// An explicit request is taken without validating the bytes, so a forced UTF-8 can still fail
// later in Decodificar. Only the mark is adjusted: Utf8ConBom asked for bytes that lack it comes
// back as Utf8.
Codificacion DetectarCodificacion(std::string_view bytes, Codificacion pedida) {
  const bool marca = bytes.substr(0, BOM_UTF8.size()) == BOM_UTF8;
  switch (pedida) {
    case Codificacion::Cp1252: return Codificacion::Cp1252;
    case Codificacion::Utf8:
    case Codificacion::Utf8ConBom: return marca ? Codificacion::Utf8ConBom : Codificacion::Utf8;
    case Codificacion::Automatica: break;
  }
  if (!LooksLikeUtf8(bytes)) return Codificacion::Cp1252;
  return marca ? Codificacion::Utf8ConBom : Codificacion::Utf8;
}

std::string_view SinBom(std::string_view bytes, Codificacion c) {
  // Under plain Utf8 a leading EF BB BF is kept as text. Input shorter than the mark just compares
  // unequal, since substr clamps its length.
  if (c == Codificacion::Utf8ConBom && bytes.substr(0, BOM_UTF8.size()) == BOM_UTF8) {
    bytes.remove_prefix(BOM_UTF8.size());
  }
  return bytes;
}

std::string Decodificar(std::string_view bytes, Codificacion c) {
  if (!EsUtf8(c)) return std::string(bytes);
  if (!EsUtf8Valido(bytes)) throw ErrorArchivo("El documento no está codificado en UTF-8 válido");
  return T(SinBom(bytes, c));
}

std::u16string DecodificarUtf16(std::string_view bytes, Codificacion c) {
  std::u16string texto;
  // One unit per byte is enough: even a four-byte UTF-8 sequence yields only two UTF-16 units.
  texto.reserve(bytes.size());
  if (!EsUtf8(c)) {
    for (char b : bytes) texto.push_back(Cp1252ToUnicode(static_cast<unsigned char>(b)));
    return texto;
  }
  bytes = SinBom(bytes, c);
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto n = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < n;) {
    if (s[i] < 0x80) {
      texto.push_back(static_cast<char16_t>(s[i++]));
      continue;
    }
    UChar32 u;
    U8_NEXT(s, i, n, u);
    // U8_NEXT reports a malformed sequence as a negative value but has already moved i past it, so
    // the loop still advances.
    if (u < 0) u = 0xFFFD;
    if (u <= 0xFFFF) {
      texto.push_back(static_cast<char16_t>(u));
    } else {
      // Code points above U+FFFF need a surrogate pair: U+1F600 becomes D83D DE00.
      texto.push_back(static_cast<char16_t>(U16_LEAD(u)));
      texto.push_back(static_cast<char16_t>(U16_TRAIL(u)));
    }
  }
  return texto;
}

std::string Codificar(std::string_view cp1252, Codificacion c) {
  return EsUtf8(c) ? ToUtf8(cp1252) : std::string(cp1252);
}

std::string CodificarUtf16(std::u16string_view texto, Codificacion c) {
  if (!EsUtf8(c)) return FromUtf16(texto);
  std::string bytes;
  bytes.reserve(texto.size() + texto.size() / 8);
  const auto n = static_cast<int32_t>(texto.size());
  for (int32_t i = 0; i < n;) {
    UChar32 u;
    U16_NEXT(texto.data(), i, n, u);
    if (U_IS_SURROGATE(u)) u = 0xFFFD;  // a lone half of a pair
    uint8_t buf[4];
    int32_t k = 0;
    UBool error = false;
    // With surrogates replaced, u always fits in four bytes and the append cannot fail; U+20AC
    // gives E2 82 AC and k = 3.
    U8_APPEND(buf, k, 4, u, error);
    (void)error;
    bytes.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(k));
  }
  return bytes;
}

namespace {

// Whether the code page has the character: the bytes 0x00-0x7F and
// 0xA0-0xFF are their own code points; 0x80-0x9F hold 32 others.
bool CabeEn1252(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return true;
  // The 32 remaining bytes have scattered code points, so they are searched through the decoding
  // table; U+20AC is found at 0x80.
  for (unsigned b = 0x80; b < 0xA0; ++b) {
    if (Cp1252ToUnicode(static_cast<unsigned char>(b)) == u) return true;
  }
  return false;
}

}  // namespace

std::vector<std::size_t> LineasQueNoCaben(std::u16string_view texto, Codificacion c) {
  std::vector<std::size_t> lineas;
  if (EsUtf8(c)) return lineas;
  std::size_t linea = 1;
  bool anotada = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char16_t u = texto[i];
    if (u == u'\r' || u == u'\n' || u == 0x2029) {
      // The LF of a CR LF pair is consumed here, or the pair would count as two lines.
      if (u == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
      ++linea;
      anotada = false;
      continue;
    }
    // One entry per line is enough, so the result is ascending and free of duplicates.
    if (anotada || CabeEn1252(u)) continue;
    {
      lineas.push_back(linea);
      anotada = true;
    }
  }
  return lineas;
}

// The checks run from strongest to weakest evidence, and a NUL byte settles it at once. Control
// characters must exceed three tenths: of 10 bytes, 3 pass (30 > 30 is false) and 4 do not. Empty
// input gives Ninguna.
Rareza RarezaDe(std::string_view bytes) {
  std::size_t control = 0;
  bool indefinido = false;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) return Rareza::BytesNulos;
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F) ++control;
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) indefinido = true;
  }
  // Text has a few tabs and page breaks; not three in ten of its bytes.
  if (control * 10 > bytes.size() * 3) return Rareza::Control;
  // These five bytes are also legitimate UTF-8 continuation bytes (U+00C1 is C3 81), so they only
  // count against the text when it is not valid UTF-8.
  if (indefinido && !EsUtf8Valido(bytes)) return Rareza::SinCodificacion;
  return Rareza::Ninguna;
}

std::string DescribirRareza(Rareza r) {
  switch (r) {
    case Rareza::BytesNulos: return "tiene bytes nulos";
    case Rareza::Control: return "tiene sobre todo caracteres de control";
    case Rareza::SinCodificacion: return "no es válido en UTF-8 ni en Windows-1252";
    case Rareza::Ninguna: break;
  }
  return "";
}

}  // namespace orvanta
