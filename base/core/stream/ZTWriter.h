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

// Writes into a caller's memory block. With a limit, a write that does not fit writes
// nothing, records the size that would have been needed and fails with "Insufficient RAM".
class PtrWriter : public ZTWriter {
public:
    PtrWriter(void *data = nullptr, uint32_t limit = 0) { Init(data, limit); }
    void Init(void *data, uint32_t limit);

    int32_t Open() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetWritten() const { return m_written; }
    uint32_t GetNeeded() const { return m_needed; }

private:
    uint32_t m_written = 0;
    uint32_t m_limit = 0; // 0: no limit
    uint32_t m_needed = 0;
    uint8_t *m_data = nullptr;
};

// Writes into a byte buffer at a running position.
class ZTBufferWriter : public ZTWriter {
public:
    explicit ZTBufferWriter(ZTBuffer *buffer = nullptr) : m_buffer(buffer) {}
    explicit ZTBufferWriter(ZTBuffer &buffer) : m_buffer(&buffer) {}

    // Rewinds; the buffer is not emptied.
    int32_t Open() override;
    int32_t Write(const void *src, uint16_t count) override;

    int32_t GetPosition() const { return m_position; }

private:
    ZTBuffer *m_buffer;
    int32_t m_position = 0;
};

// Counts the bytes written to it.
class ZTLenWriter : public ZTWriter {
public:
    int32_t Open() override;
    int32_t WriteByte(uint8_t byte) override;
    int32_t Write(const void *src, uint16_t count) override;
    int32_t WriteString(const ZTString &text) override;

    uint32_t GetCount() const { return m_count; }

private:
    uint32_t m_count = 0;
};

// Computes the CRC-32 of the bytes written to it.
class ZTCheckSumWriter : public ZTWriter {
public:
    int32_t Open() override;
    int32_t Write(const void *src, uint16_t count) override;

    uint32_t GetChecksum() const { return m_crc; }

private:
    uint32_t m_crc = 0;
};
