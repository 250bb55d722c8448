// SPDX-License-Identifier: GPL-3.0-or-later
// Checked arithmetic: every numeric step that can fail raises the platform's
// error instead of letting an infinity or a NaN through.
//   non-finite sum/product/quotient -> 6; x/0 (x != 0) -> 11; 0/0 -> 6;
//   negative base to a non-integer power, log of x <= 0, sqrt of x < 0 -> 5;
//   0 to a negative power -> 11; an overflowing power or exponential -> 6.
#pragma once

#include <cmath>
#include <cstdint>

namespace orvanta::checked {

double finite(double v);  // v itself, or raises 6
double add(double a, double b);
double sub(double a, double b);
double mul(double a, double b);
double div(double a, double b);
double pow(double base, double exponent);
double exp(double x);
double log(double x);
double sqrt(double x);

// 16- and 32-bit signed counters: the value, or the overflow error (6).
std::int16_t to16(long long v);
std::int32_t to32(long long v);

}  // namespace orvanta::checked

namespace orvanta {

// Rounds v to `digits` decimal places (0..22), an exact half going to the even
// last digit (2.5 -> 2, 0.125 -> 0.12). Values whose scaled magnitude leaves
// no fractional digits come back unchanged.
double RoundHalfEven(double v, int digits);

// Whether RoundHalfEven(v, digits) is 0, for digits 0..22, without rounding:
// only a magnitude below 1 can round to 0, and it does exactly when
// v·10^digits is at most one half (a half goes to the even 0). Inline, for
// elimination asks it of every value it computes.
inline bool RoundsToZero(double v, int digits) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return std::fabs(v) < 1.0 && std::fabs(v * kPow10[digits]) <= 0.5;
}

}  // namespace orvanta
