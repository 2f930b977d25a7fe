// Owning list of the stops of a gradient transparency effect: the list deletes its elements when it is emptied or
// destroyed.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InGradientStop.h"
#include "platform/sys/Memory.h"

#include <cstdint>

class InGradientStopArr : public ZTPtrArr {
public:
    InGradientStopArr() = default;
    ~InGradientStopArr() override { DeleteAll(); }

    // Unchecked: callers pass 0 <= i < count.
    InGradientStop *GetAt(int32_t i) const { return static_cast<InGradientStop *>(ZTPtrArr::GetAt(i)); }
    // Takes ownership on success only.
    int32_t Add(InGradientStop *element) { return ZTPtrArr::Add(element); }
    // Appends a copy; 0x70019 and no change when the copy cannot be made.
    int32_t AddCopy(const InGradientStop &element) {
        InGradientStop *copy = psys::New<InGradientStop>(element);
        if (!copy)
            return ZTErr::ALLOCERR;
        int32_t rc = Add(copy);
        if (rc != 0)
            psys::Delete(copy);
        return rc;
    }
    void DeleteAt(int32_t i) { psys::Delete(static_cast<InGradientStop *>(RemoveAt(i))); }
    // Deletes every element, then empties the list.
    void DeleteAll(int32_t n = 0) {
        for (int32_t i = 0; i < GetCount(); ++i)
            psys::Delete(GetAt(i));
        ZTPtrArr::SetSize(n);
    }
    void SetSize(int32_t n) override { DeleteAll(n); }
};
