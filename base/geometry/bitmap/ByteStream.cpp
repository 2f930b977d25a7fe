/*
 * Reads, writes, searches and positions over one of two sources: a C file when file is set, else
 * the block data of length bytes. position advances by what each transfer moved; Skip works
 * through Seek, and FindText through ReadBytes. A file can grow by writing, the block cannot.
 */
#include "base/geometry/bitmap/ByteStream.h"

#include <cstring>
#include <sys/stat.h>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

bool ByteStream::Seek(int32_t offset) {
    if (offset < 0)
        return false;
    position = offset;
    if (file)
        return std::fseek(file, offset, SEEK_SET) == 0;
    // position has moved even when this is false; at or past the end ReadBytes then returns 0.
    return offset < length;
}

bool ByteStream::Skip(int32_t delta) {
    if (delta == 0)
        return true;
    // Summed in 64 bits, so a large delta cannot overflow before the range test.
    const int64_t target = static_cast<int64_t>(position) + delta;
    if (target < 0 || target > INT32_MAX)
        return false;
    return Seek(static_cast<int32_t>(target));
}

int32_t ByteStream::ReadBytes(void *buffer, int32_t count) {
    if (count <= 0)
        return 0;
    int32_t got = 0;
    if (file) {
        got = static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), file));
    } else {
        if (!data || position >= length)
            return 0;
        got = length - position < count ? length - position : count;
        std::memcpy(buffer, data + position, static_cast<size_t>(got));
    }
    position += got;
    return got;
}

bool ByteStream::FindText(const char *pattern) {
    if (!pattern || !*pattern)
        return true;
    size_t matched = 0;
    uint8_t byte = 0;
    while (ReadBytes(&byte, 1) == 1) {
        if (byte == static_cast<uint8_t>(pattern[matched])) {
            // position is left just behind the match.
            if (pattern[++matched] == '\0')
                return true;
        } else {
            // The byte that broke a partial match is not tried as a new start.
            matched = 0;
        }
    }
    return false;
}

bool ByteStream::WriteBytes(const void *bytes, int32_t count) {
    if (count == 0)
        return true;
    if (count < 0)
        return false;
    if (file) {
        if (std::fwrite(bytes, 1, static_cast<size_t>(count), file) != static_cast<size_t>(count))
            return false;
        position += count;
        return true;
    }
    // A write to the block is all or nothing: with length 10 and position 8, writing 3 bytes fails
    // and copies none.
    if (readOnly || !data || static_cast<int64_t>(position) + count > length)
        return false;
    std::memcpy(data + position, bytes, static_cast<size_t>(count));
    position += count;
    return true;
}

int64_t ByteStream::Remaining() const {
    if (!file)
        return position >= length ? 0 : static_cast<int64_t>(length) - position;
    struct stat st {};
    // -1 means the amount is unknown, as for a pipe, which has no fixed size.
    if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const long here = std::ftell(file);
    if (here < 0)
        return -1;
    return st.st_size > here ? static_cast<int64_t>(st.st_size) - here : 0;
}
