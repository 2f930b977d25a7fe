// Reads a chunk list back through the reader interface, from a start offset and up to an
// optional limit.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTReader.h"

class ChunkList;

class ChunkReader : public ZTReader {
public:
    // Opens at once when a list is given. A limit of 0 means no limit.
    explicit ChunkReader(const ChunkList *list = nullptr, uint32_t start = 0, uint32_t limit = 0);

    // Status 0, nothing delivered, positioned at the start offset.
    int32_t Open() override;
    int16_t Read(void *dest, int16_t count) override;
    int32_t ReadByte() override;

    uint32_t GetDelivered() const { return m_delivered; }

private:
    // Moves to the start of the next chunk when the current one is used up and another follows.
    void NextChunkIfDone();

    const ChunkList *m_list;
    // 32 bits: lists not written by a ChunkWriter may hold more than 65,535 chunks.
    int32_t m_chunk = 0;
    int32_t m_chunkSize = 0;
    uint32_t m_position = 0;
    const uint8_t *m_data = nullptr;
    uint32_t m_start;
    uint32_t m_limit;
    uint32_t m_delivered = 0;
};
