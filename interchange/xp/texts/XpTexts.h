// Result and detail-text codes of the XPress-style model's text block 11: (block << 16) | text
// id; every code has its text in the text resources.
#pragma once

#include <cstdint>

namespace XpErr {

constexpr int32_t BLOCK = 11;

constexpr int32_t TABLE_ROWS_DIFFER = 0xB0046;
constexpr int32_t TABLE_COLUMNS_DIFFER = 0xB0047;
constexpr int32_t CELL_TYPE_DIFFERS = 0xB0048;
constexpr int32_t CELL_ROWS_DIFFER = 0xB0049;
constexpr int32_t CELL_COLUMNS_DIFFER = 0xB004A;

} // namespace XpErr
