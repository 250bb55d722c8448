// SPDX-License-Identifier: GPL-3.0-or-later
// Errors of a solve that point at a place of the text, so that a front end
// can select it without reading the message.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Error.h"

namespace orvanta {

// The syntax check failed: line and column (from 1) and length of the faulty
// token (0 at a line end or the end of the text). Also a line too long for
// the check to read: the place is then the characters beyond the limit.
class ErrorSintaxis : public Error {
 public:
  ErrorSintaxis(std::int32_t number, std::string source, std::string description,
                std::int32_t linea, std::int32_t columna, std::int32_t longitud)
      : Error(number, std::move(source), std::move(description)),
        linea_(linea), columna_(columna), longitud_(longitud) {}

  std::int32_t Linea() const { return linea_; }
  std::int32_t Columna() const { return columna_; }
  std::int32_t Longitud() const { return longitud_; }

 private:
  std::int32_t linea_;
  std::int32_t columna_;
  std::int32_t longitud_;
};

// One equation is at fault as a whole (it is not linear, the calculator
// could not simplify it, it is too long, or it is the first beyond the
// limit of equations or brings the first unknown beyond theirs): its
// number (from 1) and the line where it starts (0 when unknown).
class ErrorEcuacion : public Error {
 public:
  ErrorEcuacion(std::int32_t number, std::string source, std::string description,
                std::int32_t ecuacion, std::int32_t linea)
      : Error(number, std::move(source), std::move(description)),
        ecuacion_(ecuacion), linea_(linea) {}

  std::int32_t Ecuacion() const { return ecuacion_; }
  std::int32_t Linea() const { return linea_; }

 private:
  std::int32_t ecuacion_;
  std::int32_t linea_;
};

}  // namespace orvanta
