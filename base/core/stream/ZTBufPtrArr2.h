// Pointer array that owns its buffers in every case: removing one with DeleteAt, emptying the
// array and destroying it delete them. Buffers are made with new (std::nothrow).
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/stream/ZTBuffer.h"

#include <cstdint>

class ZTBufPtrArr2 : public ZTPtrArr {
public:
    ZTBufPtrArr2() = default;
    ~ZTBufPtrArr2() override;

    // No range check: callers pass 0 <= i < count.
    ZTBuffer *GetBuffer(int32_t i) const { return static_cast<ZTBuffer *>(GetAt(i)); }
    // Deletes the buffer at the index; nothing outside the array.
    void DeleteAt(int32_t i);
    // Deletes every buffer, then sizes the block to n.
    void SetSize(int32_t n) override;

private:
    void DeleteBuffers();
};
