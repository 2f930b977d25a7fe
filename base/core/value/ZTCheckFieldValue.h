// The check of a typed value against a field type, shared by every editor of typed text fields
// (user fields of assets, field rows): number types must read as numbers, date types as dates.
#pragma once

#include <cstdint>

class ZTWString;

// 1 when the text is acceptable for the field type, 0 otherwise. An empty text and every type
// outside 2 to 6 are acceptable as they are. Type 2 is a whole number; type 3 a number, a comma
// counting as the decimal point; type 6 the same with at most two decimals; types 4 and 5 are
// dates. The normalised text is the number with a point, or the date in its standard written
// form ("%d.%m.%Y"); for a refused text it is the text unchanged.
[[nodiscard]] int32_t ZTCheckFieldValue(const ZTWString &text, int16_t type, ZTWString &normalised);
