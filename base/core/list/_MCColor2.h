// The colour code of one cell of a list data model, keyed by its row key (several cells of a row
// share the key; the column id tells them apart).
#pragma once

#include "base/core/object/ZTHashObj.h"

#include <cstdint>

class _MCColor2 : public ZTHashObj {
public:
    _MCColor2(int32_t rowKey, int32_t columnId, int32_t color) : RowKey(rowKey), ColumnId(columnId), Color(color) {}

    int32_t Hash() const override { return RowKey; }

    int32_t RowKey;
    int32_t ColumnId;
    int32_t Color;
};
