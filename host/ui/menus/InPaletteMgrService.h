// The palette-manager service: makes a host panel for every palette of the session that has none
// yet, registers it with the panel manager, groups palettes of one group key into a floating tab
// group of their own and names each palette's context menu "PaletteContextMenu%d". Whether a
// palette has its panel is asked of the host each time, so a second call only makes the new ones.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InPaletteMgrService : public CPMUnknown<IPaletteMgrService> {
public:
    using CPMUnknown<IPaletteMgrService>::CPMUnknown;

    void InitPalettes() override;
    virtual ~InPaletteMgrService() = default;
};
