// Raw bytes as a binary value, in one shared, reference-counted block: copies share it.
#pragma once

#include "base/core/value/ZTBlob.h"

#include <cstdint>

class ZTBinary : public ZTBlob {
public:
    ZTBinary();
    // Copies share the other's block.
    ZTBinary(const ZTBinary &other);
    ZTBinary &operator=(const ZTBinary &other);
    ~ZTBinary() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    // Raw bytes to the end of the reader.
    int32_t Read(ZTReader &reader) override;
    int32_t Write(ZTWriter &writer) override;
    int32_t GetLength() override;

    // Shares other's block (the empty value for null).
    void Assign(const ZTBinary *other);
    // Takes a new private block of n bytes (contents undefined); n = 0 just clears. The old
    // value stays when memory runs out.
    int32_t SetLength(uint32_t n);
    int32_t SetData(const void *bytes, uint32_t n);

    uint8_t *GetData();
    const uint8_t *GetData() const;
    uint32_t GetSize() const;

    // The block header; the bytes follow it.
    struct Block {
        uint32_t count;
        int32_t refs;
    };

private:
    void Take(Block *block);
    void ReleaseBlock();

    Block *m_block;
};
