// Writes a record into a payload buffer it does not own.
#pragma once

#include <cstdint>

class IxStorageData;
class ZTBuffer;

class IxStorageWriter {
public:
    explicit IxStorageWriter(ZTBuffer *buffer) : m_buffer(buffer) {}
    virtual ~IxStorageWriter() = default;

    IxStorageWriter(const IxStorageWriter &) = delete;
    IxStorageWriter &operator=(const IxStorageWriter &) = delete;

    // Serialises the record; on success the buffer shares the record's bytes in place of what it
    // held. 0 and nothing written without a buffer.
    [[nodiscard]] int32_t Write(IxStorageData &data);

private:
    ZTBuffer *m_buffer;
};
