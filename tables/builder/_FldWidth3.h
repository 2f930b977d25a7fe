// The width the user gave a preview column, kept under the column's field id so that it follows
// the field when an edit of the matrix moves it to another column.
#pragma once

#include "base/core/object/ZTHashObj.h"

#include <cstdint>

class _FldWidth3 : public ZTHashObj {
public:
    _FldWidth3(int32_t columnKey, int32_t width) : ColumnKey(columnKey), Width(width) {}

    int32_t Hash() const override { return ColumnKey; }

    int32_t ColumnKey;
    int32_t Width;
};
