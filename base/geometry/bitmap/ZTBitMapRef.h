#pragma once

#include <cstdint>

class IZentBitmap;
class ZTBitMap;

// A counted reference: a plain holder of one bitmap pointer (null allowed).
class ZTBitMapRef {
public:
    ZTBitMapRef() = default;
    explicit ZTBitMapRef(ZTBitMap *bitmap) : m_bitmap(bitmap) {}

    // Holds the bitmap and counts it. What was held before is not released: callers release
    // first.
    void Attach(ZTBitMap *bitmap);
    // Uncounts the bitmap and deletes it when no reference is left. The pointer stays: callers
    // clear it (Detach).
    void Release();
    // Forgets the pointer without uncounting.
    void Detach() { m_bitmap = nullptr; }

    ZTBitMap *GetBitMap() const { return m_bitmap; }
    IZentBitmap *GetImage() const;
    // 0 and 0 without a bitmap.
    void GetSize(int32_t &width, int32_t &height) const;
    bool IsEmpty() const;

private:
    ZTBitMap *m_bitmap = nullptr;
};
