// ByteStream: the image header readers' view of an open file or of a block of memory, with
// the same operations over both. The stream owns neither the file nor the block.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/core/container/ZTPtrArr.h"

struct ByteStream {
    std::FILE *file = nullptr; // when set, every operation goes to the file
    uint8_t *data = nullptr;   // the memory block when no file is set
    int32_t length = 0;        // size of the block (capacity when writing)
    int32_t position = 0;      // current offset; when writing, the bytes written

    ByteStream() = default;
    explicit ByteStream(std::FILE *f) : file(f) {}
    // A block to write into (or to read from).
    ByteStream(void *block, int32_t size) : data(static_cast<uint8_t *>(block)), length(size < 0 ? 0 : size) {}
    // A block that is only read; writes to it fail.
    ByteStream(const void *block, int32_t size)
        : data(static_cast<uint8_t *>(const_cast<void *>(block))), length(size < 0 ? 0 : size), readOnly(true) {}

    // A negative offset fails and keeps the position; otherwise the position moves there, and
    // the result tells whether the file seek worked or the offset lies inside the block.
    bool Seek(int32_t offset);
    // Moves by delta; a position that would be negative (or overflow) fails and stays.
    bool Skip(int32_t delta);
    // Bytes delivered (0 for count <= 0); the position grows by that many.
    int32_t ReadBytes(void *buffer, int32_t count);
    // Reads up to and including the first complete match of the zero-terminated pattern.
    bool FindText(const char *pattern);
    bool WriteBytes(const void *bytes, int32_t count);
    bool WriteByte(uint8_t byte) { return WriteBytes(&byte, 1); }

    // Bytes that can still be read from the current position; -1 when a file cannot say.
    // Readers bound every length they take from the data by it.
    int64_t Remaining() const;

private:
    bool readOnly = false;
};
