/*
 * Presents the chunks of a list as one continuous byte stream. The current chunk and the position
 * inside it form a cursor that Open places and both read methods advance, stepping to the next
 * chunk only when more bytes are asked for. The limit is checked against the bytes delivered, so
 * the part skipped by the start offset does not use it up.
 */
#include "base/core/stream/ChunkReader.h"

#include <algorithm>
#include <cstring>

#include "base/core/stream/ChunkList.h"

ChunkReader::ChunkReader(const ChunkList *list, uint32_t start, uint32_t limit)
    : m_list(list), m_start(start), m_limit(limit) {
    if (m_list)
        Open();
}

int32_t ChunkReader::Open() {
    m_status = 0;
    m_delivered = 0;
    m_chunk = 0;
    m_chunkSize = 0;
    m_data = nullptr;
    const void *data = nullptr;
    if (m_list)
        m_chunkSize = m_list->GetChunk(0, data);
    m_data = static_cast<const uint8_t *>(data);

    // Skip whole chunks before the start; a start beyond the data leaves the reader at the end
    // of the last chunk.
    uint32_t offset = m_start;
    const int32_t count = m_list ? m_list->GetChunkCount() : 0;
    while (m_chunk + 1 < count && offset >= static_cast<uint32_t>(m_chunkSize)) {
        offset -= static_cast<uint32_t>(m_chunkSize);
        ++m_chunk;
        m_chunkSize = m_list->GetChunk(m_chunk, data);
        m_data = static_cast<const uint8_t *>(data);
    }
    // With chunks of 4 and 6 bytes, a start of 7 skips the first and lands at position 3 of the
    // second.
    m_position = std::min(offset, static_cast<uint32_t>(m_chunkSize));
    return 0;
}

void ChunkReader::NextChunkIfDone() {
    // The last chunk stays current when used up; position equal to size is how the callers
    // recognise the end.
    if (m_position < static_cast<uint32_t>(m_chunkSize) || !m_list || m_chunk + 1 >= m_list->GetChunkCount())
        return;
    const void *data = nullptr;
    ++m_chunk;
    m_chunkSize = m_list->GetChunk(m_chunk, data);
    m_data = static_cast<const uint8_t *>(data);
    m_position = 0;
}

int32_t ChunkReader::ReadByte() {
    NextChunkIfDone();
    if (m_position >= static_cast<uint32_t>(m_chunkSize) || (m_limit != 0 && m_delivered >= m_limit)) {
        m_status = 1;
        return -1;
    }
    ++m_delivered;
    return m_data[m_position++];
}

int16_t ChunkReader::Read(void *dest, int16_t count) {
    m_status = 0;
    auto *to = static_cast<uint8_t *>(dest);
    const uint32_t wanted = count > 0 ? static_cast<uint32_t>(count) : 0;
    uint32_t copied = 0;
    while (copied < wanted && (m_limit == 0 || m_delivered < m_limit)) {
        NextChunkIfDone();
        const uint32_t left = static_cast<uint32_t>(m_chunkSize) - m_position;
        if (left == 0)
            break;
        uint32_t n = std::min(wanted - copied, left);
        if (m_limit != 0)
            n = std::min(n, m_limit - m_delivered);
        std::memcpy(to + copied, m_data + m_position, n);
        m_position += n;
        m_delivered += n;
        copied += n;
    }
    // A short read returns its bytes and sets status 1 in the same call; -1 means that nothing was
    // copied.
    if (copied < wanted)
        m_status = 1;
    return copied > 0 ? static_cast<int16_t>(copied) : -1;
}
