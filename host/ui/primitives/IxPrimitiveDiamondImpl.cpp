/*
 * Paints a diamond from the frame and colours its primitive holds at the time of the call, so a
 * frame set just before Draw decides the position. An outline uses the fore colour alone.
 */
#include "host/ui/primitives/IxPrimitiveDiamondImpl.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveDiamond.h"

int32_t IxPrimitiveDiamondImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTRealRect frame;
    IxRgbColor fore, back;
    m_primitive->GetFrame(frame);
    m_primitive->GetForeColor(fore);
    m_primitive->GetBackColor(back);
    if (m_primitive->IsOutlineOnly())
        port.FrameDiamond(ToPort(fore), ToPort(frame));
    else
        port.DrawDiamond(ToPort(fore), ToPort(back), ToPort(frame));
    return 0;
}
