#include "base/geometry/bitmap/ZTDrawableBitmapWin.h"

#include "base/geometry/ZTRectangle.h"
#include "platform/sys/DrawingSurface.h"

#include <algorithm>

ZTDrawableBitmapWin::ZTDrawableBitmapWin(IMBmp *source)
    : ZTDrawableBitmap(source), m_streamWidth(0), m_streamHeight(0) {}

ZTDrawableBitmapWin::~ZTDrawableBitmapWin() {
    ReleaseStream();
}

void ZTDrawableBitmapWin::ReleaseStream() {
    m_stream.Clear();
    m_memory.Clear();
    m_streamWidth = 0;
    m_streamHeight = 0;
}

int32_t ZTDrawableBitmapWin::Draw(const ZTRectangle &rect, psys::DrawingSurface *dc, int32_t /*unused*/) {
    if (!dc)
        return 0;
    bool changed = false;
    if (int32_t rc = PrepareForRect(rect, changed))
        return rc;
    if (changed)
        ReleaseStream();
    if (m_memory.IsEmpty()) {
        ZTBinary encoded;
        if (int32_t rc = m_copy.EncodeToBinary(encoded))
            return rc;
        if (encoded.IsEmpty())
            return 0;
        m_memory = encoded;
        // The pixels of the copy, ready to be painted as often as the size allows.
        ZTBinary argb;
        int32_t w = 0, h = 0;
        m_copy.GetSize(w, h);
        if (m_copy.GetPixels(argb, true) != 0 || argb.GetSize() != static_cast<uint32_t>(w) * h * 4u ||
            m_stream.SetLength(argb.GetSize()) != 0)
            return 0;
        const uint8_t *from = argb.GetData();
        uint8_t *to = m_stream.GetData();
        for (uint32_t i = 0; i < argb.GetSize(); i += 4) {
            to[i] = from[i + 3];     // blue
            to[i + 1] = from[i + 2]; // green
            to[i + 2] = from[i + 1]; // red
            to[i + 3] = from[i];     // alpha
        }
        m_streamWidth = w;
        m_streamHeight = h;
    }
    if (m_stream.IsEmpty())
        return 0;
    const int64_t destWidth = static_cast<int64_t>(rect.GetRight()) - rect.GetLeft();
    const int64_t destHeight = static_cast<int64_t>(rect.GetBottom()) - rect.GetTop();
    if (destWidth <= 0 || destHeight <= 0 || destWidth > INT32_MAX || destHeight > INT32_MAX)
        return 0;
    dc->DrawImage(m_stream.GetData(), m_streamWidth, m_streamHeight, m_streamWidth * 4, rect.GetLeft(), rect.GetTop(),
                  static_cast<int32_t>(destWidth), static_cast<int32_t>(destHeight));
    return 0;
}
