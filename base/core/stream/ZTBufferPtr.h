#pragma once

#include <cstdint>

// The shared block behind a ZTBuffer. Only ZTBuffer uses it.
class ZTBufferPtr {
public:
    ZTBufferPtr() = default;
    virtual ~ZTBufferPtr();
    ZTBufferPtr(const ZTBufferPtr &) = delete;
    ZTBufferPtr &operator=(const ZTBufferPtr &) = delete;

    // Exact reallocation to n bytes; the common part is kept. On failure the old bytes stay.
    int32_t Resize(int32_t n);
    int32_t SetData(const void *src, int32_t n);
    // Frees the bytes; the fill is kept.
    void Free();
    void Zero();
    void Read(void *dst, int32_t offset, int32_t n) const;
    // Grows to offset + n when that lies beyond the size; never shrinks.
    int32_t Write(const void *src, int32_t offset, int32_t n);
    int32_t Move(int32_t to, int32_t from, int32_t n);
    void AddRef() { ++m_shares; }
    void Release() { --m_shares; }

    uint8_t *m_data = nullptr;
    int32_t m_size = 0;
    int32_t m_fill = 0;
    // Further handles that share the block; 0 means one holder.
    uint32_t m_shares = 0;
};
