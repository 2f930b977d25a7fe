// Result and detail-text codes of the XPress-style model's text block 11: (block << 16) | text
// id; every code has its text in the text resources.
#pragma once

#include <cstdint>

namespace XpErr {

constexpr int32_t BLOCK = 11;

constexpr int32_t PARAATTR_UNDEFINED = 0xB0003;
constexpr int32_t CELL_CHAIN_MISSING = 0xB003E;
constexpr int32_t LAYOBJ_DONT_MATCH = 0xB003F;
constexpr int32_t TEXT_BOX_COUNT = 0xB0040;
constexpr int32_t TEXT_BOX_MISSING = 0xB0041;
constexpr int32_t IMAGE_BOX_COUNT = 0xB0042;
constexpr int32_t IMAGE_BOX_MISSING = 0xB0043;
constexpr int32_t TABLE_BOX_COUNT = 0xB0044;
constexpr int32_t TABLE_BOX_MISSING = 0xB0045;
constexpr int32_t STORY_CHAIN_MISSING = 0xB004B;
constexpr int32_t TABLE_ROWS_DIFFER = 0xB0046;
constexpr int32_t TABLE_COLUMNS_DIFFER = 0xB0047;
constexpr int32_t CELL_TYPE_DIFFERS = 0xB0048;
constexpr int32_t CELL_ROWS_DIFFER = 0xB0049;
constexpr int32_t CELL_COLUMNS_DIFFER = 0xB004A;

} // namespace XpErr
