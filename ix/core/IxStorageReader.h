// Reads a record out of a payload buffer it does not own (a message, a dragged object, a
// mark). Every read starts at the beginning of the payload, so several readers of the same
// message each get all of it.
#pragma once

#include <cstdint>

class IxStorageData;
class ZTBuffer;

class IxStorageReader {
public:
    explicit IxStorageReader(const ZTBuffer *buffer) : m_buffer(buffer) {}
    virtual ~IxStorageReader() = default;

    IxStorageReader(const IxStorageReader &) = delete;
    IxStorageReader &operator=(const IxStorageReader &) = delete;

    // Copies the payload into the record and decodes it: 0x70035 for a payload of another
    // kind. 0 and nothing read without a buffer.
    [[nodiscard]] int32_t Read(IxStorageData &data) const;
    // The storage type of the payload, 0 without a buffer.
    int32_t GetType() const;

    const ZTBuffer *GetBuffer() const { return m_buffer; }

private:
    const ZTBuffer *m_buffer;
};
