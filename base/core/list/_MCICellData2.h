// One cell of the in-place editing grid: its text and its choice key (-9999 when the cell was
// made from a text).
#pragma once

#include <cstdint>

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

class _MCICellData2 : public ZTHashObj {
public:
    static constexpr int32_t kNoChoice = -9999;

    explicit _MCICellData2(int32_t columnId) : m_columnId(columnId) {}

    int32_t Hash() const override { return m_columnId; }

    int32_t m_columnId;
    ZTWString m_text;
    int32_t m_choiceKey = kNoChoice;
};
