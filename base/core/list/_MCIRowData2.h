// One row of the in-place editing grid: its cells and its cell-specific editors by column id.
#pragma once

#include <cstdint>

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTHashObj.h"

class _MCIRowData2 : public ZTHashObj {
public:
    explicit _MCIRowData2(int32_t rowKey) : m_rowKey(rowKey), m_cells(31), m_editors(23) {}

    int32_t Hash() const override { return m_rowKey; }

    int32_t m_rowKey;
    ZTHashTable m_cells;
    ZTHashTable m_editors;
};
