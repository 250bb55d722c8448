// SPDX-License-Identifier: GPL-3.0-or-later
// Checked double arithmetic and rounding.
#include "platform/Checked.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/Error.h"

namespace orvanta::checked {

// Arithmetic results leave through finite(), which hands back the value or throws. Operations with
// a domain error of their own test the operands first; otherwise finite() would report the bad
// result as a plain overflow. to16 and to32 guard narrowing with that same overflow error, while
// RoundHalfEven raises nothing and returns a non-finite input as it came.
double finite(double v) {
  if (!std::isfinite(v)) RaisePlatform(ERR_DESBORDAMIENTO);
  return v;
}

double add(double a, double b) { return finite(a + b); }
double sub(double a, double b) { return finite(a - b); }
double mul(double a, double b) { return finite(a * b); }

double div(double a, double b) {
  // NaN/0 counts as 0/0 and raises overflow; 5/0 raises division by zero, and so does 5/-0.0,
  // since -0.0 equals 0.0.
  if (b == 0.0) RaisePlatform(a == 0.0 || std::isnan(a) ? ERR_DESBORDAMIENTO : ERR_DIVISION_CERO);
  return finite(a / b);
}

double pow(double base, double exponent) {
  if (base < 0.0 && std::trunc(exponent) != exponent) RaisePlatform(ERR_ARGUMENTO);
  if (base == 0.0 && exponent < 0.0) RaisePlatform(ERR_DIVISION_CERO);
  return finite(std::pow(base, exponent));
}

double exp(double x) { return finite(std::exp(x)); }

double log(double x) {
  // Negated so that NaN fails here too; sqrt's plain x < 0.0 lets NaN through to finite(), which
  // raises overflow instead.
  if (!(x > 0.0)) RaisePlatform(ERR_ARGUMENTO);
  return finite(std::log(x));
}

double sqrt(double x) {
  if (x < 0.0) RaisePlatform(ERR_ARGUMENTO);
  return finite(std::sqrt(x));
}

std::int16_t to16(long long v) {
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
    RaisePlatform(ERR_DESBORDAMIENTO);
  return static_cast<std::int16_t>(v);
}

std::int32_t to32(long long v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    RaisePlatform(ERR_DESBORDAMIENTO);
  return static_cast<std::int32_t>(v);
}

}  // namespace orvanta::checked

namespace orvanta {

double RoundHalfEven(double v, int digits) {
  if (!std::isfinite(v) || v == 0.0) return v;
  if (digits < 0) digits = 0;
  if (digits > 22) digits = 22;
  static const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double scale = kPow10[digits];  // exact for 0..22
  const double scaled = v * scale;
  // 2^52: from here on a double has no fractional part left to round.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return v;
  double r = std::nearbyint(scaled);  // default rounding mode: ties to even
  double result = r / scale;
  // -0.004 at 2 digits scales to -0.4 and rounds to -0.0, which compares equal to 0.0 and is
  // replaced.
  if (result == 0.0) return 0.0;  // no negative zero
  return result;
}

}  // namespace orvanta
