// Checked arithmetic: every numeric step that can fail raises the platform's
// error instead of letting an infinity or a NaN through.
//   non-finite sum/product/quotient -> 6; x/0 (x != 0) -> 11; 0/0 -> 6;
//   negative base to a non-integer power, log of x <= 0, sqrt of x < 0 -> 5;
//   0 to a negative power -> 11; an overflowing power or exponential -> 6.
#pragma once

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

}  // namespace orvanta
