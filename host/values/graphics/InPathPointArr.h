// Owning list of the points of a path: the list deletes its elements when it is emptied or destroyed.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InPathPoint.h"
#include "platform/sys/Memory.h"

#include <cstdint>

class InPathPointArr : public ZTPtrArr {
public:
    InPathPointArr() = default;
    ~InPathPointArr() override { DeleteAll(); }

    // Unchecked: callers pass 0 <= i < count.
    InPathPoint *GetAt(int32_t i) const { return static_cast<InPathPoint *>(ZTPtrArr::GetAt(i)); }
    // Takes ownership on success only.
    int32_t Add(InPathPoint *element) { return ZTPtrArr::Add(element); }
    // Appends a copy; 0x70019 and no change when the copy cannot be made.
    int32_t AddCopy(const InPathPoint &element) {
        InPathPoint *copy = psys::New<InPathPoint>(element);
        if (!copy)
            return ZTErr::ALLOCERR;
        int32_t rc = Add(copy);
        if (rc != 0)
            psys::Delete(copy);
        return rc;
    }
    void DeleteAt(int32_t i) { psys::Delete(static_cast<InPathPoint *>(RemoveAt(i))); }
    // Deletes every element, then empties the list.
    void DeleteAll(int32_t n = 0) {
        for (int32_t i = 0; i < GetCount(); ++i)
            psys::Delete(GetAt(i));
        ZTPtrArr::SetSize(n);
    }
    void SetSize(int32_t n) override { DeleteAll(n); }
};
