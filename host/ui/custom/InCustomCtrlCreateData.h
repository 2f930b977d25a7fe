// The create data on a custom control's panel: builds the drawing area, the two scroll bars, the
// status text and, beside the panel, the in-place editing panel, each only when it is missing.
#pragma once

#include "host/ui/custom/IInCreateData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InCustomCtrlCreateData : public CPMUnknown<IInCreateData> {
public:
    using CPMUnknown<IInCreateData>::CPMUnknown;
    virtual ~InCustomCtrlCreateData();

    int32_t CreateWidgets() override;
};
