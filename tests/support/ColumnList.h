// The select list a row class expands to, as the statement templates write it.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// The row's columns in column order, joined by ", ", each qualified with `table` when one is given
// (what "%A" and "%I" expand to).
inline std::string ColumnList(const ZTDataSet2 &row, const char *table = nullptr) {
    std::string text;
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        const ZTString name = row.ColumnName(i);
        if (i > 0)
            text += ", ";
        if (table)
            text += std::string(table) + ".";
        text += std::string(name.GetText(), static_cast<size_t>(name.GetLength()));
    }
    return text;
}

} // namespace testsupport
