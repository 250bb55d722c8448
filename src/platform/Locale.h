// SPDX-License-Identifier: GPL-3.0-or-later
// The user's locale: decimal symbol and locale-aware, case-insensitive text
// comparison. The locale is the one named by LC_ALL, else LC_NUMERIC (for
// the separator) or LC_COLLATE (for comparison), else LANG; its data comes
// from ICU, so "es_ES.UTF-8" works even where the C library lacks it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// The user's locale name in ICU form ("es_ES"), "" for C/POSIX or none.
std::string UserLocaleName(const char* category = "LC_NUMERIC");

// The whole decimal symbol of the user's locale (Windows-1252), "." for C.
std::string LocaleDecimalSymbol();

// Its first character.
char LocaleDecimalSeparator();

// Compares two Windows-1252 texts with an ICU collator for the user's locale
// at secondary strength: upper and lower case are equal, accents count.
// Returns -1, 0 or 1. When the user's locale is C/POSIX or unknown to ICU the
// fixed fallback "es_ES" is used, so the order is stable everywhere.
int CompareText(std::string_view a, std::string_view b);

// Tests fix the collation locale; "" returns to the user's.
void SetCollationLocale(const std::string& icuName);

// Changes whenever SetCollationLocale is called: answers remembered from
// CompareText hold while it stays the same.
std::uint64_t CollationGeneration();

}  // namespace orvanta
