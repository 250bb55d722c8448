// SPDX-License-Identifier: GPL-3.0-or-later
// CNumero: decides whether a whole text is a 32-bit integer or a decimal
// number and gives its value; reports the user's decimal separator and a few
// numeric limits. Never raises: a failed recognition answers false and
// leaves its reason in CodError.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace orvanta {

class CNumero {
 public:
  CNumero() = default;

  bool EsLong(const std::string& texto);
  bool EsDouble(const std::string& texto);

  std::int32_t NumLong() const { return numLong_; }
  double NumDouble() const { return numDouble_; }
  std::int32_t CodError() const { return codError_; }

  static constexpr std::int32_t DESBORDAMIENTO_() { return 514; }
  static constexpr std::int32_t ERROR_DE_SINTAXIS_() { return 513; }

  // First character of the user's decimal separator (honours the override
  // of SetDecimalSeparator).
  std::string GetLocaleSDecimal() const;
  // GetLocaleSDecimal when SepDecLocal is true, else ".".
  std::string GetSepDecimal() const;

  static constexpr std::uint8_t MIN_BYTE_() { return 0; }
  static constexpr std::uint8_t MAX_BYTE_() { return 255; }
  static constexpr std::int16_t MIN_INTEGER_() { return -32768; }
  static constexpr std::int16_t MAX_INTEGER_() { return 32767; }
  static constexpr std::int32_t MAX_LONG_() { return 2147483647; }
  static constexpr std::int32_t MIN_LONG_() { return -2147483647 - 1; }
  // 3.402823E+38 and 1.79769313486231E+308: slightly below the largest
  // finite single and double.
  static constexpr float MAX_SINGLE_() { return std::bit_cast<float>(std::uint32_t{0x7F7FFFFDu}); }
  static constexpr double MAX_DOUBLE_() {
    return std::bit_cast<double>(std::uint64_t{0x7FEFFFFFFFFFFFE2ull});
  }

  bool SepDecLocal() const { return sepDecLocal_; }
  void SepDecLocal(bool valor) { sepDecLocal_ = valor; }

  // Replaces byte `posicion` (0..2; any other value: the top byte) of `valor`.
  void SetByteInLong(std::int32_t& valor, std::uint8_t b, std::int32_t posicion) const;

 private:
  std::int32_t numLong_ = 0;
  double numDouble_ = 0.0;
  std::int32_t codError_ = 0;
  bool sepDecLocal_ = true;
};

}  // namespace orvanta
