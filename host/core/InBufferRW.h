// Host byte transfer over a ZTBuffer, so that host streams write into plug-in memory. Writes grow
// the buffer's size ahead of the data; the fill mark is the written length.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/IXferBytes.h"

class InBufferRW : public IXferBytes {
public:
    // The buffer is not owned and must outlive the stream.
    explicit InBufferRW(ZTBuffer &buffer) : m_buffer(buffer) {}
    ~InBufferRW() override = default;

    // Copies what the buffer holds from the position, at most count bytes.
    uint32_t Read(void *buffer, uint32_t count) override;
    uint32_t Write(const void *buffer, uint32_t count) override;
    // Modes: from the start, from the position, back from the buffer's size. A position before
    // the start is refused (-1) and the position stays.
    int64_t Seek(int64_t offset, SeekMode mode) override;
    void Flush() override {}
    StreamState GetStreamState() const override { return m_state; }
    void SetEndOfStream() override { m_state = kStreamStateEOF; }

private:
    ZTBuffer &m_buffer;
    int64_t m_position = 0;
    StreamState m_state = kStreamStateGood;
};
