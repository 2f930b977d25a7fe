// The create data of a custom control's panel (interface 0xAD00E): builds the control's widgets.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IInCreateData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD00E };
    // 0, or 0x70019 when a widget could not be made.
    virtual int32_t CreateWidgets() = 0;

protected:
    ~IInCreateData() = default;
};
