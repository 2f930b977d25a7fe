// Byte sinks: the writer interface and the memory, buffer, counting and CRC-32 writers.
#pragma once

#include <cstdint>

class ZTBuffer;
class ZTReader;
class ZTString;

// A sink of bytes.
class ZTWriter {
public:
    ZTWriter() = default;
    virtual ~ZTWriter();

    virtual int32_t Open();
    virtual int32_t Close();
    // Drops pending output or stops accepting data, where a writer keeps any.
    virtual int32_t Abort();
    // Copies the rest of the reader, then closes the reader (also after a failure).
    virtual int32_t CopyFrom(ZTReader &reader);
    virtual int32_t WriteByte(uint8_t byte);
    virtual int32_t Write(const void *src, uint16_t count) = 0;
    // The string's characters: no length, no terminator.
    virtual int32_t WriteString(const ZTString &text);
};
