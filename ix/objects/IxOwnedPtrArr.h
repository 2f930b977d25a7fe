// A pointer array that owns elements of one class: removing, emptying or destroying it
// deletes them. Elements are made with psys::New, so that exhausted memory is a result code.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "platform/sys/Memory.h"

#include <cstdint>

template <class T> class IxOwnedPtrArr : public ZTPtrArr {
public:
    IxOwnedPtrArr() = default;
    ~IxOwnedPtrArr() override { DeleteElements(); }

    // No range check: callers pass 0 <= i < count.
    T *GetAt(int32_t i) const { return static_cast<T *>(ZTPtrArr::GetAt(i)); }
    // Takes the element on success only.
    [[nodiscard]] int32_t Add(T *element) { return ZTPtrArr::Add(element); }
    [[nodiscard]] int32_t InsertAt(int32_t i, T *element) { return ZTPtrArr::InsertAt(i, element); }
    // The removed element, which the caller then owns; null outside the array.
    T *RemoveAt(int32_t i) { return static_cast<T *>(ZTPtrArr::RemoveAt(i)); }
    void DeleteAt(int32_t i) { psys::Delete(RemoveAt(i)); }
    void DeleteAll() { SetSize(0); }
    void SetSize(int32_t n) override {
        DeleteElements();
        ZTPtrArr::SetSize(n);
    }

private:
    void DeleteElements() {
        for (int32_t i = 0; i < m_count; ++i) {
            psys::Delete(static_cast<T *>(m_items[i]));
            m_items[i] = nullptr;
        }
    }
};
