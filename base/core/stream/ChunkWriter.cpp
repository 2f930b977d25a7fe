/*
 * Collects written bytes in one pending block and passes it to the chunk list once it is full or
 * the writer is closed. The block is allocated by the first write that needs it, and none is
 * pending after a hand-over. Open and Abort discard the pending bytes but leave chunks already in
 * the list alone.
 */
#include "base/core/stream/ChunkWriter.h"

#include <algorithm>
#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkList.h"
#include "platform/sys/Memory.h"

ChunkWriter::~ChunkWriter() {
    DropPending();
}

int32_t ChunkWriter::SetList(ChunkList *list) {
    m_list = list;
    return 0;
}

void ChunkWriter::DropPending() {
    psys::Free(m_pending);
    m_pending = nullptr;
    m_fill = 0;
    m_capacity = 0;
}

int32_t ChunkWriter::HandOver(uint32_t size) {
    // The members are reset first, so the block has left the writer whatever the outcome and
    // cannot be freed twice.
    uint8_t *block = m_pending;
    m_pending = nullptr;
    m_fill = 0;
    m_capacity = 0;
    // Without a list the block has nowhere to go, like a list that cannot take it.
    const int32_t rc = m_list ? m_list->Insert(ChunkList::kEnd, block, static_cast<int32_t>(size), 1) : ZTErr::ALLOCERR;
    // The list returns 0 for an empty block without taking it, so that case frees it here just as
    // an error does.
    if (rc != 0 || size == 0)
        psys::Free(block);
    return rc;
}

int32_t ChunkWriter::Open() {
    DropPending();
    return 0;
}

int32_t ChunkWriter::Close() {
    if (!m_pending)
        return 0;
    return HandOver(m_fill);
}

int32_t ChunkWriter::Abort() {
    DropPending();
    return 0;
}

int32_t ChunkWriter::WriteByte(uint8_t byte) {
    if (!m_pending) {
        m_pending = static_cast<uint8_t *>(psys::Alloc(kBlockSize));
        if (!m_pending)
            return ZTErr::ALLOCERR;
        m_capacity = kBlockSize;
        m_fill = 0;
    }
    m_pending[m_fill++] = byte;
    return m_fill == m_capacity ? HandOver(m_capacity) : 0;
}

int32_t ChunkWriter::Write(const void *src, uint16_t count) {
    const auto *from = static_cast<const uint8_t *>(src);
    uint32_t remaining = from ? count : 0;
    while (remaining > 0) {
        if (!m_pending) {
            // A large write gets a block of its own size, so it lands in one chunk.
            const uint32_t size = std::max(remaining, kBlockSize);
            m_pending = static_cast<uint8_t *>(psys::Alloc(size));
            if (!m_pending)
                return ZTErr::ALLOCERR;
            m_capacity = size;
            m_fill = 0;
        }
        // With 16,000 bytes pending, a write of 1,000 copies 384, hands over the full block and
        // puts 616 in a new one.
        const uint32_t n = std::min(remaining, m_capacity - m_fill);
        std::memcpy(m_pending + m_fill, from, n);
        m_fill += n;
        from += n;
        remaining -= n;
        if (m_fill == m_capacity) {
            const int32_t rc = HandOver(m_capacity);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}
