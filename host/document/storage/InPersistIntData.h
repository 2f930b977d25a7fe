// One persistent 32-bit integer (the host's int data), 0 at first; saved as itself.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

class InPersistIntData : public CPMUnknown<IInt32Value> {
public:
    explicit InPersistIntData(IPMUnknown *boss) : CPMUnknown<IInt32Value>(boss) {}

    // Marks dirty and stores only when the value changes.
    void Set(int32_t value) override;
    int32_t Get() const override { return m_value; }

    void ReadWrite(IPMStream &stream, ImplementationID implId);

private:
    int32_t m_value = 0;
};
