// The owning arrays of the table object format: the records held by pointer are deleted when
// the array is emptied or destroyed.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

template <class T> class _TabObjOwnedArr : public ZTPtrArr {
public:
    _TabObjOwnedArr() = default;
    ~_TabObjOwnedArr() override { FreeAll(); }

    // Deletes every element, then sizes the array as the base does.
    void SetSize(int32_t n) override {
        FreeAll();
        ZTPtrArr::SetSize(n);
    }

    // Takes the record on success; the caller keeps it on failure.
    [[nodiscard]] int32_t Append(T *item) { return ZTPtrArr::Add(item); }
    // No range check: callers pass 0 <= i < count.
    T *GetItem(int32_t i) const { return static_cast<T *>(GetAt(i)); }

private:
    void FreeAll() {
        for (int32_t i = m_count - 1; i >= 0; --i)
            delete static_cast<T *>(m_items[i]);
        m_count = 0;
    }
};
