// Drawable bitmaps: a display copy of a bitmap kept within a factor of two of the rectangle it
// was last drawn into, so that palettes drawing thumbnails again and again at a similar size
// neither rescale nor re-encode. The device form keeps the copy encoded and decoded, ready to
// be painted scaled into the rectangle.
#pragma once

#include <cstdint>

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IMBmp.h"

class ZTRectangle;

namespace psys {
class DrawingSurface;
}

class ZTDrawableBitmap {
public:
    // The copy is made from the source, which owns this drawable.
    explicit ZTDrawableBitmap(IMBmp *source);
    ZTDrawableBitmap(const ZTDrawableBitmap &) = delete;
    ZTDrawableBitmap &operator=(const ZTDrawableBitmap &) = delete;
    virtual ~ZTDrawableBitmap();

    // Draws the copy into the rectangle; the third argument is not used.
    virtual int32_t Draw(const ZTRectangle &rect, psys::DrawingSurface *dc, int32_t unused) = 0;

    // Brings the copy within a factor of two of the rectangle's size; changed tells whether
    // the copy was made again.
    int32_t PrepareForRect(const ZTRectangle &rect, bool &changed);

    IMBmp &GetCopy() { return m_copy; }

protected:
    IMBmp *m_source; // not owned
    IMBmp m_copy;
};
