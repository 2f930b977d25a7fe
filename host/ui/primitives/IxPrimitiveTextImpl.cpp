/*
 * Hands the primitive's text, fore colour, frame and both placements to the port in one call. The
 * back colour is not read, so nothing is filled behind the text here.
 */
#include "host/ui/primitives/IxPrimitiveTextImpl.h"

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveText.h"

int32_t IxPrimitiveTextImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTRealRect frame;
    IxRgbColor fore;
    ZTWString text;
    m_primitive->GetFrame(frame);
    m_primitive->GetForeColor(fore);
    m_primitive->GetText(text);
    port.DrawText(ToPort(fore), ToPort(frame), text, m_primitive->GetHorizontalPlacement(),
                  m_primitive->GetVerticalPlacement(), 0, 1);
    return 0;
}
