// The record buffer that an add or set command of a page item's records carries.
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class IInCMBufferData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD016 };
    // Slot 3: copies the bytes in.
    virtual void Set(const ZTBuffer &buffer) = 0;
    // Slot 4: the held buffer.
    virtual ZTBuffer *Get() = 0;

protected:
    ~IInCMBufferData() = default;
};
