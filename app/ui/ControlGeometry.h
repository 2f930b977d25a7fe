// A control's place and size on its palette, one value at a time, for layout arithmetic.
#pragma once

#include "ix/window/IxControl.h"

#include <cstdint>

namespace control_geometry {

[[nodiscard]] inline int32_t X(const IxControl *control) {
    int32_t x = 0, y = 0;
    control->GetPosition(x, y);
    return x;
}

[[nodiscard]] inline int32_t Y(const IxControl *control) {
    int32_t x = 0, y = 0;
    control->GetPosition(x, y);
    return y;
}

[[nodiscard]] inline int32_t Width(const IxControl *control) {
    int32_t width = 0, height = 0;
    control->GetSize(width, height);
    return width;
}

[[nodiscard]] inline int32_t Height(const IxControl *control) {
    int32_t width = 0, height = 0;
    control->GetSize(width, height);
    return height;
}

} // namespace control_geometry
