// SPDX-License-Identifier: GPL-3.0-or-later
// CConverMat: mathematical conversions of numbers and number texts: fractions,
// rounding, degrees-minutes-seconds, Roman numerals and other bases.
//
// Errors of the class are orvanta::Error with Source "CConvert", Number
// ERROR_BASE + code (513..517) and the message alone as Description; the
// platform's run-time errors (overflow 6, conversion 13) pass through
// unchanged. An instance stays usable after any error.
//
// Folder src/conversions/: the conversions layer, above numbers/ and lexer/
// (it reads its texts with a CAnaLex) and below analysis/ and solver/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "numbers/CNumero.h"

namespace orvanta {

class CAnaLex;

class CConverMat {
 public:
  CConverMat();
  ~CConverMat();
  CConverMat(const CConverMat&) = delete;
  CConverMat& operator=(const CConverMat&) = delete;

  // Every number of the expression written as a fraction (CNumToFrac), every
  // product operator as "·", every other token as written; spaces and
  // comments ("¡" to the end of the line) are dropped.
  std::string CExprToFrac(const std::string& expresion);
  // The same walk, each number rounded with RoundEx; decimals outside 0..52
  // raise 513 before anything is read.
  std::string RoundExpr(const std::string& expresion, std::int16_t decimales);
  // A number as "(P/Q)" or as an integer text: the simple fraction that the
  // number is to its 15 digits, else the exact decimal fraction, else (when a
  // part would reach 10^15) the number's own text. More than 308 decimal
  // places raise 514.
  std::string CNumToFrac(double x);
  // Decimal degrees as degrees-minutes-seconds («10º30'», «-1º-30'»).
  std::string CNumToGrados(double angulo);
  // Reads N"º"[N"'"][N"''"], N"'"[N"''"] or N"''" back into degrees.
  double CGradosToNum(const std::string& texto);
  // x rounded to `decimales` places (0..52, else 513), halves away from zero.
  double RoundEx(double x, std::int16_t decimales);
  // Roman numeral; each power of a thousand is written in brackets. n <= 0
  // gives "".
  std::string DecimalToRomano(std::int32_t n);
  // n in base 2..36 (else 513), digits 0-9 and A-Z.
  std::string DecimalABase2_36(std::int32_t n, std::int32_t base);
  // x in base 2..36 (else 513) with at most `maxDecimales` fractional digits
  // after the locale's decimal separator.
  std::string DecABase2_36(double x, std::int32_t base, std::uint8_t maxDecimales);

 private:
  friend struct CConverMatPrueba;  // tests reach the message table

  // Error codes.
  static constexpr std::int32_t ERR_ARGUMENTO = 513;
  static constexpr std::int32_t ERR_DESBORDAMIENTO = 514;
  static constexpr std::int32_t ERR_DOBLE_APOSTROFE = 515;
  static constexpr std::int32_t ERR_FIN_ARCHIVO = 516;
  static constexpr std::int32_t ERR_NUMERO = 517;

  // Operator indices of the class's analyser.
  static constexpr std::int32_t OPR_MINUTOS = 0;
  static constexpr std::int32_t OPR_SEGUNDOS = 1;
  static constexpr std::int32_t OPR_GRADOS = 2;
  static constexpr std::int32_t OPR_POR = 3;
  static constexpr std::int32_t OPR_MAS = 4;
  static constexpr std::int32_t OPR_MENOS = 5;

  void IniciarLexico(const std::string& texto);
  void Exigir(std::int32_t token);
  void Consumir(std::int32_t token);
  static std::int32_t ErrorEsperado(std::int32_t token);
  // Reads the current number token as a double (user's separator).
  double NumeroActual() const;

  static double NormalizarNum(double x);
  static std::int32_t NumDecimales(double x);
  static double MulPot10(double x, std::int16_t n);

  // Walk of CExprToFrac and RoundExpr: `numero` writes each number.
  template <class F>
  std::string ReescribirNumeros(const std::string& expresion, F numero);

  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t codigoONumero) const;

  // The analyser is held by pointer so that this header does not pull in
  // the analysis folder.
  std::unique_ptr<CAnaLex> lex_;
  CNumero numero_;
  std::int32_t token_ = 4102;  // TOK_FA_
};

}  // namespace orvanta
