// Owning array of XPress-style records: the elements are made with psys::New and deleted when
// the array is emptied, resized or destroyed. The record lists of the model (XpTabAttribArr,
// the table's row, column, grid-line and cell lists ...) derive from it under their own names.
// ZTPtrArr::DeleteAt and DeleteAll assume another element class: use DeleteItemAt and SetSize.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstdint>

template <class Item> class XpRecordArr : public ZTPtrArr {
public:
    XpRecordArr() = default;
    ~XpRecordArr() override { DeleteItems(); }
    XpRecordArr(const XpRecordArr &) = delete;
    XpRecordArr &operator=(const XpRecordArr &) = delete;

    // Deletes every element, then resizes the block.
    void SetSize(int32_t n) override {
        DeleteItems();
        ZTPtrArr::SetSize(n);
    }

    // No range check: callers pass 0 <= i < count.
    Item *GetItem(int32_t i) const { return static_cast<Item *>(GetAt(i)); }

    // Appends a copy: 0x70019 when it cannot be made, else the array's result (the copy is
    // deleted when it cannot be appended).
    [[nodiscard]] int32_t AddCopy(const Item &item) {
        Item *copy = psys::New<Item>(item);
        if (!copy)
            return ZTErr::ALLOCERR;
        const int32_t rc = Add(copy);
        if (rc != 0)
            psys::Delete(copy);
        return rc;
    }

    // Empties the array, then appends a copy of each of the other's elements in order. An
    // element that cannot be copied is left out and the copying goes on; the first failure is
    // returned, so that a caller that must not lose elements can tell.
    int32_t AssignFrom(const XpRecordArr &other) {
        if (this == &other)
            return 0;
        SetSize(0);
        int32_t first = 0;
        for (int32_t i = 0; i < other.GetCount(); ++i) {
            const int32_t rc = AddCopy(*other.GetItem(i));
            if (first == 0)
                first = rc;
        }
        return first;
    }

    // Removes and deletes the element at the index; an index outside the array does nothing.
    void DeleteItemAt(int32_t i) { psys::Delete(static_cast<Item *>(RemoveAt(i))); }

private:
    void DeleteItems() {
        for (int32_t i = 0; i < m_count; ++i) {
            psys::Delete(static_cast<Item *>(m_items[i]));
            m_items[i] = nullptr;
        }
    }
};
