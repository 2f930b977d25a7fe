/*
 * Paints an oval from the frame and colours its primitive holds at the time of the call. The back
 * colour matters only when the oval is not outline-only.
 */
#include "host/ui/primitives/IxPrimitiveOvalImpl.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveOval.h"

int32_t IxPrimitiveOvalImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTRealRect frame;
    IxRgbColor fore, back;
    m_primitive->GetFrame(frame);
    m_primitive->GetForeColor(fore);
    m_primitive->GetBackColor(back);
    if (m_primitive->IsOutlineOnly())
        port.FrameOval(ToPort(fore), ToPort(frame));
    else
        port.DrawOval(ToPort(fore), ToPort(back), ToPort(frame));
    return 0;
}
