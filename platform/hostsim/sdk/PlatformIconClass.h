// The host's platform icons (utility 0x7F0711 in the catalogue): an icon resource of a plug-in,
// loaded by id and drawn into a rectangle of a viewport. The headless host has every icon and
// records each drawing as "icon" with the plug-in, the resource and the rectangle.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/HostDrawingTypes.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IPMUnknown;

class PlatformIconClass {
public:
    bool16 LoadIconW(int32_t pluginId, int32_t resourceId);
    bool16 IsLoaded() const { return fLoaded; }
    // Nothing before a load or without a viewport.
    void Draw(IPMUnknown *viewPort, const SysRect &rect) const;

private:
    int32_t fPlugin = 0;
    int32_t fResource = 0;
    bool16 fLoaded = 0;
};
