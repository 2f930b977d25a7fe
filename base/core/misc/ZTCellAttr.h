// Attribute record that the in-place editing grid keeps per column and per cell: a text, two
// 16-bit values and one 32-bit value, whose meaning belongs to the grid.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTCellAttr {
public:
    ZTCellAttr() { Init(); }

    // Both make the record empty: empty text and all three values 0.
    void Init();
    void Clear() { Init(); }
    void Assign(const ZTCellAttr &other);
    bool IsEmpty() const;

    ZTString m_text;
    int16_t m_value1 = 0;
    int16_t m_value2 = 0;
    int32_t m_value3 = 0;
};
