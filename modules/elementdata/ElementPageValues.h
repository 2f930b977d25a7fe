// The element property list's numeric cells: the leading decimal number of a typed text read
// into the width of its column, and the page range an element may cover in its document.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class proData;

namespace elementdata {

// The leading decimal number of the text: leading blanks and a sign allowed, digits up to the
// first other character, 0 when there is none. A number outside the column's range is refused
// with 0x7009A and out is left as it was (it would wrap otherwise).
[[nodiscard]] int32_t ReadLeadingNumber(const ZTWString &text, int16_t &out);
[[nodiscard]] int32_t ReadLeadingNumber(const ZTWString &text, int32_t &out);

// "WP from" and "WP to" typed into the row: stored only when first <= from <= to <= last holds
// for the typed value with the row's other end, else 0x100013 and the row is left as it was.
[[nodiscard]] int32_t SetPageFrom(proData &row, const ZTWString &text, int32_t firstPage, int32_t lastPage);
[[nodiscard]] int32_t SetPageTo(proData &row, const ZTWString &text, int32_t firstPage, int32_t lastPage);

} // namespace elementdata
