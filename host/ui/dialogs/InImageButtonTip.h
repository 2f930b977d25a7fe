// The tip of the plug-in's picture buttons: the text of the button's own tip text (0x1007).
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InImageButtonTip : public CPMUnknown<ITip> {
public:
    explicit InImageButtonTip(IPMUnknown *boss) : CPMUnknown<ITip>(boss) {}

    // The position is not used; empty without the tip text.
    PMString GetTipText(const PMPoint &mouse) override;
    virtual ~InImageButtonTip() = default;
};
