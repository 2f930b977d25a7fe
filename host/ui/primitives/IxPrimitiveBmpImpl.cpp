/*
 * Fits a bitmap into its primitive's frame by shrinking a local copy of the frame along one axis
 * and centring it there. Draw returns 0 whether or not it painted.
 */
#include "host/ui/primitives/IxPrimitiveBmpImpl.h"

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/primitives/IxPrimitiveColors.h"
#include "ix/window/IxPrimitiveBmp.h"

int32_t IxPrimitiveBmpImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_primitive_colors;
    ZTBitMapRef bitmap;
    m_primitive->GetBitmap(bitmap);
    int32_t w = 0, h = 0;
    bitmap.GetSize(w, h);
    if (w <= 0 || h <= 0)
        return 0;
    // The tint stays black: nothing sets it, so the bitmap is never coloured here.
    ZTRealRect frame;
    m_primitive->GetFrame(frame);
    const double width = frame.Width(), height = frame.Height();
    if (width <= 0.0 || height <= 0.0)
        return 0;
    // Bitmap units per frame unit; the axis with the larger ratio fills the frame. A 200 x 100
    // bitmap in a 100 x 100 frame has ratios 2 and 1, so its height becomes 50 and its top moves
    // down by 25.
    const double sx = w / width, sy = h / height;
    if (sy < sx) {
        const double fitted = static_cast<int32_t>(h / sx + 0.5);
        frame.top += static_cast<int32_t>((height - fitted) / 2);
        frame.bottom = frame.top + fitted;
    } else if (sy > sx) {
        const double fitted = static_cast<int32_t>(w / sy + 0.5);
        frame.left += static_cast<int32_t>((width - fitted) / 2);
        frame.right = frame.left + fitted;
    }
    // Rounding can bring a very flat or narrow bitmap down to 0, so a size of 1 or less is not
    // drawn.
    if (frame.Width() > 1.0 && frame.Height() > 1.0)
        port.DrawBitmap(ToPort(frame), bitmap, 1);
    return 0;
}
