#include "base/geometry/bitmap/ZTDrawableBitmap.h"

#include "base/geometry/ZTRectangle.h"
#include "platform/sys/DrawingSurface.h"

#include <algorithm>

// --- ZTDrawableBitmap -----------------------------------------------------------------------

ZTDrawableBitmap::ZTDrawableBitmap(IMBmp *source) : m_source(source), m_copy(source) {}

ZTDrawableBitmap::~ZTDrawableBitmap() = default;

int32_t ZTDrawableBitmap::PrepareForRect(const ZTRectangle &rect, bool &changed) {
    changed = false;
    const double w = static_cast<double>(rect.GetRight()) - rect.GetLeft();
    const double h = static_cast<double>(rect.GetBottom()) - rect.GetTop();
    int32_t cw = 0, ch = 0;
    if (int32_t rc = m_copy.GetSize(cw, ch))
        return rc;
    if (w == 0 || h == 0)
        return 0;
    const double f = std::max(cw / w, ch / h);
    if (f >= 0.5 && f <= 2)
        return 0;
    // Back to the full size, then down to the rectangle: shrinking never starts from a copy
    // that was already shrunk.
    if (int32_t rc = m_copy.CopyFrom(m_source))
        return rc;
    if (int32_t rc = m_copy.GetSize(cw, ch))
        return rc;
    int32_t result = 0;
    const double t = std::max(cw / w, ch / h);
    if (t > 2) {
        const auto width = static_cast<int32_t>(std::max(1.0, static_cast<double>(static_cast<int32_t>(cw / t))));
        const auto height = static_cast<int32_t>(std::max(1.0, static_cast<double>(static_cast<int32_t>(ch / t))));
        result = m_copy.Resize(width, height);
    }
    changed = true;
    return result;
}
