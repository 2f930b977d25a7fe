#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/bitmap/ByteBlock.h"

#include <cstdint>

// Owns its blocks and their bytes.
class MemBlockArr : public ZTPtrArr {
public:
    MemBlockArr() = default;
    ~MemBlockArr() override;
    void SetSize(int32_t n) override;

    ByteBlock *GetAt(int32_t i) const { return static_cast<ByteBlock *>(ZTPtrArr::GetAt(i)); }
    // Takes a copy of the bytes; 0 or 0x70019.
    int32_t AddCopy(const void *bytes, int32_t length);
    // Sum of the lengths of all blocks.
    int64_t GetTotalLength() const;

private:
    void FreeBlocks();
};
