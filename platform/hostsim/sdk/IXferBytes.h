// A run of bytes that a stream reads from or writes to.
#pragma once

#include <cstdint>

class IXferBytes {
public:
    enum SeekMode : int32_t { kSeekFromStart = 1, kSeekFromCurrent = 2, kSeekFromEnd = 4 };
    enum StreamState : int32_t { kStreamStateGood = 0, kStreamStateEOF = 1, kStreamStateFailure = 2 };

    virtual ~IXferBytes() = default;
    // Bytes moved; fewer than asked at the end of the bytes or on failure.
    virtual uint32_t Read(void *buffer, uint32_t count) = 0;
    virtual uint32_t Write(const void *buffer, uint32_t count) = 0;
    // The new position, or -1 when it would fall outside the bytes.
    virtual int64_t Seek(int64_t offset, SeekMode mode) = 0;
    virtual void Flush() = 0;
    virtual StreamState GetStreamState() const = 0;
    virtual void SetEndOfStream() = 0;
};
