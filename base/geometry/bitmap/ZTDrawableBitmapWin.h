#pragma once

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTDrawableBitmap.h"

#include <cstdint>

class IMBmp;
class ZTRectangle;
namespace psys {
class DrawingSurface;
}

class ZTDrawableBitmapWin : public ZTDrawableBitmap {
public:
    explicit ZTDrawableBitmapWin(IMBmp *source);
    ~ZTDrawableBitmapWin() override;

    int32_t Draw(const ZTRectangle &rect, psys::DrawingSurface *dc, int32_t unused) override;
    // Drops the encoded copy and its decoded pixels.
    void ReleaseStream();

    bool HasStream() const { return !m_stream.IsEmpty(); }
    // The encoded copy.
    const ZTBinary &GetMemory() const { return m_memory; }

private:
    ZTBinary m_memory;     // the copy encoded in its current format
    ZTBinary m_stream;     // its pixels, B G R A rows top down, ready to paint
    int32_t m_streamWidth; // size of the pixels in m_stream
    int32_t m_streamHeight;
};
