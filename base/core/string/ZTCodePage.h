// The built-in 8-bit code pages and the lookup between their bytes and UTF-16 units.
#pragma once

#include <cstdint>

#include "base/core/string/ZTCodePagePair.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// Code page numbers. Any number other than 0 to 3 (callers pass 1000) encodes with the
// merged table of all four and decodes as Western.
enum : int32_t {
    ZTCodePageWestern = 0,
    ZTCodePageCentralEuropean = 1,
    ZTCodePageCyrillic = 2,
    ZTCodePageTurkish = 3,
    ZTCodePageMerged = 1000,
};

// Bytes below 128 unchanged, others through the code page's decode table.
char16_t ZTCodePageToUnit(uint8_t byte, int32_t codePage);

// The byte for a unit, or 0 when the code page has none (the string conversions write a
// question mark for it).
uint8_t ZTUnitToCodePage(char16_t unit, int32_t codePage);

// The encode table of a code page and its number of pairs.
const ZTCodePagePair *ZTCodePageEncodeTable(int32_t codePage, int32_t &count);

// Each unit encoded; a unit without a byte becomes a question mark.
ZTString ZTWideToString(const ZTWString &text, int32_t codePage);
// Each byte decoded.
ZTWString ZTStringToWide(const ZTString &text, int32_t codePage);
ZTWString ZTStringToWide(const char *text, int32_t codePage);
