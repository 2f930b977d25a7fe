// The port's colour and rectangle of a primitive's colours and frame.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "host/ui/custom/InRGBColor.h"
#include "ix/objects/IxRgbColor.h"
#include "platform/hostsim/sdk/PMRect.h"

namespace ix_primitive_colors {

inline InRGBColor ToPort(const IxRgbColor &color) {
    return InRGBColor{color.GetRed(), color.GetGreen(), color.GetBlue()};
}

inline PMRect ToPort(const ZTRealRect &rect) {
    return PMRect(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace ix_primitive_colors
