// SPDX-License-Identifier: GPL-3.0-or-later
// CUtil: Gregorian calendar helpers with Spanish weekday names.
#include "numbers/CUtil.h"

#include <cstdint>

#include "platform/Text1252.h"

namespace orvanta {
namespace {

constexpr const char* kDias[] = {"lunes", "martes", "miércoles", "jueves",
                                 "viernes", "sábado", "domingo"};

}  // namespace

bool CUtil::AnoBisiesto(std::int32_t ano) const {
  return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

bool CUtil::FechaValida(std::int32_t dia, std::int32_t mes, std::int32_t ano) const {
  if (mes < 1 || mes > 12 || dia < 1) return false;
  switch (mes) {
    case 2: return dia <= (AnoBisiesto(ano) ? 29 : 28);
    case 4: case 6: case 9: case 11: return dia <= 30;
    default: return dia <= 31;
  }
}

std::int32_t CUtil::DiasTranscurridos(std::int32_t dia, std::int32_t mes, std::int32_t ano) const {
  if (!FechaValida(dia, mes, ano)) return -1;
  static constexpr int kLargo[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
  std::int32_t dias = dia - 1;
  for (int m = 1; m < mes; ++m) dias += (m == 2 && AnoBisiesto(ano)) ? 29 : kLargo[m - 1];
  return dias;
}

std::string CUtil::DiaSemana(std::int32_t dia, std::int32_t mes, std::int32_t ano) const {
  std::int32_t transcurridos = DiasTranscurridos(dia, mes, ano);
  if (transcurridos < 0) return "";
  // Weekday of 1 January, stepping from 1 January 2003 (a Wednesday). The
  // shifts of any 400 consecutive years add up to 497, a multiple of 7, so
  // the year is first brought into 2003..2402 without changing the answer.
  std::int64_t desplazado = (static_cast<std::int64_t>(ano) - 2003) % 400;
  if (desplazado < 0) desplazado += 400;
  std::int32_t y = static_cast<std::int32_t>(2003 + desplazado);
  std::int64_t total = 0;
  for (std::int32_t k = 2003; k < y; ++k) total += AnoBisiesto(k) ? 2 : 1;
  std::int64_t primero = ((total + 2) % 7 + 7) % 7;
  std::int64_t w = (primero + transcurridos % 7) % 7;
  return T(kDias[w]);
}

}  // namespace orvanta
