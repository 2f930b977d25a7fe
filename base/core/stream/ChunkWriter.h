// Fills a chunk list through the writer interface in blocks of at least 16 KB.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTWriter.h"

class ChunkList;

class ChunkWriter : public ZTWriter {
public:
    static constexpr uint32_t kBlockSize = 16384;

    explicit ChunkWriter(ChunkList *list = nullptr) : m_list(list) {}
    ChunkWriter(const ChunkWriter &) = delete;
    ChunkWriter &operator=(const ChunkWriter &) = delete;
    // Drops what has not been handed to the list.
    ~ChunkWriter() override;

    int32_t SetList(ChunkList *list);

    // Drops a pending block.
    int32_t Open() override;
    // Hands the pending block to the list; the list is complete only after this.
    int32_t Close() override;
    int32_t Abort() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

private:
    // Gives the full pending block to the list as an owned chunk of `size` bytes.
    int32_t HandOver(uint32_t size);
    void DropPending();

    ChunkList *m_list;
    uint32_t m_fill = 0;     // bytes used in the pending block
    uint32_t m_capacity = 0; // size of the pending block
    uint8_t *m_pending = nullptr;
};
