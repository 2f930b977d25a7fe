// Per placeholder of a cell, the marks of the further records that share its value; null where
// there are none. The array owns the mark arrays.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/data/PlhMarkArr.h"

#include <cstdint>

class _AltPlhArr : public ZTPtrArr {
public:
    _AltPlhArr() = default;
    ~_AltPlhArr() override { FreeAll(); }

    void SetSize(int32_t n) override {
        FreeAll();
        ZTPtrArr::SetSize(n);
    }
    // Takes the array (null allowed) on success; the caller keeps it on failure.
    [[nodiscard]] int32_t Append(PlhMarkArr *marks) { return ZTPtrArr::Add(marks); }
    // Null beyond the end.
    PlhMarkArr *GetMarks(int32_t i) const {
        return i >= 0 && i < m_count ? static_cast<PlhMarkArr *>(m_items[i]) : nullptr;
    }

private:
    void FreeAll() {
        for (int32_t i = m_count - 1; i >= 0; --i)
            delete static_cast<PlhMarkArr *>(m_items[i]);
        m_count = 0;
    }
};
