/*
 * Moves the primitive's frame to the middle of the given cell, then has its implementation draw
 * there.
 */
#include "host/ui/primitives/IxPrimitiveRenderImpl.h"

#include "base/core/misc/ZTRealRect.h"
#include "host/ui/primitives/IxPrimitiveImpl.h"
#include "ix/window/IxPrimitive.h"

void IxPrimitiveRenderImpl::Draw(int32_t x, int32_t y, int32_t width, int32_t height, InCustomGraphicsPort &port) {
    if (!m_primitive)
        return;
    ZTRealRect frame;
    m_primitive->GetFrame(frame);
    const double w = frame.Width(), h = frame.Height();
    // Only the position changes, so one primitive can serve cell after cell. A width of 40 in a
    // cell at x 10 with width 100 runs from 40 to 80; a wider primitive overhangs both sides
    // equally.
    frame.left = x + (width - w) / 2;
    frame.top = y + (height - h) / 2;
    frame.right = frame.left + w;
    frame.bottom = frame.top + h;
    m_primitive->SetFrame(frame);
    if (IxPrimitiveImpl *impl = m_primitive->GetImpl())
        (void)impl->Draw(port);
}
