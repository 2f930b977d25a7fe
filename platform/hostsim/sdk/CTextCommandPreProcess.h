// The base of a text-command pre-process handler: it lets every edit through unchanged.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class CTextCommandPreProcess : public CPMUnknown<ITextCommandPreProcess> {
public:
    using CPMUnknown<ITextCommandPreProcess>::CPMUnknown;
    bool16 BeforeTextDelete(IStoryTextStore *, int32_t &, int32_t &) override { return 0; }
    WideStringConstPtr BeforeTextInsert(IStoryTextStore *, int32_t &, const WideStringConstPtr &, int32_t) override {
        return WideStringConstPtr();
    }
    AttributeBossList *ApplyOverridesPreProcess(IStoryTextStore *, int32_t &, int32_t &, AttributeBossList *attributes,
                                                ClassID &) override {
        return attributes;
    }
    virtual ~CTextCommandPreProcess() = default;
};
