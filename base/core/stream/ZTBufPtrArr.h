// Pointer array that owns its buffers: the destructor and DeleteBuffers delete them; RemoveAt
// and SetSize hand them back without deleting.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/stream/ZTBuffer.h"

#include <cstdint>

class ZTBufPtrArr : public ZTPtrArr {
public:
    ZTBufPtrArr() = default;
    ~ZTBufPtrArr() override;

    ZTBuffer *At(int32_t i) const { return i >= 0 && i < GetCount() ? static_cast<ZTBuffer *>(GetAt(i)) : nullptr; }
    // Deletes every buffer and empties the array.
    void DeleteBuffers();
};
