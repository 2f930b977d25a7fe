// The last step of writing the placeholder palette's value into the current variant's row: the
// text, in its stored form, into one column, read by the column's type. A number that does not
// fit the column is refused rather than wrapped, and a refused value leaves the row unchanged.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTDataSet2;

namespace plhvalue {

// 0 written (column types other than 1 to 8 and 14 are left as they are, also 0);
// 0x70058 a number outside the column's range; 0x70059 a number column given text without a
// leading number; the row's own code for a date or number text it cannot read.
[[nodiscard]] int32_t WriteTextToColumn(ZTDataSet2 &row, int32_t column, const ZTWString &text);

} // namespace plhvalue
