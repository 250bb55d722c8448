// SPDX-License-Identifier: GPL-3.0-or-later
// Locale data from ICU.
#include "platform/Locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Text1252.h"

namespace orvanta {
namespace {

// Derives a decimal symbol and a text ordering from the locale environment variables, with ICU
// supplying the data. UserLocaleName picks the variable and icuName trims it; the symbol is cached
// for the life of the process, while the collator is opened at the first comparison that needs it
// and kept in globals until SetCollationLocale drops it. An empty name stands for C/POSIX or
// nothing set, and each reader then picks its own default: "." for the symbol, es_ES for
// comparison.
std::string icuName(const char* posix) {
  std::string s = posix == nullptr ? "" : posix;
  auto cut = s.find_first_of(".@");
  if (cut != std::string::npos) s.resize(cut);
  if (s == "C" || s == "POSIX") return "";
  return s;
}

struct CollatorDeleter {
  void operator()(UCollator* c) const { ucol_close(c); }
};

// The locale chosen by a test ("" for the user's), guarded by its mutex,
// and the generation that every change of it starts.
std::mutex g_collation_mutex;
std::string g_collation_override;
std::atomic<std::uint64_t> g_collation_generation{0};

UCollator* openCollator(const std::string& name) {
  UErrorCode st = U_ZERO_ERROR;
  UCollator* c = ucol_open(name.c_str(), &st);
  if (U_FAILURE(st) || c == nullptr) return nullptr;
  // A locale ICU does not know falls back to the root collation.
  if (st == U_USING_DEFAULT_WARNING) {
    ucol_close(c);
    return nullptr;
  }
  // Secondary strength ignores the tertiary level, where case lives: "ANA" equals "ana", but "ana"
  // and "aná" differ.
  ucol_setStrength(c, UCOL_SECONDARY);
  return c;
}

// A collator is not to be shared between threads: each thread opens its own
// (a solve runs on a worker while the window compares texts too), and opens
// it again after the locale has changed.
struct CollatorDelHilo {
  std::unique_ptr<UCollator, CollatorDeleter> collator;
  std::uint64_t generation = ~std::uint64_t{0};
};
thread_local CollatorDelHilo t_collator;

UCollator* collator() {
  const std::uint64_t generation = g_collation_generation.load(std::memory_order_acquire);
  if (t_collator.generation != generation) {
    std::string name;
    {
      const std::lock_guard<std::mutex> lock(g_collation_mutex);
      name = g_collation_override;
    }
    if (name.empty()) name = UserLocaleName("LC_COLLATE");
    UCollator* c = name.empty() ? nullptr : openCollator(name);
    if (c == nullptr) c = openCollator("es_ES");
    t_collator.collator.reset(c);
    t_collator.generation = generation;
  }
  return t_collator.collator.get();
}

}  // namespace

std::string UserLocaleName(const char* category) {
  for (const char* var : {"LC_ALL", category, "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides even when it says C: LC_ALL=C with LANG=es_ES yields
    // "", not "es_ES".
    if (v != nullptr && *v != '\0') return icuName(v);
  }
  return "";
}

std::string LocaleDecimalSymbol() {
  static const std::string symbol = [] {
    std::string name = UserLocaleName("LC_NUMERIC");
    if (name.empty()) return std::string(".");
    UErrorCode st = U_ZERO_ERROR;
    icu::DecimalFormatSymbols syms(icu::Locale(name.c_str()), st);
    if (U_FAILURE(st)) return std::string(".");
    icu::UnicodeString u = syms.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    std::u16string s(reinterpret_cast<const char16_t*>(u.getBuffer()),
                     static_cast<std::size_t>(u.length()));
    std::string out = FromUtf16(s);
    // FromUtf16 writes "?" for a symbol outside Windows-1252; rejecting that and an empty result
    // also guarantees LocaleDecimalSeparator a first character.
    if (out.empty() || out[0] == '?') return std::string(".");
    return out;
  }();
  return symbol;
}

char LocaleDecimalSeparator() {
  // The symbol is read once; so is its first character (no copy per call).
  static const char separator = LocaleDecimalSymbol()[0];
  return separator;
}

int CompareText(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  UCollator* c = collator();
  // Short texts (names, the common case) are widened on the stack.
  constexpr std::size_t kInline = 128;
  UChar bufA[kInline], bufB[kInline];
  std::u16string heapA, heapB;
  auto widen = [](std::string_view s, UChar* buf, std::u16string& heap) -> const UChar* {
    // Each byte widens to exactly one UTF-16 unit, so the byte count is also the length given to
    // ICU, and 128 bytes still fit the buffer.
    if (s.size() <= kInline) {
      for (std::size_t i = 0; i < s.size(); ++i)
        buf[i] = static_cast<UChar>(Cp1252ToUnicode(static_cast<unsigned char>(s[i])));
      return buf;
    }
    heap = ToUtf16(s);
    return reinterpret_cast<const UChar*>(heap.data());
  };
  const UChar* ua = widen(a, bufA, heapA);
  const UChar* ub = widen(b, bufB, heapB);
  const auto la = static_cast<int32_t>(a.size()), lb = static_cast<int32_t>(b.size());
  // Reached only when es_ES could not be opened either; plain code unit order then stands in,
  // where case counts.
  if (c == nullptr) {
    std::u16string_view va(reinterpret_cast<const char16_t*>(ua), a.size());
    std::u16string_view vb(reinterpret_cast<const char16_t*>(ub), b.size());
    return va < vb ? -1 : (va == vb ? 0 : 1);
  }
  UCollationResult r = ucol_strcoll(c, ua, la, ub, lb);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

std::uint64_t CollationGeneration() { return g_collation_generation.load(std::memory_order_relaxed); }

void SetCollationLocale(const std::string& name) {
  {
    const std::lock_guard<std::mutex> lock(g_collation_mutex);
    g_collation_override = name;
  }
  g_collation_generation.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace orvanta
