/*
 * Paints a rectangle from the frame, colours, line width and style its primitive holds at the time
 * of the call.
 */
#include "host/ui/primitives/IxPrimitiveRectImpl.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveRect.h"

int32_t IxPrimitiveRectImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTRealRect frame;
    IxRgbColor fore, back;
    m_primitive->GetFrame(frame);
    m_primitive->GetForeColor(fore);
    m_primitive->GetBackColor(back);
    const PMRect rect = ToPort(frame);
    if (!m_primitive->IsOutlineOnly() && frame.Width() != 0.0 && frame.Height() != 0.0)
        port.FillRect(ToPort(back), rect);
    // Framing comes after the fill, so the fill cannot cover the outline.
    port.FrameRect(ToPort(fore), rect, m_primitive->GetLineWidth(), m_primitive->GetStyle());
    return 0;
}
