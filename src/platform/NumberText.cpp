// SPDX-License-Identifier: GPL-3.0-or-later
// text(v) / value(t).
#include "platform/NumberText.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Error.h"
#include "platform/Locale.h"

namespace orvanta {
namespace {
// The process-wide override (tests, the command line) and the calling
// thread's own, which a solve sets from its options for as long as it runs.
std::atomic<char> g_separator_override{'\0'};
thread_local char t_separator = '\0';

// Drops trailing zeros after the point, and the point itself if nothing follows: "1.500" becomes
// "1.5", "2.000" becomes "2". A text without a point is returned whole, so the zeros of "100"
// survive.
std::string stripZeros(std::string s) {
  auto dot = s.find('.');
  if (dot == std::string::npos) return s;
  std::size_t end = s.size();
  while (end > dot + 1 && s[end - 1] == '0') --end;
  if (end == dot + 1) end = dot;
  s.resize(end);
  return s;
}
}  // namespace

char DecimalSeparator() {
  if (t_separator != '\0') return t_separator;
  const char o = g_separator_override.load(std::memory_order_relaxed);
  if (o != '\0') return o;
  return LocaleDecimalSeparator();
}

void SetDecimalSeparator(char c) { g_separator_override.store(c, std::memory_order_relaxed); }

char DecimalSeparatorOverride() { return g_separator_override.load(std::memory_order_relaxed); }

ThreadSeparatorScope::ThreadSeparatorScope(char c) : previous_(t_separator) {
  // With '\0' the outer scope's separator stays in force; the destructor then restores the same
  // value.
  if (c != '\0') t_separator = c;
}

ThreadSeparatorScope::~ThreadSeparatorScope() { t_separator = previous_; }

std::string text(double v) { return text(v, DecimalSeparator()); }

std::string text(double v, char separator) {
  if (!std::isfinite(v)) RaisePlatform(ERR_DESBORDAMIENTO);
  if (v == 0.0) return "0";
  char buf[64];
  // 14 decimals after the leading digit make 15 significant ones. The exponent is read from this
  // rounded text, so a carry is already counted: 9.999999999999999 gives 1.00000000000000e+01,
  // hence exponent 1.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string sci(buf, r.ptr);
  auto epos = sci.find('e');
  int exp10 = std::atoi(sci.c_str() + epos + 1);
  std::string out;
  if (exp10 >= -4 && exp10 < 15) {
    // Keeps 15 significant digits: 123.456 has exponent 2, so 12 decimals are written and the
    // zeros then stripped.
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 14 - exp10);
    out = stripZeros(std::string(buf, r.ptr));
  } else {
    out = stripZeros(sci.substr(0, epos));
    out += 'E';
    out += exp10 < 0 ? '-' : '+';
    int a = exp10 < 0 ? -exp10 : exp10;
    if (a < 10) out += '0';
    out += std::to_string(a);
  }
  // Swapped last, because to_chars writes '.' and stripZeros searches for it.
  if (separator != '.') {
    auto dot = out.find('.');
    if (dot != std::string::npos) out[dot] = separator;
  }
  return out;
}

double value(std::string_view t) { return value(t, DecimalSeparator()); }

// Scans the text once, copying sign, digits and a '.' into norm, the form from_chars accepts, and
// counting digits to estimate the size of the number. The exponent is kept apart and appended at
// the end.
double value(std::string_view t, char separator) {
  std::size_t i = 0, n = t.size();
  auto blank = [&](std::size_t k) { return k < n && (t[k] == ' ' || t[k] == '\t'); };
  auto digit = [&](std::size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
  while (blank(i)) ++i;
  std::string norm;
  if (i < n && (t[i] == '-' || t[i] == '+')) {
    // A '+' is skipped without being copied, since from_chars rejects a leading one.
    if (t[i] == '-') norm += '-';
    ++i;
    while (blank(i)) ++i;
  }
  std::size_t digits = 0;
  long long pointPos = -1;   // digits before the separator
  // Index of the first nonzero digit, counted across the separator; -1 while only zeros were seen.
  long long firstNonZero = -1;
  while (digit(i)) {
    if (t[i] != '0' && firstNonZero < 0) firstNonZero = static_cast<long long>(digits);
    norm += t[i++];
    ++digits;
  }
  pointPos = static_cast<long long>(digits);
  if (i < n && t[i] == separator) {
    ++i;
    norm += '.';
    // A separator needs a digit after it but none before: with ',' as separator, ",5" reads as 0.5
    // and "5," is a type mismatch.
    if (!digit(i)) RaisePlatform(ERR_TIPOS);
    while (digit(i)) {
      if (t[i] != '0' && firstNonZero < 0) firstNonZero = static_cast<long long>(digits);
      norm += t[i++];
      ++digits;
    }
  }
  if (digits == 0) RaisePlatform(ERR_TIPOS);
  long long exponent = 0;
  if (i < n && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    bool neg = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
    if (!digit(i)) RaisePlatform(ERR_TIPOS);
    while (digit(i)) {
      // Further digits are consumed but ignored once the exponent reaches 100000000, so it stays
      // below 1000000000 and cannot overflow.
      if (exponent < 100000000) exponent = exponent * 10 + (t[i] - '0');
      ++i;
    }
    if (neg) exponent = -exponent;
  }
  while (blank(i)) ++i;
  if (i != n) RaisePlatform(ERR_TIPOS);
  // Zero whatever the exponent, so "0E999" is not an overflow.
  if (firstNonZero < 0) return 0.0;
  // Decimal exponent of the leading digit, to tell overflow from underflow.
  long long magnitude = pointPos - firstNonZero - 1 + exponent;
  // "0.05" has pointPos 1 and firstNonZero 2, giving -2; "123E2" gives 3 - 0 - 1 + 2 = 4.
  if (magnitude > 400) RaisePlatform(ERR_DESBORDAMIENTO);
  if (magnitude < -400) return 0.0;
  norm += 'e';
  norm += std::to_string(exponent);
  double result = 0.0;
  auto r = std::from_chars(norm.data(), norm.data() + norm.size(), result,
                           std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars reports the same error for too large and too small, so the sign of magnitude
    // decides: "1E309" raises overflow, "1E-400" reads as 0.
    if (magnitude > 0) RaisePlatform(ERR_DESBORDAMIENTO);
    return 0.0;
  }
  if (r.ec != std::errc() || r.ptr != norm.data() + norm.size()) RaisePlatform(ERR_TIPOS);
  if (!std::isfinite(result)) RaisePlatform(ERR_DESBORDAMIENTO);
  return result;
}

}  // namespace orvanta
