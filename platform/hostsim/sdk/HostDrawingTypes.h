// The system-side value types of drawing and events: points, rectangles and regions in whole
// device units, window, device-context and device handles, the image record a port draws.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMRect.h"

class IEvent;
class IGraphicsContext;
class IGraphicsPort;
class IPMFont;
class IOffscreenPort;
class IOffscreenBitmap;

using PMReal = double;

struct SysPoint {
    int32_t h = 0;
    int32_t v = 0;
};

struct SysRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SysRect &) const = default;
};

// A region: here always its bounding box; an empty box clips nothing away.
struct SysRegion {
    SysRect box;
};
using SysRgn = SysRegion *;

// A widget's system window is its window object; a device context is a host record per GetDC; the
// window's device is the graphics port the window draws into.
using SysWindow = IPMUnknown *;
struct SysDCRecord {
    SysWindow window = nullptr;
};
using SysDC = SysDCRecord *;
using SysDevice = IGraphicsPort *;

// The image record a port's drawimage takes: bounds, the pixel bytes (rows without padding), row
// length, colour space (1 RGB, 17 RGB with alpha), bits per pixel.
struct AGMImageRecord {
    int16_t bounds[4] = {0, 0, 0, 0}; // left, top, right (width), bottom (height)
    const void *baseAddr = nullptr;
    int32_t byteWidth = 0;
    int16_t colorSpace = 0;
    int16_t bitsPerPixel = 0;
    int32_t reserved[3] = {0, 0, 0};
};

// Rounds outwards to whole units.
inline SysRect ToSys(const PMRect &r) {
    return SysRect{static_cast<int32_t>(std::floor(r.Left())), static_cast<int32_t>(std::floor(r.Top())),
                   static_cast<int32_t>(std::ceil(r.Right())), static_cast<int32_t>(std::ceil(r.Bottom()))};
}
inline PMRect ToPMRect(const SysRect &r) {
    return PMRect(r.left, r.top, r.right, r.bottom);
}
// The region's bounding box; (0, 0, 0, 0) without region.
inline void GetRgnBox(SysRgn rgn, SysRect *box) {
    if (box)
        *box = rgn ? rgn->box : SysRect{};
}
