// Byte buffer: a handle on one shared, reference-counted block of bytes, copied on the
// first change through any of its sharers.
#pragma once

#include "base/core/stream/ZTBufferPtr.h"

#include <cstdint>

class ZTBuffer {
public:
    ZTBuffer() = default;
    ZTBuffer(const ZTBuffer &other);
    ZTBuffer &operator=(const ZTBuffer &other);
    virtual ~ZTBuffer();

    void Assign(const ZTBuffer &other);
    void Release();

    uint8_t *GetData() const { return m_block ? m_block->m_data : nullptr; }
    int32_t GetSize() const { return m_block ? m_block->m_size : 0; }
    bool IsEmpty() const { return GetSize() == 0; }
    int32_t GetFill() const { return m_block ? m_block->m_fill : 0; }
    void SetFill(int32_t n) {
        if (m_block)
            m_block->m_fill = n;
    }

    int32_t SetSize(int32_t n);
    int32_t SetData(const void *src, int32_t n);
    // Copies min(n, size - offset) bytes; nothing outside the buffer.
    void Read(void *dst, int32_t offset, int32_t n) const;
    // The buffer ends behind the written bytes afterwards (a write in the middle cuts it).
    int32_t Write(const void *src, int32_t offset, int32_t n);
    int32_t Move(int32_t to, int32_t from, int32_t n);
    // Zeroes an unshared block; a shared one is let go of.
    void Clear();
    int32_t Compare(const ZTBuffer &other) const;
    bool operator==(const ZTBuffer &other) const { return Compare(other) == 0; }
    bool operator!=(const ZTBuffer &other) const { return Compare(other) != 0; }

    int32_t MakeUnique();

private:
    int32_t EnsureBlock();

    ZTBufferPtr *m_block = nullptr;
};
