#pragma once

#include "base/geometry/ZTPair.h"
#include "platform/sys/DrawingSurface.h"

// The device-surface part of a device.
class DrawDeviceState {
public:
    psys::DrawingSurface *dc = nullptr; // not owned here (the printer deletes it)
    bool hasPen = false;                // a pen made by this device is selected
    bool hasFont = false;               // a font made by this device is selected
    psys::SurfacePen pen;
    psys::SurfaceFont font;
    ZTPair pageSizePixels;
    ZTPair pageSizeMM;          // 0 until measured
    psys::SurfaceObjects saved; // the surface's objects at the outermost Begin
};
