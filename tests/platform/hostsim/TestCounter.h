// A persistent value of the tests' own, under a catalogued interface id, changed only after
// PreDirty so that undo has its bytes.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IPMStream.h"

namespace hostsimtest {

class ITestValue : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD021 };
    virtual void Set(int32_t value) = 0;
};

class Counter final : public CPMUnknown<ITestValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override {
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IPMStream &stream, ImplementationID) { stream.XferInt32(fValue); }
    int32_t fValue = 0;
};

} // namespace hostsimtest
