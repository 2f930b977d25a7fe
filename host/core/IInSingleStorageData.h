// One record buffer on a host object (mark-text objects carry it under interface 0xAD101).
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class IInSingleStorageData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD101 };
    // Slot 3: empties the buffer when it holds bytes.
    virtual void Clear() = 0;
    // Slot 4.
    virtual bool IsEmpty() const = 0;
    // Slot 5: copies the held bytes into the caller's buffer.
    virtual void CopyTo(ZTBuffer &buffer) const = 0;
    // Slot 6: copies the bytes in when they differ.
    virtual void Set(const ZTBuffer &buffer) = 0;

protected:
    ~IInSingleStorageData() = default;
};
