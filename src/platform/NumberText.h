// SPDX-License-Identifier: GPL-3.0-or-later
// text(v) and value(t): the one conversion between doubles and their texts,
// with the user's decimal separator. Locale-independent underneath (to_chars /
// from_chars), so the C library's locale never changes a number's text.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// %G layout with precision 15: plain notation for decimal exponents -4..14,
// otherwise mantissa + "E" + sign + at least two digits; trailing zeros
// dropped; "-" only for negative values (text(-0.0) is "0"). A value that is
// not finite raises the overflow error (6).
std::string text(double v);

// Same layout with an explicit separator.
std::string text(double v, char separator);

// Reads what text writes: blanks, optional sign, digits with the decimal
// separator, optional exponent (E, e, D or d, optional sign, digits), blanks.
// A text it cannot read raises the type-mismatch error (13); a magnitude past
// the double range raises overflow (6); one below it reads as 0.
double value(std::string_view t);
double value(std::string_view t, char separator);

// The decimal separator in force: the calling thread's (ThreadSeparatorScope),
// else the process-wide override when one is set, else the first character
// of the user's locale decimal symbol (see Locale.h).
char DecimalSeparator();

// Fixes the separator of the calling thread for as long as it lives ('\0'
// leaves it as it is); scopes nest. A solve opens one from its options, so
// that two solves on two threads never see each other's separator.
class ThreadSeparatorScope {
 public:
  explicit ThreadSeparatorScope(char c);
  ~ThreadSeparatorScope();
  ThreadSeparatorScope(const ThreadSeparatorScope&) = delete;
  ThreadSeparatorScope& operator=(const ThreadSeparatorScope&) = delete;

 private:
  char previous_;
};

// Tests (and the command-line option) fix the separator; '\0' removes the
// override.
void SetDecimalSeparator(char c);
// The override itself: '\0' while none is set (so that it can be put back).
char DecimalSeparatorOverride();

}  // namespace orvanta
