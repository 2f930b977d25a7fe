// One criteria row of the image browser and its saved text: nine fields separated by ";"
// (field, operator, value-list flag, value kind, ignore case, item, sub-item, value key, text).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

namespace vesk::modPict {

// The rows the browser has; the rows in use are always the first 0 to kMaxRows.
constexpr int32_t kMaxRows = 8;
// The 8-bit form of the INI file and of the history's texts.
constexpr int32_t kRowCodePage = 1000;

class ImageSearchRow {
public:
    int32_t fieldKey = 1;
    int16_t operatorCode = 10;
    int32_t valueKind = 0;
    int32_t hasValueList = 0;
    int32_t ignoreCase = 1;
    int32_t itemKey = 0;
    int32_t subItemKey = 0;
    int32_t valueKey = 0;
    ZTWString valueText;
    LBArray2 operators;
    LBArray2 items;
    LBArray2 subItems;
    LBArray2 values;

    // Name contains, ignoring case, nothing chosen; the lists stay.
    void Reset();

    // Fewer than nine fields leave the row as it is. The text is everything after the eighth
    // ";", so a text holding ";" reads back whole.
    static void Parse(const ZTString &text, ImageSearchRow &row);
    static ZTString Format(const ImageSearchRow &row);
    static ZTWString FormatWide(const ImageSearchRow &row);
};

// A stored row count outside 0 to kMaxRows would index past the rows.
[[nodiscard]] int32_t ClampRowCount(int32_t count);

} // namespace vesk::modPict
