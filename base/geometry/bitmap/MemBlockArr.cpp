#include "base/geometry/bitmap/MemBlockArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstring>

MemBlockArr::~MemBlockArr() {
    FreeBlocks();
}

void MemBlockArr::SetSize(int32_t n) {
    FreeBlocks();
    ZTPtrArr::SetSize(n);
}

void MemBlockArr::FreeBlocks() {
    for (int32_t i = 0; i < m_count; ++i) {
        ByteBlock *block = GetAt(i);
        if (block) {
            psys::Free(block->bytes);
            psys::Delete(block);
        }
        m_items[i] = nullptr;
    }
    m_count = 0;
}

int32_t MemBlockArr::AddCopy(const void *bytes, int32_t length) {
    if (length < 0)
        length = 0;
    ByteBlock *block = psys::New<ByteBlock>();
    if (!block)
        return ZTErr::ALLOCERR;
    if (length > 0) {
        block->bytes = static_cast<uint8_t *>(psys::Alloc(static_cast<size_t>(length)));
        if (!block->bytes) {
            psys::Delete(block);
            return ZTErr::ALLOCERR;
        }
        std::memcpy(block->bytes, bytes, static_cast<size_t>(length));
    }
    block->length = length;
    const int32_t rc = Add(block);
    if (rc != 0) {
        psys::Free(block->bytes);
        psys::Delete(block);
    }
    return rc;
}

int64_t MemBlockArr::GetTotalLength() const {
    int64_t total = 0;
    for (int32_t i = 0; i < m_count; ++i)
        total += GetAt(i)->length;
    return total;
}
