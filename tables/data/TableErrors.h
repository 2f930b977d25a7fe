// The table generator's result codes (text block 12).
#pragma once

#include <cstdint>

namespace TableErr {
constexpr int32_t NODATA = 0xC0007;         // "Insufficient data for table object."
constexpr int32_t MATRIX_NOTFIT = 0xC0008;  // "Table matrix cannot be applied to this data set."
constexpr int32_t FORMAT_NOTFIT = 0xC0009;  // "Table format does not fit to this data set."
constexpr int32_t INHOMOGENEOUS = 0xC000D;  // "The table has inhomogeneous sub tables."
constexpr int32_t VALUE_NOTFOUND = 0xC000E; // a stored selection value names no value any more
// The object creator's code for a table without a sample row.
constexpr int32_t NOPARAMS = 0xC0006; // "Parameters do not allow creation of a table."
} // namespace TableErr

// Texts of block 3 that the builder and the matrix editor take through the data source.
namespace TableText {
constexpr int32_t None = 0x30002;       // "<none>"
constexpr int32_t TableBody = 0x30003;  // "table body"
constexpr int32_t EmptyField = 0x30004; // "empty field"
constexpr int32_t List = 0x30005;       // "%s list"
constexpr int32_t Ascending = 0x30008;  // " ascending"
constexpr int32_t Descending = 0x30009; // " descending"
} // namespace TableText
