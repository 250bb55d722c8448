// SPDX-License-Identifier: GPL-3.0-or-later
// CUtil: character classes, identifiers, searching and replacing inside
// expressions, scientific formatting of doubles and calendar helpers.
// Texts are Windows-1252 strings; positions are 1-based, 0 = not found.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

class CUtil {
 public:
  CUtil() = default;

  // Character classes and identifiers. A character code is the byte value
  // 0..255 (pass static_cast<unsigned char>(c)); other codes are no letter
  // or digit. The _String forms look at the first character only.
  bool EsId(const std::string& texto) const;
  bool EsAlfaNum_Char(std::int16_t codigo) const;
  bool EsAlfaNum_String(const std::string& texto) const;
  bool EsAlfa_Char(std::int16_t codigo) const;
  bool EsAlfa_String(const std::string& texto) const;

  // Replaces up to `cuenta` occurrences (negative: all) of `buscado`;
  // `comparacion` 0 compares codes exactly, 1 ignores case (user's locale).
  std::string Reemplazar(const std::string& texto, const std::string& buscado,
                         const std::string& reemplazo, std::int32_t cuenta,
                         bool idsCompletos, std::int32_t comparacion) const;

  // 1-based position of `buscado` in `texto` at or after `inicio`, 0 if none.
  // With `idsCompletos` an occurrence inside a longer identifier is skipped.
  std::int32_t PosCad(const std::string& texto, const std::string& buscado,
                      std::int32_t inicio, bool idsCompletos,
                      std::int32_t comparacion) const;

  // Scientific notation with at most `n` digits after the first one (0..54,
  // else error 513); a number whose digits would need a position past the
  // 54-digit buffer raises the subscript error (9).
  std::string FloatToStr(double x, std::int16_t n);

  // Gregorian calendar.
  bool AnoBisiesto(std::int32_t ano) const;
  bool FechaValida(std::int32_t dia, std::int32_t mes, std::int32_t ano) const;
  std::string DiaSemana(std::int32_t dia, std::int32_t mes, std::int32_t ano) const;
  std::int32_t DiasTranscurridos(std::int32_t dia, std::int32_t mes, std::int32_t ano) const;

  // The byte `b` placed at byte `posicion` (0..3) of a 32-bit value.
  std::int32_t MascaraByte(std::uint8_t b, std::int32_t posicion) const;

  bool SepDecLocal() const { return sepDecLocal_; }
  void SepDecLocal(bool valor) { sepDecLocal_ = valor; }

  bool EsDigito(const std::string& texto) const;

  // Error code of this class.
  static constexpr std::int32_t ERR_ARGUMENTO_NO_VALIDO = 513;

 private:
  friend struct CUtilPrueba;  // tests reach the message table

  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t numero) const;

  bool sepDecLocal_ = true;
  // Working storage of FloatToStr: digit positions 0..53 and their count.
  static constexpr int kDigitos = 54;
  std::uint8_t digitos_[kDigitos] = {};
  int numDigitos_ = 0;
};

}  // namespace orvanta
