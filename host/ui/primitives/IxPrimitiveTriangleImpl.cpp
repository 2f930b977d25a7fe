/*
 * Paints a triangle from the frame, colours and style its primitive holds at the time of the call.
 * The style goes to both port operations, so outline and filled triangles take the same one.
 */
#include "host/ui/primitives/IxPrimitiveTriangleImpl.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveTriangle.h"

int32_t IxPrimitiveTriangleImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTRealRect frame;
    IxRgbColor fore, back;
    m_primitive->GetFrame(frame);
    m_primitive->GetForeColor(fore);
    m_primitive->GetBackColor(back);
    if (m_primitive->IsOutlineOnly())
        port.FrameTriangle(ToPort(fore), ToPort(frame), m_primitive->GetStyle());
    else
        port.DrawTriangle(ToPort(fore), ToPort(back), ToPort(frame), m_primitive->GetStyle());
    return 0;
}
