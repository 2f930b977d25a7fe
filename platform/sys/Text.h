// Locale-aware comparison and case mapping of UTF-16 text, in the user's default locale
// (setting USER_LOCALE, default "de_DE").
#pragma once

#include <cstdint>
#include <string>

namespace psys {

// Answers of CompareUserLocale: the order of the first text against the second.
constexpr int32_t kTextCompareFailed = 0;
constexpr int32_t kTextLess = 1;
constexpr int32_t kTextEqual = 2;
constexpr int32_t kTextGreater = 3;

// The locale name the comparison uses (setting USER_LOCALE).
std::string UserLocaleName();

// Compares two UTF-16 texts in the user's default locale, case and accents significant.
// A length of -1 means up to the 0 terminator; a null text counts as empty.
// Returns kTextLess, kTextEqual or kTextGreater, kTextCompareFailed when the locale data fails.
int32_t CompareUserLocale(const char16_t *a, int32_t lengthA, const char16_t *b, int32_t lengthB);

// Upper- or lower-cases `count` units in place, unit by unit: the length never changes, and a
// unit whose mapping would need more than one unit stays as it is.
void UpperCaseUnits(char16_t *units, int32_t count);
void LowerCaseUnits(char16_t *units, int32_t count);

// One unit upper- or lower-cased the same way.
char16_t UpperCaseUnit(char16_t unit);
char16_t LowerCaseUnit(char16_t unit);

// A unit that is white space or a control character in Unicode's sense (not only ASCII, as the C
// library's wide classification is in the C locale): U+00A0, U+0085 and U+2028 count.
bool IsSpaceOrControlUnit(char16_t unit);

} // namespace psys
